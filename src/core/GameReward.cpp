#include "core/GameReward.h"

#include <string>

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/kasa.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UIScript.h"

namespace fc {

namespace {

constexpr float kSecondsPerMinute = 60.0f;
constexpr int kLaterWaitMinutes = 3;
/// Reward kind of the cash desk's offer.
constexpr int kDeskRewardKind = 1;

}  // namespace

void GameReward::OnEnable() {
    Invoke([this] { Kasa(); }, static_cast<float>(active) * kSecondsPerMinute);
    active = kLaterWaitMinutes;
}

void GameReward::Kasa() {
    if (!earnmoney) return;
    const int n = earnmoney->childCount();
    const bool big = gm && gm->level >= kBigRewardLevel;
    // Below the big level the last desk is left out; with one desk the empty range gives 0.
    const int index = scene().random().Range(0, big ? n : n - 1);
    rewardcoin = big ? kBigReward : kSmallReward;
    if (GameObject* desk = earnmoney->child(index)) desk->SetActive(true);
    if (rewardcointext) rewardcointext->text = std::to_string(rewardcoin);
}

void GameReward::ReklamIzledi() {
    if (uis) uis->UIKapatti();
    if (earnmoney) {
        for (int i = 0; i < earnmoney->childCount(); ++i) {
            GameObject* desk = earnmoney->child(i);
            desk->SetActive(false);
            scene().tweens().Kill(desk);
            auto* k = desk->GetComponent<kasa>();
            if (k && k->earnmoneyui) {
                // An opening popup tween would otherwise bring the popup back.
                scene().tweens().Kill(k->earnmoneyui);
                k->earnmoneyui->transform().localScale = Vec3(0.0f);
            }
        }
    }
    gameObject()->SetActive(false);
}

void BindWatchControl(Button& watch, AdManager& ad) {
    watch.onClick.push_back([&ad] { ad.ShowRewardedAd(kDeskRewardKind); });
}

}  // namespace fc
