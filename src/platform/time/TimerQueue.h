#pragma once
/// Delayed and repeating calls owned by behaviours. Calls due in the same frame run in due-time
/// order, ties in scheduling order; a call scheduled while the queue runs waits for the next frame.
/// A repeating call runs at most once a frame, and after a long frame its next run is one
/// interval from that frame: missed intervals are dropped, not paid back.

#include <cstdint>
#include <functional>
#include <vector>

namespace fc {

class Behaviour;

class TimerQueue {
public:
    /// Schedules `fn` at `now + delay`; `interval` > 0 makes it repeat.
    void Add(Behaviour* owner, std::function<void()> fn, double now, double delay, double interval);
    /// Removes every pending call of `owner`.
    void Cancel(const Behaviour* owner);
    /// True while `owner` has a call that has not run (or, repeating, not been cancelled).
    bool HasPending(const Behaviour* owner) const;
    /// Drops every pending call (scene teardown).
    void Clear() { entries_.clear(); }
    /// Runs the calls due at `now`.
    void RunDue(double now);
    /// Calls held now.
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Behaviour* owner;
        std::function<void()> fn;
        double due;
        double interval;
        uint64_t seq;
        bool dead;
    };
    /// Due time of a repeat's next run after the one at `now`.
    static double NextDue(const Entry& e, double now);

    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 0;
    bool running_ = false;
};

}  // namespace fc
