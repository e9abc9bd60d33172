#pragma once
/// The thumb's taps outside the joystick. On an open cash-desk offer it taps "watch" (and, when
/// no ad comes, declines by pressing the desk). When the penalty-fund panel shows and its
/// countdown has run out, it opens the fund popup and taps collect. Now and then it takes the
/// VIP-time and fast-charge offers when their buttons show. An ad on the screen is watched for
/// a few seconds and closed. The reward each tap was promised is announced to the
/// invariant monitor, so that the coins it adds are told apart from fares.

#include <map>
#include <string>

namespace fc {

class GameObject;
class ScriptedAds;
class InvariantMonitor;
class kasa;
struct Station;

class OfferTaker {
public:
    /// Seconds an ad is watched before it is closed.
    static constexpr float kAdSeconds = 5.0f;
    /// Seconds after a tap with no ad or popup showing before giving up on the offer.
    static constexpr float kNoAdSeconds = 1.0f;
    /// Seconds before the fund is tried again after no ad came.
    static constexpr float kFundRetrySeconds = 60.0f;
    /// A popup whose scale has reached this is open.
    static constexpr float kOpenScale = 0.99f;
    /// Seconds after taking a VIP-time or fast-charge offer before taking another of them.
    static constexpr float kTimedOfferPause = 150.0f;

    OfferTaker(Station& station, ScriptedAds& ads, InvariantMonitor& monitor);

    /// One frame; true while an offer or an ad has the screen (the thumb leaves the joystick).
    bool Step(float dt);
    /// Adds the offers taken and the ads watched to `out`.
    void Count(std::map<std::string, long>& out) const;

private:
    enum class Phase {
        None,
        DeskTapped,
        FundOpening,
        FundTapped,
        OfferOpening,
        OfferTapped,
        Watching
    };
    enum class Promise { None, Desk, Fund, Vip, FastCharge };

    kasa* OpenDesk() const;
    bool DeskStep(kasa& desk, float dt);
    bool FundStep(float dt);
    GameObject* FundBox() const;
    bool FundReady() const;
    bool OfferStep(float dt);
    bool StartOffer();
    void Announce();
    bool Watch(float dt);
    void Press(GameObject* control);

    Station& st_;
    ScriptedAds& ads_;
    InvariantMonitor& monitor_;
    Phase phase_ = Phase::None;
    Promise promise_ = Promise::None;
    float timer_ = 0.0f;
    float fundWait_ = 0.0f;
    float offerWait_ = 0.0f;
    GameObject* offerPopup_ = nullptr;
    GameObject* offerWatch_ = nullptr;
    Promise offerPromise_ = Promise::None;
    Promise lastTimed_ = Promise::None;
    long deskCoins_ = 0;
    std::map<std::string, long> counts_;
};

}  // namespace fc
