#include "service/InteractPomp.h"

#include "cars/CarMovement.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/widgets/Toggle.h"
#include "service/Fuel.h"
#include "service/aiscript.h"
#include "service/benzin.h"
#include "ui/ElasticRope.h"
#include "ui/SoundCues.h"

namespace fc {

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kWorkerTag = "aicalisan";
constexpr float kPulseScale = 0.3f;
constexpr float kPulseSeconds = 1.0f;
constexpr float kRestScale = 0.35f;

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

FuelCarrier FuelCarrier::Of(Collider& other) {
    FuelCarrier c;
    GameObject* obj = other.gameObject();
    if (!obj) return c;
    if (obj->tag == kPlayerTag) {
        c.player = obj->GetComponentInParent<PlayerController>();
        if (c.player) c.holder = c.player->pompa;
    } else if (obj->tag == kWorkerTag) {
        c.worker = obj->GetComponentInParent<fc::aiscript>();
        if (c.worker) c.holder = c.worker->pompa;
    }
    if (c.holder) c.collider = obj;
    return c;
}

GameObject* FuelCarrier::hand() const {
    return holder ? holder->parent() : nullptr;
}

bool FuelCarrier::holding() const {
    GameObject* h = hand();
    return h && h->activeSelf();
}

CarMovement* InteractPomp::servedCar() const {
    return benzin ? benzin->cm : nullptr;
}

Fuel* InteractPomp::fuel() const {
    return fuel_.Of(pompatak);
}

void InteractPomp::OnEnable() {
    // In the return phase the served car is the one that has just left; the clock watches it
    // only until it is back in the pool.
    mood.Start(*this, servedCar(), [this] { Sad(); });
    if (gm && !gm->pompatakti) {
        SetActive(gm->arrow, true);
        gm->AnimateArrow();
    }
    scene()
        .tweens()
        .Scale(gameObject(), Vec3(kPulseScale), kPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    const Fuel* point = fuel();
    if (point && point->takepompa) {
        // The nozzle is out and waits to be hung back: no worker may choose this pump now.
        bulunabilir = false;
        return;
    }
    pompa = nullptr;
    bulunabilir = true;
    aitakti = false;
    pltakti = false;
}

void InteractPomp::OnDisable() {
    mood.Settle(*this);
}

void InteractPomp::Sad() {
    mood.Sad(*this, [this] { Angry(); });
}

void InteractPomp::Angry() {
    mood.Angry();
}

void InteractPomp::OnTriggerEnter(Collider& other) {
    const FuelCarrier c = FuelCarrier::Of(other);
    if (!c) return;
    if (c.player) PlayerTouch(c);
    if (c.worker) WorkerTouch(c);
}

void InteractPomp::PlayerTouch(const FuelCarrier& c) {
    pompa = c.holder;
    if (MayTake(c)) {
        if (gm && !gm->pompatakti && gm->arrow) {
            scene().tweens().Kill(gm->arrow);
            gm->arrow->SetActive(false);
        }
        Pulse();
        TakeNozzle();
        if (gm) gm->pompatakti = true;
        if (aiscript && aiscript->sectigi == &transform()) {
            // That worker was heading here: let it choose again.
            aiscript->sectigi = nullptr;
            aiscript->beklemealanisecti = false;
        }
        ResetZone();
        SetActive(c.hand(), true);
        if (CarMovement* car = servedCar()) SetActive(car->kapakParts.prompt, true);
        pltakti = true;
    } else if (MayHangBack(pltakti)) {
        Pulse();
        HangNozzle(c);
    }
}

void InteractPomp::WorkerTouch(const FuelCarrier& c) {
    pompa = c.holder;
    if (MayTake(c)) {
        TakeNozzle();
        ResetZone();
        SetActive(c.hand(), true);
        // The nozzle goes back to this pump, also when the worker was only passing through on
        // its way to another: heading back to that one it could hang it nowhere.
        c.worker->sectigi = &transform();
        if (pompatak) c.worker->Geldi(&pompatak->transform());
        aitakti = true;
    } else if (MayHangBack(aitakti)) {
        HangNozzle(c);
        c.worker->sectigi = nullptr;
    }
}

bool InteractPomp::MayTake(const FuelCarrier& c) const {
    // Someone already holding a nozzle cannot take another one.
    return ip && ip->activeSelf() && c.hand() && !c.holding();
}

bool InteractPomp::MayHangBack(bool takenByThisKind) const {
    const Fuel* point = fuel();
    return takenByThisKind && point && point->takepompa;
}

void InteractPomp::TakeNozzle() {
    PlayCue(scene(), Cue::NozzleTaken);
    SetActive(ip, false);
    SetActive(pompatak, true);
    if (lr) lr->enabled = true;
    if (er) {
        er->endPoint = pompa;
        er->SetEnabled(true);
    }
}

void InteractPomp::HangNozzle(const FuelCarrier& c) {
    PlayCue(scene(), Cue::NozzleHung);
    SetActive(ip, true);
    if (lr) lr->enabled = false;
    if (er) er->SetEnabled(false);
    SetActive(c.hand(), false);
    pompa = nullptr;
    if (benzin) {
        benzin->car = nullptr;
        benzin->dolu = false;
    }
    ResetZone();
    if (Fuel* point = fuel()) point->takepompa = false;
}

void InteractPomp::ResetZone() {
    scene().tweens().Kill(gameObject());
    transform().localScale = Vec3(kRestScale);
    // Its deactivation hook settles the mood clock.
    gameObject()->SetActive(false);
}

void InteractPomp::Pulse() const {
    if (!habtictoggle || !habtictoggle->isOn()) return;
    if (Device* device = scene().services().device) device->HapticMedium();
}

}  // namespace fc
