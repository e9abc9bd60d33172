/*
 * Turns trigger contacts into stop and go flags on `cm`. Enter arms `gerial`, and a later Stay
 * spends it on one push of the other car's box; each push schedules one AA, which undoes the
 * oldest entry of a queue. `seen_` tells OnDisable whether a release is still owed.
 */
#include "cars/Onkisim.h"

#include "cars/CarMovement.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace fc {

namespace {

bool IsCar(const GameObject* obj) {
    return obj->tag == "cardis";
}
bool IsPlayer(const GameObject* obj) {
    return obj->tag == "Player";
}

}  // namespace

void Onkisim::OnTriggerEnter(Collider& other) {
    GameObject* obj = other.gameObject();
    if (!cm || !(IsCar(obj) || IsPlayer(obj))) return;
    if (IsCar(obj)) {
        gerial = true;
        cm->onundekiaraba = obj;
    }
    seen_.insert(&other);
    cm->hareketsiz = true;
    cm->onudolu = true;
}

void Onkisim::OnTriggerStay(Collider& other) {
    GameObject* obj = other.gameObject();
    if (!cm || !(IsCar(obj) || IsPlayer(obj))) return;
    if (IsCar(obj)) {
        cm->onundekiaraba = obj;
        // With `sira` 5 here and 3 in front, this sensor pushes; with 3 here and 5 in front, it
        // leaves that to the other one.
        onundekicm = frontCar_.Of(obj);
        // Both see each other: only the higher order gives way to the other, once per meeting.
        if (onundekicm && onundekicm->onundekiaraba == cm->gameObject() &&
            onundekicm->sira < cm->sira && gerial) {
            if (auto* box = obj->GetComponent<BoxCollider>()) PushBack(box);
            // Disarmed even if no box was found, so nothing is retried before the next Enter.
            gerial = false;
        }
    }
    cm->hareketsiz = true;
    cm->onudolu = true;
}

void Onkisim::OnTriggerExit(Collider& other) {
    GameObject* obj = other.gameObject();
    if (!cm || !(IsCar(obj) || IsPlayer(obj))) return;
    if (IsCar(obj)) cm->onundekiaraba = nullptr;
    seen_.erase(&other);
    cm->onudolu = false;
    cm->hareketlenicek = true;
    cm->hareketsiz = false;
}

void Onkisim::OnDisable() {
    const bool sawSomeone = !seen_.empty();
    // Cleared before the early return, so old contacts cannot count at the next disable.
    seen_.clear();
    // A car going back to its pool keeps its flags as they are.
    if (!sawSomeone || !cm || !cm->gameObject()->activeInHierarchy()) return;
    cm->onundekiaraba = nullptr;
    cm->onudolu = false;
    cm->hareketlenicek = true;
    cm->hareketsiz = false;
}

void Onkisim::PushBack(BoxCollider* box) {
    box->center.z += 1.0f;
    // A box may be queued twice: its z is then up by 2, and two AA calls take it back.
    pushed_.push_back(box);
    bc = pushed_.front();
    Invoke([this] { AA(); }, kPushSeconds);
}

void Onkisim::AA() {
    if (pushed_.empty()) {
        bc = nullptr;
        return;
    }
    pushed_.front()->center.z -= 1.0f;
    pushed_.pop_front();
    bc = pushed_.empty() ? nullptr : pushed_.front();
}

}  // namespace fc
