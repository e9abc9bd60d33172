#pragma once
/// Advertisements on the platform's ad service: the banner at the bottom of the screen, the
/// app-open ad shown when the loading screen ends, and the one rewarded ad kept loaded for the
/// four rewards (1 cash-desk coins, 2 VIP time, 3 fast charging, 4 the penalty fund). The
/// reward is granted when the ad's full-screen content closes, whatever the earned-reward
/// callback said. Every answer of the service arrives on the main loop.
///
/// A banner that fails to load is tried again after a growing pause (30 s doubling to 10 min,
/// back to 30 s after a load), not at once: offline or without fill an immediate retry would
/// ask the network every frame.

#include <memory>
#include <string>

#include "core/AdUnitIds.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class AppOpenAd;
class BannerView;
class CarSpawner;
class GameManager;
class GameReward;
class RewardedAd;
struct AdError;

class AdManager : public Behaviour {
public:
    /// Seconds of VIP time (reward kind 2).
    static constexpr float kVipSeconds = 60.0f;
    /// Seconds of fast charging (reward kind 3).
    static constexpr float kFastChargeSeconds = 120.0f;
    /// Charge time during fast charging, and after it.
    static constexpr float kFastChargeTime = 15.0f;
    static constexpr float kNormalChargeTime = 60.0f;
    /// First pause before a failed banner load is tried again, and the longest.
    static constexpr float kBannerRetryFirst = 30.0f;
    static constexpr float kBannerRetryMax = 600.0f;

    /// The ids of the build.
    AdManager();
    ~AdManager() override;

private:
    std::string adUnitId;
    std::string rewardedAdUnitId;
    std::string _adUnitId;
    std::shared_ptr<RewardedAd> _rewardedAd;
    std::shared_ptr<AppOpenAd> appOpenAd;
    std::shared_ptr<BannerView> _bannerView;

public:
    /// The customer-car spawner: its VIP flag (reward kind 2).
    CarSpawner* cs = nullptr;
    /// The reward kind of the rewarded ad being shown.
    int currentReward = 0;
    /// Game state: balance, fund, charge time.
    GameManager* gm = nullptr;
    /// The cash-desk scheduler, on the cash-desk group.
    GameReward* gr = nullptr;

    /// Checks the unit ids' form; an id that is not of it is never sent to the network.
    void OnLoad() override;

    /// True unless the device reports the network as not reachable.
    bool IsInternetAvailable() const;
    /// Creates the banner (replacing one that exists).
    void CreateBannerView();
    /// Destroys the banner.
    void DestroyAd();
    /// Loads a banner ad, creating the banner first when there is none.
    void LoadAd();
    /// Replaces the held rewarded ad with a newly loaded one.
    void LoadRewardedAd();
    /// Shows the held rewarded ad for reward kind `odulturu`; nothing without one.
    void ShowRewardedAd(int odulturu);
    /// Applies reward kind `reward` (1 to 4; others do nothing).
    void GiveReward(int reward);
    /// VIP time is over.
    void Viptimebitti();
    /// Fast charging is over.
    void Reklam3();
    /// Loads an app-open ad.
    void LoadAppOpenAd();
    /// Shows the app-open ad, or logs that it is not ready.
    void ShowAppOpenAd();

    /// Uses other unit ids (a test's); checked like the build's.
    void SetUnitIds(const AdUnitIds& ids);
    /// True while a rewarded ad is loaded and can be shown (what the offer controls follow).
    bool RewardedReady() const;
    /// True while a rewarded ad is on the screen.
    bool RewardedShowing() const { return static_cast<bool>(showingRewarded_); }
    /// How many rewarded-ad loads have been asked for.
    int rewardedLoadRequests() const { return rewardedLoadRequests_; }
    /// Seconds before the next banner retry after a failure.
    float bannerRetryDelay() const { return bannerRetry_; }

private:
    void SubscribeBanner();
    void OnBannerFailed(const AdError& error);
    void OnRewardedLoaded(std::shared_ptr<RewardedAd> ad);
    void SubscribeRewarded(RewardedAd& ad);
    void OnRewardedClosed();
    void SubscribeAppOpen(AppOpenAd& ad);
    bool UnitOk(const std::string& id) const;

    // Dropped with this behaviour, so late answers of the service find nothing to call.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The ad on the screen is kept apart from the held one, so that a new load started meanwhile
    // (the penalty fund asks for one on every write) cannot destroy it before it pays.
    std::shared_ptr<RewardedAd> showingRewarded_;
    int rewardedLoadRequests_ = 0;
    float bannerRetry_ = kBannerRetryFirst;
    int bannerRetryTicket_ = 0;
};

}  // namespace fc
