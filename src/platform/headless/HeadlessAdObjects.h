#pragma once
/// The ads the scripted network hands out. Each keeps a weak link to its network, so an ad the
/// game still holds after the network is gone does nothing.

#include <functional>
#include <memory>
#include <string>

#include "platform/headless/HeadlessAds.h"

namespace fc {

/// What every scripted ad keeps.
class HeadlessAdBase {
public:
    HeadlessAdBase(HeadlessAds& ads, std::weak_ptr<bool> alive, std::string kind,
                   std::string unitId);
    virtual ~HeadlessAdBase() = default;
    /// True once Destroy was called.
    bool destroyed() const { return destroyed_; }
    const std::string& kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }

protected:
    /// The network, or nullptr once it is gone.
    HeadlessAds* network() const { return alive_.expired() ? nullptr : ads_; }
    /// Marks the ad destroyed and records it (once).
    void MarkDestroyed();
    std::string response_;

private:
    friend class HeadlessAds;
    HeadlessAds* ads_;
    std::weak_ptr<bool> alive_;
    std::string kind_;
    std::string unitId_;
    bool destroyed_ = false;
};

/// A scripted banner.
class HeadlessBanner : public BannerView,
                       public HeadlessAdBase,
                       public std::enable_shared_from_this<HeadlessBanner> {
public:
    using HeadlessAdBase::HeadlessAdBase;
    void Load(const AdRequest& request) override;
    void Destroy() override { MarkDestroyed(); }
    std::string responseInfo() const override { return response_; }

private:
    friend class HeadlessAds;
};

/// What rewarded and app-open ads share: show state and the earned-reward callback.
class HeadlessFullScreen : public HeadlessAdBase {
public:
    using HeadlessAdBase::HeadlessAdBase;
    /// The ad's subscriptions.
    virtual FullScreenAdEvents& fullScreenEvents() = 0;
    /// True once a show has started.
    bool shown() const { return shown_; }

protected:
    bool CanShowNow() const { return !destroyed() && !shown_ && network(); }

private:
    friend class HeadlessAds;
    bool shown_ = false;
    std::function<void(const AdReward&)> onEarned_;
};

/// A scripted rewarded ad.
class HeadlessRewarded : public RewardedAd,
                         public HeadlessFullScreen,
                         public std::enable_shared_from_this<HeadlessRewarded> {
public:
    HeadlessRewarded(HeadlessAds& ads, std::weak_ptr<bool> alive, std::string unitId,
                     std::string response);
    bool CanShow() const override { return CanShowNow(); }
    void Destroy() override { MarkDestroyed(); }
    std::string responseInfo() const override { return response_; }
    void Show(std::function<void(const AdReward&)> onEarned) override;
    FullScreenAdEvents& fullScreenEvents() override { return events; }
};

/// A scripted app-open ad.
class HeadlessAppOpen : public AppOpenAd,
                        public HeadlessFullScreen,
                        public std::enable_shared_from_this<HeadlessAppOpen> {
public:
    HeadlessAppOpen(HeadlessAds& ads, std::weak_ptr<bool> alive, std::string unitId,
                    std::string response);
    bool CanShow() const override { return CanShowNow(); }
    void Destroy() override { MarkDestroyed(); }
    std::string responseInfo() const override { return response_; }
    void Show() override;
    FullScreenAdEvents& fullScreenEvents() override { return events; }
};

}  // namespace fc
