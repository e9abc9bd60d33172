#pragma once
/// Follows every coin unit from the coin spot where a customer lays it to the balance it is
/// credited to, by watching state only: the spots' counters, the coin fly effects of the pool,
/// the balance and the penalty fund, the zones' remaining prices, and the rewards the player
/// asked for.
///
/// Each frame (after the scene's Tick):
///  1. Counters that grew are units laid. A pick-up shows as a fly effect starting with an
///     amount, or as counters that dropped; its amount must be the spot's units at the spot's
///     rate, less half the rate per anger unit (which goes to the fund).
///  2. The change of balance and fund, less zone payments (the drop of the zones' remaining
///     price) and rewards, must be a sum of pick-ups still in flight: each credited once, in
///     full, within a few seconds. The fund may be capped at 200 while the device is online;
///     what the cap keeps out is counted, not flagged.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Economy.h"

namespace fc {

/// One service point's coin spot as the ledger reads it.
struct CoinSpot {
    /// "fuel", "charge", "tyre" or "wash".
    std::string kind;
    /// Slot index in save order (0 to 8), or 9 for the wash.
    int index = 0;
    /// Coins per coin unit.
    int rate = 0;
    /// The owner's counters.
    const int* units = nullptr;
    const int* anger = nullptr;
};

/// One coin fly effect of the pool.
struct CoinEffectView {
    /// The effect is running (its object's own active flag).
    std::function<bool()> running;
    /// Coins for the balance and for the fund it was started with.
    const int* coin = nullptr;
    const int* angercoin = nullptr;
};

/// A sum of coins for the balance and the fund.
struct CoinPair {
    long coin = 0;
    long fund = 0;
};

class CoinLedger {
public:
    /// A pick-up must reach the balance within this many seconds.
    static constexpr double kCreditWindow = 6.0;
    /// A reward the player was promised must be paid within this many seconds.
    static constexpr double kRewardWindow = 3.0;
    /// The fund's ceiling while online.
    static constexpr int kFundCap = economy::kFundCap;

    /// Reports a broken rule: a stable key (for de-duplication) and a message.
    using Report = std::function<void(const std::string& key, const std::string& message)>;

    CoinLedger(std::vector<CoinSpot> spots, std::vector<CoinEffectView> effects, Report report);

    /// Takes the starting values; nothing before this counts.
    void Baseline(int coin, int fund, long zonePriceLeft);
    /// A reward is on its way (the player closed a rewarded ad): `amount` is expected on the
    /// balance and `fund` on the fund (negative when the fund is paid out).
    void ExpectReward(long amount, long fund, const std::string& what, double now);
    /// One frame: `zonePriceLeft` is the sum of the remaining prices of every zone, `online` the
    /// device's reachability (the fund's cap applies only then).
    void Observe(double now, int coin, int fund, long zonePriceLeft, bool online);

    /// Customers who paid at spots of `kind`.
    long served(const std::string& kind) const;
    /// Coin units laid, and collected, since the baseline.
    long unitsLaid() const { return unitsLaid_; }
    long unitsCollected() const { return unitsCollected_; }
    /// Coins credited from pick-ups (balance and fund).
    const CoinPair& credited() const { return credited_; }
    /// Fund coins that the cap kept out.
    long fundCapped() const { return fundCapped_; }
    /// Coins paid into zones.
    long zonePaid() const { return zonePaid_; }
    /// Reward coins paid.
    const CoinPair& rewards() const { return rewardsPaid_; }
    /// Reward payments, by what was promised ("cash desk", "penalty fund").
    const std::map<std::string, long>& rewardsByKind() const { return rewardsByKind_; }
    /// Pick-ups not credited yet.
    size_t inFlight() const { return pending_.size(); }
    /// Value still lying at the spots (balance and fund parts).
    CoinPair Waiting() const;

private:
    struct Pending {
        CoinPair amount;
        double since = 0;
        std::string where;
    };
    struct Reward {
        CoinPair amount;
        double since = 0;
        std::string what;
    };
    struct Reading {
        int units = 0;
        int anger = 0;
    };

    void ReadSpots(double now);
    std::vector<CoinPair> StartedEffects();
    void TakePickUp(size_t spot, const CoinPair& amount, double now);
    CoinPair ValueOf(size_t spot, const Reading& r) const;
    void Lay(size_t spot, const Reading& before, const Reading& after, bool pickedUp);
    void Settle(long coinGain, long fundGain, bool online, int fund);
    bool MatchCredits(long coinGain, long fundGain, bool capped);
    bool ApplyReward(long& coinGain, long& fundGain);
    void Expire(double now);

    std::vector<CoinSpot> spots_;
    std::vector<CoinEffectView> effects_;
    Report report_;
    std::vector<Reading> last_;
    std::vector<bool> effectWasRunning_;
    // Scratch of ReadSpots, kept to spare an allocation every frame.
    std::vector<Reading> reading_;
    std::vector<bool> picked_;
    std::deque<Pending> pending_;
    std::deque<Reward> rewardsDue_;
    std::vector<long> servedBySpot_;
    int coin_ = 0;
    int fund_ = 0;
    long priceLeft_ = 0;
    long unitsLaid_ = 0;
    long unitsCollected_ = 0;
    CoinPair credited_;
    CoinPair rewardsPaid_;
    long fundCapped_ = 0;
    long zonePaid_ = 0;
    std::map<std::string, long> rewardsByKind_;
};

}  // namespace fc
