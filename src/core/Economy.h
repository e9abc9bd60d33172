#pragma once
/// The station's economy in one table: what a coin unit pays at each kind of service point, the
/// penalty fund's limits, the fixed bonuses and rewards, and the timed ad offers.
///
/// The game reads these numbers from here, and the headless checks read the same table on their
/// own to judge what the game credited; nothing else writes them down.

#include <array>
#include <string_view>

#include "cars/ServiceKind.h"

namespace fc::economy {

/// One kind of coin spot: the service paid there, the spot's tag and its pick-up rate.
struct CoinSpotRate {
    /// The service whose customers pay at this spot.
    ServiceKind service;
    /// Tag of the spot's trigger.
    const char* tag;
    /// Coins per coin unit collected.
    int rate;

    /// Coins per anger unit that go to the penalty fund instead of the balance.
    constexpr int half() const { return rate / 2; }
};

/// Every kind of coin spot: pumps, chargers, the lift and the wash.
inline constexpr std::array<CoinSpotRate, 4> kCoinSpots{{
    {ServiceKind::Fuel, "coinplanebenzin", 50},
    {ServiceKind::Electric, "coinplaneelektrikli", 50},
    {ServiceKind::Tyre, "coinplanelift", 70},
    {ServiceKind::Wash, "coinplaneyikama", 30},
}};

/// The coin spot of `service`'s customers.
constexpr const CoinSpotRate& CoinSpotOf(ServiceKind service) {
    for (const CoinSpotRate& s : kCoinSpots)
        if (s.service == service) return s;
    return kCoinSpots[0];
}

/// The coin spot with this tag, or none.
constexpr const CoinSpotRate* CoinSpotTagged(std::string_view tag) {
    for (const CoinSpotRate& s : kCoinSpots)
        if (tag == s.tag) return &s;
    return nullptr;
}

/// Coins per coin unit collected from `service`'s customers.
constexpr int PickUpRate(ServiceKind service) {
    return CoinSpotOf(service).rate;
}

/// Coin units (and piles) a luxury car pays at a fuel pump; every other customer pays one.
inline constexpr int kLuxuryFuelUnits = 2;

/// The balance of a first start without a save file.
inline constexpr int kFirstStartCoins = 100;
/// Coins the bonus button adds.
inline constexpr int kBonusButtonCoins = 100;
/// Coins the rate-us popup adds, once.
inline constexpr int kRateBonusCoins = 100;
/// Coins an expansion zone takes per payment step.
inline constexpr int kZoneStepCoins = 5;

/// The penalty-fund panel shows from this fund on (while online).
inline constexpr int kFundShownFrom = 100;
/// The penalty fund's ceiling (applied while online).
inline constexpr int kFundCap = 200;

/// A cash desk's reward below `kDeskBigRewardLevel`.
inline constexpr int kDeskReward = 100;
/// A cash desk's reward from `kDeskBigRewardLevel` on.
inline constexpr int kDeskBigReward = 350;
/// The level from which cash desks offer the big reward (and every desk may be chosen).
inline constexpr int kDeskBigRewardLevel = 8;

/// VIP time (luxury customers) lasts this long after its ad.
inline constexpr float kVipSeconds = 60.0f;
/// Seconds a charge takes during the fast-charge period.
inline constexpr float kFastChargeSeconds = 15.0f;
/// The fast-charge period lasts this long after its ad.
inline constexpr float kFastChargePeriodSeconds = 120.0f;
/// Seconds a charge takes again once the fast-charge period is over.
inline constexpr float kChargeSeconds = 60.0f;

static_assert(CoinSpotOf(ServiceKind::Fuel).service == ServiceKind::Fuel &&
                  CoinSpotOf(ServiceKind::Electric).service == ServiceKind::Electric &&
                  CoinSpotOf(ServiceKind::Tyre).service == ServiceKind::Tyre &&
                  CoinSpotOf(ServiceKind::Wash).service == ServiceKind::Wash,
              "every service kind has a coin spot");

}  // namespace fc::economy
