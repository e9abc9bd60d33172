// The contact pipeline under load: 150 static trigger volumes (road markers and zones), 60 static
// solids (59 buildings and the ground), N kinematic cars driven along lanes by their transforms,
// each with a body trigger and a front sensor, and one walking capsule crossing the lanes.
// Physics at 50 Hz, frames at 60 Hz. Reports the frame median and 99th percentile, and the events
// per simulated second: those a listener wants (its collider's layer pairs with the other's in
// the game's rules, which the world's layer matrix holds) and all that were delivered, so a
// change that loses wanted events shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "ProfileToggle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// Frames are timed in this thread's CPU time: on a shared machine the wall clock also counts
// the time other programs held the core.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// The scene's layers, as a game would name them.
enum Layer : int {
    kSolids = 0,
    kAttendant = 8,
    kCars = 9,
    kCarSensors = 10,
    kMarkers = 11,
    kZones = 12,
    kGround = 13,
};

constexpr int kTriggerColumns = 15;
constexpr int kTriggerRows = 10;  // 150 trigger volumes
constexpr int kBuildings = 59;    // and the ground: 60 static solids
constexpr int kCarsPerLane = 30;
constexpr float kLaneLength = 240.0f;
constexpr float kLaneSpacing = 10.0f;
constexpr float kCarSpeed = 8.0f;
constexpr float kWalkSpeed = 4.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmupFrames = 120;
constexpr int kSampleFrames = 3000;

struct EventCounts {
    uint64_t wanted = 0;
    uint64_t delivered = 0;
};

// Counts what its collider hears; an event from a layer outside `wants` is one no rule needs.
class Listener : public fc::Behaviour {
public:
    EventCounts* counts = nullptr;
    uint32_t wants = 0;
    void Count(const fc::Collider& other) {
        ++counts->delivered;
        if (fc::LayerBit(other.layer()) & wants) ++counts->wanted;
    }
    void OnTriggerEnter(fc::Collider& other) override { Count(other); }
    void OnTriggerStay(fc::Collider& other) override { Count(other); }
    void OnTriggerExit(fc::Collider& other) override { Count(other); }
    void OnCollisionEnter(fc::Collision& c) override { Count(*c.collider); }
};

// Drives along +x by its transform and wraps round at the lane's end, as road cars do.
class Drive : public fc::Behaviour {
public:
    void FixedUpdate(float dt) override {
        fc::Vec3& p = transform().localPosition;
        p.x += kCarSpeed * dt;
        if (p.x > kLaneLength) p.x -= kLaneLength;
    }
};

// Walks across the lanes and back, as the joystick would drive it.
class Walk : public fc::Behaviour {
public:
    fc::Rigidbody* body = nullptr;
    float top = 0.0f;
    float dir = 1.0f;
    void FixedUpdate(float /*dt*/) override {
        const float z = transform().localPosition.z;
        if (z > top) dir = -1.0f;
        if (z < -5.0f) dir = 1.0f;
        body->velocity = fc::Vec3(0.0f, 0.0f, dir * kWalkSpeed);
    }
};

fc::GameObject* Object(fc::Scene& scene, const char* name, int layer, const fc::Vec3& at,
                       fc::GameObject* parent = nullptr) {
    fc::GameObject* o = scene.CreateObject(name, parent);
    o->layer = layer;
    o->transform().localPosition = at;
    return o;
}

fc::BoxCollider* Box(fc::GameObject* o, const fc::Vec3& size, bool trigger,
                     const fc::Vec3& center = fc::Vec3(0.0f)) {
    auto* box = o->AddComponent<fc::BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = trigger;
    return box;
}

void Listen(fc::GameObject* o, EventCounts& counts, uint32_t wants) {
    auto* l = o->AddComponent<Listener>();
    l->counts = &counts;
    l->wants = wants;
}

// The game's rules: which layers meet.
fc::LayerMatrix Rules() {
    fc::LayerMatrix m;
    for (int layer = 0; layer < 32; ++layer)
        m.SetRow(layer, 0);
    for (int other : {kSolids, kAttendant, kCars, kCarSensors, kZones})
        m.Set(kAttendant, other, true);
    for (int other : {kMarkers, kZones, kCarSensors})
        m.Set(kCars, other, true);
    return m;
}

void BuildStatics(fc::Scene& scene, int lanes, EventCounts& counts) {
    const float width = kLaneSpacing * static_cast<float>(std::max(lanes, kTriggerRows));
    Box(Object(scene, "ground", kGround, fc::Vec3(kLaneLength * 0.5f, -0.05f, width * 0.5f)),
        fc::Vec3(kLaneLength + 20.0f, 0.1f, width + 20.0f), false);
    for (int i = 0; i < kTriggerColumns * kTriggerRows; ++i) {
        const int row = i / kTriggerColumns;
        const fc::Vec3 at(16.0f * static_cast<float>(i % kTriggerColumns) + 8.0f, 0.0f,
                          kLaneSpacing * static_cast<float>(row));
        const bool marker = i % 2 == 0;
        fc::GameObject* o =
            Object(scene, marker ? "marker" : "zone", marker ? kMarkers : kZones, at);
        Box(o, fc::Vec3(2.0f, 3.0f, 2.0f), true, fc::Vec3(0.0f, 1.5f, 0.0f));
        if (!marker) Listen(o, counts, fc::LayerBit(kAttendant) | fc::LayerBit(kCars));
    }
    for (int i = 0; i < kBuildings; ++i) {
        const fc::Vec3 at(16.0f * static_cast<float>(i % kTriggerColumns) + 4.0f, 0.0f,
                          kLaneSpacing * static_cast<float>(i / kTriggerColumns) + 5.0f);
        Box(Object(scene, "building", kSolids, at), fc::Vec3(3.0f, 4.0f, 3.0f), false,
            fc::Vec3(0.0f, 2.0f, 0.0f));
    }
}

void BuildCar(fc::Scene& scene, int index, EventCounts& counts) {
    const float x = kLaneLength * static_cast<float>(index % kCarsPerLane) / kCarsPerLane;
    const float z = kLaneSpacing * static_cast<float>(index / kCarsPerLane);
    fc::GameObject* root = Object(scene, "car", kCars, fc::Vec3(x, 0.0f, z));
    root->AddComponent<fc::Rigidbody>()->isKinematic = true;
    Box(root, fc::Vec3(4.0f, 1.5f, 2.0f), false, fc::Vec3(0.0f, 0.75f, 0.0f));
    root->AddComponent<Drive>();
    fc::GameObject* body = Object(scene, "body", kCars, fc::Vec3(0.0f), root);
    Box(body, fc::Vec3(4.0f, 2.0f, 2.0f), true, fc::Vec3(0.0f, 1.0f, 0.0f));
    Listen(body, counts,
           fc::LayerBit(kMarkers) | fc::LayerBit(kZones) | fc::LayerBit(kCarSensors) |
               fc::LayerBit(kAttendant));
    fc::GameObject* sensor = Object(scene, "sensor", kCarSensors, fc::Vec3(3.5f, 1.0f, 0.0f), root);
    Box(sensor, fc::Vec3(3.0f, 2.0f, 3.0f), true);
    Listen(sensor, counts, fc::LayerBit(kCars) | fc::LayerBit(kAttendant));
}

void BuildWalker(fc::Scene& scene, int lanes, EventCounts& counts) {
    fc::GameObject* root = Object(scene, "walker", kAttendant, fc::Vec3(121.0f, 0.0f, -4.0f));
    auto* walk = root->AddComponent<Walk>();
    walk->body = root->AddComponent<fc::Rigidbody>();
    walk->top = kLaneSpacing * static_cast<float>(lanes);
    fc::GameObject* col = Object(scene, "walkerCollider", kAttendant, fc::Vec3(0.0f), root);
    auto* capsule = col->AddComponent<fc::CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 2.0f;
    capsule->center = fc::Vec3(0.0f, 1.0f, 0.0f);
    Listen(col, counts,
           fc::LayerBit(kSolids) | fc::LayerBit(kCars) | fc::LayerBit(kCarSensors) |
               fc::LayerBit(kZones));
}

// Ticks the scene once per benchmark iteration on this thread's CPU clock; the frame times, sorted.
std::vector<double> TimedFrames(benchmark::State& state, fc::Scene& scene) {
    std::vector<double> samples;
    samples.reserve(kSampleFrames);
    for (auto _ : state) {
        const double t0 = ThreadMicros();
        FC_PROFILE_TOGGLE();
        scene.Tick(kFrame);
        FC_PROFILE_TOGGLE();
        const double us = ThreadMicros() - t0;
        state.SetIterationTime(us * 1e-6);
        samples.push_back(us);
    }
    std::sort(samples.begin(), samples.end());
    return samples;
}

void BM_ContactScene(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    const int lanes = (cars + kCarsPerLane - 1) / kCarsPerLane;
    EventCounts counts;
    fc::Scene scene;
    scene.AddSystem(std::make_unique<fc::PhysicsWorld>())->SetLayerMatrix(Rules());
    BuildStatics(scene, lanes, counts);
    for (int i = 0; i < cars; ++i)
        BuildCar(scene, i, counts);
    BuildWalker(scene, lanes, counts);
    scene.Begin();
    for (int i = 0; i < kWarmupFrames; ++i)
        scene.Tick(kFrame);
    const EventCounts before = counts;
    const std::vector<double> samples = TimedFrames(state, scene);
    if (samples.empty()) return;
    const double simSeconds = static_cast<double>(samples.size()) * kFrame;
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters["wanted_per_s"] =
        static_cast<double>(counts.wanted - before.wanted) / simSeconds;
    state.counters["delivered_per_s"] =
        static_cast<double>(counts.delivered - before.delivered) / simSeconds;
}
BENCHMARK(BM_ContactScene)
    ->Arg(30)
    ->Arg(60)
    ->Arg(120)
    ->Arg(240)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSampleFrames);

// The same scene with nothing moving: the floor cost of a step.
void BM_StillScene(benchmark::State& state) {
    EventCounts counts;
    fc::Scene scene;
    scene.AddSystem(std::make_unique<fc::PhysicsWorld>())->SetLayerMatrix(Rules());
    BuildStatics(scene, 1, counts);
    scene.Begin();
    for (int i = 0; i < kWarmupFrames; ++i)
        scene.Tick(kFrame);
    const std::vector<double> samples = TimedFrames(state, scene);
    if (samples.empty()) return;
    state.counters["median_us"] = samples[samples.size() / 2];
}
BENCHMARK(BM_StillScene)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(kSampleFrames);

}  // namespace

BENCHMARK_MAIN();
