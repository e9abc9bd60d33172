#pragma once
/// A scripted ad network: for tests and headless runs, and the desktop's demonstration ads.
///
/// Loads answer through the main queue after `loadFrames` further drains (0: at the next drain),
/// or fail with `loadError`. A shown ad stays on screen until the test closes it. Every event is
/// posted to the main queue and dropped at delivery if its ad has been destroyed or freed by then.
/// Calls are recorded for the test to read.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdService.h"

namespace fc {

class MainQueue;
class ScriptedAdBase;
class ScriptedBanner;
class ScriptedFullScreen;
class ScriptedRewarded;
class ScriptedAppOpen;

/// An event the test raises on a banner or on the ad being shown.
enum class AdEvent { Paid, Impression, Clicked, Opened, Closed };

/// One recorded call: operation ("CreateBanner", "LoadBanner", "DestroyBanner", "LoadRewarded",
/// "ShowRewarded", "DestroyRewarded", "LoadAppOpen", "ShowAppOpen", "DestroyAppOpen"), the ad's
/// unit id, and details ("320x50 bottom" for a banner).
struct AdCall {
    std::string op;
    std::string unitId;
    std::string detail;
};

class ScriptedAds : public AdService {
public:
    /// Answers and events are posted to `queue`.
    explicit ScriptedAds(MainQueue& queue);
    ~ScriptedAds() override;
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    /// Further main-queue drains a load waits before it answers.
    int loadFrames = 0;
    /// When set, loads asked for from now on fail with this error.
    std::optional<AdError> loadError;
    /// When set, shows fail to open with this error.
    std::optional<AdError> showError;
    /// What rewarded ads grant.
    AdReward reward{"Reward", 1};
    /// What paid events report.
    AdValue paidValue{1000, "USD"};
    /// When set, each load's answer is handed to it instead of waiting `loadFrames`: it may run
    /// the answer later on another thread (a network's fetch), which then reaches the game
    /// through the main queue like every answer.
    std::function<void(std::function<void()> answer)> fetch;

    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request,
                      RewardedLoaded done) override;
    void LoadAppOpen(const std::string& unitId, const AdRequest& request,
                     AppOpenLoaded done) override;

    /// Ends the ad being shown: the earned reward first (a rewarded ad, when `earned`), then the
    /// closed event. False when no ad is being shown.
    bool CloseShowing(bool earned = true);
    /// Raises an event on the ad being shown; false when none is.
    bool EmitShowing(AdEvent event);
    /// Raises an event on the newest live banner; false when there is none.
    bool EmitBanner(AdEvent event);

    /// Every call, in order.
    const std::vector<AdCall>& calls() const { return calls_; }
    /// Calls of operation `op`.
    int Count(const std::string& op) const;
    /// Loads asked for and not answered yet (banner loads included).
    int pendingLoads() const { return pendingLoads_; }
    /// Banners created and neither destroyed nor freed.
    int liveBanners() const;
    /// Live banners that have an ad to show (a load answered with one).
    int filledBanners() const;
    /// True while a full-screen ad is on screen.
    bool showing() const;

private:
    // The ads it hands out record their calls and start their shows through it.
    friend class ScriptedAdBase;
    friend class ScriptedBanner;
    friend class ScriptedFullScreen;
    friend class ScriptedRewarded;
    friend class ScriptedAppOpen;
    void Record(std::string op, const std::string& unitId, std::string detail = {});
    /// Posts `fn` to run after `frames` further drains, unless this network is gone by then.
    void PostAfter(int frames, std::function<void()> fn);
    /// Sends a load's answer on its way: through `fetch` when set, else after `loadFrames`.
    void Answer(std::function<void()> fn);
    template <typename Ad, typename Call>
    void Deliver(const std::shared_ptr<Ad>& ad, Call call);
    void LoadBanner(const std::shared_ptr<ScriptedBanner>& banner);
    /// A full-screen load of kind `Ad`, answered after `loadFrames` with the ad or `loadError`.
    template <typename Ad, typename Done>
    void LoadFullScreen(const char* op, const char* kind, const std::string& unitId, Done done);
    void Show(const std::shared_ptr<ScriptedFullScreen>& ad,
              std::function<void(const AdReward&)> onEarned);
    std::string NextResponse(const char* kind, const std::string& unitId);

    MainQueue& queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<AdCall> calls_;
    std::vector<std::weak_ptr<ScriptedBanner>> banners_;
    std::weak_ptr<ScriptedFullScreen> showing_;
    int pendingLoads_ = 0;
    int served_ = 0;
};

}  // namespace fc
