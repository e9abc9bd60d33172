/*
 * Keeps the balance and the penalty fund in step with their labels and panels, opens expansion
 * zones, and runs the camera flight, the fund popup and a countdown. Zones are this object's
 * children in order, and `level` is both the number opened and the index of the next. Writing the
 * balance reveals that next zone and starts CamLook, which schedules CamSerbest to bring the
 * camera back; the two share camlocalpos and camAway_.
 */
#include "core/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "cars/BenzinlikAc.h"
#include "core/AdManager.h"
#include "core/Economy.h"
#include "core/PlayerController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/LanguageManager.h"

namespace fc {

namespace {
constexpr int kFundShowAt = economy::kFundShownFrom;
constexpr int kFundCap = economy::kFundCap;
constexpr int kButtonBonus = economy::kBonusButtonCoins;
constexpr float kFlySeconds = 1.0f;
constexpr float kHoldUntilReturn = 2.0f;
constexpr float kPopupSeconds = 0.2f;
constexpr float kDimAlpha = 0.5f;
}  // namespace

int AddCoins(int count, int amount) {
    // Added in 64 bits and then clamped, so 2147483600 + 100 gives 2147483647 instead of
    // overflowing.
    const int64_t sum = static_cast<int64_t>(count) + amount;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int GameManager::zoneCount() const {
    return gameObject()->childCount();
}

GameObject* GameManager::zone(int index) const {
    return gameObject()->child(index);
}

BenzinlikAc* GameManager::zoneAc(int index) const {
    GameObject* z = zone(index);
    return z ? z->GetComponent<BenzinlikAc>() : nullptr;
}

void GameManager::ShowZonePrice(int index) const {
    BenzinlikAc* ac = zoneAc(index);
    if (ac && ac->parts.price) ac->parts.price->text = std::to_string(ac->totalReduction);
}

void GameManager::Coin(int v) {
    _coin = v;
    if (cointext) cointext->text = std::to_string(v);
    GameObject* next = level < zoneCount() ? zone(level) : nullptr;
    // An active zone ends the call here, so later balance writes neither rewrite its price nor
    // repeat the camera flight.
    if (!next || next->activeSelf()) return;
    next->SetActive(true);
    ShowZonePrice(level);
    CamLook();
}

// The panel is found as the label's grandparent, so moving the label in the hierarchy changes what
// gets shown and hidden.
GameObject* GameManager::AngerPanel() const {
    GameObject* label = angertext ? angertext->gameObject() : nullptr;
    GameObject* parent = label ? label->parent() : nullptr;
    return parent ? parent->parent() : nullptr;
}

void GameManager::Angerpara(int v) {
    _angercoin = v;
    // Offline the fund is only stored: no panel change, no cap, no ad.
    if (ad && !ad->IsInternetAvailable()) return;
    GameObject* panel = AngerPanel();
    if (_angercoin < kFundShowAt) {
        if (panel) panel->SetActive(false);
        return;
    }
    // A write of 250 is stored as 200, while one of 99 has already returned above with the panel
    // hidden and the label's old text kept.
    _angercoin = std::min(_angercoin, kFundCap);
    if (panel) panel->SetActive(true);
    if (ad) ad->LoadRewardedAd();
    if (angertext) angertext->text = std::to_string(_angercoin);
}

void GameManager::LoadLevel() {
    // `level` may exceed the number of zones, so the smaller of the two bounds the loop.
    const int opened = std::min(level, zoneCount());
    for (int i = 0; i < opened; ++i)
        if (BenzinlikAc* ac = zoneAc(i)) ac->Acildi();
}

void GameManager::CamLook() {
    if (level < 0 || level >= zoneCount()) return;
    BenzinlikAc* ac = zoneAc(level);
    GameObject* point = ac ? ac->parts.cameraPoint : nullptr;
    if (!cameraa || !playerController || !point) return;
    playerController->camsabit = true;
    // The resting offset is saved only while the rig is at home. A second flight begun before the
    // return ends would otherwise record a position from mid-flight, and the camera would settle
    // there.
    if (!camAway_) camlocalpos = cameraa->transform().localPosition;
    camAway_ = true;
    cameraa->SetParent(nullptr, true);
    scene().tweens().Move(cameraa, point->transform().position(), kFlySeconds);
    // The delay counts from the start of the flight: one second of travel, then about one second
    // at the zone.
    Invoke([this] { CamSerbest(); }, kHoldUntilReturn);
}

void GameManager::CamSerbest() {
    if (!cameraa || !playerController || !cameraHolder) return;
    cameraa->SetParent(cameraHolder, true);
    // camsabit is released only when the return move completes, so it stays set for the whole
    // trip.
    scene().tweens().LocalMove(cameraa, camlocalpos, kFlySeconds).OnComplete([this] {
        playerController->camsabit = false;
        camAway_ = false;
    });
}

void GameManager::AnimateArrow() {
    if (!arrow) return;
    // The target is relative to where the arrow stands now, so it swings between that height and
    // moveDistance above it.
    const float top = arrow->transform().localPosition.y + moveDistance;
    scene()
        .tweens()
        .LocalMoveAxis(arrow, Axis::Y, top, moveDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    scene()
        .tweens()
        .LocalRotate(arrow, Vec3(0.0f, 360.0f, 90.0f), rotationSpeed, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
}

// The dimmer must be child 0 of the popup that holds `fon`; without an Image there, both click
// handlers skip the dimming.
Image* GameManager::DimImage() const {
    GameObject* popup = fon ? fon->parent() : nullptr;
    GameObject* dim = popup ? popup->child(0) : nullptr;
    return dim ? dim->GetComponent<Image>() : nullptr;
}

void GameManager::OnClick_Punish() {
    if (Image* dim = DimImage()) {
        // Alpha restarts at zero so that each opening fades in from clear to 0.5.
        dim->color.a = 0.0f;
        dim->gameObject()->SetActive(true);
        scene().tweens().Fade(dim->color, kDimAlpha, kPopupSeconds, dim->gameObject());
    }
    if (kazananger)
        kazananger->text = lm ? lm->FundLine(Angerpara()) : " " + std::to_string(Angerpara()) + "$";
    if (GameObject* panel = AngerPanel()) panel->SetActive(false);
    if (fon) scene().tweens().Scale(fon, Vec3(1.0f), kPopupSeconds);
}

void GameManager::OnClick_Close() {
    if (Image* dim = DimImage()) {
        dim->color.a = 0.0f;
        dim->gameObject()->SetActive(false);
    }
    if (GameObject* panel = AngerPanel()) panel->SetActive(true);
    if (fon) scene().tweens().Scale(fon, Vec3(0.0f), kPopupSeconds);
}

void GameManager::OnClick_100() {
    Coin(AddCoins(Coin(), kButtonBonus));
}

Button* GameManager::TimerButton() const {
    GameObject* label = timerText ? timerText->gameObject() : nullptr;
    GameObject* parent = label ? label->parent() : nullptr;
    return parent ? parent->GetComponent<Button>() : nullptr;
}

void GameManager::StartTimer() {
    if (Button* button = TimerButton()) button->interactable = false;
    // Leftover time is resumed; only a countdown at zero or below starts again from countdownTime.
    if (!(currentTime > 0.0f)) currentTime = countdownTime;
    // One countdown at a time: a second would take two seconds off every second.
    StopAllRoutines();
    StartRoutine(CountdownRoutine());
}

Routine GameManager::CountdownRoutine() {
    // Time falls in whole steps, so a start of 2.5 goes to 1.5, 0.5 and -0.5 and finishes after
    // three waits.
    while (currentTime > 0.0f) {
        co_await WaitSeconds{1.0};
        currentTime -= 1.0f;
        UpdateTimerUI();
    }
    TimerFinished();
}

void GameManager::UpdateTimerUI() {
    if (!timerText) return;
    // The last step may go below zero; the finished label replaces it in the same frame.
    const float left = std::max(currentTime, 0.0f);
    // 125 seconds gives 2 and 5, shown as "02:05".
    const int minutes = static_cast<int>(std::floor(left / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
    const std::string time = fmt::format("{:02}:{:02}", minutes, seconds);
    timerText->text = lm ? lm->LocalDigits(time) : time;
}

void GameManager::TimerFinished() {
    scene().services().log->Info("Sayaç bitti!");
    if (Button* button = TimerButton()) button->interactable = true;
    if (timerText) timerText->text = lm ? lm->toplatext : std::string();
}

}  // namespace fc
