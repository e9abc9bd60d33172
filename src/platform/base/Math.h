#pragma once
/// Vector and rotation types of the engine, with the Euler convention that game code uses:
/// angles in degrees, applied Z, then X, then Y (so a heading is a rotation about Y).
/// Everything that turns angles into rotations goes through platform/base/Trig.h, never the C
/// library's float maths, so results are the same on every CPU.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kTwoPi = 6.28318530717958647692f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

/// Unit rotation.
inline Quat QuatIdentity() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}
/// Rotation by `radians` about the unit vector `axis` (glm::angleAxis with the engine's trig).
Quat AngleAxis(float radians, const Vec3& axis);
/// Angle in radians, in [0, 2 pi], of a unit rotation (glm::angle with the engine's trig).
float AngleOf(const Quat& q);
/// Unit axis of a unit rotation; +Z when it turns by nothing (as glm::axis).
Vec3 AxisOf(const Quat& q);
/// Spherical interpolation without clamping t, the shorter way round (as glm::slerp).
Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
/// Right-handed perspective projection to a -1..1 depth range (as glm::perspective).
Mat4 Perspective(float fovyRadians, float aspect, float zNear, float zFar);
/// Rotation from Euler angles in degrees (Z first, then X, then Y).
Quat Euler(const Vec3& degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 ToEuler(const Quat& q);
/// The heading of `q`: `ToEuler(q).y` to the bit, without working out the other two angles.
float HeadingOf(const Quat& q);
/// Rotation whose forward (+Z) looks along `forward` with `up` as the up hint; identity for a zero
/// forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
/// Spherical interpolation clamped to t in [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Angle in degrees between two rotations.
float AngleBetween(const Quat& a, const Quat& b);
/// The vector scaled to length 1, or zero when its length is at most 1e-5.
Vec3 NormalizedOrZero(const Vec3& v);
/// Signed shortest difference b - a of two angles in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
/// Linear interpolation without clamping.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace fc
