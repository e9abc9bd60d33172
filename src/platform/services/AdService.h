#pragma once
/// Advertising: a banner, rewarded ads and app-open ads.
///
/// Ads are owned objects: the service hands out shared pointers and keeps only weak ones, so an
/// ad that its holder destroyed or dropped is never called back into. Every load answer and
/// every event runs on the main loop (posted to the MainQueue), never from a network thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fc {

/// Targeting of a load; empty for now, passed to every load.
struct AdRequest {};

/// A failure reported by the ad network.
struct AdError {
    int code = 0;
    std::string message;
};

/// What an ad earned, in millionths of the currency unit.
struct AdValue {
    int64_t micros = 0;
    std::string currencyCode;
};

/// The reward a rewarded ad grants once watched.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// Banner size in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    /// The standard 320 x 50 banner.
    static AdSize Banner() { return {320, 50}; }
};

/// Edge of the screen a banner is anchored to.
enum class AdPosition { Top, Bottom };

/// Events shared by banners and full-screen ads; unset ones are skipped.
struct AdEvents {
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    /// Full-screen content opened (for a banner: its click-through page).
    std::function<void()> onOpened;
    /// Full-screen content closed.
    std::function<void()> onClosed;
};

/// Banner events: the shared ones plus the load outcome.
struct BannerEvents : AdEvents {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
};

/// Full-screen ad events: the shared ones plus a failure to open.
struct FullScreenAdEvents : AdEvents {
    std::function<void(const AdError&)> onFailedToOpen;
};

/// A banner view; loads answer through `events`.
class BannerView {
public:
    virtual ~BannerView() = default;
    /// Subscriptions; set them before loading.
    BannerEvents events;
    /// Requests an ad for the banner; answered by onLoaded or onLoadFailed.
    virtual void Load(const AdRequest& request) = 0;
    /// Removes the banner; no event follows.
    virtual void Destroy() = 0;
    /// The network's description of the loaded ad (empty before a load).
    virtual std::string responseInfo() const = 0;
};

/// What rewarded and app-open ads share.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    /// Subscriptions.
    FullScreenAdEvents events;
    /// True while the ad is loaded, not yet shown and not destroyed.
    virtual bool CanShow() const = 0;
    /// Frees the ad; no event follows.
    virtual void Destroy() = 0;
    /// The network's description of the loaded ad.
    virtual std::string responseInfo() const = 0;
};

/// A rewarded ad.
class RewardedAd : public FullScreenAd {
public:
    /// Shows the ad; `onEarned` runs when the user has earned the reward (before onClosed).
    virtual void Show(std::function<void(const AdReward&)> onEarned) = 0;
};

/// An app-open ad.
class AppOpenAd : public FullScreenAd {
public:
    /// Shows the ad.
    virtual void Show() = 0;
};

class AdService {
public:
    /// Answer of a rewarded load: an ad, or (with no ad) the error.
    using RewardedLoaded =
        std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;
    /// Answer of an app-open load: an ad, or (with no ad) the error.
    using AppOpenLoaded =
        std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    virtual ~AdService() = default;
    /// Creates a banner for `unitId`; it shows nothing until loaded.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    /// Loads a rewarded ad; `done` runs once, later, on the main loop.
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request,
                              RewardedLoaded done) = 0;
    /// Loads an app-open ad; `done` runs once, later, on the main loop.
    virtual void LoadAppOpen(const std::string& unitId, const AdRequest& request,
                             AppOpenLoaded done) = 0;
};

}  // namespace fc
