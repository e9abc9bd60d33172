// The closed-form ray tests: entry point, outward normal, and the rays that must miss.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/ShapeRaycast.h"

namespace fc {
namespace {

// Fills every size field whatever the kind, so box cases can leave out radius and height, while
// sphere and capsule cases still pass a half size that plays no part in their expected result.
PlacedShape Placed(ShapeKind kind, const Vec3& at, const Vec3& euler, const Vec3& half,
                   float radius = 0.5f, float height = 2.0f) {
    ColliderShape s;
    s.kind = kind;
    s.halfExtents = half;
    s.radius = radius;
    s.height = height;
    return PlaceShape(s, ToBt(at, Euler(euler)));
}

TEST(ShapeRaycast, EntersWhereTheSurfaceIsAndMissesFromInsideOrShortOfIt) {
    const Vec3 none(0.0f), unit(0.5f);
    struct Case {
        const char* name;
        PlacedShape shape;
        Vec3 from, dir;
        float maxT;
        bool hit;
        // Distance along dir to the entry point; like normal, it is read only when hit is true.
        float t;
        Vec3 normal;
    };
    const float s45 = std::sqrt(0.5f);
    // The turned box has its near edge at x = 5 - 0.7071; a ray 0.2 to the side enters 0.2 later,
    // at 4.4929, because the face runs at 45 degrees. A maxT of 4.4 stops short of the plain box's
    // face at 4.5. The upright capsules are 3 high with radius 0.5, so the core ends at y = 1: the
    // side ray at y = 0.9 meets the straight wall, and the inside ray at y = 1.2 starts within the
    // cap.
    const Case cases[] = {
        {"box face",
         Placed(ShapeKind::Box, {5, 0, 0}, none, unit),
         {0, 0, 0},
         {1, 0, 0},
         10,
         true,
         4.5f,
         {-1, 0, 0}},
        {"box turned 45 about Y, beside its edge",
         Placed(ShapeKind::Box, {5, 0, 0}, {0, 45, 0}, unit),
         {0, 0, 0.2f},
         {1, 0, 0},
         10,
         true,
         5.0f - 2 * 0.5f * s45 + 0.2f,
         {-s45, 0, s45}},
        {"box, ray too short",
         Placed(ShapeKind::Box, {5, 0, 0}, none, unit),
         {0, 0, 0},
         {1, 0, 0},
         4.4f,
         false,
         0,
         {}},
        {"box, from inside",
         Placed(ShapeKind::Box, {0, 0, 0}, none, unit),
         {0, 0, 0},
         {1, 0, 0},
         10,
         false,
         0,
         {}},
        {"box, passing beside",
         Placed(ShapeKind::Box, {5, 0, 0}, none, unit),
         {0, 0.6f, 0},
         {1, 0, 0},
         10,
         false,
         0,
         {}},
        {"box, pointing away",
         Placed(ShapeKind::Box, {5, 0, 0}, none, unit),
         {0, 0, 0},
         {-1, 0, 0},
         10,
         false,
         0,
         {}},
        {"sphere",
         Placed(ShapeKind::Sphere, {0, 0, 5}, none, unit, 1.0f),
         {0, 0, 0},
         {0, 0, 1},
         10,
         true,
         4.0f,
         {0, 0, -1}},
        {"sphere, from inside",
         Placed(ShapeKind::Sphere, {0, 0, 0}, none, unit, 1.0f),
         {0, 0, 0},
         {0, 0, 1},
         10,
         false,
         0,
         {}},
        {"capsule side",
         Placed(ShapeKind::Capsule, {5, 0, 0}, none, unit, 0.5f, 3.0f),
         {0, 0.9f, 0},
         {1, 0, 0},
         10,
         true,
         4.5f,
         {-1, 0, 0}},
        {"capsule cap from above",
         Placed(ShapeKind::Capsule, {0, 0, 0}, none, unit, 0.5f, 3.0f),
         {0, 10, 0},
         {0, -1, 0},
         20,
         true,
         8.5f,
         {0, 1, 0}},
        {"capsule lying along X, cap end",
         Placed(ShapeKind::Capsule, {0, 0, 0}, {0, 0, 90}, unit, 0.5f, 3.0f),
         {-10, 0, 0},
         {1, 0, 0},
         20,
         true,
         8.5f,
         {-1, 0, 0}},
        {"capsule, from inside",
         Placed(ShapeKind::Capsule, {0, 0, 0}, none, unit, 0.5f, 3.0f),
         {0, 1.2f, 0},
         {1, 0, 0},
         10,
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        // Adds the case name to failures, since the checks below carry no message of their own.
        SCOPED_TRACE(c.name);
        btScalar t = 0;
        btVector3 n;
        // A unit direction makes t a length in world units, comparable with maxT and the expected
        // t.
        const Vec3 dir = glm::normalize(c.dir);
        // A wrong hit or miss ends the whole test here, before t and n of a ray that missed could
        // be compared.
        ASSERT_EQ(RayHitsShape(c.shape, ToBt(c.from), ToBt(dir), c.maxT, t, n), c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(t, c.t, 1e-4f);
        EXPECT_NEAR(n.x(), c.normal.x, 1e-4f);
        EXPECT_NEAR(n.y(), c.normal.y, 1e-4f);
        EXPECT_NEAR(n.z(), c.normal.z, 1e-4f);
    }
}

}  // namespace
}  // namespace fc
