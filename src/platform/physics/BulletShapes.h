#pragma once
/// Conversions between the engine's maths and Bullet's, and Bullet shapes for collider shapes.
/// Internal to the physics layer: only its sources include Bullet.

#include <btBulletDynamicsCommon.h>

#include <cstring>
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

/// Bullet's basis of the last rotation it was asked for, kept while the rotation's bits stand
/// (a body running straight keeps its rotation from step to step).
struct BasisMemo {
    Quat of = QuatIdentity();
    btMatrix3x3 basis = btMatrix3x3::getIdentity();
    bool held = false;
};
/// `ToBt(p, q)` with the basis taken from (and kept in) `memo`: the very same bits.
inline btTransform ToBt(const Vec3& p, const Quat& q, BasisMemo& memo) {
    if (!memo.held || std::memcmp(&memo.of, &q, sizeof(Quat)) != 0) {
        memo.basis = btMatrix3x3(ToBt(q));
        memo.of = q;
        memo.held = true;
    }
    return btTransform(memo.basis, ToBt(p));
}

/// The basis product of the last two transforms composed, kept while both bases stand (a body
/// running straight keeps them from step to step).
struct BasisProduct {
    btMatrix3x3 a = btMatrix3x3::getIdentity();
    btMatrix3x3 b = btMatrix3x3::getIdentity();
    btMatrix3x3 ab = btMatrix3x3::getIdentity();
    bool held = false;
};
/// `x * y` as btTransform's own product works it out, the bases' product taken from (and kept
/// in) `memo`: the very same bits.
inline btTransform Compose(const btTransform& x, const btTransform& y, BasisProduct& memo) {
    if (!memo.held || std::memcmp(&memo.a, &x.getBasis(), sizeof(btMatrix3x3)) != 0 ||
        std::memcmp(&memo.b, &y.getBasis(), sizeof(btMatrix3x3)) != 0) {
        memo.a = x.getBasis();
        memo.b = y.getBasis();
        memo.ab = x.getBasis() * y.getBasis();
        memo.held = true;
    }
    return btTransform(memo.ab, x(y.getOrigin()));
}

/// A Bullet shape of exactly the collider's extent (small margins, inside the box).
std::shared_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);
/// The same extent as `MakeBulletShape` gives, placed at `pose`, for the exact overlap tests.
PlacedShape PlaceShape(const ColliderShape& shape, const btTransform& pose);

}  // namespace fc
