// One physics step of a station-sized scene: 300 colliders, of which 100 are triggers and 20 are
// moving bodies (10 dynamic walkers, 10 kinematic cars moved by their transforms).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kStaticSolids = 180;
constexpr int kTriggers = 100;
constexpr int kWalkers = 10;
constexpr int kCars = 10;
constexpr int kTurnSteps = 150;  // movers turn back every 3 s, staying inside the station

// Walks back and forth along x at a steady speed, as the joystick would drive it.
class Walk : public fc::Behaviour {
public:
    fc::Rigidbody* body = nullptr;
    float speed = 4.0f;
    int steps = 0;
    void FixedUpdate(float /*dt*/) override {
        if (++steps % kTurnSteps == 0) speed = -speed;
        body->velocity = fc::Vec3(speed, 0, 0);
    }
};

// Drives along z by moving its transform, as the customer cars do.
class Drive : public fc::Behaviour {
public:
    float speed = 6.0f;
    int steps = 0;
    void FixedUpdate(float dt) override {
        if (++steps % kTurnSteps == 0) speed = -speed;
        transform().localPosition.z += speed * dt;
    }
};

fc::Vec3 GridPoint(int i, float spacing, float offset) {
    return fc::Vec3(offset + spacing * static_cast<float>(i % 15), 0,
                    offset + spacing * static_cast<float>(i / 15));
}

void BuildStation(fc::Scene& scene) {
    for (int i = 0; i < kStaticSolids; ++i) {
        fc::GameObject* o = scene.CreateObject("solid");
        o->transform().localPosition = GridPoint(i, 4.0f, 0.0f);
        o->AddComponent<fc::BoxCollider>()->size = fc::Vec3(1.0f, 2.0f, 1.0f);
    }
    for (int i = 0; i < kTriggers; ++i) {
        fc::GameObject* o = scene.CreateObject("zone");
        o->transform().localPosition = GridPoint(i, 4.0f, 2.0f);
        auto* box = o->AddComponent<fc::BoxCollider>();
        box->size = fc::Vec3(2.0f, 1.0f, 2.0f);
        box->isTrigger = true;
    }
    for (int i = 0; i < kWalkers; ++i) {
        fc::GameObject* o = scene.CreateObject("walker");
        o->transform().localPosition = fc::Vec3(2.0f + 4.0f * i, 0, 2.0f + 4.0f * i);
        auto* walk = o->AddComponent<Walk>();
        walk->body = o->AddComponent<fc::Rigidbody>();
        o->AddComponent<fc::CapsuleCollider>();
    }
    for (int i = 0; i < kCars; ++i) {
        fc::GameObject* o = scene.CreateObject("car");
        o->transform().localPosition = fc::Vec3(2.0f + 4.0f * i, 0, 10.0f);
        o->AddComponent<fc::Rigidbody>()->isKinematic = true;
        o->AddComponent<fc::BoxCollider>()->size = fc::Vec3(1.5f, 1.5f, 3.0f);
        o->AddComponent<Drive>();
    }
}

void BM_PhysicsStep300Colliders(benchmark::State& state) {
    fc::Scene scene;
    auto* world = scene.AddSystem(std::make_unique<fc::PhysicsWorld>());
    BuildStation(scene);
    scene.Begin();
    for (int i = 0; i < 50; ++i)
        scene.Tick(fc::Scene::kFixedStep);  // contacts established
    if (world->colliderCount() != kStaticSolids + kTriggers + kWalkers + kCars)
        state.SkipWithError("colliders missing");
    for (auto _ : state) {
        scene.Tick(fc::Scene::kFixedStep);  // exactly one physics step
        benchmark::ClobberMemory();
    }
    state.counters["contacts"] = static_cast<double>(world->contactCount());
}
BENCHMARK(BM_PhysicsStep300Colliders)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
