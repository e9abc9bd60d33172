#include "service/LiftInteract.h"

#include "cars/CarMovement.h"
#include "core/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "service/AirMachine.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/aiscript.h"
#include "service/benzin.h"
#include "ui/MultiObjectMarker.h"

namespace fc {

namespace {

constexpr const char* kPlayerTag = "Player";
/// The zone's own heading after a raise and after a lower.
constexpr float kRaisedHeading = 0.0f;
constexpr float kLoweredHeading = -90.0f;

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The workers' side of a lift job, kept apart from the clocks: awake and not allowed to doze
// while a car is up, allowed again afterwards.
void KeepAwake(aiscript& worker) {
    worker.uyuyamaz = true;
    worker.uyudu = false;
    SetActive(worker.sleepBubble(), false);
    worker.time = 0.0f;
}

void LetSleep(aiscript& worker) {
    worker.uyuyamaz = false;
}

}  // namespace

CarMovement* LiftInteract::ServedCar() const {
    return benzin ? benzin->cm : nullptr;
}

void LiftInteract::OnEnable() {
    mood.Start(*this, ServedCar(), [this] { Sad(); });
}

void LiftInteract::OnDisable() {
    mood.Settle(*this);
}

void LiftInteract::Sad() {
    mood.Sad(*this, [this] { Angry(); });
}

void LiftInteract::Angry() {
    mood.Angry();
}

void LiftInteract::OnTriggerEnter(Collider& other) {
    if (!other.gameObject() || other.gameObject()->tag != kPlayerTag) return;
    if (mission) {
        Lower();
    } else {
        Raise();
    }
}

void LiftInteract::Cancel() {
    // Holding a clock cancels every pending call of its behaviour, a fuel point's sleep draw too.
    for (Fuel* f : fuel) {
        if (!f) continue;
        f->mood.Pause();
        f->CancelInvoke();
    }
    for (InteractPomp* p : ip) {
        if (!p) continue;
        p->mood.Pause();
        p->CancelInvoke();
    }
    for (MoodClock* clock : ws)
        if (clock) clock->Pause();
    for (aiscript* worker : ais)
        if (worker) KeepAwake(*worker);
}

void LiftInteract::Continue() {
    for (Fuel* f : fuel)
        if (f) f->mood.Resume();
    for (InteractPomp* p : ip)
        if (p) p->mood.Resume();
    for (MoodClock* clock : ws)
        if (clock) clock->Resume();
    for (aiscript* worker : ais)
        if (worker) LetSleep(*worker);
}

void LiftInteract::Raise() {
    Cancel();
    Pulse();
    SetActive(kafes, true);
    TweenEngine& tw = scene().tweens();
    raised_ = benzin ? benzin->car : nullptr;
    if (raised_) {
        rideHeight_ = raised_->transform().localPosition.y;
        tw.LocalMoveAxis(raised_, Axis::Y, carUp, kRaiseSeconds);
    }
    if (lift) tw.LocalMoveAxis(lift, Axis::Y, liftUp, kRaiseSeconds);
    if (playerController) {
        heldView_ = {playerController->kamerasagsol, playerController->kamerayuksekligi,
                     playerController->kamerauzaklik};
        MoveCamera(kLiftView);
    }
    if (airMachine) airMachine->gameObject()->SetActive(true);
    mission = true;
    if (mom) mom->liftte = true;
    transform().SetLocalEulerAngles(Vec3(0.0f, kRaisedHeading, 0.0f));
    gameObject()->SetActive(false);
}

void LiftInteract::Lower() {
    Continue();
    Pulse();
    SetActive(kafes, false);
    TweenEngine& tw = scene().tweens();
    if (GameObject* car = raised_) {
        // Down to the height it rode at, then off the lift; a car gone meanwhile (back in its
        // pool, which stops this tween) is not sent off.
        tw.LocalMoveAxis(car, Axis::Y, rideHeight_, kRaiseSeconds).OnComplete([this, car] {
            if (benzin && benzin->cm && benzin->cm->gameObject() == car) benzin->Lastik();
        });
    }
    raised_ = nullptr;
    if (lift) tw.LocalMoveAxis(lift, Axis::Y, liftDown, kRaiseSeconds);
    if (playerController) MoveCamera(heldView_);
    mission = false;
    if (mom) mom->liftte = false;
    transform().SetLocalEulerAngles(Vec3(0.0f, kLoweredHeading, 0.0f));
    gameObject()->SetActive(false);
}

void LiftInteract::MoveCamera(const CameraOffsets& to) {
    PlayerController* pc = playerController;
    GameObject* owner = pc->gameObject();
    TweenEngine& tw = scene().tweens();
    tw.Float(
        owner, [pc] { return pc->kamerayuksekligi; }, [pc](float v) { pc->kamerayuksekligi = v; },
        to.kamerayuksekligi, kCameraSeconds);
    tw.Float(
          owner, [pc] { return pc->kamerasagsol; }, [pc](float v) { pc->kamerasagsol = v; },
          to.kamerasagsol, kCameraSeconds)
        .OnUpdate([pc, owner] {
            // The camera keeps the attendant's body in view while it swings round.
            GameObject* body = owner->child(0);
            if (pc->cam && body) pc->cam->transform().LookAt(body->transform().position());
        });
    tw.Float(
        owner, [pc] { return pc->kamerauzaklik; }, [pc](float v) { pc->kamerauzaklik = v; },
        to.kamerauzaklik, kCameraSeconds);
}

void LiftInteract::Pulse() const {
    // The lift pulses whatever the haptics switch says.
    if (Device* device = scene().services().device) device->HapticMedium();
}

}  // namespace fc
