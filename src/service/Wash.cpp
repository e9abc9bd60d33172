/*
 * Takes one car at a time through the wash bay, from entry to exit. The pointer `cm` marks the bay
 * as taken from the moment a car enters, while `dolu` turns true once that car has been braked to
 * a standstill. Entry schedules `Dur`, whose tween ends by showing the button prompt; `Bitti`
 * undoes the run's display on the car, lets it go and clears both marks for the next one.
 */
#include "service/Wash.h"

#include "cars/CarMovement.h"
#include "core/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/WashOnay.h"
#include "service/WashSad.h"

namespace fc {

namespace {

constexpr const char* kCarTag = "cardis";
constexpr size_t kWashIcon = 2;
constexpr float kPulseSeconds = 1.0f;
// Where the progress display rests on the fuel cap between runs.
const Vec3 kDisplayRest{-1.88f, 4.28f, 2.26f};
const Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void Wash::OnTriggerEnter(Collider& other) {
    GameObject* obj = other.gameObject();
    // A second car cannot come in while one is here.
    if (!obj || obj->tag != kCarTag || cm) return;
    auto* car = obj->GetComponent<CarMovement>();
    if (!car) return;
    if (wo) wo->CloseBarrier();
    cm = car;
    Invoke([this] { Dur(); }, kStopDelay);
}

void Wash::Dur() {
    // The delayed call can find the bay already emptied by `Bitti`; there is nothing to stop then.
    CarMovement* car = cm;
    if (!car) return;
    scene()
        .tweens()
        .Float(
            car->gameObject(), [car] { return car->moveSpeed; },
            [car](float v) { car->moveSpeed = v; }, 0.0f, kStopSeconds)
        .OnComplete([this, car] {
            // The run may have ended meanwhile (a restore, a reset): only the car still here.
            if (cm != car) return;
            car->hareketsiz = true;
            // Set after the speed has reached zero: `WashButton::Ready` needs it, so no run starts
            // on a rolling car.
            dolu = true;
            if (gm && !gm->otoyikadi && arrow1) {
                arrow1->SetActive(true);
                AnimateArrow(arrow1);
            }
            ShowButtonPrompt();
        });
}

void Wash::ShowButtonPrompt() {
    if (!interact) return;
    GameObject* prompt = interact->gameObject();
    prompt->SetActive(true);
    scene()
        .tweens()
        .Scale(prompt, Vec3(kPromptPulse), kPulseSeconds)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
}

void Wash::Bitti() {
    // The button zone also calls this when it is enabled, so an empty bay is a normal case.
    if (!cm) return;
    if (wo && wo->cm) SetActive(wo->interact, true);
    if (gm) gm->otoyikadi = true;
    CarMovement& car = *cm;
    if (ws) ws->HideBayBubble();
    ResetCar(car);
    car.onudolu = false;
    car.hareketsiz = false;
    SetActive(car.onkisim, true);
    car.hareketlenicek = true;
    cm = nullptr;
    dolu = false;
}

void Wash::ResetCar(CarMovement& car) {
    GameObject* display = car.kapakParts.display;
    if (display) display->transform().localPosition = kDisplayRest;
    // The kills come before the writes: a fill or an endless icon flash still running would
    // overwrite the reset values on its next step.
    scene().tweens().Kill(&car.fillAmount);
    car.fillAmount = 0.0f;
    if (car.fuelsprite.size() > kWashIcon && car.fuelsprite[kWashIcon]) {
        SpriteRenderer* icon = car.fuelsprite[kWashIcon];
        scene().tweens().Kill(&icon->color);
        icon->color = kOpaqueBlack;
        icon->gameObject()->SetActive(false);
    }
    SetActive(display, false);
}

void Wash::AnimateArrow(GameObject* arrow) {
    if (!arrow) return;
    TweenEngine& tweens = scene().tweens();
    // The bob starts from the height read here, so an arrow at local y 2 swings between 2 and 3
    // with the default distance.
    const float y = arrow->transform().localPosition.y;
    tweens.LocalMoveAxis(arrow, Axis::Y, y + moveDistance, moveDuration)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
    tweens.LocalRotate(arrow, Vec3(0.0f, 360.0f, 90.0f), rotationSpeed, RotateMode::FastBeyond360)
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
}

}  // namespace fc
