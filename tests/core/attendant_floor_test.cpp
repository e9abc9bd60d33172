// The attendant walks on the floor plane: low solids (0.3-high islands) stop it like walls and
// nothing lifts it or presses it down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "cars/CarMovement.h"
#include "cars/CarPrefab.h"
#include "core/AttendantPrefab.h"
#include "core/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/widgets/Joystick.h"

namespace fc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

Services WithLog(Log& log) {
    Services s;
    s.log = &log;
    return s;
}

struct FloorWorld {
    Log log{"floor", false, true};
    Scene scene{WithLog(log)};
    Joystick* stick = nullptr;
    Attendant a;

    FloorWorld() {
        scene.AddSystem(std::make_unique<PhysicsWorld>());
        stick = scene.CreateObject("Joystick")->AddComponent<Joystick>();
        a = MakeAttendant(scene, stick);
        a.root->SetActive(true);
    }

    /// Walks along x (+1 east, -1 west; camera held facing +z) for `seconds`; returns the
    /// largest height off the floor seen at the end of a frame.
    float Walk(float h, float seconds) {
        a.controller->camsabit = true;
        a.camera->transform().SetEulerAngles(Vec3(30.0f, 0.0f, 0.0f));
        stick->SetInput(h, 0.0f);
        float off = 0.0f;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            scene.Tick(kFrame);
            off = std::max(off, std::fabs(a.root->transform().position().y));
        }
        return off;
    }
};

struct ObstacleCase {
    const char* name;
    // Builds the obstacle; returns the x of the face the attendant walks into.
    float (*build)(Scene& scene);
};

// A 0.3-high base (pump island, charger or lift base) whose face toward the attendant is x = 0.
float LowBase(Scene& scene, bool kinematic) {
    GameObject* base = scene.CreateObject("Base");
    base->transform().SetPosition(Vec3(1.5f, 0.15f, 0.0f));
    base->AddComponent<BoxCollider>()->size = Vec3(3.0f, 0.3f, 4.0f);
    if (kinematic) base->AddComponent<Rigidbody>()->isKinematic = true;
    return 0.0f;
}

float ParkedCar(Scene& scene) {
    // Side on: the car's length lies along z, its body box bottom at 0.6.
    CustomerCarParts car = MakeCustomerCar(scene, nullptr, Vec3(3.0f, 0.0f, 0.0f), 0.0f, "Car");
    car.root->SetActive(true);
    car.movement->hareketsiz = true;
    car.movement->moveSpeed = 0.0f;
    const BoxCollider* box = car.root->GetComponent<BoxCollider>();
    return 3.0f + box->center.x - box->size.x * 0.5f;
}

void PrintTo(const ObstacleCase& c, std::ostream* os) {
    *os << c.name;
}

class AttendantFloor : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(AttendantFloor, WalkingIntoASolidStopsAtItOnTheFloor) {
    FloorWorld w;
    const float face = GetParam().build(w.scene);
    w.a.root->transform().SetPosition(Vec3(face - 3.0f, 0.0f, 0.0f));
    w.scene.Begin();
    EXPECT_EQ(w.Walk(1.0f, 2.0f), 0.0f) << "12 units at walking speed, into the solid";
    const Vec3 p = w.a.root->transform().position();
    EXPECT_LE(p.x, face - w.a.collider->radius + 0.02f) << "walked into it";
    EXPECT_GT(p.x, face - w.a.collider->radius - 0.1f) << "stopped short of it";
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_EQ(w.Walk(-1.0f, 0.5f), 0.0f) << "walking away";
    EXPECT_LT(w.a.root->transform().position().x, p.x - 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Solids, AttendantFloor,
    ::testing::Values(ObstacleCase{"PumpIsland", [](Scene& s) { return LowBase(s, false); }},
                      ObstacleCase{"MovableBase", [](Scene& s) { return LowBase(s, true); }},
                      ObstacleCase{"ParkedCar", &ParkedCar}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fc
