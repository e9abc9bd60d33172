#include "cars/FaceTarget.h"

#include "cars/RotationChain.h"
#include "platform/scene/GameObject.h"

namespace fc {

void FaceTarget::Face(GameObject& obj, const Vec3& target) {
    Transform& t = obj.transform();
    const GameObject* holder = obj.parent();
    const uint64_t version = holder ? holder->transform().worldVersion() : 0;
    const bool placed = placed_ && holder_ == holder && holderVersion_ == version &&
                        SameBits(local_, t.localPosition);
    if (placed && SameBits(target_, target) && SameBits(turned_, t.localRotation)) return;
    if (!placed) {
        // What `position()` works out: the parent's point for the local position (a root's
        // own position as it is).
        at_ = holder ? holder->transform().TransformPoint(t.localPosition) : t.localPosition;
        // And what `SetRotation` turns a world rotation by to make it local.
        toLocal_ = holder ? glm::inverse(holder->transform().rotation()) : QuatIdentity();
        holder_ = holder;
        holderVersion_ = version;
        local_ = t.localPosition;
        placed_ = true;
    }
    // As SetRotation, with the parent's rotation it would read again kept from above.
    const Quat world = LookRotation(target - at_, Vec3(0.0f, 1.0f, 0.0f));
    t.localRotation =
        holder ? Transform::LocalRotationUnder(toLocal_, world) : glm::normalize(world);
    target_ = target;
    turned_ = t.localRotation;
}

}  // namespace fc
