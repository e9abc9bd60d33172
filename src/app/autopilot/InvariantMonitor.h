#pragma once
/// Checks, after every frame of a headless run, the rules the game must keep, by looking at its
/// state only (it changes nothing):
///  - every coin unit laid at a coin spot is credited exactly once at its rate (`CoinLedger`);
///  - a slot that is taken names a car that holds it, and no two cars hold one slot;
///  - coin counters, the fund and the level stay in range;
///  - a customer car that is not waiting for a slot, queued or being served does not stand still
///    for more than a minute;
///  - a customer waiting at a service point the station has opened (its slot, the wash barrier,
///    the bay) is served within a few minutes;
///  - a tyre customer does not stand still for more than four minutes while a lift is open (on
///    the lift or at the entrance: the lift job is never done, or the lift never taken);
///  - no car leaves the road;
///  - no customer drives above cruising speed before it has reached the entrance;
///  - the dim panel never stays up with no popup over it (the screen would be dimmed with no
///    way out);
///  - VIP time and fast charging come only from an ad watched for them, within a few seconds,
///    and last their 60 s and 120 s (`TimedRewardWatch`).
/// Each broken rule is kept once per key with its first time and how often it happened.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/CoinLedger.h"
#include "app/autopilot/TimedRewardWatch.h"
#include "cars/ComponentMemo.h"
#include "platform/base/Math.h"
#include "station/StationData.h"

namespace fc {

class CarMovement;
class GameObject;
class Scene;
struct Station;

/// One broken rule.
struct Violation {
    std::string key;
    std::string message;
    /// Game time of the first occurrence, in seconds.
    double time = 0;
    /// Frames (or events) on which it was seen.
    long count = 0;
};

class InvariantMonitor {
public:
    /// A customer car may stand still for this long without a reason.
    static constexpr double kStillLimit = 60.0;
    /// A car that moved less than this in a frame stands still.
    static constexpr float kStillDistance = 0.01f;
    /// How far outside the road's surfaces a car's centre may be (half a car and the kerb).
    static constexpr float kRoadMargin = 3.0f;
    /// Cruising speed of a customer car (units per second, forward).
    static constexpr float kCruiseSpeed = 10.0f;
    /// What a ramp may overshoot cruising speed by in a frame.
    static constexpr float kSpeedSlack = 0.5f;
    /// Longest a customer may stand at an opened service point (its slot, the wash barrier or
    /// bay) before it counts as stuck. With every service answering, the longest such waits in
    /// 40-minute autoplays (seeds 1 to 6) were at most 160 s, at the far pumps of a busy station.
    static constexpr double kServiceWaitLimit = 240.0;
    /// A customer whose centre came this close to the entrance marker has reached it.
    static constexpr float kEntranceReach = 6.0f;
    /// Seconds the dim panel may show with no popup over it (its fades take 0.2 s).
    static constexpr double kDimAloneLimit = 1.0;
    /// A tyre customer may stand still this long while a lift is open (a lift job takes well
    /// under a minute; the rest is the attendant's other work).
    static constexpr double kTyreWaitLimit = 240.0;
    /// Distinct violations kept; further ones are only counted.
    static constexpr size_t kMaxKept = 100;

    InvariantMonitor(Scene& scene, const Station& station);
    ~InvariantMonitor();
    InvariantMonitor(const InvariantMonitor&) = delete;
    InvariantMonitor& operator=(const InvariantMonitor&) = delete;

    /// Takes the state after the scene's start as the starting point.
    void Baseline();
    /// Checks the frame just run.
    void Check();
    /// A rewarded ad the player closed will pay this (see CoinLedger::ExpectReward).
    void ExpectReward(long amount, long fund, const std::string& what);
    /// A rewarded ad the player closed will start VIP time.
    void ExpectVipTime();
    /// A rewarded ad the player closed will start fast charging.
    void ExpectFastCharge();
    /// Rewards paid, by kind ("cash-desk", "vip-time", "fast-charge", "penalty-fund").
    std::vector<std::pair<std::string, long>> rewardsByKind() const;

    /// The rules broken so far.
    const std::vector<Violation>& violations() const { return violations_; }
    /// Every breach seen, including those past `kMaxKept`.
    long breaches() const { return breaches_; }
    /// The coin ledger.
    const CoinLedger& ledger() const { return *ledger_; }
    /// Cars standing in line for a slot or the wash, or at the entrance.
    int carsWaiting() const { return waiting_; }
    /// The longest stand at an opened service point so far, in seconds, and where it was.
    double longestServiceWait() const { return longestWait_; }
    const std::string& longestServiceWaitAt() const { return longestWaitAt_; }

private:
    struct CarWatch {
        Vec3 last{0.0f};
        double stillFor = 0;
        bool flaggedStill = false;
        bool flaggedOffRoad = false;
        bool reachedEntrance = false;
        double servedWait = 0;
        bool flaggedWait = false;
        double tyreStill = 0;
        bool flaggedTyre = false;
        size_t road = 0;
    };

    /// Where a customer waits to be served, and whether the station has opened that service.
    /// A slot's name is spelt out only when it is reported (`Name`).
    struct ServicePoint {
        const char* place = "";
        int slot = -1;
        const char* slotKind = "";
        bool opened = false;
        std::string Name() const;
    };

    /// A road surface as the off-road rule tests it: the turn into its frame and its half
    /// sizes with the margin, worked out once.
    struct Road {
        Quat toLocal;
        Vec2 center;
        Vec2 reach;
        bool Holds(const Vec3& p) const;
    };

    void Report(const std::string& key, const std::string& message);
    void CheckSlots();
    void CheckCounters();
    void CheckTimedRewards();
    void CheckCars(float dt);
    void CheckScreen(float dt);
    // `p` is the car's world position this frame.
    void WatchCustomer(const CarMovement& car, CarWatch& w, const Vec3& p, float dt);
    bool Excused(const CarMovement& car, const Vec3& p) const;
    bool ServiceWaitAt(const CarMovement& car, const Vec3& p, ServicePoint& at) const;
    bool WashOpened() const;
    void WatchServiceWait(const CarMovement& car, CarWatch& w, const Vec3& p, bool moved, float dt);
    void WatchTyre(const CarMovement& car, CarWatch& w, const Vec3& p, bool moved, float dt);
    bool LiftOpen() const;
    void WatchSpeed(const CarMovement& car, CarWatch& w, const Vec3& p);
    bool ReachedEntrance(const CarMovement& car, const Vec3& p);
    // `last` is the road found last time, asked first, and updated.
    bool OnRoad(const Vec3& p, size_t& last) const;
    void WatchRoad(const GameObject* car, const Vec3& p, CarWatch& w, const char* what);
    long ZonePriceLeft() const;

    Scene& scene_;
    const Station& station_;
    std::unique_ptr<CoinLedger> ledger_;
    TimedRewardWatch vip_;
    TimedRewardWatch fastCharge_;
    std::vector<Violation> violations_;
    std::map<std::string, size_t> byKey_;
    long breaches_ = 0;
    // The movement of the car each slot names, found again only when the tree changes.
    std::array<ComponentMemo<CarMovement>, kSlotCount> slotCars_;
    std::vector<CarWatch> customers_;
    std::vector<CarWatch> traffic_;
    std::vector<Road> roads_;
    int waiting_ = 0;
    // The entrance's place, read once per check for all the cars that still drive to it
    // (nothing moves while the monitor reads).
    bool entranceRead_ = false;
    Vec3 entranceAt_{0.0f};
    double dimAlone_ = 0;
    double longestWait_ = 0;
    std::string longestWaitAt_;
};

}  // namespace fc
