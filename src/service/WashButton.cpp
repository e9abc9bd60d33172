/*
 * Turns a touch on the button zone into one wash run and later ends it. Entering and standing
 * contacts share `Contact`, which checks `Ready`, starts the run and frees the washer. `StartRun`
 * sets two clocks going, the car's fill tween and the machine's animator state: the fill leads to
 * a flashing icon, while the end of the animator state calls `EndRun`, which has the bay send the
 * car out.
 */
#include "service/WashButton.h"

#include <string>

#include "cars/CarMovement.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/widgets/Toggle.h"
#include "service/Wash.h"
#include "service/aiscript.h"

namespace fc {

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kWorkerTag = "aicalisan";
constexpr size_t kWashIcon = 2;
constexpr float kFlashSeconds = 1.0f;
// The progress display stands high over the car during a run, above the machine.
const Vec3 kDisplayRunning{1.32f, 14.0f, -1.92f};
const Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

SpriteRenderer* WashIcon(const CarMovement& car) {
    return car.fuelsprite.size() > kWashIcon ? car.fuelsprite[kWashIcon] : nullptr;
}

}  // namespace

void WashButton::OnLoad() {
    if (animator) animator->OnStateEnd(kRunState, [this] { EndRun(); });
}

void WashButton::OnEnable() {
    // Clears a run left in the bay; with no car there, `Bitti` returns at once and just the
    // animator is stopped.
    EndRun();
}

void WashButton::EndRun() {
    if (wash) wash->Bitti();
    if (animator) animator->SetEnabled(false);
}

bool WashButton::Ready() const {
    // `dolu` stays true through the run, so the visible prompt is what tells a waiting car from
    // one already being washed.
    return wash && wash->dolu && wash->cm && wash->interact &&
           wash->interact->gameObject()->activeSelf();
}

void WashButton::OnTriggerEnter(Collider& other) {
    Contact(other, true);
}

void WashButton::OnTriggerStay(Collider& other) {
    Contact(other, false);
}

void WashButton::Contact(Collider& other, bool entered) {
    GameObject* obj = other.gameObject();
    if (!obj || !Ready()) return;
    if (obj->tag == kPlayerTag) {
        GameObject* arrow = wash->arrow1;
        if (arrow && arrow->activeSelf()) {
            scene().tweens().Kill(arrow);
            arrow->SetActive(false);
        }
        if (habtictoggle && habtictoggle->isOn())
            if (Device* device = scene().services().device) device->HapticMedium();
        StartRun(*wash->cm);
        ReleaseWasher(entered);
    } else if (obj->tag == kWorkerTag) {
        auto* worker = obj->GetComponentInParent<aiscript>();
        if (!worker || !worker->yikamaci) return;
        StartRun(*wash->cm);
        ReleaseWasher(true);
    }
}

void WashButton::StartRun(CarMovement& car) {
    if (GameObject* display = car.kapakParts.display) {
        display->SetActive(true);
        display->transform().localPosition = kDisplayRunning;
    }
    if (SpriteRenderer* icon = WashIcon(car)) icon->gameObject()->SetActive(true);
    // The fill goes from its current value to 1 at an even rate, so from 0 it stands at 0.25 after
    // 5 seconds. Its target is the address of `fillAmount`, the key by which `Wash::ResetCar`
    // kills it.
    CarMovement* c = &car;
    scene()
        .tweens()
        .Float(
            c->gameObject(), [c] { return c->fillAmount; }, [c](float v) { c->fillAmount = v; },
            1.0f, kRunSeconds)
        .SetTarget(&c->fillAmount)
        .SetEase(Ease::Linear)
        .OnComplete([this, c] { Flash(c); });
    if (animator) {
        animator->SetEnabled(true);
        // Every car gets the same run, whatever its type: a run that never ends would block
        // the bay for good.
        animator->Play(kRunState);
    }
    scene().services().log->Info(std::to_string(car.carturu));
    GameObject* prompt = wash->interact->gameObject();
    // The endless pulse has to stop before the scale is restored, or it would write over it.
    // Hiding the prompt makes `Ready` false, so later stay contacts do not start the run again.
    scene().tweens().Kill(prompt);
    prompt->transform().localScale = Vec3(Wash::kPromptScale);
    prompt->SetActive(false);
}

void WashButton::Flash(CarMovement* car) {
    // Only while this car is still being washed.
    if (!wash || wash->cm != car) return;
    SpriteRenderer* icon = WashIcon(*car);
    if (!icon || !icon->gameObject()->activeSelf()) return;
    // Loops until `Wash::ResetCar` kills it by the icon's colour.
    scene()
        .tweens()
        .ColorTo(icon->color, kOpaqueWhite, kFlashSeconds, icon->gameObject())
        .SetLoops(-1, LoopType::Restart);
}

void WashButton::ReleaseWasher(bool entered) {
    if (!ais || !ais->gameObject()->activeInHierarchy()) return;
    ais->sectigi = nullptr;
    // A player already standing in the zone when the prompt appears gets the other branch, which
    // clears the flag and sets no destination.
    if (entered) {
        if (ais->agent && ais->waitingArea)
            ais->agent->SetDestination(ais->waitingArea->position());
    } else {
        ais->beklemealanisecti = false;
    }
}

}  // namespace fc
