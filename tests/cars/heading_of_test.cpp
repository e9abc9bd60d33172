#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "cars/HeadingStep.h"
#include "cars/RotationChain.h"

namespace fc {
namespace {

// Cars take their world heading from HeadingOf instead of ToEuler: the two must agree to the
// bit on every rotation, the gimbal lock, zero signs and unnormalised ones included.
TEST(HeadingOf, IsToEulersHeadingToTheBit) {
    std::vector<Quat> qs = {
        QuatIdentity(),
        Quat(-1.0f, 0.0f, 0.0f, 0.0f),
        Quat(1.0f, -0.0f, -0.0f, -0.0f),
        Quat(0.0f, 0.0f, 1.0f, 0.0f),
        Quat(0.0f, 0.0f, -1.0f, 0.0f),
        Quat(2.0f, 0.0f, 0.5f, 0.0f),  // not normalised
        Quat(1e-30f, 1e-30f, 1e-30f, 1e-30f),
        Quat(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0f),
    };
    // Headings alone, pitches up to and through the lock, and rolls, as Euler builds them.
    for (float y = -720.0f; y <= 720.0f; y += 7.5f)
        for (float x : {0.0f, -0.0f, 1e-6f, 30.0f, 89.9f, 89.999f, 90.0f, 90.001f, 180.0f, 270.0f})
            for (float z : {0.0f, -0.0f, 0.25f, 45.0f})
                qs.push_back(Euler(Vec3(x, y, z)));
    // And rotations with every component drawn, from a fixed sequence.
    uint32_t state = 12345u;
    auto draw = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    };
    for (int i = 0; i < 20000; ++i)
        qs.push_back(Quat(draw(), draw(), draw(), draw()));
    for (const Quat& q : qs) {
        const float expected = ToEuler(q).y;
        const float got = HeadingOf(q);
        ASSERT_TRUE(SameBits(expected, got)) << "q = (" << q.w << ", " << q.x << ", " << q.y << ", "
                                             << q.z << "): " << expected << " vs " << got;
    }
}

}  // namespace
}  // namespace fc
