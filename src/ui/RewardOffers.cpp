/*
 * Decides each frame which reward buttons to show and runs their popups by scaling them between 0
 * and 1. The scale is also the open state: no separate flag is kept, so the button logic, `Open`
 * and `CloseOpen` all read it through `Opened`.
 */
#include "ui/RewardOffers.h"

#include "cars/CarSpawner.h"
#include "core/AdManager.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/benzin.h"
#include "ui/UIScript.h"

namespace fc {

namespace {

void ShowIfChanged(GameObject* obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

}  // namespace

bool RewardOffers::AdReady() const {
    return ad && ad->IsInternetAvailable() && ad->RewardedReady();
}

bool RewardOffers::AnyChargerOpen() const {
    for (const benzin* c : chargers)
        if (c && c->enabled()) return true;
    return false;
}

bool RewardOffers::Opened(const GameObject* popup) const {
    // A popup still growing or shrinking counts as open, so at scale 0.3 its button stays and
    // another `Open` is ignored.
    return popup && popup->transform().localScale.x > 0.0f;
}

bool RewardOffers::VipOffered() const {
    return AdReady() && spawner && spawner->viptime == 0;
}

bool RewardOffers::FastChargeOffered() const {
    // A charge time still above the fast one means that the reward is not running.
    return AdReady() && gm && gm->elektriklisure > AdManager::kFastChargeTime && AnyChargerOpen();
}

void RewardOffers::Update(float /*dt*/) {
    // A button stays while its popup is open, so the popup is not left without its opener.
    ShowIfChanged(vipButton, VipOffered() || Opened(vipPopup));
    ShowIfChanged(fastButton, FastChargeOffered() || Opened(fastPopup));
}

void RewardOffers::Open(GameObject* popup) {
    if (!popup || Opened(popup)) return;
    scene().tweens().Kill(popup);
    scene().tweens().Scale(popup, Vec3(1.0f), UIScript::kFadeSeconds);
    if (uis) uis->UIActi();
}

void RewardOffers::Close(GameObject* popup) {
    if (!popup) return;
    scene().tweens().Kill(popup);
    scene().tweens().Scale(popup, Vec3(0.0f), UIScript::kFadeSeconds);
    if (uis) uis->UIKapatti();
}

void RewardOffers::CloseOpen() {
    for (GameObject* popup : {vipPopup, fastPopup}) {
        // Unlike `Close`, this leaves `UIKapatti` alone, because the pressed panel hides itself.
        if (!Opened(popup)) continue;
        scene().tweens().Kill(popup);
        scene().tweens().Scale(popup, Vec3(0.0f), UIScript::kFadeSeconds);
    }
}

void RewardOffers::Watch(GameObject* popup, int kind) {
    // Closing comes first, so the popup is already on its way out when the ad is requested.
    Close(popup);
    if (ad) ad->ShowRewardedAd(kind);
}

}  // namespace fc
