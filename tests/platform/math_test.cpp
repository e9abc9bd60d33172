#include <gtest/gtest.h>

#include "platform/base/Math.h"

namespace fc {
namespace {

void ExpectVecNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerRoundTripsThroughQuaternions) {
    const Vec3 cases[] = {{0, 0, 0},    {0, 90, 0},   {0, 270, 0},
                          {30, 45, 10}, {0, 180, 90}, {350, 10, 5}};
    for (const Vec3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const Quat q = Euler(e);
        EXPECT_LT(AngleBetween(Euler(ToEuler(q)), q), 0.05f);
    }
}

TEST(MathTest, HeadingTurnsForwardAboutTheVerticalAxis) {
    // A heading of 90 degrees looks along +X, as on a map seen from above with Z forward.
    ExpectVecNear(Euler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    ExpectVecNear(Euler({0, -90, 0}) * Vec3(0, 0, 1), {-1, 0, 0});
    EXPECT_NEAR(ToEuler(Euler({0, -90, 0})).y, 270.0f, 1e-3f);
}

TEST(MathTest, LookRotationFacesTheDirection) {
    ExpectVecNear(LookRotation({1, 0, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    ExpectVecNear(LookRotation({0, 0, -2}) * Vec3(0, 0, 1), {0, 0, -1});
    // Straight down has no horizontal part; the forward still points down.
    ExpectVecNear(LookRotation({0, -1, 0}) * Vec3(0, 0, 1), {0, -1, 0});
    EXPECT_LT(AngleBetween(LookRotation({0, 0, 0}), QuatIdentity()), 1e-3f);
}

TEST(MathTest, DeltaAngleWrapsToTheShortestSide) {
    struct Case {
        float a, b, want;
    };
    const Case cases[] = {{0, 90, 90},   {350, 10, 20},  {10, 350, -20},
                          {0, 180, 180}, {0, -180, 180}, {720, 0, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(DeltaAngle(c.a, c.b), c.want, 1e-4f) << c.a << "->" << c.b;
}

TEST(MathTest, NormalizedOrZeroDropsTinyVectors) {
    ExpectVecNear(NormalizedOrZero({0, 0, 0.000005f}), {0, 0, 0});
    ExpectVecNear(NormalizedOrZero({0, 0, 0.5f}), {0, 0, 1});
}

}  // namespace
}  // namespace fc
