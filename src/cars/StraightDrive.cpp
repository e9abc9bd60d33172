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
    // position() under a root parent: that parent's TransformPoint of the local position, and
    // SetPosition: its InverseTransformPoint, both worked the same way.
    const Transform& p = parent->transform();
    const Vec3 at = p.localPosition + p.localRotation * (p.localScale * t.localPosition);
    const Vec3 to = at + forward_.Of(car) * distance;
    if (parent_ != parent || !SameBits(parentRotation_, p.localRotation)) {
        parent_ = parent;
        parentRotation_ = p.localRotation;
        parentInverse_ = glm::inverse(p.localRotation);
    }
    const Vec3 d = parentInverse_ * (to - p.localPosition);
    auto safeDiv = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    t.localPosition = Vec3(safeDiv(d.x, p.localScale.x), safeDiv(d.y, p.localScale.y),
                           safeDiv(d.z, p.localScale.z));
}

}  // namespace fc
