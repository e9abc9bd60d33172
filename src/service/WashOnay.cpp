#include "service/WashOnay.h"

#include "cars/CarMovement.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "service/Wash.h"
#include "service/WashSad.h"
#include "service/aiscript.h"

namespace fc {

namespace {

constexpr const char* kCarTag = "cardis";
constexpr const char* kPlayerTag = "Player";
constexpr const char* kWorkerTag = "aicalisan";
const Vec3 kOpen{0.0f, 0.0f, -90.0f};
const Vec3 kClosed{0.0f, 0.0f, 0.0f};

}  // namespace

CarMovement* WashOnay::CarOf(Collider& other) const {
    GameObject* obj = other.gameObject();
    if (!obj || obj->tag != kCarTag) return nullptr;
    return obj->GetComponent<CarMovement>();
}

bool WashOnay::PromptShown() const {
    return interact && interact->activeSelf();
}

void WashOnay::OnTriggerEnter(Collider& other) {
    if (CarMovement* car = CarOf(other)) {
        // The car already registered keeps its place; a later one waits its turn.
        if (!cm && (!wash || wash->cm != car)) Register(*car);
        return;
    }
    Contact(other);
}

void WashOnay::OnTriggerStay(Collider& other) {
    if (CarMovement* car = CarOf(other)) {
        // A car that came while another was registered is taken up once it stands at the
        // wait point, not while it waits in line behind (the one let in drives on, so it is
        // never taken again).
        if (!cm && car->hareketsiz && !car->onudolu && car->yikaticak == ServiceKind::Wash &&
            (!wash || wash->cm != car))
            Register(*car);
        return;
    }
    Contact(other);
}

void WashOnay::Register(CarMovement& car) {
    cm = &car;
    if (car.onkisim) car.onkisim->SetActive(false);
    // A prompt already shown (the car stopped before it was taken up) watches this customer.
    if (PromptShown())
        if (auto* sad = interact->GetComponent<WashSad>()) sad->Watch();
}

void WashOnay::Contact(Collider& other) {
    GameObject* obj = other.gameObject();
    if (!obj || !PromptShown() || !cm) return;
    if (obj->tag == kPlayerTag) {
        Confirm(true);
    } else if (obj->tag == kWorkerTag) {
        // Only the washer lets cars in; a pump worker passing by does not.
        auto* worker = obj->GetComponentInParent<aiscript>();
        if (worker && worker->yikamaci) Confirm(false);
    }
}

void WashOnay::Confirm(bool byPlayer) {
    CarMovement* car = cm;
    car->hareketsiz = false;
    car->hareketlenicek = true;
    interact->SetActive(false);
    OpenBarrier();
    if (byPlayer) {
        if (Device* device = scene().services().device) device->HapticMedium();
        GameObject* arrow = wash ? wash->arrow2 : nullptr;
        if (arrow && arrow->activeSelf()) {
            scene().tweens().Kill(arrow);
            arrow->SetActive(false);
        }
    }
    SendWasherBack();
    cm = nullptr;
}

void WashOnay::SendWasherBack() {
    if (!ais || !ais->gameObject()->activeInHierarchy()) return;
    ais->sectigi = nullptr;
    if (ais->agent && ais->waitingArea) ais->agent->SetDestination(ais->waitingArea->position());
}

void WashOnay::OpenBarrier() {
    if (!bariyer) return;
    scene().tweens().Kill(bariyer);
    opening_ = true;
    closeAfter_ = false;
    scene().tweens().LocalRotate(bariyer, kOpen, kBarrierSeconds).OnComplete([this] {
        opening_ = false;
        if (closeAfter_) CloseBarrier();
    });
}

void WashOnay::CloseBarrier() {
    if (!bariyer) return;
    // The car is let in under the rising arm: it comes down once it is all the way up.
    if (opening_) {
        closeAfter_ = true;
        return;
    }
    scene().tweens().Kill(bariyer);
    scene().tweens().LocalRotate(bariyer, kClosed, kBarrierSeconds);
}

}  // namespace fc
