#include "platform/base/Math.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/base/Trig.h"

namespace fc {

Quat AngleAxis(float radians, const Vec3& axis) {
    float s, c;
    SinCos(radians * 0.5f, s, c);
    return Quat(c, axis.x * s, axis.y * s, axis.z * s);
}

float AngleOf(const Quat& q) {
    // Near no turn, acos of w loses its digits; the sine of half the angle keeps them.
    constexpr float kCosHalf = 0.877582561890372716130286068203503191f;
    if (std::fabs(q.w) > kCosHalf) {
        const float a = Asin(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z)) * 2.0f;
        return q.w < 0.0f ? 2.0f * kPi - a : a;
    }
    return Acos(q.w) * 2.0f;
}

Vec3 AxisOf(const Quat& q) {
    const float s2 = 1.0f - q.w * q.w;
    if (s2 <= 0.0f) return Vec3(0, 0, 1);
    const float inv = 1.0f / std::sqrt(s2);
    return Vec3(q.x * inv, q.y * inv, q.z * inv);
}

Quat SlerpUnclamped(const Quat& a, const Quat& b, float t) {
    Quat z = b;
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0.0f) {
        z = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 1.0f - std::numeric_limits<float>::epsilon()) {
        // Nearly the same rotation: sin(angle) would divide by almost nothing.
        return Quat(Lerp(a.w, z.w, t), Lerp(a.x, z.x, t), Lerp(a.y, z.y, t), Lerp(a.z, z.z, t));
    }
    const float angle = Acos(cosTheta);
    return (Sin((1.0f - t) * angle) * a + Sin(t * angle) * z) / Sin(angle);
}

Mat4 Perspective(float fovyRadians, float aspect, float zNear, float zFar) {
    const float tanHalf = Tan(fovyRadians / 2.0f);
    Mat4 m(0.0f);
    m[0][0] = 1.0f / (aspect * tanHalf);
    m[1][1] = 1.0f / tanHalf;
    m[2][2] = -(zFar + zNear) / (zFar - zNear);
    m[2][3] = -1.0f;
    m[3][2] = -(2.0f * zFar * zNear) / (zFar - zNear);
    return m;
}

namespace {

bool IsPositiveZero(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u == 0;
}

}  // namespace

Quat Euler(const Vec3& d) {
    if (IsPositiveZero(d.x) && IsPositiveZero(d.z) && std::isfinite(d.y)) {
        // A heading alone: the products with the two unit turns, worked through, leave the
        // heading's own rotation with every zero positive (+ 0 turns a -0 sine into +0).
        float s, c;
        SinCos(d.y * kDeg2Rad * 0.5f, s, c);
        return Quat(c, 0.0f, s + 0.0f, 0.0f);
    }
    const Quat qx = AngleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0));
    const Quat qy = AngleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0));
    const Quat qz = AngleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

static float Wrap360(float a) {
    // fmod is exact, so within one turn it gives the angle back: skip the call there.
    float r = std::fabs(a) < 360.0f ? a : std::fmod(a, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 ToEuler(const Quat& q) {
    // Decomposes R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::fabs(sinX) < 0.99999f) {
        x = Asin(sinX);
        y = Atan2(m[2][0], m[2][2]);
        z = Atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold Z into Y.
        x = sinX > 0 ? kPi / 2 : -kPi / 2;
        y = Atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return Vec3(Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg));
}

float HeadingOf(const Quat& q) {
    // ToEuler's y alone: the same matrix entries, the same test for the gimbal lock.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = -m[2][1];
    const float y = std::fabs(sinX) < 0.99999f ? Atan2(m[2][0], m[2][2]) : Atan2(-m[0][2], m[0][0]);
    return Wrap360(y * kRad2Deg);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return QuatIdentity();
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking along the up hint: pick any perpendicular right vector.
        r = glm::cross(std::fabs(f.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return glm::normalize(SlerpUnclamped(a, b, t));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2.0f * Acos(d > 1.0f ? 1.0f : d) * kRad2Deg;
}

Vec3 NormalizedOrZero(const Vec3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0.0f);
}

float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

}  // namespace fc
