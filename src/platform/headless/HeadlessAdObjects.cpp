/*
 * Passes load and show calls on to the scripted network, each ad handing over a shared pointer to
 * itself, so it must already be owned by a shared_ptr when called. Every call first checks that
 * the network is alive and the ad not destroyed, and otherwise returns without recording or
 * calling back.
 */
#include "platform/headless/HeadlessAdObjects.h"

namespace fc {

HeadlessAdBase::HeadlessAdBase(HeadlessAds& ads, std::weak_ptr<bool> alive, std::string kind,
                               std::string unitId)
    : ads_(&ads), alive_(std::move(alive)), kind_(std::move(kind)), unitId_(std::move(unitId)) {}

void HeadlessAdBase::MarkDestroyed() {
    if (destroyed_) return;
    // Set even when the network is gone; only the record, such as "DestroyRewarded", needs the
    // network.
    destroyed_ = true;
    if (HeadlessAds* n = network()) n->Record("Destroy" + kind_, unitId_);
}

void HeadlessBanner::Load(const AdRequest& /*request*/) {
    HeadlessAds* n = network();
    if (!n || destroyed()) return;
    n->Record("LoadBanner", unitId());
    n->LoadBanner(shared_from_this());
}

HeadlessRewarded::HeadlessRewarded(HeadlessAds& ads, std::weak_ptr<bool> alive, std::string unitId,
                                   std::string response)
    : HeadlessFullScreen(ads, std::move(alive), "Rewarded", std::move(unitId)) {
    // The base constructor takes no response, so it is filled in here.
    response_ = std::move(response);
}

void HeadlessRewarded::Show(std::function<void(const AdReward&)> onEarned) {
    HeadlessAds* n = network();
    if (!n || destroyed()) return;
    n->Show(shared_from_this(), std::move(onEarned));
}

HeadlessAppOpen::HeadlessAppOpen(HeadlessAds& ads, std::weak_ptr<bool> alive, std::string unitId,
                                 std::string response)
    : HeadlessFullScreen(ads, std::move(alive), "AppOpen", std::move(unitId)) {
    response_ = std::move(response);
}

void HeadlessAppOpen::Show() {
    HeadlessAds* n = network();
    if (!n || destroyed()) return;
    // An app-open ad earns no reward, hence the null callback.
    n->Show(shared_from_this(), nullptr);
}

}  // namespace fc
