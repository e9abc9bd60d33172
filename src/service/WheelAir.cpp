/*
 * Runs one tyre filling as two separate entries into the trigger. With `takti` and `takepompa`
 * both false, an entry puts the hose on; `Update` then counts the time and swaps the first flag
 * for the second, after which the next entry takes the hose off, opens what follows and switches
 * this station off. An entry during filling does nothing. The gauge tweens are display and do not
 * decide when the tyre is full.
 */
#include "service/WheelAir.h"

#include "cars/CarMovement.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "service/AirMachine.h"
#include "service/benzin.h"
#include "ui/SoundCues.h"
#include "ui/SpringMeshStretch.h"

namespace fc {

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kFlashSeconds = 1.0f;
const fc::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The object passed in marks a point; its parent is what gets shown or hidden.
void SetParentActive(GameObject* obj, bool on) {
    if (obj && obj->parent()) obj->parent()->SetActive(on);
}

}  // namespace

CarMovement* WheelAir::ServedCar() const {
    if (!benzin || !benzin->car) return nullptr;
    return benzin->car->GetComponent<CarMovement>();
}

SpringMeshStretch* WheelAir::Hose() const {
    if (!am || !am->kablo1) return nullptr;
    return am->kablo1->GetComponent<SpringMeshStretch>();
}

// Null without a served car or for a number outside 1 to 4; `Takti` then leaves the hose's target
// unchanged.
GameObject* WheelAir::Valve() const {
    CarMovement* car = ServedCar();
    if (!car) return nullptr;
    switch (number) {
        case kRightFront:
            return car->sagon;
        case kLeftFront:
            return car->solon;
        case kRightRear:
            return car->sagarka;
        case kLeftRear:
            return car->solarka;
        default:
            return nullptr;
    }
}

void WheelAir::OnEnable() {
    time = 0.0f;
    takti = false;
    // `ResetGauge` puts this colour back after the flash has changed it.
    if (sr) Color = sr->color;
}

void WheelAir::Update(float dt) {
    if (!takti) return;
    time += dt;
    // The comparison is strict: in steps of 0.5 s, a total of 3.0 still counts as filling and 3.5
    // ends it.
    if (time > kFillSeconds) {
        takepompa = true;
        takti = false;
    }
}

void WheelAir::OnTriggerEnter(Collider& other) {
    if (!other.gameObject() || other.gameObject()->tag != kPlayerTag) return;
    if (!takti && !takepompa) {
        Pulse();
        Takti();
        PlayCue(scene(), Cue::TyreAir);
        takti = true;
        StartGauge();
        return;
    }
    if (!takti && takepompa) {
        Pulse();
        Cikartti();
        ResetGauge();
        takepompa = false;
        if (wa) {
            wa->gameObject()->SetActive(true);
        } else if (am) {
            am->gameObject()->SetActive(true);
        }
        // The timer is not cleared here; `OnEnable` does that when the station opens again.
        gameObject()->SetActive(false);
    }
}

void WheelAir::Takti() {
    SpringMeshStretch* hose = Hose();
    if (hose) SetParentActive(hose->karakterinelindeki, false);
    GameObject* valve = Valve();
    SetParentActive(valve, true);
    if (hose && valve) hose->character = valve;
}

void WheelAir::Cikartti() {
    // Hides all four connectors, whichever wheel this is; the hose still goes back to the hand end
    // when no car is found.
    if (CarMovement* car = ServedCar())
        for (GameObject* valve : {car->solarka, car->solon, car->sagarka, car->sagon})
            SetParentActive(valve, false);
    if (SpringMeshStretch* hose = Hose()) {
        SetParentActive(hose->karakterinelindeki, true);
        hose->character = hose->karakterinelindeki;
    }
}

void WheelAir::StartGauge() {
    if (!sr) return;
    SpriteRenderer* gauge = sr;
    scene()
        .tweens()
        .LocalMoveAxis(gauge->gameObject(), Axis::Y, 0.0f, kFillSeconds)
        .OnComplete([this, gauge] {
            // Taking the hose off kills this tween; a gauge swapped meanwhile is left alone.
            if (gauge != sr) return;
            scene()
                .tweens()
                .ColorTo(gauge->color, kOpaqueWhite, kFlashSeconds, gauge->gameObject())
                .SetLoops(-1, LoopType::Restart);
        });
}

void WheelAir::ResetGauge() {
    if (!sr) return;
    // A rise or flash still alive would overwrite the rest position and colour, so the kills come
    // first.
    scene().tweens().Kill(&sr->color);
    scene().tweens().Kill(sr->gameObject());
    sr->gameObject()->transform().localPosition = gaugeRest;
    sr->color = Color;
}

void WheelAir::Pulse() const {
    // The tyre work pulses whatever the haptics switch says.
    if (Device* device = scene().services().device) device->HapticMedium();
}

}  // namespace fc
