#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Math.h"
#include "platform/base/Trig.h"

namespace fc {
namespace {

// Distance in representable floats between a and the long-double reference rounded to float.
int64_t UlpsFrom(float a, long double ref) {
    const float r = static_cast<float>(ref);
    if (a == r) return 0;
    auto ordered = [](float f) {
        int32_t i;
        std::memcpy(&i, &f, sizeof i);
        return i < 0 ? int64_t{INT32_MIN} - i : int64_t{i};
    };
    return std::llabs(ordered(a) - ordered(r));
}

struct Sweep {
    const char* name;
    std::function<float(float)> ours;
    std::function<long double(long double)> reference;
    float from, to;
};

TEST(TrigTest, WithinOneFloatStepOfTheTrueValue) {
    const Sweep sweeps[] = {
        {"Sin", Sin, [](long double x) { return sinl(x); }, -40.0f, 40.0f},
        {"Cos", Cos, [](long double x) { return cosl(x); }, -40.0f, 40.0f},
        {"Tan", Tan, [](long double x) { return tanl(x); }, -1.55f, 1.55f},
        {"Asin", Asin, [](long double x) { return asinl(x); }, -1.0f, 1.0f},
        {"Acos", Acos, [](long double x) { return acosl(x); }, -1.0f, 1.0f},
        {"Atan2(x, 0.7)", [](float x) { return Atan2(x, 0.7f); },
         [](long double x) { return atan2l(x, 0.7L); }, -30.0f, 30.0f},
        {"Atan2(1.3, x)", [](float x) { return Atan2(1.3f, x); },
         [](long double x) { return atan2l(1.3L, x); }, -30.0f, 30.0f},
    };
    constexpr int kSteps = 200000;
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.name);
        int64_t worst = 0;
        float worstAt = 0.0f;
        for (int i = 0; i <= kSteps; ++i) {
            const float x = s.from + (s.to - s.from) * static_cast<float>(i) / kSteps;
            const int64_t u = UlpsFrom(s.ours(x), s.reference(x));
            if (u > worst) {
                worst = u;
                worstAt = x;
            }
        }
        EXPECT_LE(worst, 1) << "at " << worstAt;
    }
}

TEST(TrigTest, SpecialValuesFollowTheCLibrary) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float pi = static_cast<float>(M_PI);
    struct Case {
        const char* what;
        float got, want;
    };
    const Case cases[] = {
        {"Sin(-0)", Sin(-0.0f), -0.0f},
        {"Cos(0)", Cos(0.0f), 1.0f},
        {"Tan(-0)", Tan(-0.0f), -0.0f},
        {"Asin(-0)", Asin(-0.0f), -0.0f},
        {"Asin(1)", Asin(1.0f), pi / 2},
        {"Acos(1)", Acos(1.0f), 0.0f},
        {"Acos(-1)", Acos(-1.0f), pi},
        {"Atan2(0, 0)", Atan2(0.0f, 0.0f), 0.0f},
        {"Atan2(-0, 0)", Atan2(-0.0f, 0.0f), -0.0f},
        {"Atan2(0, -0)", Atan2(0.0f, -0.0f), pi},
        {"Atan2(-0, -1)", Atan2(-0.0f, -1.0f), -pi},
        {"Atan2(1, 0)", Atan2(1.0f, 0.0f), pi / 2},
        {"Atan2(-1, -0)", Atan2(-1.0f, -0.0f), -pi / 2},
        {"Atan2(1, 1)", Atan2(1.0f, 1.0f), pi / 4},
        {"Atan2(inf, -inf)", Atan2(inf, -inf), 3 * pi / 4},
        {"Atan2(-2, inf)", Atan2(-2.0f, inf), -0.0f},
        {"Atan2(2, -inf)", Atan2(2.0f, -inf), pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want);
        EXPECT_EQ(std::signbit(c.got), std::signbit(c.want));
    }
    for (float bad : {nan, inf, -inf}) {
        EXPECT_TRUE(std::isnan(Sin(bad)));
        EXPECT_TRUE(std::isnan(Cos(bad)));
        EXPECT_TRUE(std::isnan(Tan(bad)));
    }
    for (float bad : {nan, 1.0001f, -1.5f, inf}) {
        EXPECT_TRUE(std::isnan(Asin(bad)));
        EXPECT_TRUE(std::isnan(Acos(bad)));
    }
    EXPECT_TRUE(std::isnan(Atan2(nan, 1.0f)));
    EXPECT_TRUE(std::isnan(Atan2(1.0f, nan)));
}

// The point of these functions: the same bits on every CPU. This hash of a sweep was taken on
// x86-64; scripts/cross-arm64 runs this test on ARM64 under qemu, where it must hold as well.
// A change to the functions that moves any result changes it (and every saved game's replay).
TEST(TrigTest, SweepGivesTheSameBitsOnEveryMachine) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        hash = (hash ^ u) * 1099511628211ull;
    };
    for (int i = -50000; i <= 50000; ++i) {
        const float x = static_cast<float>(i) * 0.00731f;
        const float unit = static_cast<float>(i) / 50000.0f;
        mix(Sin(x));
        mix(Cos(x));
        mix(Tan(x));
        mix(Asin(unit));
        mix(Acos(unit));
        mix(Atan2(x, 1.0f - unit));
    }
    EXPECT_EQ(hash, 0x85e0f697a09c6426ull) << std::hex << hash;
}

// Rotations take both from one reduction; mixing them with Sin and Cos elsewhere must not show
// a seam, so each quadrant, the signed zeros and the non-finite values give the same bits.
TEST(TrigTest, SinCosGivesTheBitsOfSinAndCos) {
    auto bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    auto expectSame = [&bits](float x) {
        float s = 0.0f, c = 0.0f;
        SinCos(x, s, c);
        EXPECT_EQ(bits(s), bits(Sin(x))) << "sin at " << x;
        EXPECT_EQ(bits(c), bits(Cos(x))) << "cos at " << x;
    };
    for (int i = -100000; i <= 100000; ++i)
        expectSame(static_cast<float>(i) * 0.000917f);
    const float inf = std::numeric_limits<float>::infinity();
    for (float x : {0.0f, -0.0f, 1e-30f, -1e-30f, 2e5f, -3e7f, inf, -inf})
        expectSame(x);
    float s = 0.0f, c = 0.0f;
    SinCos(std::numeric_limits<float>::quiet_NaN(), s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

TEST(TrigTest, RotationHelpersMatchGlm) {
    const Vec3 axis = glm::normalize(Vec3(0.3f, 1.0f, -0.2f));
    for (float angle : {0.0f, 0.001f, 0.7f, 2.0f, 3.1f, 4.5f, 6.2f}) {
        SCOPED_TRACE(angle);
        const Quat ours = AngleAxis(angle, axis);
        EXPECT_NEAR(glm::dot(ours, glm::angleAxis(angle, axis)), 1.0f, 1e-6f);
        // Angle and axis give the rotation back, past half a turn too (where glm::angle
        // folds the angle but not the axis, so the pair turns the wrong way).
        EXPECT_NEAR(AngleOf(ours), angle, 2e-5f);
        EXPECT_NEAR(glm::dot(AngleAxis(AngleOf(ours), AxisOf(ours)), ours), 1.0f, 1e-6f);
    }
    const Quat a = Euler({10, 20, 30});
    const Quat b = Euler({-40, 200, 5});
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f, 1.2f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(std::fabs(glm::dot(SlerpUnclamped(a, b, t), glm::slerp(a, b, t))), 1.0f, 1e-5f);
    }
    const Mat4 ours = Perspective(1.0f, 0.5625f, 0.3f, 500.0f);
    const Mat4 glms = glm::perspective(1.0f, 0.5625f, 0.3f, 500.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(ours[c][r], glms[c][r], 1e-5f * (1.0f + std::fabs(glms[c][r])));
}

}  // namespace
}  // namespace fc
