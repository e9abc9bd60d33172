#pragma once
/// The ads the scripted network hands out. Each keeps a weak link to its network, so an ad the
/// game still holds after the network is gone does nothing.

#include <functional>
#include <memory>
#include <string>

#include "platform/scripted/ScriptedAds.h"

namespace fc {

/// What every scripted ad keeps.
class ScriptedAdBase {
public:
    ScriptedAdBase(ScriptedAds& ads, std::weak_ptr<bool> alive, std::string kind,
                   std::string unitId);
    virtual ~ScriptedAdBase() = default;
    /// True once Destroy was called.
    bool destroyed() const { return destroyed_; }
    const std::string& kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }

protected:
    /// The network, or nullptr once it is gone.
    ScriptedAds* network() const { return alive_.expired() ? nullptr : ads_; }
    /// Marks the ad destroyed and records it (once).
    void MarkDestroyed();
    std::string response_;

private:
    friend class ScriptedAds;
    ScriptedAds* ads_;
    std::weak_ptr<bool> alive_;
    std::string kind_;
    std::string unitId_;
    bool destroyed_ = false;
};

/// A scripted banner.
class ScriptedBanner : public BannerView,
                       public ScriptedAdBase,
                       public std::enable_shared_from_this<ScriptedBanner> {
public:
    using ScriptedAdBase::ScriptedAdBase;
    void Load(const AdRequest& request) override;
    void Destroy() override { MarkDestroyed(); }
    std::string responseInfo() const override { return response_; }

private:
    friend class ScriptedAds;
};

/// What rewarded and app-open ads share: show state and the earned-reward callback.
class ScriptedFullScreen : public ScriptedAdBase {
public:
    using ScriptedAdBase::ScriptedAdBase;
    /// The ad's subscriptions.
    virtual FullScreenAdEvents& fullScreenEvents() = 0;
    /// True once a show has started.
    bool shown() const { return shown_; }

protected:
    bool CanShowNow() const { return !destroyed() && !shown_ && network(); }

private:
    friend class ScriptedAds;
    bool shown_ = false;
    std::function<void(const AdReward&)> onEarned_;
};

/// A scripted rewarded ad.
class ScriptedRewarded : public RewardedAd,
                         public ScriptedFullScreen,
                         public std::enable_shared_from_this<ScriptedRewarded> {
public:
    ScriptedRewarded(ScriptedAds& ads, std::weak_ptr<bool> alive, std::string unitId,
                     std::string response);
    bool CanShow() const override { return CanShowNow(); }
    void Destroy() override { MarkDestroyed(); }
    std::string responseInfo() const override { return response_; }
    void Show(std::function<void(const AdReward&)> onEarned) override;
    FullScreenAdEvents& fullScreenEvents() override { return events; }
};

/// A scripted app-open ad.
class ScriptedAppOpen : public AppOpenAd,
                        public ScriptedFullScreen,
                        public std::enable_shared_from_this<ScriptedAppOpen> {
public:
    ScriptedAppOpen(ScriptedAds& ads, std::weak_ptr<bool> alive, std::string unitId,
                    std::string response);
    bool CanShow() const override { return CanShowNow(); }
    void Destroy() override { MarkDestroyed(); }
    std::string responseInfo() const override { return response_; }
    void Show() override;
    FullScreenAdEvents& fullScreenEvents() override { return events; }
};

}  // namespace fc
