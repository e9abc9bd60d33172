#pragma once
/// A collider's shape in world units (the object's scale applied), about the collider's centre.

#include "platform/base/Math.h"

namespace fc {

enum class ShapeKind { Box, Sphere, Capsule };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    /// Box: half the size along each local axis.
    Vec3 halfExtents{0.5f};
    /// Sphere and capsule radius.
    float radius = 0.5f;
    /// Capsule: full height along local Y, caps included (never below 2 × radius).
    float height = 2.0f;
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace fc
