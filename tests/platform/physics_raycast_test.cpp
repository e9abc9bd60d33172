#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "physics_fixture.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace fc::physics_test {
namespace {

void ExpectVecNear(const Vec3& a, const Vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Along +x from the origin: a trigger on layer 3 (face at 1.5), a box on layer 3 (face at 4)
// and a box on layer 5 (face at 9).
struct Corridor {
    PhysicsScene s;
    GameObject* trigger = s.Zone("trigger", {2.0f, 0, 0}, Vec3(1.0f));
    GameObject* nearBox = s.Zone("near", {5.0f, 0, 0}, Vec3(2.0f), false);
    GameObject* farBox = s.Zone("far", {10.0f, 0, 0}, Vec3(2.0f), false);
    Corridor() {
        trigger->layer = 3;
        nearBox->layer = 3;
        farBox->layer = 5;
        s.scene.Begin();
    }
};

TEST(PhysicsRaycast, HonoursTheLayerMaskTriggersAndDistance) {
    struct Case {
        const char* name;
        uint32_t mask;
        bool hitTriggers;
        float maxDistance;
        const char* want;  // nullptr: no hit
        float wantX;
    };
    const Case cases[] = {
        {"all layers", kAllLayers, false, 100.0f, "near", 4.0f},
        {"far layer only", LayerBit(5), false, 100.0f, "far", 9.0f},
        {"two layers", LayerBit(3) | LayerBit(5), false, 100.0f, "near", 4.0f},
        {"no such layer", LayerBit(7), false, 100.0f, nullptr, 0},
        {"triggers asked for", kAllLayers, true, 100.0f, "trigger", 1.5f},
        {"short of the box", kAllLayers, false, 3.9f, nullptr, 0},
        {"just reaching it", kAllLayers, false, 4.1f, "near", 4.0f},
        {"layer outside 0..31", LayerBit(40), false, 100.0f, nullptr, 0},
    };
    Corridor c;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RaycastHit hit;
        // The direction need not be of unit length.
        const bool got =
            c.s.world->Raycast({0, 0, 0}, {2, 0, 0}, k.maxDistance, k.mask, hit, k.hitTriggers);
        ASSERT_EQ(got, k.want != nullptr);
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject()->name, k.want);
        ExpectVecNear(hit.point, {k.wantX, 0, 0}, 1e-3f);
        ExpectVecNear(hit.normal, {-1, 0, 0}, 1e-3f);
        EXPECT_NEAR(hit.distance, k.wantX, 1e-3f);
    }
    RaycastHit hit;
    EXPECT_FALSE(c.s.world->Raycast({0, 0, 0}, {0, 0, 0}, 100.0f, kAllLayers, hit));
    EXPECT_FALSE(c.s.world->Raycast({0, 0, 0}, {1, 0, 0}, 0.0f, kAllLayers, hit));
}

// The box test lets a caller skip casts: where it says nothing is near, a cast inside the box
// must miss; where a collider on the mask is inside the box it must say so.
TEST(PhysicsRaycast, NearBoxFindsWhatACastInsideItCouldHit) {
    struct Case {
        const char* name;
        float fromX, toX;
        uint32_t mask;
        bool hitTriggers;
        bool want;
    };
    const Case cases[] = {
        {"reaching the near box", 0.0f, 4.5f, kAllLayers, false, true},
        {"inside the trigger, triggers not asked", 1.6f, 2.4f, kAllLayers, false, false},
        {"inside the trigger, triggers asked", 1.6f, 2.4f, kAllLayers, true, true},
        {"near box on a layer not asked", 0.0f, 4.5f, LayerBit(5), false, false},
        {"reaching the far box on its layer", 0.0f, 9.5f, LayerBit(5), false, true},
        {"empty space beyond", 20.0f, 30.0f, kAllLayers, true, false},
        {"no layers", 0.0f, 30.0f, 0, true, false},
    };
    Corridor c;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Vec3 lo(k.fromX, -0.1f, -0.1f);
        const Vec3 hi(k.toX, 0.1f, 0.1f);
        const bool near = c.s.world->AnyNearBox(lo, hi, k.mask, k.hitTriggers);
        EXPECT_EQ(near, k.want);
        if (near) continue;
        RaycastHit hit;
        EXPECT_FALSE(c.s.world->Raycast({k.fromX, 0, 0}, {1, 0, 0}, k.toX - k.fromX, k.mask, hit,
                                        k.hitTriggers));
    }
}

TEST(PhysicsRaycast, GivesTheSurfaceNormalOfCurvedAndTurnedShapes) {
    PhysicsScene s;
    GameObject* ball = s.scene.CreateObject("ball");
    ball->transform().localPosition = Vec3(0, 0, 5.0f);
    ball->AddComponent<SphereCollider>()->radius = 1.0f;
    GameObject* slab = s.Zone("slab", {20.0f, 0, 0}, Vec3(2.0f), false);
    slab->transform().localRotation = Euler({0, 0, 30.0f});
    s.scene.Begin();

    RaycastHit hit;
    ASSERT_TRUE(s.world->Raycast({0.5f, 0, 0}, {0, 0, 1}, 10.0f, kAllLayers, hit));
    const Vec3 wantPoint(0.5f, 0, 5.0f - std::sqrt(0.75f));
    ExpectVecNear(hit.point, wantPoint, 1e-3f);
    ExpectVecNear(hit.normal, wantPoint - Vec3(0, 0, 5.0f), 1e-3f);
    EXPECT_NEAR(hit.distance, wantPoint.z, 1e-3f);
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(s.world->Raycast({0, 0, 5.0f}, {0, 0, 1}, 10.0f, kAllLayers, hit));

    // Straight down onto the top face of a box turned 30 degrees about Z.
    ASSERT_TRUE(s.world->Raycast({20.0f, 5.0f, 0}, {0, -1, 0}, 10.0f, kAllLayers, hit));
    const Vec3 up = Euler({0, 0, 30.0f}) * Vec3(0, 1, 0);
    ExpectVecNear(hit.normal, up, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1.0f / std::cos(30.0f * kDeg2Rad), 1e-3f);
}

TEST(PhysicsRaycast, SeesMovesAfterAStepAndIgnoresCollidersOutOfTheWorld) {
    Corridor c;
    RaycastHit hit;
    c.nearBox->transform().localPosition.x = 7.0f;  // face now at 6
    ASSERT_TRUE(c.s.world->Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, kAllLayers, hit));
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-3f);  // still where the last sync put it
    c.s.world->SyncTransforms();
    ASSERT_TRUE(c.s.world->Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, kAllLayers, hit));
    EXPECT_NEAR(hit.point.x, 6.0f, 1e-3f);

    c.nearBox->SetActive(false);
    ASSERT_TRUE(c.s.world->Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject(), c.farBox);
    c.farBox->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(c.s.world->Raycast({0, 0, 0}, {1, 0, 0}, 100.0f, kAllLayers, hit));
}

}  // namespace
}  // namespace fc::physics_test
