#pragma once
/// Turns a wanted walking direction in the world into joystick input.
///
/// The attendant walks along forward × v + right × h, with the camera's forward and right laid
/// flat on the ground. A thumb that wants to go somewhere must therefore push the stick in the
/// camera's terms: this solves that 2 × 2 system on the ground plane.

#include "platform/base/Math.h"

namespace fc {

/// Joystick input (x horizontal, y vertical), unit length, that walks along the ground direction
/// `dir` for a camera with `camForward` and `camRight`; zero when `dir` has no ground part or the
/// camera gives no usable pair of axes for it.
Vec2 StickFor(const Vec3& dir, const Vec3& camForward, const Vec3& camRight);

/// The ground direction that input `stick` walks along with that camera (what the attendant
/// does with it); zero when it does not move.
Vec3 WalkFor(const Vec2& stick, const Vec3& camForward, const Vec3& camRight);

}  // namespace fc
