/*
 * Carries a customer car through one service slot, from its stop to its departure. The trigger
 * accepts the assigned car's body and brakes it; when the braking ends, the slot either shows its
 * interaction object or, if it has none, starts a charge whose completion calls the method that
 * ends it. The three ways out work on `cm`, stored at arrival, and do nothing without it. Two of
 * them free the slot at once and hand the car to a timed speed change, so `cm` can outlive `car`
 * for a few seconds.
 */
#include "service/benzin.h"

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "core/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/SoundCues.h"

namespace fc {

namespace {

constexpr float kStopSeconds = 1.0f;
constexpr float kReverseSpeed = 10.0f;
constexpr float kChargerReverseSeconds = 2.0f;
constexpr float kLiftReverseSeconds = 2.5f;
constexpr size_t kChargeIcon = 1;

// An index past the end of the car's icon list, or an empty entry in it, is skipped.
void SetIconActive(CarMovement* car, size_t index, bool on) {
    if (index < car->fuelsprite.size() && car->fuelsprite[index])
        car->fuelsprite[index]->gameObject()->SetActive(on);
}

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void ReleaseFlags(CarMovement* car) {
    car->onudolu = false;
    car->benzinlikbuldu = false;
    car->hareketsiz = false;
}

}  // namespace

void benzin::OnTriggerEnter(Collider& other) {
    // Only the assigned car's body counts; its sensor, its box and other cars pass through.
    auto* arriving = car ? car->GetComponent<CarMovement>() : nullptr;
    // A free slot has no `car`, so `arriving` is null and whatever enters is ignored.
    if (!arriving || !arriving->cg || other.gameObject() != arriving->cg->gameObject()) return;
    Arrived(arriving);
}

void benzin::Arrived(CarMovement* arriving) {
    cm = arriving;
    PlayCue(scene(), Cue::CarArrived);
    scene()
        .tweens()
        .Float(
            arriving->gameObject(), [arriving] { return arriving->moveSpeed; },
            [arriving](float v) { arriving->moveSpeed = v; }, 0.0f, kStopSeconds)
        .OnComplete([this, arriving] {
            // Set only once the speed has reached 0, one second after arrival, and before the
            // interaction object appears.
            arriving->hareketsiz = true;
            if (interact) {
                interact->SetActive(true);
                return;
            }
            StartCharging(arriving);
        });
}

void benzin::StartCharging(CarMovement* charging) {
    SetActive(kabloluelek, false);
    SetActive(kablosuzele, true);
    SetActive(charging->kapakParts.plug, true);
    SetActive(charging->kapakParts.display, true);
    SetIconActive(charging, kChargeIcon, true);
    // The unhooked charger is shown before this, because DrawCable returns early while that object
    // is inactive; drawing at once spares waiting for the next Update.
    cableEnd_ = charging->kapakParts.cableEnd;
    DrawCable();
    // Read now: a faster charge bought later applies to the next car only.
    const float seconds = gameManager ? gameManager->elektriklisure : 0.0f;
    scene()
        .tweens()
        .Float(
            charging->gameObject(), [charging] { return charging->fillAmount; },
            [charging](float v) { charging->fillAmount = v; }, 1.0f, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, charging] {
            // The fill is animated from its current value to 1, so it goes back to 0 here for the
            // car's next charge to start empty.
            charging->fillAmount = 0.0f;
            Elektrikli();
        });
}

void benzin::Update(float /*dt*/) {
    // Only a charger that is charging has a cable to draw.
    if (cableEnd_) DrawCable();
}

void benzin::DrawCable() {
    if (!kablosuzele || !cableEnd_ || !kablosuzele->activeInHierarchy()) return;
    LineRenderer* line = cableLine_.Of(kablosuzele);
    if (!line) return;
    // Both points below are world positions, so the line must not apply its own object's transform
    // to them.
    line->useWorldSpace = true;
    cablePoints_[0] = kablosuzele->transform().position();
    cablePoints_[1] = cableEnd_->transform().position();
    line->SetPositions(cablePoints_);
}

void benzin::Elektrikli() {
    CarMovement* leaving = cm;
    if (!leaving) return;
    SetActive(leaving->kapakParts.display, false);
    if (CarGovde* body = leaving->cg) {
        body->girisyeri = nullptr;
        body->pompagiris = nullptr;
        body->pompadonus = nullptr;
        body->popmacikis = pompacikis;
    }
    SetIconActive(leaving, kChargeIcon, false);
    // With `car` null the trigger ignores every body until another car claims the slot, while
    // `leaving` keeps the departing one reachable for the rest of this method.
    car = nullptr;
    dolu = false;
    ReleaseFlags(leaving);
    SetActive(leaving->kapakParts.plug, false);
    SetActive(kabloluelek, true);
    SetActive(kablosuzele, false);
    // Ends the drawing in Update.
    cableEnd_ = nullptr;
    Depart(leaving, kChargerReverseSeconds, true);
}

void benzin::Lastik() {
    CarMovement* leaving = cm;
    if (!leaving) return;
    if (CarGovde* body = leaving->cg) {
        body->girisyeri = nullptr;
        body->pompagiris = nullptr;
        body->pompadonus = nullptr;
        body->popmacikis = pompacikis;
        body->yoladonus = yoladonus;
    }
    car = nullptr;
    dolu = false;
    ReleaseFlags(leaving);
    // The body starts the car forward again at the exit marker.
    Depart(leaving, kLiftReverseSeconds, false);
}

// Ramps the speed from its present value, 0 for a car that has stopped, to 10 over `duration`: 2 s
// from a charger, 2.5 s from the lift.
void benzin::Depart(CarMovement* leaving, float duration, bool driveOnAfter) {
    scene()
        .tweens()
        .Float(
            leaving->gameObject(), [leaving] { return leaving->moveSpeed; },
            [leaving](float v) { leaving->moveSpeed = v; }, kReverseSpeed, duration)
        .OnComplete([this, leaving, driveOnAfter] {
            if (driveOnAfter) leaving->hareketlenicek = true;
            // The slot was freed at once; a car that has arrived since is not forgotten.
            if (cm == leaving) cm = nullptr;
        });
}

// Unlike the other two exits, this leaves `car`, `dolu` and `cm` as they are and sets the car
// moving at once, with no timed reverse.
void benzin::Mission() {
    CarMovement* leaving = cm;
    if (!leaving) return;
    if (CarGovde* body = leaving->cg) {
        body->popmacikis = pompacikis;
        body->yoladonus = yoladonus;
    }
    leaving->onudolu = false;
    leaving->benzinlikbuldu = false;
    leaving->hareketsiz = false;
    leaving->hareketlenicek = true;
    leaving->yavaslayacak = false;
    SetActive(leaving->onkisim, true);
}

}  // namespace fc
