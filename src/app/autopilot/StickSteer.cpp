#include "app/autopilot/StickSteer.h"

#include <cmath>

namespace fc {

namespace {

constexpr float kTiny = 1e-5f;

// The attendant's own flattening: drop y, normalise, zero when too short.
Vec3 Flat(const Vec3& v) {
    const Vec3 f(v.x, 0.0f, v.z);
    const float len = glm::length(f);
    return len > kTiny ? f / len : Vec3(0.0f);
}

}  // namespace

Vec2 StickFor(const Vec3& dir, const Vec3& camForward, const Vec3& camRight) {
    const Vec3 w = Flat(dir);
    if (w == Vec3(0.0f)) return Vec2(0.0f);
    const Vec3 f = Flat(camForward);
    const Vec3 r = Flat(camRight);
    // w = f·v + r·h, in x and z.
    const float det = f.x * r.z - r.x * f.z;
    Vec2 stick(0.0f);
    if (std::fabs(det) > kTiny) {
        const float v = (w.x * r.z - r.x * w.z) / det;
        const float h = (f.x * w.z - w.x * f.z) / det;
        stick = Vec2(h, v);
    } else if (r != Vec3(0.0f)) {
        // Only one usable axis: push along it as far as it helps.
        stick = Vec2(glm::dot(w, r) >= 0.0f ? 1.0f : -1.0f, 0.0f);
    } else if (f != Vec3(0.0f)) {
        stick = Vec2(0.0f, glm::dot(w, f) >= 0.0f ? 1.0f : -1.0f);
    }
    const float len = glm::length(stick);
    return len > kTiny ? stick / len : Vec2(0.0f);
}

Vec3 WalkFor(const Vec2& stick, const Vec3& camForward, const Vec3& camRight) {
    return Flat(Flat(camForward) * stick.y + Flat(camRight) * stick.x);
}

}  // namespace fc
