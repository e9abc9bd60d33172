#pragma once
/// Conversions between the engine's maths and Bullet's, and Bullet shapes for collider shapes.
/// Internal to the physics layer: only its sources include Bullet.

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/base/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapeOverlap.h"

namespace fc {

inline btVector3 ToBt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vec3 FromBt(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vec3& p, const Quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}

/// A Bullet shape of exactly the collider's extent (small margins, inside the box).
std::shared_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);
/// The same extent as `MakeBulletShape` gives, placed at `pose`, for the exact overlap tests.
PlacedShape PlaceShape(const ColliderShape& shape, const btTransform& pose);

}  // namespace fc
