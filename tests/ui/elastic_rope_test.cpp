/*
 * Drives the rope component in a small scene: activation lays a chain of points between two
 * anchors, a spring step moves the inner points, and a collision step pulls points back off walls
 * and stops them. RopeWorld keeps the rope disabled, so a test can write ropePositions and
 * velocities itself and call one step at a time. The other tests enable the rope and let scene
 * frames run it, then read the points or the line renderer. Both vectors must have the same
 * length, as point i moves with velocity i.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Scene.h"
#include "support/FrameRunner.h"
#include "ui/ElasticRope.h"

namespace fc::test {
namespace {

// Walls on this layer are in the rope's mask; a wall on kWallLayer + 1 serves as one that must be
// ignored.
constexpr int kWallLayer = 9;

// Anchors, line, physics and a rope wired together, with the rope switched off. The pointers are
// borrowed from the scene, so they must not be used after it is gone.
struct RopeWorld {
    Scene scene;
    PhysicsWorld* physics = nullptr;
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    LineRenderer* line = nullptr;
    ElasticRope* rope = nullptr;

    RopeWorld(const Vec3& from, const Vec3& to) {
        physics = scene.AddSystem(std::make_unique<PhysicsWorld>());
        start = scene.CreateObject("Start");
        start->transform().SetPosition(from);
        end = scene.CreateObject("End");
        end->transform().SetPosition(to);
        GameObject* hose = scene.CreateObject("Hose");
        line = hose->AddComponent<LineRenderer>();
        rope = hose->AddComponent<ElasticRope>();
        rope->startPoint = start;
        rope->endPoint = end;
        rope->ropeRenderer = line;
        rope->collisionMask = LayerBit(kWallLayer);
        // Disabled before Begin, so the chain is not laid yet and the fields keep their defaults.
        // A later SetEnabled(true) is then the activation under test.
        rope->SetEnabled(false);
        scene.Begin();
    }

    // Position and size are set before SyncTransforms, so casts made afterwards meet the wall
    // where the test put it.
    GameObject* Wall(const Vec3& at, int layer) {
        GameObject* w = scene.CreateObject("Wall");
        w->layer = layer;
        w->transform().SetPosition(at);
        w->AddComponent<BoxCollider>()->size = Vec3(1.0f);
        physics->SyncTransforms();
        return w;
    }
};

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Infinity and NaN both fail isfinite, so one check covers an overflow as well as a division of
// zero by zero.
bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Activation overwrites the three tuning fields, so the point count follows from 0.92 and not from
// the 1.0 held before. For 2.0 apart, 2.0 / 0.92 is about 2.17, which rounds up to 3 segments and
// so 4 points.
TEST(ElasticRope, ActivationSetsTheHoseValuesAndLaysOnePointPerSegment) {
    struct Case {
        float apart;
        size_t points;
    };
    // ceil(apart / 0.92) segments, plus the end anchor.
    const Case cases[] = {{2.0f, 4}, {0.0f, 1}, {0.92f, 2}, {0.93f, 3}, {9.2f, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apart);
        RopeWorld w(Vec3(0.0f, 2.0f, 3.0f), Vec3(c.apart, 2.0f, 3.0f));
        EXPECT_EQ(w.rope->elasticity, 5.0f);
        EXPECT_EQ(w.rope->damping, 0.8f);
        EXPECT_EQ(w.rope->segmentLength, 1.0f);
        w.rope->SetEnabled(true);
        EXPECT_EQ(w.rope->elasticity, 6.5f);
        EXPECT_EQ(w.rope->damping, 5.0f);
        EXPECT_EQ(w.rope->segmentLength, 0.92f);
        ASSERT_EQ(w.rope->ropePositions.size(), c.points);
        ASSERT_EQ(w.rope->velocities.size(), c.points);
        // With a single point n is 0, but the loop below then has no turn, so nothing is divided
        // by it.
        const float n = static_cast<float>(c.points - 1);
        for (size_t i = 0; i + 1 < c.points; ++i)
            ExpectNear(w.rope->ropePositions[i],
                       Vec3(c.apart * static_cast<float>(i) / n, 2.0f, 3.0f));
        EXPECT_EQ(w.rope->ropePositions.back(), w.end->transform().position());
        for (const Vec3& v : w.rope->velocities)
            EXPECT_EQ(v, Vec3(0.0f));
    }
}

// Moving an anchor stretches the existing chain and adds no points; the count is worked out again
// only when the rope is switched off and on.
TEST(ElasticRope, PointCountStaysUntilTheNextActivation) {
    RopeWorld w(Vec3(0.0f), Vec3(2.0f, 0.0f, 0.0f));
    w.rope->SetEnabled(true);
    w.end->transform().SetPosition(Vec3(20.0f, 0.0f, 0.0f));
    FrameRunner(w.scene).Frames(30);
    EXPECT_EQ(w.rope->ropePositions.size(), 4u);
    EXPECT_EQ(w.line->positionCount(), 4);
    EXPECT_EQ(w.line->positions.back(), Vec3(20.0f, 0.0f, 0.0f));
    w.rope->SetEnabled(false);
    w.rope->SetEnabled(true);
    EXPECT_EQ(w.rope->ropePositions.size(), 23u);  // ceil(20 / 0.92) = 22 segments
}

// The stored ends (0) differ from the anchors (5 and 7) to expose the order of work. Moving the
// ends first would give point 1 a force of (5-2)+(0-2) = 1 and a velocity of 2 instead of -3.
// Reading point 1's old place would give point 2 a velocity of 2 instead of -1.
TEST(ElasticRope, SpringStepUpdatesInPlaceInAscendingOrder) {
    RopeWorld w(Vec3(0.0f), Vec3(0.0f));
    w.start->transform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
    w.end->transform().SetPosition(Vec3(7.0f, 0.0f, 0.0f));
    ElasticRope& r = *w.rope;
    r.elasticity = 1.0f;
    r.damping = 0.5f;
    r.ropePositions = {Vec3(0.0f), Vec3(2.0f, 0.0f, 0.0f), Vec3(0.0f), Vec3(0.0f)};
    r.velocities = {Vec3(0.0f), Vec3(2.0f, 0.0f, 0.0f), Vec3(0.0f), Vec3(0.0f)};
    r.SimulateRopePhysics(1.0f);
    // Point 1: force (0-2)+(0-2) = -4; v = 2 + (-4 - 0.5*2) = -3; p = 2 - 3 = -1.
    EXPECT_FLOAT_EQ(r.velocities[1].x, -3.0f);
    EXPECT_FLOAT_EQ(r.ropePositions[1].x, -1.0f);
    // Point 2 sees point 1's new place and the old end: force (-1-0)+(0-0) = -1.
    EXPECT_FLOAT_EQ(r.velocities[2].x, -1.0f);
    EXPECT_FLOAT_EQ(r.ropePositions[2].x, -1.0f);
    // Only then do the ends go to the anchors.
    EXPECT_EQ(r.ropePositions[0], Vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(r.ropePositions[3], Vec3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(r.velocities[0], Vec3(0.0f));
}

TEST(ElasticRope, PointsMeetingGeometryArePushedOffItsSurface) {
    RopeWorld w(Vec3(0.0f), Vec3(0.0f));
    w.Wall(Vec3(5.0f, 0.0f, 0.0f), kWallLayer);      // faces at x = 4.5 and 5.5
    w.Wall(Vec3(0.0f, 0.0f, 5.0f), kWallLayer + 1);  // not in the mask
    ElasticRope& r = *w.rope;
    // Point 1 at x = 3 looks toward x = 7 and meets the face at 4.5, so it lands 0.1 in front of
    // it, at 4.4. The next segment, from (7,0,0) to (0,0,3), has z of about 0.64 at x = 5.5 and
    // passes outside the wall's half width of 0.5.
    r.ropePositions = {Vec3(0.0f), Vec3(3.0f, 0.0f, 0.0f), Vec3(7.0f, 0.0f, 0.0f),
                       Vec3(0.0f, 0.0f, 3.0f), Vec3(0.0f, 0.0f, 7.0f)};
    r.velocities.assign(5, Vec3(1.0f));
    r.HandleCollisions();
    ExpectNear(r.ropePositions[1], Vec3(4.4f, 0.0f, 0.0f));
    EXPECT_EQ(r.velocities[1], Vec3(0.0f));
    // The segment from 2 runs back through nothing on the mask; 3 to 4 crosses the other layer.
    EXPECT_EQ(r.ropePositions[2], Vec3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(r.ropePositions[3], Vec3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(r.velocities[3], Vec3(1.0f));
    EXPECT_EQ(r.ropePositions[4], Vec3(0.0f, 0.0f, 7.0f)) << "the end point is never cast from";
}

TEST(ElasticRope, ZeroLengthSegmentsStayFinite) {
    // Anchors on one spot: a single point that takes the end anchor's place.
    RopeWorld same(Vec3(1.0f), Vec3(1.0f));
    same.Wall(Vec3(1.0f), kWallLayer);
    same.rope->SetEnabled(true);
    same.end->transform().SetPosition(Vec3(2.0f, 1.0f, 1.0f));
    same.scene.Tick(kFrame);
    ASSERT_EQ(same.rope->ropePositions.size(), 1u);
    EXPECT_EQ(same.rope->ropePositions[0], Vec3(2.0f, 1.0f, 1.0f));
    EXPECT_EQ(same.line->positionCount(), 1);

    // Inner points sitting on their upper neighbour, inside a wall: no ray, no move, no NaN.
    RopeWorld w(Vec3(0.0f), Vec3(0.0f));
    // A zero-length segment has no direction: dividing it by its length is 0 / 0, and one NaN
    // would spread to its neighbours through the spring forces.
    w.Wall(Vec3(0.0f), kWallLayer);
    ElasticRope& r = *w.rope;
    r.ropePositions.assign(4, Vec3(0.0f));
    r.velocities.assign(4, Vec3(0.0f));
    r.HandleCollisions();
    for (const Vec3& p : r.ropePositions)
        EXPECT_EQ(p, Vec3(0.0f));
    for (int i = 0; i < 10; ++i) {
        r.SimulateRopePhysics(kFrame);
        r.HandleCollisions();
    }
    for (size_t i = 0; i < r.ropePositions.size(); ++i) {
        EXPECT_TRUE(Finite(r.ropePositions[i])) << i;
        EXPECT_TRUE(Finite(r.velocities[i])) << i;
    }
}

TEST(ElasticRope, FarApartOrNonFiniteAnchorsGiveABoundedChain) {
    // A stray anchor a million units off (or at a non-finite place) must not ask for more
    // points than memory holds, nor for a count beyond an int.
    struct Case {
        const char* name;
        Vec3 to;
        size_t points;
    };
    // One million units would need over a million segments, so the chain stops at 4096 segments
    // plus the end point. An infinite distance gives no usable count and falls back to the single
    // end point.
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{"far", Vec3(1.0e6f, 0.0f, 0.0f), 4097},
                          {"beyondInt", Vec3(1.0e18f, 0.0f, 0.0f), 4097},
                          {"infinite", Vec3(inf, 0.0f, 0.0f), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RopeWorld w(Vec3(0.0f), c.to);
        w.rope->SetEnabled(true);
        EXPECT_EQ(w.rope->ropePositions.size(), c.points);
        EXPECT_EQ(w.rope->velocities.size(), c.points);
        EXPECT_EQ(w.rope->ropePositions.front(), c.points > 1 ? Vec3(0.0f) : c.to);
    }
}

TEST(ElasticRope, TheLineDrawsThePointsInOrderEveryFrame) {
    RopeWorld w(Vec3(0.0f), Vec3(4.0f, 0.0f, 0.0f));
    w.rope->SetEnabled(true);
    w.end->transform().SetPosition(Vec3(4.0f, 3.0f, 0.0f));
    // Each point reads its upper neighbour before that neighbour moves, so a raised end works its
    // way down one point per spring step. Several frames are needed before index 2 rises.
    FrameRunner(w.scene).Frames(5);
    EXPECT_EQ(w.line->positions, w.rope->ropePositions);
    EXPECT_EQ(w.line->positions.front(), Vec3(0.0f));
    EXPECT_EQ(w.line->positions.back(), Vec3(4.0f, 3.0f, 0.0f));
    // The inner points are pulled toward the raised end.
    EXPECT_GT(w.line->positions[2].y, 0.0f);
}

}  // namespace
}  // namespace fc::test
