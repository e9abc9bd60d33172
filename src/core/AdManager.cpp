/*
 * Loads and shows banner, rewarded and app-open ads, and turns a closed rewarded ad into a game
 * reward. A failed banner load is retried with a growing delay, while a rewarded ad that closes or
 * cannot open is followed by a new load. ShowRewardedAd stores the reward number, which the close
 * handler later passes to GiveReward. Callbacks given to the ad service go through Guarded, and no
 * load starts without an ad service and a well-formed unit id.
 */
#include "core/AdManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "cars/CarSpawner.h"
#include "core/GameManager.h"
#include "core/GameReward.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/AdService.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"

namespace fc {

namespace {

// The numbers callers pass to ShowRewardedAd; GiveReward ignores any other number.
enum RewardKind { kDeskCoins = 1, kVipTime = 2, kFastCharge = 3, kPenaltyFund = 4 };

std::string Describe(const AdError& e) {
    return fmt::format("{} (code {})", e.message, e.code);
}

// Runs `fn` only while the AdManager that made the callback still exists.
template <typename Fn>
auto Guarded(const std::shared_ptr<bool>& alive, Fn fn) {
    // The flag is held weakly because a strong copy inside a stored callback would keep it alive
    // itself, and the check could never fail.
    return [weak = std::weak_ptr<bool>(alive), fn = std::move(fn)](auto&&... args) {
        if (!weak.expired()) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

AdManager::AdManager() {
    SetUnitIds(BuildAdUnitIds());
}

AdManager::~AdManager() = default;

// New ids count from the next create or load; a banner that already exists stays on the unit it
// was created with.
void AdManager::SetUnitIds(const AdUnitIds& ids) {
    adUnitId = ids.banner;
    rewardedAdUnitId = ids.rewarded;
    _adUnitId = ids.appOpen;
}

void AdManager::OnLoad() {
    const std::pair<const char*, const std::string*> ids[] = {
        {"banner", &adUnitId}, {"rewarded", &rewardedAdUnitId}, {"app open", &_adUnitId}};
    // This only reports. A malformed id is kept as it is, and UnitOk turns it down again at each
    // load.
    for (const auto& [what, id] : ids)
        if (!IsAdUnitId(*id))
            scene().services().log->Error(
                fmt::format("The {} ad unit id \"{}\" is not of the form "
                            "ca-app-pub-<16 digits>/<10 digits>; those ads stay off",
                            what, *id));
}

bool AdManager::UnitOk(const std::string& id) const {
    return scene().services().ads && IsAdUnitId(id);
}

bool AdManager::IsInternetAvailable() const {
    // A missing Device service counts as being online.
    const Device* device = scene().services().device;
    return !device || device->IsNetworkReachable();
}

// ---- Banner ----

void AdManager::CreateBannerView() {
    Log& log = *scene().services().log;
    log.Info("Creating banner view");
    // The old banner goes before the id is checked, so an unusable id leaves no banner at all.
    if (_bannerView) DestroyAd();
    if (!UnitOk(adUnitId)) return;
    _bannerView =
        scene().services().ads->CreateBanner(adUnitId, AdSize::Banner(), AdPosition::Bottom);
    if (_bannerView) SubscribeBanner();
}

void AdManager::DestroyAd() {
    if (!_bannerView) return;
    scene().services().log->Info("Destroying banner view.");
    _bannerView->Destroy();
    // The null pointer is what the other methods read as "no banner", so destroying the view alone
    // would not be enough.
    _bannerView.reset();
}

void AdManager::LoadAd() {
    if (!_bannerView) CreateBannerView();
    // Tested a second time because CreateBannerView leaves the pointer null when the unit is
    // unusable or the service returns nothing.
    if (!_bannerView) return;
    // An explicit load supersedes a retry that is still waiting.
    ++bannerRetryTicket_;
    scene().services().log->Info("Loading banner ad.");
    _bannerView->Load(AdRequest{});
}

void AdManager::SubscribeBanner() {
    Log* log = scene().services().log;
    BannerEvents& ev = _bannerView->events;
    ev.onLoaded = Guarded(alive_, [this, log] {
        // A success ends the series of growing delays, so the next failure starts from the
        // shortest wait again.
        bannerRetry_ = kBannerRetryFirst;
        const std::string response = _bannerView ? _bannerView->responseInfo() : std::string();
        log->Info("Banner view loaded an ad with response : " + response);
    });
    ev.onLoadFailed = Guarded(alive_, [this](const AdError& e) { OnBannerFailed(e); });
    ev.onPaid = Guarded(alive_, [log](const AdValue& v) {
        log->Info(fmt::format("Banner view paid {} {}.", v.micros, v.currencyCode));
    });
    ev.onImpression = Guarded(alive_, [log] { log->Info("Banner view recorded an impression."); });
    ev.onClicked = Guarded(alive_, [log] { log->Info("Banner view was clicked."); });
    ev.onOpened = Guarded(alive_, [log] { log->Info("Banner view full screen content opened."); });
    ev.onClosed = Guarded(alive_, [this, log] {
        log->Info("Banner view full screen content closed.");
        LoadAd();
    });
}

void AdManager::OnBannerFailed(const AdError& error) {
    scene().services().log->Error("Banner view failed to load an ad with error : " +
                                  Describe(error));
    // The ticket makes outdated retries harmless. If this failure takes ticket 5 and someone calls
    // LoadAd during the wait, the counter moves to 6, and the delayed call finds 5 and does
    // nothing.
    const int ticket = ++bannerRetryTicket_;
    Invoke(
        [this, ticket] {
            if (ticket == bannerRetryTicket_) LoadAd();
        },
        bannerRetry_);
    // Doubled only after the retry is scheduled, so successive failures wait once, twice and four
    // times the first delay, up to the maximum.
    bannerRetry_ = std::min(bannerRetry_ * 2.0f, kBannerRetryMax);
}

// ---- Rewarded ad ----

void AdManager::LoadRewardedAd() {
    // Counts requests rather than loads: one that stops at the unit check below is included.
    ++rewardedLoadRequests_;
    // Only the ad waiting to be shown is dropped; one on screen is held by `showingRewarded_` and
    // is not touched.
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    scene().services().log->Info("Loading the rewarded ad.");
    if (!UnitOk(rewardedAdUnitId)) return;
    scene().services().ads->LoadRewarded(
        rewardedAdUnitId, AdRequest{},
        Guarded(alive_, [this](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            // An ad that arrives together with an error is treated as a failure. No retry is
            // scheduled here, so another attempt needs a new call to LoadRewardedAd.
            if (!ad || error) {
                const std::string why = error ? Describe(*error) : std::string("no ad");
                scene().services().log->Error("Rewarded ad failed to load an ad with error : " +
                                              why);
                return;
            }
            OnRewardedLoaded(std::move(ad));
        }));
}

void AdManager::OnRewardedLoaded(std::shared_ptr<RewardedAd> ad) {
    scene().services().log->Info("Rewarded ad loaded with response : " + ad->responseInfo());
    if (gr) gr->gameObject()->SetActive(true);
    // The later answer wins; the ad it replaces was never shown.
    if (_rewardedAd && _rewardedAd != ad) _rewardedAd->Destroy();
    _rewardedAd = std::move(ad);
    SubscribeRewarded(*_rewardedAd);
}

void AdManager::SubscribeRewarded(RewardedAd& ad) {
    Log* log = scene().services().log;
    FullScreenAdEvents& ev = ad.events;
    ev.onClosed = Guarded(alive_, [this] { OnRewardedClosed(); });
    ev.onFailedToOpen = Guarded(alive_, [this, log](const AdError& e) {
        log->Error("Rewarded ad failed to open full screen content with error : " + Describe(e));
        // Nothing is paid on this path. Letting go of the ad also lifts the block in
        // RewardedReady, so the next one can be shown.
        showingRewarded_.reset();
        LoadRewardedAd();
    });
    ev.onPaid = Guarded(alive_, [log](const AdValue& v) {
        log->Info(fmt::format("Rewarded ad paid {} {}.", v.micros, v.currencyCode));
    });
    ev.onImpression = Guarded(alive_, [log] { log->Info("Rewarded ad recorded an impression."); });
    ev.onClicked = Guarded(alive_, [log] { log->Info("Rewarded ad was clicked."); });
    ev.onOpened = Guarded(alive_, [log] { log->Info("Rewarded ad full screen content opened."); });
}

bool AdManager::RewardedReady() const {
    // A loaded ad still counts as not ready while another is on screen, which keeps
    // `showingRewarded_` from being overwritten.
    return _rewardedAd && _rewardedAd->CanShow() && !showingRewarded_;
}

void AdManager::ShowRewardedAd(int odulturu) {
    currentReward = odulturu;
    if (!RewardedReady()) return;
    // Moving the pointer empties `_rewardedAd`, so a load that starts or answers during the show
    // cannot destroy the ad on screen.
    showingRewarded_ = std::move(_rewardedAd);
    Log* log = scene().services().log;
    // The earned-reward callback only logs; the payment is made in OnRewardedClosed.
    showingRewarded_->Show(Guarded(alive_, [log](const AdReward& r) {
        log->Info(
            fmt::format("Rewarded ad rewarded the user. Type: {}, amount: {}.", r.type, r.amount));
    }));
}

void AdManager::OnRewardedClosed() {
    // Kept as designed: closing pays, whatever the earned-reward callback said.
    GiveReward(currentReward);
    if (showingRewarded_) showingRewarded_->Destroy();
    // Cleared before the new load, so that RewardedReady can accept the next ad as soon as it
    // arrives.
    showingRewarded_.reset();
    LoadRewardedAd();
}

// ---- Rewards ----

void AdManager::GiveReward(int reward) {
    switch (reward) {
        case kDeskCoins:
            // Needs both objects, since the balance is in `gm` and the amount in `gr`.
            if (gm && gr) gm->Coin(AddCoins(gm->Coin(), gr->rewardcoin));
            if (gr) gr->ReklamIzledi();
            break;
        case kVipTime:
            // Stays 1 until the delayed Viptimebitti sets it back to 0.
            if (cs) cs->viptime = 1;
            if (gr) gr->ReklamIzledi();
            Invoke([this] { Viptimebitti(); }, kVipSeconds);
            break;
        case kFastCharge:
            if (gm) gm->elektriklisure = kFastChargeTime;
            if (gr) gr->ReklamIzledi();
            Invoke([this] { Reklam3(); }, kFastChargeSeconds);
            break;
        case kPenaltyFund:
            if (!gm) break;
            gm->OnClick_Close();
            // The fund has to be added before it is set to zero below; in the other order the
            // player would be paid nothing.
            gm->Coin(AddCoins(gm->Coin(), gm->Angerpara()));
            gm->StartTimer();
            gm->Angerpara(0);
            break;
        default:
            break;
    }
}

void AdManager::Viptimebitti() {
    if (cs) cs->viptime = 0;
}

void AdManager::Reklam3() {
    // Writes the fixed normal time, not a value saved when the boost began.
    if (gm) gm->elektriklisure = kNormalChargeTime;
}

// ---- App-open ad ----

void AdManager::LoadAppOpenAd() {
    scene().services().log->Info("Loading the app open ad.");
    // Unlike LoadRewardedAd, this keeps the ad already held until a new one arrives, so a failed
    // load leaves the earlier one in place.
    if (!UnitOk(_adUnitId)) return;
    scene().services().ads->LoadAppOpen(
        _adUnitId, AdRequest{},
        Guarded(alive_, [this](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
            Log& log = *scene().services().log;
            if (!ad || error) {
                log.Error("app open ad failed to load an ad with error : " +
                          (error ? Describe(*error) : std::string("no ad")));
                return;
            }
            log.Info("App open ad loaded with response : " + ad->responseInfo());
            appOpenAd = std::move(ad);
            SubscribeAppOpen(*appOpenAd);
        }));
}

void AdManager::SubscribeAppOpen(AppOpenAd& ad) {
    Log* log = scene().services().log;
    FullScreenAdEvents& ev = ad.events;
    // These handlers only write to the log. Closing an app-open ad neither pays a reward nor loads
    // another, so a fresh one takes a new call to LoadAppOpenAd.
    ev.onPaid = Guarded(alive_, [log](const AdValue& v) {
        log->Info(fmt::format("App open ad paid {} {}.", v.micros, v.currencyCode));
    });
    ev.onImpression = Guarded(alive_, [log] { log->Info("App open ad recorded an impression."); });
    ev.onClicked = Guarded(alive_, [log] { log->Info("App open ad was clicked."); });
    ev.onOpened = Guarded(alive_, [log] { log->Info("App open ad full screen content opened."); });
    ev.onClosed = Guarded(alive_, [log] { log->Info("App open ad full screen content closed."); });
    ev.onFailedToOpen = Guarded(alive_, [log](const AdError& e) {
        log->Error("App open ad failed to open full screen content with error : " + Describe(e));
    });
}

void AdManager::ShowAppOpenAd() {
    // An ad that is absent or cannot be shown leads to the error below; no load is started from
    // here.
    if (appOpenAd && appOpenAd->CanShow()) {
        scene().services().log->Info("Showing app open ad.");
        appOpenAd->Show();
        return;
    }
    scene().services().log->Error("App open ad is not ready yet.");
}

}  // namespace fc
