// The query world's own box bounds against Bullet's getAabb, bit for bit: the broadphase trees
// (and so the order ray casts meet their candidates in) are built from them.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <limits>
#include <memory>
#include <random>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/QueryWorld.h"

namespace fc {
namespace {

bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0;
}

void ExpectBulletBounds(const btCollisionShape& shape, const btTransform& pose, const char* what) {
    btVector3 min, max, bulletMin, bulletMax;
    ShapeBounds(shape, pose, min, max);
    shape.getAabb(pose, bulletMin, bulletMax);
    EXPECT_TRUE(SameBits(min, bulletMin) && SameBits(max, bulletMax))
        << what << ": (" << min.x() << " " << min.y() << " " << min.z() << ") vs (" << bulletMin.x()
        << " " << bulletMin.y() << " " << bulletMin.z() << ")";
}

TEST(ShapeBounds, GivesBulletsBoundsForEveryShapeAndPose) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-200.0f, 200.0f), angle(-180.0f, 180.0f),
        extent(0.0f, 6.0f);
    const float inf = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 2000; ++i) {
        ColliderShape s;
        s.kind = static_cast<ShapeKind>(i % 3);
        s.halfExtents = Vec3(extent(rng), extent(rng), extent(rng));
        s.radius = extent(rng);
        s.height = 2.0f * extent(rng);
        const auto shape = MakeBulletShape(s);
        const btTransform pose = ToBt(Vec3(pos(rng), pos(rng), pos(rng)),
                                      Euler(Vec3(angle(rng), angle(rng), angle(rng))));
        ExpectBulletBounds(*shape, pose, "random");
        // Square to the axes (zeros in the basis, of either sign) and at odd places.
        btTransform square = pose;
        square.setBasis(btMatrix3x3(-1, 0, 0, 0, -0.0f, 1, 0, 1, 0));
        ExpectBulletBounds(*shape, square, "square");
        square.setOrigin(btVector3(-0.0f, inf, 1e-40f));
        ExpectBulletBounds(*shape, square, "odd origin");
    }
}

}  // namespace
}  // namespace fc
