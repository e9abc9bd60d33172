/*
 * Plays the part of an ad network by posting every answer and event to the main queue, so handlers
 * run on a later drain and not inside the call that caused them. Loads go through Answer, while
 * shows, closings and raised events go through Deliver, which drops them if the ad has died
 * meanwhile. The game owns the ads: the network holds banners and the ad on screen by weak
 * pointers only. One ad at a time occupies showing_, from a successful Show until CloseShowing, or
 * until the ad is destroyed or freed.
 */
#include "platform/scripted/ScriptedAds.h"

#include <algorithm>

#include "platform/scripted/ScriptedAdObjects.h"
#include "platform/services/MainQueue.h"

namespace fc {

namespace {

template <typename Fn, typename... Args>
void Call(const Fn& fn, const Args&... args) {
    // A copy: the handler may reassign the subscription or drop the ad.
    Fn copy = fn;
    if (copy) copy(args...);
}

const char* PositionName(AdPosition p) {
    return p == AdPosition::Top ? "top" : "bottom";
}

}  // namespace

ScriptedAds::ScriptedAds(MainQueue& queue) : queue_(queue) {}

ScriptedAds::~ScriptedAds() = default;

void ScriptedAds::Record(std::string op, const std::string& unitId, std::string detail) {
    calls_.push_back({std::move(op), unitId, std::move(detail)});
}

int ScriptedAds::Count(const std::string& op) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const AdCall& c) { return c.op == op; }));
}

// One counter serves all kinds, and only filled loads advance it: a banner filled first is #1 and
// a rewarded ad filled next is #2.
std::string ScriptedAds::NextResponse(const char* kind, const std::string& unitId) {
    return std::string("headless ") + kind + " ad #" + std::to_string(++served_) + " for " + unitId;
}

// With frames = 2 the first drain re-posts with 1, the second with 0, and the third runs `fn`.
// Zero or a negative count runs it at the next drain.
void ScriptedAds::PostAfter(int frames, std::function<void()> fn) {
    std::weak_ptr<bool> alive = alive_;
    // Drain runs only what was posted before it, so each re-post waits one more frame.
    queue_.Post([this, alive, frames, fn = std::move(fn)]() mutable {
        // Must come first: once the network is gone, `this` may not be touched.
        if (alive.expired()) return;
        if (frames > 0) {
            PostAfter(frames - 1, std::move(fn));
        } else {
            fn();
        }
    });
}

void ScriptedAds::Answer(std::function<void()> fn) {
    if (!fetch) {
        PostAfter(loadFrames, std::move(fn));
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // The queue is captured by itself because the network may be destroyed before the fetch
    // finishes. The queue must therefore outlive any fetch still running.
    MainQueue* queue = &queue_;
    // Only the post happens wherever `fetch` runs the answer; the answer itself on the main loop.
    fetch([queue, alive, fn = std::move(fn)]() mutable {
        queue->Post([alive, fn = std::move(fn)] {
            if (!alive.expired()) fn();
        });
    });
}

template <typename Ad, typename CallFn>
void ScriptedAds::Deliver(const std::shared_ptr<Ad>& ad, CallFn call) {
    // Held weakly so that a queued event does not keep alive an ad the game has let go.
    std::weak_ptr<Ad> weak = ad;
    PostAfter(0, [weak, call = std::move(call)] {
        std::shared_ptr<Ad> live = weak.lock();  // keeps the ad alive through its handler
        if (!live || live->destroyed()) return;
        call(*live);
    });
}

std::shared_ptr<BannerView> ScriptedAds::CreateBanner(const std::string& unitId, AdSize size,
                                                      AdPosition position) {
    Record("CreateBanner", unitId,
           std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
               PositionName(position));
    auto banner = std::make_shared<ScriptedBanner>(*this, alive_, "Banner", unitId);
    // Drops banners that were freed. Those destroyed but still held by the game stay listed, so
    // every scan of the list also tests destroyed().
    std::erase_if(banners_, [](const auto& w) { return w.expired(); });
    banners_.push_back(banner);
    return banner;
}

void ScriptedAds::LoadBanner(const std::shared_ptr<ScriptedBanner>& banner) {
    ++pendingLoads_;
    // Copied now, so changing loadError while the load is pending does not alter its outcome.
    const std::optional<AdError> error = loadError;
    std::weak_ptr<ScriptedBanner> weak = banner;
    Answer([this, weak, error] {
        // Counted down before any early return, so a load whose banner has gone does not stay
        // pending, and a handler already sees the lower count.
        --pendingLoads_;
        std::shared_ptr<ScriptedBanner> live = weak.lock();
        if (!live || live->destroyed()) return;
        if (error) {
            Call(live->events.onLoadFailed, *error);
            return;
        }
        // Set before onLoaded so the handler can read it. A failed load leaves an earlier response
        // in place, and the banner still counts as filled.
        live->response_ = NextResponse("banner", live->unitId());
        Call(live->events.onLoaded);
    });
}

// `kind` is kept as a bare pointer until the answer runs, so pass a string literal. `done`
// receives either an ad or an error, not both.
template <typename Ad, typename Done>
void ScriptedAds::LoadFullScreen(const char* op, const char* kind, const std::string& unitId,
                                 Done done) {
    Record(op, unitId);
    ++pendingLoads_;
    // The outcome is fixed when the load is asked for, as a network would decide it then.
    const std::optional<AdError> error = loadError;
    Answer([this, kind, unitId, error, done = std::move(done)] {
        --pendingLoads_;
        if (!done) return;
        if (error) {
            done(nullptr, error);
            return;
        }
        done(std::make_shared<Ad>(*this, alive_, unitId, NextResponse(kind, unitId)), std::nullopt);
    });
}

void ScriptedAds::LoadRewarded(const std::string& unitId, const AdRequest& /*request*/,
                               RewardedLoaded done) {
    LoadFullScreen<ScriptedRewarded>("LoadRewarded", "rewarded", unitId, std::move(done));
}

void ScriptedAds::LoadAppOpen(const std::string& unitId, const AdRequest& /*request*/,
                              AppOpenLoaded done) {
    LoadFullScreen<ScriptedAppOpen>("LoadAppOpen", "app open", unitId, std::move(done));
}

// A refused show still gets recorded and reports through onFailedToOpen. The checks run in order,
// so showing the ad that is already on screen gives error 1, not 2. A refusal for another reason
// leaves shown_ false, and the same ad can be tried again later.
void ScriptedAds::Show(const std::shared_ptr<ScriptedFullScreen>& ad,
                       std::function<void(const AdReward&)> onEarned) {
    Record("Show" + ad->kind(), ad->unitId());
    std::optional<AdError> error;
    if (ad->shown_) {
        error = AdError{1, "The ad has already been shown."};
    } else if (showing()) {
        error = AdError{2, "Another ad is being shown."};
    } else if (showError) {
        error = showError;
    }
    if (error) {
        Deliver(ad, [e = *error](ScriptedFullScreen& a) {
            Call(a.fullScreenEvents().onFailedToOpen, e);
        });
        return;
    }
    ad->shown_ = true;
    ad->onEarned_ = std::move(onEarned);
    showing_ = ad;
    Deliver(ad, [](ScriptedFullScreen& a) { Call(a.fullScreenEvents().onOpened); });
    Deliver(ad, [](ScriptedFullScreen& a) { Call(a.fullScreenEvents().onImpression); });
}

// An ad destroyed or freed while on screen no longer counts, so it cannot block the next show.
bool ScriptedAds::showing() const {
    std::shared_ptr<ScriptedFullScreen> ad = showing_.lock();
    return ad && !ad->destroyed();
}

bool ScriptedAds::CloseShowing(bool earned) {
    if (!showing()) return false;
    std::shared_ptr<ScriptedFullScreen> ad = showing_.lock();
    // Cleared at once, so another ad may be shown before the closed event has been delivered.
    showing_.reset();
    // Posted ahead of the closed event. App-open ads have no reward callback, and Call skips an
    // empty one. If the reward handler destroys the ad, the closed event is dropped.
    if (earned) Deliver(ad, [r = reward](ScriptedFullScreen& a) { Call(a.onEarned_, r); });
    Deliver(ad, [](ScriptedFullScreen& a) { Call(a.fullScreenEvents().onClosed); });
    return true;
}

namespace {

void Raise(AdEvents& events, AdEvent event, const AdValue& value) {
    switch (event) {
        case AdEvent::Paid:
            Call(events.onPaid, value);
            break;
        case AdEvent::Impression:
            Call(events.onImpression);
            break;
        case AdEvent::Clicked:
            Call(events.onClicked);
            break;
        case AdEvent::Opened:
            Call(events.onOpened);
            break;
        case AdEvent::Closed:
            Call(events.onClosed);
            break;
    }
}

}  // namespace

// Raising Closed here only calls the handler; the ad stays in showing_ until CloseShowing.
bool ScriptedAds::EmitShowing(AdEvent event) {
    if (!showing()) return false;
    Deliver(showing_.lock(), [event, v = paidValue](ScriptedFullScreen& a) {
        Raise(a.fullScreenEvents(), event, v);
    });
    return true;
}

bool ScriptedAds::EmitBanner(AdEvent event) {
    // New banners are appended, so the search runs from the back to find the newest.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
        std::shared_ptr<ScriptedBanner> b = it->lock();
        if (!b || b->destroyed()) continue;
        Deliver(b, [event, v = paidValue](ScriptedBanner& a) { Raise(a.events, event, v); });
        return true;
    }
    return false;
}

int ScriptedAds::liveBanners() const {
    return static_cast<int>(std::count_if(banners_.begin(), banners_.end(), [](const auto& w) {
        auto b = w.lock();
        return b && !b->destroyed();
    }));
}

int ScriptedAds::filledBanners() const {
    return static_cast<int>(std::count_if(banners_.begin(), banners_.end(), [](const auto& w) {
        auto b = w.lock();
        return b && !b->destroyed() && !b->responseInfo().empty();
    }));
}

}  // namespace fc
