#pragma once
/// Exact ray hits on the shapes the game uses (boxes, spheres, capsules) in any pose, in closed
/// form. A ray that starts inside a shape does not hit it. Internal to the physics layer.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ShapeOverlap.h"

namespace fc {

/// Where the ray `from + t * dir` (unit `dir`, 0 <= t <= `maxT`) first enters the shape: true
/// with `t` and the outward unit `normal` there.
bool RayHitsShape(const PlacedShape& shape, const btVector3& from, const btVector3& dir,
                  btScalar maxT, btScalar& t, btVector3& normal);

}  // namespace fc
