#pragma once
/// Counts, by watching the station after every frame, the services the hired workers gave: the
/// nozzles they put into cars, the wash cars they let through the barrier and the runs they
/// started, and how often they fell asleep and were woken. It only reads state.

#include <vector>

namespace fc {

class GameObject;
class aiscript;
struct Station;

/// What the workers did.
struct WorkerCounts {
    /// Nozzles put into cars by pump workers.
    long fuel = 0;
    /// Wash cars let in at the barrier by the washer.
    long washConfirm = 0;
    /// Wash runs started by the washer.
    long washButton = 0;
    /// Times a worker fell asleep, and times one was woken.
    long slept = 0;
    long woken = 0;
};

class WorkerTally {
public:
    explicit WorkerTally(const Station& station);

    /// Takes the frame just run.
    void Observe();
    /// The counts so far.
    const WorkerCounts& counts() const { return counts_; }

private:
    void ObservePumps();
    void ObserveWash();
    void ObserveSleep();
    bool WasherDid(const GameObject* zone) const;

    const Station& st_;
    std::vector<const aiscript*> workers_;
    std::vector<bool> fuelling_;
    std::vector<bool> asleep_;
    bool confirmShown_ = false;
    bool buttonShown_ = false;
    WorkerCounts counts_;
};

}  // namespace fc
