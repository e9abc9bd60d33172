/*
 * Runs one fuelling as a small state machine on two flags: `takti` while the nozzle is in and time
 * counts, `takepompa` once it may come out. Activation binds the served car's parts, a trigger
 * touch inserts the nozzle, Update ends the fuelling, and a later touch or stay takes the nozzle
 * out and deactivates the point. The pump shares this state: its `pltakti` and `aitakti` say which
 * kind of carrier is served, and it clears `takepompa` when the nozzle is hung back.
 */
#include "service/Fuel.h"

#include "cars/CarMovement.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/widgets/Toggle.h"
#include "service/InteractPomp.h"
#include "service/aiscript.h"
#include "service/benzin.h"
#include "ui/ElasticRope.h"

namespace fc {

namespace {

constexpr size_t kFuelIcon = 0;
constexpr float kSleepDelay = 5.0f;
constexpr int kSleepChances = 30;
constexpr int kSleepDraw = 15;
constexpr float kFlashSeconds = 1.0f;
const Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

CarMovement* Fuel::ServedCar() const {
    return ip ? ip->servedCar() : nullptr;
}

// Restarts the count and rebinds everything to the car served now; without a car the bindings
// become empty, and the later steps skip them. `takepompa` is left alone, since hanging the nozzle
// back at the pump clears it.
void Fuel::OnEnable() {
    CarMovement* car = ServedCar();
    mood.Start(*this, car, [this] { Sad(); });
    time = 0.0f;
    takti = false;
    pompa = car ? car->kapak : nullptr;
    cap_ = car ? car->kapakParts : FuelCapParts{};
    sr = car && car->fuelsprite.size() > kFuelIcon ? car->fuelsprite[kFuelIcon] : nullptr;
}

void Fuel::OnDisable() {
    mood.Settle(*this);
}

void Fuel::Update(float dt) {
    if (!takti) return;
    time += dt;
    // The flags swap together, so inserting stays barred after fuelling ends: MayInsert needs both
    // to be false.
    if (time > kFuelSeconds) {
        takepompa = true;
        takti = false;
    }
}

void Fuel::Sad() {
    mood.Sad(*this, [this] { Angry(); });
}

void Fuel::Angry() {
    mood.Angry();
}

void Fuel::Rearm() {
    mood.Rearm(*this, ServedCar(), [this] { Sad(); });
}

bool Fuel::TakenBy(const FuelCarrier& c) const {
    // A point only serves the kind of carrier that took its nozzle.
    if (!ip || !c) return false;
    return (c.player && ip->pltakti) || (c.worker && ip->aitakti);
}

bool Fuel::MayInsert(const FuelCarrier& c) const {
    return TakenBy(c) && !takti && !takepompa;
}

bool Fuel::MayTakeOut(const FuelCarrier& c) const {
    if (!TakenBy(c) || takti || !takepompa || !ip->pompa) return false;
    // The hand that carries the nozzle must be hidden, as Insert leaves it; a carrier with a
    // visible nozzle has no room for this one.
    GameObject* hand = ip->pompa->parent();
    return hand && !hand->activeSelf();
}

void Fuel::OnTriggerEnter(Collider& other) {
    const FuelCarrier c = FuelCarrier::Of(other);
    // Insert sets `takti`, which makes the second test fail, so one touch cannot both insert and
    // take out.
    if (MayInsert(c)) Insert(c);
    if (MayTakeOut(c)) TakeOut(c);
}

void Fuel::OnTriggerStay(Collider& other) {
    // Most stays come while there is no nozzle to take out, whoever stands there: told before
    // the carrier is looked up (what MayTakeOut asks of the point alone).
    if (takti || !takepompa || !ip || !ip->pompa || !(ip->pltakti || ip->aitakti)) return;
    const FuelCarrier c = FuelCarrier::Of(other);
    if (!MayTakeOut(c)) return;
    if (c.worker) {
        // A sleeping worker holds the finished car, and the customer does not mind meanwhile.
        Rearm();
        if (c.worker->uyudu) return;
    }
    TakeOut(c);
}

void Fuel::Insert(const FuelCarrier& c) {
    Rearm();
    SetActive(cap_.nozzle, true);
    SetActive(cap_.display, true);
    SetActive(cap_.prompt, false);
    if (sr) sr->gameObject()->SetActive(true);
    if (ip->er) ip->er->endPoint = cap_.hoseEnd;
    if (c.player) {
        Pulse();
        SetActive(c.hand(), false);
    }
    if (c.worker) {
        // Kept for AISleep, which runs later and has no carrier passed to it.
        ai = c.collider;
        if (c.worker->agent) c.worker->agent->isStopped = true;
        SetActive(c.hand(), false);
        if (!c.worker->uyuyamaz) Invoke([this] { AISleep(); }, kSleepDelay);
    }
    takti = true;
    StartFilling();
}

// The gauge tween and the count in Update run side by side over the same ten seconds; the tween
// drives the display and the flash, while Update alone decides when the nozzle may come out.
void Fuel::StartFilling() {
    CarMovement* car = ServedCar();
    if (!car) return;
    // The icon is captured now because `sr` may be bound to another car by the time the tween
    // completes; Flash compares the two.
    SpriteRenderer* icon = sr;
    scene()
        .tweens()
        .Float(
            car->gameObject(), [car] { return car->fillAmount; },
            [car](float v) { car->fillAmount = v; }, 1.0f, kFuelSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, icon] { Flash(icon); });
}

void Fuel::Flash(SpriteRenderer* icon) {
    // The nozzle may already be out (the icon hidden) or the point serving another car.
    if (!icon || icon != sr || !icon->gameObject()->activeSelf()) return;
    // Loops without end until ReleaseCar kills the tween on this colour.
    scene()
        .tweens()
        .ColorTo(icon->color, kOpaqueWhite, kFlashSeconds, icon->gameObject())
        .SetLoops(-1, LoopType::Restart);
}

void Fuel::TakeOut(const FuelCarrier& c) {
    Rearm();
    SetActive(cap_.nozzle, false);
    // The gauge is emptied before ReleaseCar, while the served car can still be looked up through
    // the pump.
    if (CarMovement* car = ServedCar()) car->fillAmount = 0.0f;
    if (c.player) Pulse();
    ReleaseCar();
    if (ip->er) ip->er->endPoint = c.holder;
    if (c.worker && c.worker->agent) c.worker->agent->isStopped = false;
    SetActive(c.hand(), true);
    // Its deactivation hook settles the mood clock.
    gameObject()->SetActive(false);
}

void Fuel::ReleaseCar() {
    // The pump zone opens for hanging back; `takepompa` keeps it from being chosen meanwhile.
    SetActive(ip->gameObject(), true);
    if (ip->benzin) ip->benzin->Mission();
    if (sr) {
        // The flash is killed before the colour is reset, or it would go on writing over the
        // black.
        scene().tweens().Kill(&sr->color);
        sr->color = kOpaqueBlack;
        sr->gameObject()->SetActive(false);
    }
    SetActive(cap_.display, false);
}

void Fuel::AISleep() {
    const int draw = scene().random().Range(0, kSleepChances);
    // A single value of the draw puts the worker to sleep; OnTriggerStay then leaves the nozzle in
    // for as long as `uyudu` is set.
    if (draw != kSleepDraw || !ai || !ai->parent()) return;
    auto* worker = ai->parent()->GetComponent<aiscript>();
    if (!worker) return;
    worker->uyudu = true;
    SetActive(worker->sleepBubble(), true);
}

void Fuel::Pulse() const {
    if (!habtictoggle || !habtictoggle->isOn()) return;
    if (Device* device = scene().services().device) device->HapticMedium();
}

}  // namespace fc
