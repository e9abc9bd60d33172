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

// A scene with one unit wall at `wallAt` on the hose's layer and a disabled hose to drive by hand.
struct WallScene {
    Scene scene;
    PhysicsWorld* physics = nullptr;
    ElasticRope* rope = nullptr;

    explicit WallScene(const Vec3& wallAt) {
        physics = scene.AddSystem(std::make_unique<PhysicsWorld>());
        GameObject* wall = scene.CreateObject("Wall");
        wall->layer = kWallLayer;
        wall->transform().SetPosition(wallAt);
        wall->AddComponent<BoxCollider>()->size = Vec3(1.0f);
        rope = scene.CreateObject("Hose")->AddComponent<ElasticRope>();
        rope->collisionMask = LayerBit(kWallLayer);
        rope->SetEnabled(false);
        scene.Begin();
        physics->SyncTransforms();
    }

    /// Where the world's own cast of the segment puts its first point, and whether it hits.
    bool WorldPush(const Vec3& from, const Vec3& to, Vec3& at) const {
        const Vec3 d = to - from;
        const float length = glm::length(d);
        RaycastHit hit;
        const bool hits =
            physics->Raycast(from, d / length, length, LayerBit(kWallLayer), hit, false);
        at = hits ? hit.point + 0.1f * hit.normal : from;
        return hits;
    }
};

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
        // Hit near the start, the far end off the wall's side: the box needs both ends.
        {"cuts the face going up", {4.4f, 0.0f, 0.0f}, {4.6f, 0.7f, 0.0f}},
        {"cuts the face going down", {4.4f, 0.0f, 0.0f}, {4.6f, -0.7f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallScene w(Vec3(5.0f, 0.0f, 0.0f));
        ElasticRope* rope = w.rope;
        Vec3 want;
        const bool hits = w.WorldPush(c.from, c.to, want);
        rope->ropePositions = {Vec3(0.0f, 5.0f, 0.0f), c.from, c.to};
        rope->velocities.assign(3, Vec3(1.0f));
        rope->HandleCollisions();
        EXPECT_EQ(rope->ropePositions[1], want);
        EXPECT_EQ(rope->velocities[1], hits ? Vec3(0.0f) : Vec3(1.0f));
    }
}

// The colliders are gathered once for the bounds of the inner points and the end: a wall that
// only the last points reach, in any direction, must be found.
TEST(ElasticRopeShortSegments, BoundsOfThePointsReachEveryWay) {
    const Vec3 ways[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& way : ways) {
        SCOPED_TRACE(testing::Message() << way.x << " " << way.y << " " << way.z);
        WallScene w(2.0f * way + Vec3(0.1f, 0.2f, 0.3f));
        const Vec3 from = 0.9f * way;
        const Vec3 to = 1.8f * way + Vec3(0.1f, 0.2f, 0.3f);
        Vec3 want;
        ASSERT_TRUE(w.WorldPush(from, to, want));
        w.rope->ropePositions = {Vec3(0.0f), Vec3(0.0f), from, to};
        w.rope->velocities.assign(4, Vec3(1.0f));
        w.rope->HandleCollisions();
        EXPECT_EQ(w.rope->ropePositions[2], want);
        EXPECT_EQ(w.rope->velocities[2], Vec3(0.0f));
    }
}

}  // namespace
}  // namespace fc::test
