#pragma once
/// Exact overlap tests for the shapes the game uses (boxes, spheres, capsules) in any pose, in
/// closed form: separating axes for two boxes, closest points for the rest. Touching counts as
/// overlapping. Internal to the physics layer; the general convex test stays with Bullet.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderShape.h"

namespace fc {

/// A shape placed in the world: its kind, pose and extent.
struct PlacedShape {
    ShapeKind kind = ShapeKind::Box;
    btTransform pose = btTransform::getIdentity();
    /// Box: half extents along the local axes.
    btVector3 halfExtents{0, 0, 0};
    /// Sphere and capsule radius.
    btScalar radius = 0;
    /// Capsule: half the length of its core segment, along local Y.
    btScalar halfHeight = 0;
};

/// True when the two shapes overlap or touch.
bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b);
/// The box-box test axis by axis in plain floats: where the machine has vector lanes,
/// `ShapesOverlap` tests three axes at a time and must give this answer for every input.
bool BoxesOverlapScalar(const PlacedShape& a, const PlacedShape& b);

}  // namespace fc
