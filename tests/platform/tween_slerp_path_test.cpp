#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/Math.h"
#include "platform/tween/ValueTween.h"

namespace fc {
namespace {

bool SameBits(const Quat& a, const Quat& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Rotation tweens keep their ends' slerp set-up: every point must be the one SlerpUnclamped
// gives, bit for bit, or run reports drift. The ends cover both of its branches (nearly the
// same rotation, where it lerps) and both sides (a negative dot flips the far end).
TEST(SlerpPath, GivesSlerpUnclampedBitForBit) {
    struct Ends {
        const char* name;
        Quat a, b;
    };
    const Ends ends[] = {
        {"quarter turn", QuatIdentity(), Euler({0, 90, 0})},
        {"coin spin", Euler({0, 17, 0}), Euler({90, 253, 0})},
        {"far side", Euler({10, 20, 30}), -Euler({40, -70, 5})},
        {"half turn", QuatIdentity(), Euler({0, 180, 0})},
        {"almost the same", Euler({0, 45, 0}), Euler({0, 45.001f, 0})},
        {"the same", Euler({5, 6, 7}), Euler({5, 6, 7})},
        {"opposite signs of one rotation", Euler({5, 6, 7}), -Euler({5, 6, 7})},
    };
    // Back eases overshoot both ends.
    const float ts[] = {-0.2f, 0.0f, 1e-7f, 0.1f, 0.3333333f, 0.5f, 0.77f, 0.999999f, 1.0f, 1.1f};
    for (const Ends& e : ends) {
        SCOPED_TRACE(e.name);
        const SlerpPath path(e.a, e.b);
        for (float t : ts)
            EXPECT_TRUE(SameBits(path.At(t), SlerpUnclamped(e.a, e.b, t))) << "t = " << t;
    }
}

}  // namespace
}  // namespace fc
