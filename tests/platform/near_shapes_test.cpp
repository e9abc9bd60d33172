#include <gtest/gtest.h>

#include <cstring>

#include "physics_fixture.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/NearShapes.h"
#include "platform/physics/RaycastHit.h"

namespace fc::physics_test {
namespace {

// Boxes packed face to face (a ray along the shared face meets both at once), a ball, a turned
// slab, a trigger and a moving body, all inside a few metres: the gathered list has to give the
// world's own nearest hit, tie breaks included.
struct Cluster {
    PhysicsScene s;
    Cluster() {
        s.Zone("left", {0, 0.5f, 0}, Vec3(1.0f), false);
        s.Zone("right", {0, 1.5f, 0}, Vec3(1.0f), false);
        s.Zone("back", {0, 0.5f, 1.0f}, Vec3(1.0f), false);
        s.Zone("zone", {1.5f, 0.5f, 0}, Vec3(1.0f));
        GameObject* slab = s.Zone("slab", {-1.5f, 0.5f, 0.5f}, {0.4f, 1.0f, 2.0f}, false);
        slab->transform().localRotation = Euler({0, 30.0f, 10.0f});
        slab->layer = 4;
        GameObject* ball = s.scene.CreateObject("ball");
        ball->transform().localPosition = Vec3(0.6f, 2.2f, -1.0f);
        ball->AddComponent<SphereCollider>()->radius = 0.5f;
        s.Walker("walker", {-0.8f, 1.8f, -0.8f}, {0.3f, 0, 0}, 0.3f);
        s.scene.Begin();
        s.Step(3);
    }
};

bool SameBits(const RaycastHit& a, const RaycastHit& b) {
    return std::memcmp(&a.point, &b.point, sizeof a.point) == 0 &&
           std::memcmp(&a.normal, &b.normal, sizeof a.normal) == 0 &&
           std::memcmp(&a.distance, &b.distance, sizeof a.distance) == 0 &&
           a.collider == b.collider;
}

TEST(NearShapes, AnswersEveryCastAndBoxTestAsTheWorldDoes) {
    struct Case {
        const char* name;
        uint32_t mask;
        bool triggers;
    };
    const Case cases[] = {
        {"every layer", kAllLayers, false},
        {"triggers too", kAllLayers, true},
        {"the slab's layer only", LayerBit(4), false},
        {"a layer nobody is on", LayerBit(9), false},
    };
    Cluster c;
    const Vec3 lo(-2.0f, -0.5f, -1.5f);
    const Vec3 hi(2.0f, 2.5f, 1.5f);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        NearShapes near;
        near.Gather(*c.s.world, lo, hi, k.mask, k.triggers);
        EXPECT_EQ(near.empty(), !c.s.world->AnyNearBox(lo, hi, k.mask, k.triggers));
        // Rays from a grid of points inside the box (and a few beyond it), in many directions and
        // lengths, short ones and ones the world walks along their path; some run exactly along
        // the faces the packed boxes share.
        int hits = 0;
        uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f;
        };
        for (int i = 0; i < 4000; ++i) {
            Vec3 from(-2.5f + 5.0f * next(), -1.0f + 4.0f * next(), -2.0f + 4.0f * next());
            if (i % 4 == 0) from = Vec3(-0.5f + next(), 1.0f, -1.5f + 0.5f * next());
            Vec3 dir(next() - 0.5f, next() - 0.5f, next() - 0.5f);
            if (i % 4 == 0) dir = Vec3(next() - 0.5f, 0.0f, 1.0f);
            const float length = (i % 3 == 0) ? 1.0f + 2.0f * next() : 1.1f * next();
            RaycastHit want, got;
            const bool w = c.s.world->Raycast(from, dir, length, k.mask, want, k.triggers);
            ASSERT_EQ(near.Raycast(from, dir, length, got), w) << "ray " << i;
            const Vec3 to = from + dir * length;
            const Vec3 bmin = glm::min(from, to);
            const Vec3 bmax = glm::max(from, to);
            EXPECT_EQ(near.AnyNearBox(bmin, bmax),
                      c.s.world->AnyNearBox(bmin, bmax, k.mask, k.triggers))
                << "ray " << i;
            if (!w) continue;
            ++hits;
            EXPECT_TRUE(SameBits(got, want)) << "ray " << i;
        }
        if (k.mask != LayerBit(9)) {
            EXPECT_GT(hits, 30);
        }
    }
}

TEST(NearShapes, TiesOnASharedFaceGoToTheColliderTheWorldPicks) {
    Cluster c;
    NearShapes near;
    near.Gather(*c.s.world, {-1.0f, 0.0f, -1.0f}, {1.0f, 2.0f, 1.0f}, kAllLayers);
    // Along the face "left" and "right" share, onto the face of "back" they both touch.
    for (float x : {-0.4f, 0.0f, 0.3f}) {
        RaycastHit want, got;
        ASSERT_TRUE(c.s.world->Raycast({x, 1.0f, -0.9f}, {0, 0, 1}, 0.95f, kAllLayers, want));
        ASSERT_TRUE(near.Raycast({x, 1.0f, -0.9f}, {0, 0, 1}, 0.95f, got));
        EXPECT_TRUE(SameBits(got, want)) << x;
    }
}

}  // namespace
}  // namespace fc::physics_test
