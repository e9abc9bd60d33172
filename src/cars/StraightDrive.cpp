#include "cars/StraightDrive.h"

#include "cars/RotationChain.h"
#include "platform/scene/GameObject.h"

namespace fc {

void StraightDrive::On(GameObject& car, float distance) {
    Transform& t = car.transform();
    const GameObject* parent = car.parent();
    if (!parent || parent->parent()) {
        t.SetPosition(t.position() + forward_.Of(car) * distance);
        return;
    }
    // position() under a root parent is that parent's one level of TransformPoint, and
    // SetPosition its one level of InverseTransformPoint.
    const Transform& p = parent->transform();
    const Vec3 at = p.PointToParent(t.localPosition);
    const Vec3 to = at + forward_.Of(car) * distance;
    if (parent_ != parent || !SameBits(parentRotation_, p.localRotation)) {
        parent_ = parent;
        parentRotation_ = p.localRotation;
        parentInverse_ = glm::inverse(p.localRotation);
    }
    t.localPosition = p.PointFromParent(to, parentInverse_);
}

}  // namespace fc
