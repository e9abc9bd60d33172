#include "service/AirMachine.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "service/LiftInteract.h"
#include "service/WheelAir.h"

namespace fc {

namespace {

constexpr const char* kPlayerTag = "Player";

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void AirMachine::OnTriggerEnter(Collider& other) {
    // Only the attendant handles the hose; anything else passing by is ignored.
    if (!other.gameObject() || other.gameObject()->tag != kPlayerTag) return;
    if (Device* device = scene().services().device) device->HapticMedium();
    if (mission) {
        // The tyres are done: the hose goes back and the car may come down.
        if (li) li->gameObject()->SetActive(true);
        SetActive(kablo1, false);
        mission = false;
        SetActive(kablo2, true);
        gameObject()->SetActive(false);
        return;
    }
    if (wa) wa->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
    SetActive(kablo1, true);
    SetActive(kablo2, false);
    mission = true;
}

}  // namespace fc
