/*
 * Turns what the game does with an ad into calls on the network that made it. Destroying an ad
 * records the call there, while loading a banner or showing a full-screen ad hands the ad itself
 * over as a shared pointer. A load or show first checks that the network still exists and the ad
 * is not destroyed, and otherwise returns without a record or an event.
 */
#include "platform/scripted/ScriptedAdObjects.h"

namespace fc {

ScriptedAdBase::ScriptedAdBase(ScriptedAds& ads, std::weak_ptr<bool> alive, std::string kind,
                               std::string unitId)
    : ads_(&ads), alive_(std::move(alive)), kind_(std::move(kind)), unitId_(std::move(unitId)) {}

void ScriptedAdBase::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    // The flag is set even when the network is gone; only the record needs it.
    if (ScriptedAds* n = network()) n->Record("Destroy" + kind_, unitId_);
}

void ScriptedBanner::Load(const AdRequest& /*request*/) {
    ScriptedAds* n = network();
    if (!n || destroyed()) return;
    n->Record("LoadBanner", unitId());
    n->LoadBanner(shared_from_this());
}

ScriptedRewarded::ScriptedRewarded(ScriptedAds& ads, std::weak_ptr<bool> alive, std::string unitId,
                                   std::string response)
    : ScriptedFullScreen(ads, std::move(alive), "Rewarded", std::move(unitId)) {
    // A base class member cannot go in the initializer list above.
    response_ = std::move(response);
}

void ScriptedRewarded::Show(std::function<void(const AdReward&)> onEarned) {
    ScriptedAds* n = network();
    if (!n || destroyed()) return;
    n->Show(shared_from_this(), std::move(onEarned));
}

ScriptedAppOpen::ScriptedAppOpen(ScriptedAds& ads, std::weak_ptr<bool> alive, std::string unitId,
                                 std::string response)
    : ScriptedFullScreen(ads, std::move(alive), "AppOpen", std::move(unitId)) {
    response_ = std::move(response);
}

void ScriptedAppOpen::Show() {
    ScriptedAds* n = network();
    if (!n || destroyed()) return;
    n->Show(shared_from_this(), nullptr);
}

}  // namespace fc
