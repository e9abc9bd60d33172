#include "cars/HeadingStep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc {

namespace {

// Signed shortest difference target - current, in (-180, 180].
float ShortestDelta(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace

float HeadingStep(float current, float target, float maxDelta) {
    const float d = ShortestDelta(current, target);
    // Within one step: land exactly on the target (never true for a negative limit).
    if (-maxDelta < d && d < maxDelta) return target;
    if (std::fabs(d) <= maxDelta) return current + d;
    return d >= 0.0f ? current + maxDelta : current - maxDelta;
}

bool HeadingReached(float h, float target) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(h), std::fabs(target)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(target - h) < tolerance;
}

}  // namespace fc
