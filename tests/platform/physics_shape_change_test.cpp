// A still collider whose shape grows into a zone must be seen at the next step, whichever shape
// field or scale grew and however the world last read its pose.
#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"

namespace fc::physics_test {

namespace {

// A kinematic sphere and a kinematic capsule (lying along Z, pointing at it) resting beside a
// static trigger zone at the origin (2 wide), 1 clear of it.
struct Shapes {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0});
    GameObject* ballHolder = s.scene.CreateObject("ballHolder");
    GameObject* ball = s.scene.CreateObject("ball", ballHolder);
    GameObject* pill = s.scene.CreateObject("pill");
    SphereCollider* sphere = nullptr;
    CapsuleCollider* capsule = nullptr;

    Shapes() {
        ballHolder->transform().localPosition = Vec3(-2.5f, 0, 0);
        ball->AddComponent<Rigidbody>()->isKinematic = true;
        sphere = ball->AddComponent<SphereCollider>();
        ball->AddComponent<ContactLog>();
        pill->transform().localPosition = Vec3(0, 0, 2.5f);
        pill->transform().SetLocalEulerAngles(Vec3(90, 0, 0));
        pill->AddComponent<Rigidbody>()->isKinematic = true;
        capsule = pill->AddComponent<CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 1.0f;
        pill->AddComponent<ContactLog>();
        s.scene.Begin();
        s.Step(3);
    }
};

}  // namespace

TEST(PhysicsShapeChange, AShapeThatGrowsIntoAZoneIsSeenAtTheNextStep) {
    struct Case {
        const char* name;
        GameObject* Shapes::*mover;
        std::function<void(Shapes&)> change;
    };
    const Case cases[] = {
        {"sphere radius", &Shapes::ball, [](Shapes& x) { x.sphere->radius = 2.0f; }},
        {"capsule radius", &Shapes::pill, [](Shapes& x) { x.capsule->radius = 2.0f; }},
        {"capsule height", &Shapes::pill, [](Shapes& x) { x.capsule->height = 4.0f; }},
        {"holder scaled", &Shapes::ball,
         [](Shapes& x) { x.ballHolder->transform().localScale = Vec3(4.0f); }},
        // The pose is read by hand between steps: the new scale must still reach the shape.
        {"holder scaled and synced by hand", &Shapes::ball,
         [](Shapes& x) {
             x.ballHolder->transform().localScale = Vec3(4.0f);
             x.s.world->SyncTransforms();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shapes x;
        ASSERT_EQ(PhysicsScene::Log(x.zone).Count("enter"), 0);
        c.change(x);
        x.s.Step();
        EXPECT_EQ(PhysicsScene::Log(x.zone).Count("enter"), 1);
        EXPECT_EQ(PhysicsScene::Log(x.*c.mover).Count("enter"), 1);
    }
}

}  // namespace fc::physics_test
