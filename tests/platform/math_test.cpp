#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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

// A heading alone takes a shorter way than the three turns; saved replays hold the bits of the
// composition, so it must give exactly those, signed zeros included.
TEST(MathTest, HeadingAloneGivesTheBitsOfTheThreeTurns) {
    auto composed = [](const Vec3& d) {
        return AngleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0)) * AngleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0)) *
               AngleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
    };
    std::vector<float> headings = {0.0f, -0.0f, 1e-40f, -1e-40f, 180.0f, -180.0f, 360.0f, 1e6f};
    for (int i = -3600; i <= 3600; ++i)
        headings.push_back(static_cast<float>(i) * 0.1001f);
    for (float y : headings) {
        for (const Vec3& d : {Vec3(0.0f, y, 0.0f), Vec3(-0.0f, y, 0.0f), Vec3(0.0f, y, -0.0f)}) {
            const Quat got = Euler(d);
            const Quat want = composed(d);
            EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
                << d.x << "," << y << "," << d.z << ": " << got.w << " " << got.x << " " << got.y
                << " " << got.z;
        }
    }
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
