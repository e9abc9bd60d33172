// The closed-form overlap tests against Bullet's general convex test (GJK), on random poses, and
// on the touching cases where a rounding slip would show.
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/ShapeOverlap.h"

namespace fc {
namespace {

ColliderShape Box(const Vec3& half) {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.halfExtents = half;
    return s;
}
ColliderShape Sphere(float r) {
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.radius = r;
    return s;
}
// The height spans the whole capsule along its local Y axis, caps included. With radius 0.5 and
// height 2 the top is at y = 1, so a sphere of radius 0.5 centred at y = 1.5 just touches it in
// the cases below.
ColliderShape Capsule(float r, float height) {
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.radius = r;
    s.height = height;
    return s;
}

btTransform Pose(const Vec3& at, const Vec3& eulerDegrees = Vec3(0.0f)) {
    return ToBt(at, Euler(eulerDegrees));
}

// Signed gap between the two Bullet shapes (negative when they overlap), by GJK / EPA.
float BulletGap(const ColliderShape& a, const btTransform& ta, const ColliderShape& b,
                const btTransform& tb) {
    const auto sa = MakeBulletShape(a), sb = MakeBulletShape(b);
    const btVector3 guess = tb.getOrigin() - ta.getOrigin();
    // Separated cores do not mean separated shapes. Bullet's sphere is a point core with its
    // radius as margin, so two spheres of radius 1 with centres 1.5 apart give 1.5 - 1 - 1 = -0.5.
    btGjkEpaSolver2::sResults r;
    // Distance measures between the shapes' cores; the margins are part of the shapes.
    if (btGjkEpaSolver2::Distance(sa.get(), ta, sb.get(), tb, guess, r))
        return r.distance - sa->getMargin() - sb->getMargin();
    // Reached when the cores themselves meet. Penetration works on the full shapes and gives a
    // negative distance, so no margin is subtracted. If it finds no answer, -1 stands for an
    // overlap well outside the 0.02 band the caller skips.
    return btGjkEpaSolver2::Penetration(sa.get(), ta, sb.get(), tb, guess, r) ? r.distance : -1.0f;
}

bool Overlap(const ColliderShape& a, const btTransform& ta, const ColliderShape& b,
             const btTransform& tb) {
    return ShapesOverlap(PlaceShape(a, ta), PlaceShape(b, tb));
}

TEST(ShapeOverlap, AgreesWithBulletOnRandomPosesOfEveryPairOfShapes) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-3.0f, 3.0f), angle(-180.0f, 180.0f),
        extent(0.1f, 2.0f);
    auto shape = [&](int kind) {
        switch (kind) {
            case 0:
                return Box(Vec3(extent(rng), extent(rng), extent(rng)));
            case 1:
                return Sphere(extent(rng));
            default:
                // Radius runs from 0.05 to 1 and height from 0.3 to 6, so a capsule may be shorter
                // than twice its radius. Bullet's shape and the placed one must treat that alike
                // to agree.
                return Capsule(extent(rng) * 0.5f, extent(rng) * 3.0f);
        }
    };
    int compared = 0, overlapping = 0;
    for (int i = 0; i < 6000; ++i) {
        // The two indices walk through all nine ordered pairs in every nine cases: i = 5 gives 5 %
        // 3 = 2 and 5 / 3 % 3 = 1, a capsule against a sphere.
        const ColliderShape a = shape(i % 3), b = shape((i / 3) % 3);
        const btTransform ta = Pose({pos(rng), pos(rng), pos(rng)}, {angle(rng), angle(rng), 0});
        const btTransform tb = Pose({pos(rng), pos(rng), pos(rng)}, {0, angle(rng), angle(rng)});
        const float gap = BulletGap(a, ta, b, tb);
        // Bullet rounds box edges by their margin and GJK stops within its tolerance: compare
        // only where the answer is clear of both.
        if (std::abs(gap) < 0.02f) continue;
        ++compared;
        overlapping += gap < 0.0f;
        ASSERT_EQ(Overlap(a, ta, b, tb), gap < 0.0f)
            << "case " << i << " kinds " << static_cast<int>(a.kind) << "/"
            << static_cast<int>(b.kind) << " gap " << gap;
        ASSERT_EQ(Overlap(b, tb, a, ta), gap < 0.0f) << "case " << i << " swapped";
    }
    // At most 999 of the 6000 cases may fall in the skipped band, so the test cannot pass by
    // comparing next to nothing.
    EXPECT_GT(compared, 5000);
    EXPECT_GT(overlapping, 500);  // both answers were exercised
}

TEST(ShapeOverlap, TouchingCountsAndAHairApartDoesNot) {
    struct Case {
        const char* name;
        ColliderShape a;
        btTransform ta;
        ColliderShape b;
        btTransform tb;
        bool overlap;
    };
    const ColliderShape unit = Box(Vec3(0.5f));
    // Half extents 0.5 + 0.5 equal the centre distance 1 and count as overlap, while 1.001 leaves
    // a gap. The sphere off the corner is 0.4 past the box on each axis, less than its radius, yet
    // 0.4 * sqrt(3) = 0.69 from the corner. The capsule through the box has both ends outside, so
    // testing its ends alone would miss it.
    const Case cases[] = {
        {"boxes face to face", unit, Pose({0, 0, 0}), unit, Pose({1, 0, 0}), true},
        {"boxes a hair apart", unit, Pose({0, 0, 0}), unit, Pose({1.001f, 0, 0}), false},
        {"box turned 45 on a box's corner", unit, Pose({0, 0, 0}), unit,
         Pose({0.5f + 0.70710678f + 0.001f, 0.5f + 0.70710678f + 0.001f, 0}, {0, 0, 45}), false},
        {"boxes edge across edge", unit, Pose({0, 0, 0}), unit, Pose({0.99f, 0.99f, 0}, {0, 45, 0}),
         true},
        {"sphere on a box face", unit, Pose({0, 0, 0}), Sphere(0.5f), Pose({0, 1, 0}), true},
        {"sphere off a box corner", unit, Pose({0, 0, 0}), Sphere(0.5f), Pose({0.9f, 0.9f, 0.9f}),
         false},
        {"capsule lying on a box", unit, Pose({0, 0, 0}), Capsule(0.25f, 3.0f),
         Pose({0, 0.75f, 0}, {0, 0, 90}), true},
        {"capsule standing beside a box edge", unit, Pose({0, 0, 0}, {0, 45, 0}),
         Capsule(0.25f, 2.0f), Pose({0.70710678f + 0.26f, 0, 0}), false},
        {"capsule through a box, ends outside", unit, Pose({0, 0, 0}), Capsule(0.1f, 5.0f),
         Pose({0, 0, 0}, {90, 0, 0}), true},
        {"capsules crossing", Capsule(0.5f, 4.0f), Pose({0, 0, 0}), Capsule(0.5f, 4.0f),
         Pose({0, 0, 1.0f}, {90, 0, 0}), true},
        {"parallel capsules apart", Capsule(0.5f, 4.0f), Pose({0, 0, 0}), Capsule(0.5f, 4.0f),
         Pose({1.01f, 0.5f, 0}), false},
        {"sphere at a capsule's cap", Capsule(0.5f, 2.0f), Pose({0, 0, 0}), Sphere(0.5f),
         Pose({0, 1.5f, 0}), true},
        {"spheres apart", Sphere(1.0f), Pose({0, 0, 0}), Sphere(1.0f), Pose({2.01f, 0, 0}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.ta, c.b, c.tb), c.overlap) << c.name;
        EXPECT_EQ(Overlap(c.b, c.tb, c.a, c.ta), c.overlap) << c.name << " (swapped)";
    }
}

// The box test runs three axes per vector step; it must answer as the axis-by-axis form does,
// also right at the touching distance (where one rounding step apart flips the answer) and for
// inputs no game pose has.
TEST(ShapeOverlap, BoxTestAgreesWithItsScalarFormAtEveryTouchingDistance) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), angle(-180.0f, 180.0f),
        extent(0.05f, 3.0f);
    auto box = [&](const btTransform& pose) {
        return PlaceShape(Box(Vec3(extent(rng), extent(rng), extent(rng))), pose);
    };
    // ASSERT_EQ returns from this lambda only: a mismatch fails the test and skips the swapped
    // check, but the loops that call it carry on.
    auto expectSame = [](const PlacedShape& a, const PlacedShape& b, const char* what, int i) {
        ASSERT_EQ(ShapesOverlap(a, b), BoxesOverlapScalar(a, b)) << what << " case " << i;
        ASSERT_EQ(ShapesOverlap(b, a), BoxesOverlapScalar(b, a)) << what << " swapped " << i;
    };
    int flips = 0;
    for (int i = 0; i < 3000; ++i) {
        // Half the cases lie square to each other, where edges are parallel.
        const bool square = i % 2 == 0;
        const PlacedShape a = box(Pose({unit(rng), unit(rng), unit(rng)},
                                       square ? Vec3(0.0f) : Vec3(angle(rng), angle(rng), 0)));
        // Even i leaves i % 4 at 0 or 2, so the square half turns b by 0 or 180 degrees about Y.
        // The zero origin is replaced for each distance tried.
        const btTransform tb =
            Pose({0, 0, 0}, square ? Vec3(0, 90.0f * (i % 4), 0) : Vec3(0, angle(rng), angle(rng)));
        const btVector3 dir = btVector3(unit(rng), unit(rng), unit(rng)).normalized();
        // Find the touching distance along `dir` by halving, then test the floats around it.
        float in = 0.0f, out = 20.0f;
        // The search needs an overlap at in and a gap at out. At 0 the centres coincide; at 20 the
        // boxes are clear, since a half diagonal is at most 3 * sqrt(3) = 5.2 and two make 10.4.
        // Only the origin of b changes from here on.
        PlacedShape b = box(tb);
        // Each round keeps that bracket and halves it. Sixty rounds are more than a float can
        // resolve: once in and out are neighbours, mid rounds to one of them and nothing moves.
        for (int k = 0; k < 60; ++k) {
            const float mid = 0.5f * (in + out);
            b.pose.setOrigin(a.pose.getOrigin() + dir * mid);
            (BoxesOverlapScalar(a, b) ? in : out) = mid;
        }
        float at = in;
        for (int k = 0; k < 8; ++k) {
            b.pose.setOrigin(a.pose.getOrigin() + dir * at);
            // The scalar answer is taken on both sides of a one-float step. A difference counts as
            // a flip, which shows that the tested distances straddle the touching one.
            const bool before = BoxesOverlapScalar(a, b);
            expectSame(a, b, "near touching", i);
            at = std::nextafter(at, out);
            b.pose.setOrigin(a.pose.getOrigin() + dir * at);
            flips += BoxesOverlapScalar(a, b) != before;
        }
    }
    EXPECT_GT(flips, 1000);  // the answer did flip within the tested floats
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Odd {
        const char* name;
        Vec3 halfA, halfB;
        btVector3 offset;
    };
    // No expected answer is listed, only that both forms agree. NaN makes every ordered comparison
    // false, so a > b and !(a <= b) part ways there, and infinity times a zero in a basis gives
    // NaN too. In the flat case one box is a single point on the rim of the other.
    const Odd odd[] = {
        {"same pose", Vec3(0.5f), Vec3(0.5f), btVector3(0, 0, 0)},
        {"flat boxes", Vec3(0.0f), Vec3(0.5f, 0.0f, 0.5f), btVector3(0.5f, 0, 0)},
        {"negative zero offset", Vec3(0.5f), Vec3(0.5f), btVector3(-0.0f, 1.0f, -0.0f)},
        {"infinite offset", Vec3(0.5f), Vec3(0.5f), btVector3(inf, 0, 0)},
        {"NaN offset", Vec3(0.5f), Vec3(0.5f), btVector3(0, nan, 0)},
        {"NaN extent", Vec3(nan, 0.5f, 0.5f), Vec3(0.5f), btVector3(0.2f, 0, 0)},
        {"infinite extent", Vec3(inf, 0.5f, 0.5f), Vec3(0.5f), btVector3(5, 0, 0)},
    };
    for (const Odd& c : odd)
        for (const Vec3 turn : {Vec3(0.0f), Vec3(30, 45, 60)}) {
            const PlacedShape a = PlaceShape(Box(c.halfA), Pose({0, 0, 0}, turn));
            PlacedShape b = PlaceShape(Box(c.halfB), Pose({0, 0, 0}));
            b.pose.setOrigin(c.offset);
            expectSame(a, b, c.name, 0);
        }
}

}  // namespace
}  // namespace fc
