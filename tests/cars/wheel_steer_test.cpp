#include <gtest/gtest.h>

#include <functional>

#include "cars/HeadingStep.h"
#include "cars/WheelSteer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// pool / car / model / two front wheels, as a customer car hangs.
struct Car {
    Scene scene;
    GameObject* pool;
    GameObject* car;
    GameObject* model;
    GameObject* wheels[2];

    Car() {
        pool = scene.CreateObject("pool");
        car = scene.CreateObject("car", pool);
        model = scene.CreateObject("model", car);
        car->transform().localPosition = Vec3(12.0f, 0.0f, -40.0f);
        car->transform().localRotation = Euler(Vec3(0.0f, 30.0f, 0.0f));
        for (int i = 0; i < 2; ++i) {
            wheels[i] = scene.CreateObject("wheel", model);
            wheels[i]->transform().localPosition = Vec3(i == 0 ? -2.2f : 2.2f, 0.6f, -2.0f);
        }
    }
};

// What one steering step of a wheel is, through the transform itself.
void ReferenceStep(GameObject* wheel, float target, float step) {
    if (!wheel) return;
    Vec3 e = wheel->transform().eulerAngles();
    e.y = HeadingStep(e.y, target, step);
    wheel->transform().SetEulerAngles(e);
}

// The wheels reach the first target and rest by about step 55; the changes come after that,
// and the target moves on later still.
constexpr int kChange = 70;
constexpr int kRetarget = 100;
constexpr int kSteps = 130;

struct SteerCase {
    const char* name;
    // Before step `i`: changes the car (the same on both twins) and says whether the caller
    // would know that its chain turned.
    std::function<bool(Car& c, int i)> before;
    float target;
};

// Whatever happens between two steps, both wheels end every step on the very bits the
// transform's own Euler round trip gives.
TEST(WheelSteer, EveryStepLandsAsTheTransformsOwnRoundTrip) {
    const SteerCase cases[] = {
        {"standing car, wheels swing to the target and rest", [](Car&, int) { return false; },
         -60.0f},
        {"driving straight on",
         [](Car& c, int) {
             c.car->transform().localPosition.z -= 0.17f;
             return false;
         },
         -60.0f},
        {"turning, and saying so",
         [](Car& c, int i) {
             c.car->transform().localRotation = Euler(Vec3(0.0f, 30.0f + 0.8f * i, 0.0f));
             return true;
         },
         -60.0f},
        {"turning without saying so",
         [](Car& c, int i) {
             c.car->transform().localRotation = Euler(Vec3(0.0f, 30.0f + 0.8f * i, 0.0f));
             return false;
         },
         -60.0f},
        {"the model tilted once",
         [](Car& c, int i) {
             if (i == kChange) c.model->transform().localRotation = Euler(Vec3(3.0f, 0.0f, 1.0f));
             return false;
         },
         -60.0f},
        {"the pool turned once",
         [](Car& c, int i) {
             if (i == kChange) c.pool->transform().localRotation = Euler(Vec3(0.0f, 45.0f, 0.0f));
             return false;
         },
         -60.0f},
        {"second wheel turned apart",
         [](Car& c, int i) {
             if (i == kChange)
                 c.wheels[1]->transform().localRotation = Euler(Vec3(0.0f, 70.0f, 0.0f));
             return false;
         },
         -60.0f},
        {"second wheel hung under a turned hub",
         [](Car& c, int i) {
             if (i != kChange) return false;
             GameObject* hub = c.scene.CreateObject("hub", c.car);
             hub->transform().localRotation = Euler(Vec3(0.0f, -25.0f, 0.0f));
             c.wheels[1]->SetParent(hub, false);
             return false;
         },
         -60.0f},
        {"a wheel taken off to be a root",
         [](Car& c, int i) {
             if (i == kChange) c.wheels[0]->SetParent(nullptr, false);
             return false;
         },
         100.0f},
    };
    for (const SteerCase& sc : cases) {
        Car steered;
        Car reference;
        WheelSteer steer;
        for (int i = 0; i < kSteps; ++i) {
            const bool turned = sc.before(steered, i);
            sc.before(reference, i);
            // The target moves once, as when a car is sent on to its next marker.
            const float target = i < kRetarget ? sc.target : sc.target + 90.0f;
            steer.Step(steered.wheels[0], steered.wheels[1], target, 1.6666666f, turned);
            for (GameObject* w : reference.wheels)
                ReferenceStep(w, target, 1.6666666f);
            for (int k = 0; k < 2; ++k)
                ASSERT_TRUE(SameBits(steered.wheels[k]->transform().localRotation,
                                     reference.wheels[k]->transform().localRotation))
                    << sc.name << ", wheel " << k << ", step " << i;
        }
    }
}

}  // namespace
}  // namespace fc
