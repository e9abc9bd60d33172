#pragma once
/// Turns an object to face a point (as `Transform::LookAt`), working out again only what its
/// inputs moved: the object's world position comes from its parent's placement and its own
/// local position alone (not from its own rotation, which the turn itself changes every time),
/// and the turn from that position, the parent's world rotation and the point.

#include <cstdint>

#include "platform/base/Math.h"

namespace fc {

class GameObject;

class FaceTarget {
public:
    /// `obj->transform().LookAt(target)`, to the bit.
    void Face(GameObject& obj, const Vec3& target);

private:
    // The inputs of the world position last worked out, and that position.
    const GameObject* holder_ = nullptr;
    uint64_t holderVersion_ = 0;
    Vec3 local_{0.0f};
    Vec3 at_{0.0f};
    Quat toLocal_ = QuatIdentity();
    bool placed_ = false;
    // The point last faced and the local rotation that turn set.
    Vec3 target_{0.0f};
    Quat turned_ = QuatIdentity();
};

}  // namespace fc
