#pragma once
/// Resumes routines when their waits are over; stops them by owner.

#include <cstdint>
#include <vector>

#include "platform/time/Routine.h"

namespace fc {

class Behaviour;

class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs the routine to its first wait and keeps it if it did not finish. `nextFrame` is the
    /// index of the frame in which a NextFrame wait begun now ends.
    void Start(Behaviour* owner, Routine routine, double now, uint64_t nextFrame);
    /// Destroys every routine of `owner` (deferred for one that is running now, or that started
    /// the one running now).
    void Stop(const Behaviour* owner);
    /// Resumes routines whose waits are over.
    void RunDue(double now, uint64_t frame);
    /// Destroys every routine (scene teardown).
    void StopAll();
    /// Number of routines of `owner` still waiting.
    int CountOf(const Behaviour* owner) const;
    /// Routines held now.
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Behaviour* owner;
        Routine::Handle h;
        double due;
        uint64_t dueFrame;
        bool dead;
    };
    /// Resumes once; returns false when the routine finished.
    bool Resume(Entry& e);
    void Schedule(Entry& e, double now, uint64_t nextFrame);
    std::vector<Entry> entries_;
    std::vector<Entry> starting_;
    // Routines on the call stack, innermost last: one routine's step may start another.
    std::vector<Routine::Handle> active_;
    // Active routines that were stopped; destroyed once they suspend.
    std::vector<Routine::Handle> stoppedActive_;
    bool running_ = false;
};

}  // namespace fc
