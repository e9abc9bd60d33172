/*
 * Builds a whole scene in the constructor and then lets a test drive it by stepping frames. Arrive
 * brings a car to its slot, Touch and Leave move a carrier's body, and Run gives physics and
 * timers the time to react. The worker has to be built before the pumps, because each pump is
 * handed the worker's script, and scene.Begin comes after everything is in place. Tests read the
 * outcome through the pump accessors, the shared game state and the device's haptic count.
 */
#pragma once
// A small station for fuelling tests: physics, the game state with its guide arrow, the haptic
// switch, the attendant and one pump worker who are walked into the zones by placing their
// bodies, and pumps built by the pump prefab, each with its slot and one customer car.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "cars/CarPrefab.h"
#include "core/AttendantPrefab.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/widgets/Toggle.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/PumpPrefab.h"
#include "service/aiscript.h"
#include "service/benzin.h"
#include "support/FrameRunner.h"

namespace fc::test {

/// Someone who carries nozzles: the attendant or a pump worker.
struct TestCarrier {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    /// The tagged collider object.
    GameObject* collider = nullptr;
    /// Nozzle-in-hand visual, parent of `holder`.
    GameObject* hand = nullptr;
    GameObject* holder = nullptr;
    // Where Leave puts the carrier back. Both homes lie at z 40 while the pumps stand at z 0,
    // which keeps them outside the zones.
    Vec3 home{0.0f};
    // This and `agent` are set for the pump worker only; the attendant leaves them null.
    fc::aiscript* worker = nullptr;
    NavAgent* agent = nullptr;
};

/// One pump with its slot and its customer car.
struct TestPump {
    fc::benzin* slot = nullptr;
    PumpParts parts;
    CustomerCarParts car;

    // The accessors dereference parts that AddPump fills in, so they are valid for an entry of
    // `pumps` but not for a default TestPump.
    InteractPomp& zone() const { return *parts.interact; }
    Fuel& fuel() const { return *parts.fuel; }
    CarMovement& movement() const { return *car.movement; }
    const FuelCapParts& cap() const { return car.movement->kapakParts; }
    SpriteRenderer* icon() const { return car.movement->fuelsprite[0]; }
};

struct FuelWorld {
    // Members are built from top to bottom, and the scene's services point at the log and the
    // device, so both must stay above the scene and outlive it.
    Log log{"fuel", false, true};
    HeadlessDevice device;
    Scene scene;
    PhysicsWorld* physics = nullptr;
    GameManager* gm = nullptr;
    GameObject* arrow = nullptr;
    Toggle* haptics = nullptr;
    Material sad{"sad", Color{}};
    Material angry{"angry", Color{}};
    TestCarrier player;
    TestCarrier worker;
    // A deque keeps references to its elements valid when push_back adds another, so a TestPump&
    // taken earlier survives a later AddPump.
    std::deque<TestPump> pumps;

    explicit FuelWorld(int pumpCount = 1, int sadtimer = 30, int angrytimer = 30)
        : scene(MakeServices(log, device), 11) {
        physics = scene.AddSystem(std::make_unique<PhysicsWorld>());
        gm = scene.CreateObject("GameState")->AddComponent<GameManager>();
        arrow = scene.CreateObject("Arrow", nullptr, false);
        gm->arrow = arrow;
        haptics = scene.CreateObject("Haptics")->AddComponent<Toggle>();
        haptics->SetIsOnWithoutNotify(true);
        BuildAttendant();
        BuildWorker();
        for (int i = 0; i < pumpCount; ++i)
            AddPump(i, sadtimer, angrytimer);
        scene.Begin();
    }

    static Services MakeServices(Log& log, Device& device) {
        Services s;
        s.log = &log;
        s.device = &device;
        return s;
    }

    void BuildAttendant() {
        AttendantSettings s;
        s.position = player.home = Vec3(0.0f, 0.0f, 40.0f);
        Attendant a = MakeAttendant(scene, nullptr, s);
        player.root = a.root;
        player.body = a.body;
        player.collider = a.collider->gameObject();
        // The nozzle holder sits in a nozzle-in-hand visual that shows only while carrying.
        player.hand = scene.CreateObject("NozzleInHand", a.model, false);
        a.pompa->SetParent(player.hand, false);
        player.holder = a.pompa;
    }

    void BuildWorker() {
        worker.home = Vec3(10.0f, 0.0f, 40.0f);
        // The root stays inactive until the end of this method. Switched on sooner, the worker
        // would be active while its agent and nozzle holder are still null.
        worker.root = scene.CreateObject("Worker", nullptr, false);
        worker.root->transform().SetPosition(worker.home);
        worker.body = worker.root->AddComponent<Rigidbody>();
        // A kinematic body is not moved by gravity or contacts, so the worker stays where Place
        // puts it.
        worker.body->isKinematic = true;
        // Creation order sets the child indexes, so a further child belongs after these three.
        GameObject* model = scene.CreateObject("Model", worker.root);         // child 0
        scene.CreateObject("SleepBubble", worker.root, false);                // child 1
        worker.collider = scene.CreateObject("WorkerCollider", worker.root);  // child 2
        worker.collider->tag = "aicalisan";
        auto* capsule = worker.collider->AddComponent<CapsuleCollider>();
        capsule->isTrigger = true;
        capsule->center = Vec3(0.0f, 0.9f, 0.0f);
        worker.hand = scene.CreateObject("NozzleInHand", model, false);
        worker.holder = scene.CreateObject("Pompa", worker.hand);
        worker.agent = worker.root->AddComponent<NavAgent>();
        worker.worker = worker.root->AddComponent<fc::aiscript>();
        worker.worker->agent = worker.agent;
        worker.worker->pompa = worker.holder;
        worker.root->SetActive(true);
    }

    void AddPump(int i, int sadtimer, int angrytimer) {
        TestPump p;
        // Pumps stand 40 apart along x: pump 0 at x 20 with its fuel point at 30, pump 1 at 60
        // with its fuel point at 70.
        const float x = 20.0f + 40.0f * static_cast<float>(i);
        GameObject* slotObj = scene.CreateObject("Slot" + std::to_string(i));
        // At z 500 the slot is far from the pump at z 0, so a carrier sent to the pump does not
        // run into it. Arrive calls the slot's trigger method directly, so no car needs to drive
        // there.
        slotObj->transform().SetPosition(Vec3(x, 0.0f, 500.0f));
        p.slot = slotObj->AddComponent<fc::benzin>();
        p.slot->gameManager = gm;
        p.slot->pompacikis = scene.CreateObject("Exit" + std::to_string(i));
        p.slot->yoladonus = scene.CreateObject("Road" + std::to_string(i));
        PumpSettings s;
        s.position = Vec3(x, 0.0f, 0.0f);
        s.fuelPoint = Vec3(x + 10.0f, 0.0f, 0.0f);
        s.mood.sadtimer = sadtimer;
        s.mood.angrytimer = angrytimer;
        s.mood.sadmat = &sad;
        s.mood.angrymat = &angry;
        p.parts = MakePump(scene, nullptr, p.slot, gm, haptics, worker.worker, s);
        // The cars start 30 apart in the other direction, car 0 at x 0 and car 1 at x -30, clear
        // of the pumps.
        p.car = MakeCustomerCar(scene, nullptr, Vec3(-30.0f * static_cast<float>(i), 0.0f, 0.0f),
                                0.0f, "Car" + std::to_string(i));
        p.car.movement->gm = gm;
        pumps.push_back(p);
        // The lists are rebuilt from scratch on each addition so that earlier cars also get the
        // new one: after the second pump, both lists hold both cars, each car itself included.
        for (auto& each : pumps) {
            each.car.movement->cm.clear();
            for (auto& other : pumps)
                each.car.movement->cm.push_back(other.car.movement);
        }
    }

    /// Releases pump i's car, assigns it to the slot and lets it stop there (the zone opens).
    void Arrive(int i = 0) {
        TestPump& p = pumps[static_cast<size_t>(i)];
        p.car.root->SetActive(true);
        p.car.movement->hedef = p.slot;
        p.car.movement->benzinlikbuldu = true;
        p.slot->car = p.car.root;
        p.slot->dolu = true;
        // The assignment above has to come first, since a slot ignores a body that is not its
        // assigned car's. The collider on child 0 is the one passed as that body.
        p.slot->OnTriggerEnter(*p.car.root->child(0)->GetComponent<BoxCollider>());
        // The slot needs about one second to stop a car and open the zone; 1.1 s is just past
        // that.
        Run(1.1f);
        // A failure here returns from Arrive only; the calling test carries on.
        ASSERT_TRUE(p.parts.zone->activeSelf());
    }

    /// Puts the carrier on `spot` and lets the physics notice.
    void Touch(TestCarrier& c, GameObject* spot) {
        Place(c, spot->transform().position());
        Run(0.05f);
    }
    /// Walks the carrier back home, out of every zone.
    void Leave(TestCarrier& c) {
        Place(c, c.home);
        Run(0.05f);
    }
    // Moves the body without stepping the scene, so zones react only after a Run, as Touch and
    // Leave do.
    void Place(TestCarrier& c, const Vec3& at) { c.body->SetPosition(at); }

    // Takes the scene by reference, so it has to stay declared below it.
    FrameRunner runner{scene};
    void Run(float seconds) { runner.Run(seconds); }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        return runner.RunUntil(done, maxSeconds);
    }

    TestPump& pump(int i = 0) { return pumps[static_cast<size_t>(i)]; }
    int pulses() const { return device.mediumHaptics(); }
};

}  // namespace fc::test
