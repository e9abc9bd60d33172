#include "cars/HeadingStep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Trig.h"

namespace fc {

namespace {

// Signed shortest difference target - current, in (-180, 180].
float ShortestDelta(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// Into [0, 360) as ToEuler does it.
float Wrap360(float a) {
    float r = std::fabs(a) < 360.0f ? a : std::fmod(a, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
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

float HeadingOf(const Quat& q) {
    // ToEuler's decomposition R = Ry * Rx * Rz, its y alone: the same matrix entries, the same
    // test for the gimbal lock.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = -m[2][1];
    const float y = std::fabs(sinX) < 0.99999f ? Atan2(m[2][0], m[2][2]) : Atan2(-m[0][2], m[0][0]);
    return Wrap360(y * kRad2Deg);
}

}  // namespace fc
