#pragma once
// A small world for customer-car tests: physics, the game state, the attendant (who receives
// the coin piles), customer cars from the prefab wired into one census, route markers and
// service slots built in code, and the shared frame runner.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "cars/CarPrefab.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "service/benzin.h"
#include "support/FrameRunner.h"

namespace fc::test {

struct CarWorld {
    Log log{"cars", false, true};
    Scene scene;
    PhysicsWorld* physics = nullptr;
    GameManager* gm = nullptr;
    PlayerController* player = nullptr;
    // A deque: references to earlier cars stay valid as more are added.
    std::deque<CustomerCarParts> cars;

    explicit CarWorld(uint64_t seed = 7) : scene(MakeServices(log), seed) {
        physics = scene.AddSystem(std::make_unique<PhysicsWorld>());
        gm = scene.CreateObject("GameState")->AddComponent<GameManager>();
        player = scene.CreateObject("Attendant")->AddComponent<PlayerController>();
    }

    static Services MakeServices(Log& log) {
        Services s;
        s.log = &log;
        return s;
    }

    /// A pooled customer car at a world position, heading 0 (it drives toward -z).
    CustomerCarParts& AddCar(const Vec3& at = Vec3(0.0f), float heading = 0.0f) {
        cars.push_back(
            MakeCustomerCar(scene, nullptr, at, heading, "Car" + std::to_string(cars.size())));
        CustomerCarParts& c = cars.back();
        c.movement->gm = gm;
        c.body->playerController = player;
        for (auto& other : cars) {
            other.movement->cm.clear();
            for (auto& each : cars)
                other.movement->cm.push_back(each.movement);
        }
        return c;
    }

    /// A static trigger marker: a box of `size` with a tag and a local heading.
    GameObject* Marker(const std::string& name, const std::string& tag, const Vec3& at,
                       float heading = 0.0f, const Vec3& size = Vec3(30.0f, 6.0f, 1.0f)) {
        GameObject* m = scene.CreateObject(name);
        m->tag = tag;
        m->transform().SetPosition(at);
        m->transform().SetEulerAngles(Vec3(0.0f, heading, 0.0f));
        auto* box = m->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        return m;
    }

    /// A service slot with its own trigger volume and a coin spot; markers left empty.
    benzin* Slot(const std::string& name, const Vec3& at = Vec3(500.0f, 0.0f, 0.0f),
                 const Vec3& size = Vec3(4.0f, 6.0f, 4.0f)) {
        GameObject* obj = scene.CreateObject(name);
        obj->transform().SetPosition(at);
        auto* box = obj->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        auto* s = obj->AddComponent<benzin>();
        s->gameManager = gm;
        s->coinalma = scene.CreateObject(name + "Coins");
        s->coinalma->transform().SetPosition(at + Vec3(0.0f, 0.0f, 8.0f));
        return s;
    }

    FrameRunner runner{scene};
    void Run(float seconds) { runner.Run(seconds); }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        return runner.RunUntil(done, maxSeconds);
    }

    /// Coin piles laid so far (root objects tagged "coinplane").
    /// Coin piles drawn (piles laid on one another share one root).
    int PileCount() const {
        int coins = 0;
        for (const auto& r : scene.roots())
            if (r->tag == "coinplane" && !r->destroyPending()) coins += r->childCount();
        return coins / kCoinsPerPile;
    }
};

/// The active body model of a car, or none.
inline GameObject* ActiveModel(const CarMovement& car) {
    for (GameObject* m : {car.vosvos, car.hb, car.sport, car.suv, car.cybertruck})
        if (m->activeSelf()) return m;
    return nullptr;
}

/// Number of active body models (always 1 after a release).
inline int ActiveModelCount(const CarMovement& car) {
    int n = 0;
    for (GameObject* m : {car.vosvos, car.hb, car.sport, car.suv, car.cybertruck})
        n += m->activeSelf() ? 1 : 0;
    return n;
}

}  // namespace fc::test
