#include <gtest/gtest.h>

#include <memory>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "ui/ElasticRope.h"

namespace fc::test {
namespace {

constexpr int kWallLayer = 9;

// Every segment, however short, is first tested against the colliders gathered near the hose
// and cast only when something lies near its own box: a segment that grazes, ends on or dips
// into a wall must still be pushed off exactly as the world's own cast of it says.
TEST(ElasticRopeShortSegments, MeetWallsAsTheWorldsOwnCast) {
    struct Case {
        const char* name;
        Vec3 from, to;
    };
    // The wall spans 4.5 .. 5.5 in x, -0.5 .. 0.5 in y and z.
    const Case cases[] = {
        {"ends on the face", {3.6f, 0.0f, 0.0f}, {4.5f, 0.0f, 0.0f}},
        {"dips in", {3.7f, 0.1f, 0.0f}, {4.55f, 0.2f, 0.0f}},
        {"across a corner", {4.0f, 0.9f, 0.0f}, {4.6f, 0.45f, 0.0f}},
        {"drops onto the top", {5.0f, 1.0f, 0.2f}, {5.0f, 0.45f, 0.2f}},
        {"along the face, just off it", {4.49f, -0.4f, 0.0f}, {4.49f, 0.4f, 0.0f}},
        {"clear of it", {3.0f, 0.0f, 0.0f}, {3.9f, 0.0f, 0.0f}},
        {"inside, leaving", {5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto* physics = scene.AddSystem(std::make_unique<PhysicsWorld>());
        GameObject* wall = scene.CreateObject("Wall");
        wall->layer = kWallLayer;
        wall->transform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
        wall->AddComponent<BoxCollider>()->size = Vec3(1.0f);
        ElasticRope* rope = scene.CreateObject("Hose")->AddComponent<ElasticRope>();
        rope->collisionMask = LayerBit(kWallLayer);
        rope->SetEnabled(false);
        scene.Begin();
        physics->SyncTransforms();

        const Vec3 d = c.to - c.from;
        const float length = glm::length(d);
        RaycastHit hit;
        const bool hits =
            physics->Raycast(c.from, d / length, length, LayerBit(kWallLayer), hit, false);
        const Vec3 want = hits ? hit.point + 0.1f * hit.normal : c.from;

        rope->ropePositions = {Vec3(0.0f, 5.0f, 0.0f), c.from, c.to};
        rope->velocities.assign(3, Vec3(1.0f));
        rope->HandleCollisions();
        EXPECT_EQ(rope->ropePositions[1], want);
        EXPECT_EQ(rope->velocities[1], hits ? Vec3(0.0f) : Vec3(1.0f));
    }
}

}  // namespace
}  // namespace fc::test
