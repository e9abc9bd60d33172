/*
 * A routine releases pooled cars while trigger events keep `dolu` up to date. A release activates
 * a car, but the trigger reports it only with a physics step, so when there is no timed wait the
 * routine also watches `fixedSteps_`. ReturnToPool makes a car inactive again, which is what
 * GetObject takes as free.
 */
#include "cars/CarSpawner.h"

#include "cars/CarMovement.h"
#include "core/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

constexpr int kTrafficMin = 3;
constexpr int kTrafficMax = 5;

bool IsCar(Collider& other) {
    return other.gameObject()->tag == "car";
}

}  // namespace

void ReturnToPool(GameObject* car, const Vec3& startpos) {
    if (!car) return;
    car->scene().tweens().KillForTree(car);
    car->transform().SetPosition(startpos);
    car->SetActive(false);
}

void CarSpawner::Start() {
    StartRoutine(SpawnCars());
    viptime = 0;
}

void CarSpawner::FixedUpdate(float /*dt*/) {
    ++fixedSteps_;
}

void CarSpawner::OnTriggerEnter(Collider& other) {
    if (IsCar(other)) dolu = true;
}

void CarSpawner::OnTriggerStay(Collider& other) {
    if (IsCar(other)) dolu = true;
}

void CarSpawner::OnTriggerExit(Collider& other) {
    if (IsCar(other)) dolu = false;
}

GameObject* CarSpawner::GetObject() {
    for (GameObject* car : pool) {
        if (!car || car->activeInHierarchy()) continue;
        // Set before activation, so the car already has the value when it wakes.
        if (npc)
            if (auto* movement = car->GetComponent<CarMovement>()) movement->viptime = viptime;
        car->SetActive(true);
        return car;
    }
    return nullptr;
}

int CarSpawner::SpawnWait() {
    // The upper bound is exclusive, so this gives 3, 4 or 5.
    if (!npc) return scene().random().Range(kTrafficMin, kTrafficMax + 1);
    // At level 3 an interval of 10 gives 7; at level 10 it reaches 0.
    return spawnInterval - (gm ? gm->level : 0);
}

Routine CarSpawner::SpawnCars() {
    for (;;) {
        const bool released = !dolu && GetObject() != nullptr;
        const int wait = SpawnWait();
        if (wait > 0) {
            co_await WaitSeconds{static_cast<double>(wait)};
            continue;
        }
        // Every frame: after a release, wait until a physics step has seen the spawn point.
        const uint64_t seen = fixedSteps_;
        // Without the step check, the next frame could release a second car onto the first.
        do {
            co_await NextFrame{};
        } while (released && fixedSteps_ == seen);
    }
}

}  // namespace fc
