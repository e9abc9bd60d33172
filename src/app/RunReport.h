#pragma once
/// What a headless run reports: the one-line state summary, the progress line and the JSON
/// report of an autoplay.

#include <cstdint>
#include <string>
#include <vector>

#include "app/autopilot/InvariantMonitor.h"
#include "app/autopilot/WorkerTally.h"

namespace fc {

/// Customers served, by the kind of service point they paid at.
struct ServedCounts {
    long fuel = 0;
    long charge = 0;
    long tyre = 0;
    long wash = 0;
};

/// The state of a run at one moment, and what it took.
struct RunReport {
    uint64_t seed = 0;
    double simulatedSeconds = 0;
    uint64_t frames = 0;
    int level = 0;
    int coin = 0;
    int fund = 0;
    ServedCounts served;
    /// What the hired workers did.
    WorkerCounts workers;
    int carsWaiting = 0;
    /// The longest stand of a customer at an opened service point, and where.
    double longestServiceWait = 0;
    std::string longestServiceWaitAt;
    long unitsLaid = 0;
    long unitsCollected = 0;
    CoinPair credited;
    long fundCapped = 0;
    size_t creditsInFlight = 0;
    long zonePayments = 0;
    CoinPair rewards;
    /// Rewards paid, by kind (cash-desk, vip-time, fast-charge, penalty-fund).
    std::vector<std::pair<std::string, long>> rewardsByKind;
    /// Calls the game made on the ad service, by operation (LoadBanner, ShowRewarded, ...).
    std::vector<std::pair<std::string, long>> adCalls;
    /// What the autopilot did, by action name (empty without it).
    std::vector<std::pair<std::string, long>> actions;
    /// Sound effects the game played, by name.
    std::vector<std::pair<std::string, long>> sounds;
    std::vector<Violation> violations;
    long breaches = 0;
    // Wall-clock figures: they differ from run to run.
    double wallSeconds = 0;
    double worstFrameSeconds = 0;
    long peakMemoryKiB = 0;
};

/// "t=65.0s coin=100 fund=0 level=0 served fuel=0 charge=0 tyre=0 wash=0 waiting=2".
std::string SummaryLine(const RunReport& r);
/// The report as pretty JSON; wall-clock figures sit under the one key "wall".
std::string ReportJson(const RunReport& r);

}  // namespace fc
