#pragma once
/// Reads the station the way a player reads the screen and lists what wants doing: the prompts
/// that are shown (pump zones, fuel points, wash and lift zones), the hose in the attendant's
/// hand, the coin piles lying at the spots, the price on the next zone against the balance on
/// the counter, the cash desks and the sleeping workers.

#include <vector>

#include "app/autopilot/Job.h"

namespace fc {

class GameObject;
class aiscript;
struct Station;

class JobFinder {
public:
    /// Reads `station`; its workers are found once, here.
    explicit JobFinder(const Station& station);

    /// Everything that can be done now.
    std::vector<Job> Find() const;

    /// The balance as the coin counter shows it.
    int Balance() const;
    /// The attendant holds a nozzle (its nozzle-in-hand visual is shown).
    bool HoldingNozzle() const;
    /// The price the zone's label shows, or its remaining price when the label is unreadable.
    int ZonePrice(int zone) const;

private:
    void FuelJobs(std::vector<Job>& out) const;
    void CoinJobs(std::vector<Job>& out) const;
    void ZoneJobs(std::vector<Job>& out) const;
    void WashJobs(std::vector<Job>& out) const;
    void LiftJobs(std::vector<Job>& out) const;
    void DeskJobs(std::vector<Job>& out) const;
    void WorkerJobs(std::vector<Job>& out) const;
    int NextZonePrice() const;

    const Station& st_;
    std::vector<const aiscript*> workers_;
};

}  // namespace fc
