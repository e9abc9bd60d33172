#include <gtest/gtest.h>

#include <functional>

#include "cars/CarFixture.h"
#include "cars/RotationChain.h"

namespace fc::test {
namespace {

const Vec3 kAway(1000.0f, 0.0f, 0.0f);

// A released customer car turning at a road marker, its front wheels steering.
struct TurningCar {
    CarWorld w;
    CustomerCarParts* car = nullptr;

    TurningCar() {
        car = &w.AddCar();
        w.scene.Begin();
        car->root->SetActive(true);
        car->movement->yikaticak = ServiceKind::Fuel;
        car->movement->aa = w.Marker("right", "sagadonus", kAway, 90.0f);
        car->movement->targetRotationY = 90.0f;
    }
    CarMovement& m() { return *car->movement; }
};

// How the second front wheel is set up before the turn.
using WheelSetUp = std::function<void(CarMovement& m, Scene& scene)>;

struct SteerCase {
    const char* name;
    WheelSetUp setUp;
};

// The second front wheel ends the turn exactly where it ends when it is the only wheel steered,
// however it stands next to the first one.
TEST(CarSteer, EachFrontWheelEndsWhereItWouldSteeredAlone) {
    const SteerCase cases[] = {
        {"both wheels alike", [](CarMovement&, Scene&) {}},
        {"turned apart from the first",
         [](CarMovement& m, Scene&) {
             m.teker2->transform().localRotation = Euler(Vec3(0.0f, 30.0f, 0.0f));
         }},
        {"alike but under a turned parent",
         [](CarMovement& m, Scene& scene) {
             GameObject* hub = scene.CreateObject("Hub", m.teker1->parent());
             hub->transform().localRotation = Euler(Vec3(0.0f, 20.0f, 0.0f));
             m.teker2->SetParent(hub, false);
         }},
    };
    for (const SteerCase& c : cases) {
        TurningCar both;
        TurningCar alone;
        c.setUp(both.m(), both.w.scene);
        c.setUp(alone.m(), alone.w.scene);
        alone.m().teker1 = nullptr;
        both.w.Run(0.5f);
        alone.w.Run(0.5f);
        EXPECT_TRUE(SameBits(both.m().teker2->transform().localRotation,
                             alone.m().teker2->transform().localRotation))
            << c.name;
        // The turn did move the wheel: the comparison above is not of two untouched wheels.
        EXPECT_FALSE(SameBits(both.m().teker2->transform().localRotation, QuatIdentity()))
            << c.name;
    }
}

// A car driving into its slot keeps stepping its heading after it has reached it. How far it
// turns next follows the step it is given now, not the one it came to rest with.
TEST(CarSteer, HeadingAtRestFollowsTheStepOfNow) {
    struct StepCase {
        const char* name;
        float speed;  // after coming to rest at the target heading
        float heading;
    };
    const StepCase cases[] = {
        {"slower forward: stays", -5.0f, 90.0f},
        {"backing: turns away by 25 degrees", 10.0f, 65.0f},
    };
    for (const StepCase& c : cases) {
        TurningCar t;
        CarMovement& m = t.m();
        m.aa = nullptr;
        m.benzinlikbuldu = true;
        t.w.Run(3.0f);
        ASSERT_NEAR(m.transform().eulerAngles().y, 90.0f, 1e-3f) << c.name;
        m.moveSpeed = c.speed;
        t.w.Run(0.5f);
        EXPECT_NEAR(m.transform().eulerAngles().y, c.heading, 1.0f) << c.name;
    }
}

}  // namespace
}  // namespace fc::test
