/*
 * Maps normalised time to eased progress, one formula per curve. Evaluate settles the ends first,
 * so the formulas see only values strictly between 0 and 1; NaN fails the first comparison and
 * gives 0.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/base/Trig.h"

namespace fc {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kHalfPi = 1.57079632679489661923f;

// Dips below 0 early and passes 1 late: t = 0.25 gives about -0.1. Both halves reach 0.5 at the
// middle, so the curve has no jump.
float InOutBack(float t) {
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
}

// Overshoots before settling: t = 0.5 already gives about 1.09.
float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends, so a finished tween sits exactly on its target.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InOutSine:
            return 0.5f - 0.5f * Cos(2.0f * kHalfPi * t);
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::OutBack:
            return OutBack(t);
    }
    return t;
}

}  // namespace fc
