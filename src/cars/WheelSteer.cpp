#include "cars/WheelSteer.h"

#include "cars/HeadingStep.h"
#include "platform/scene/GameObject.h"

namespace fc {

void WheelSteer::Step(GameObject* first, GameObject* second, float target, float step,
                      bool chainTurned) {
    GameObject* const wheels[2] = {first, second};
    // The first wheel stepped in this call: its parent and rotations before and after.
    const GameObject* steppedParent = nullptr;
    Quat steppedFrom = QuatIdentity();
    Quat steppedTo = QuatIdentity();
    for (size_t k = 0; k < 2; ++k) {
        GameObject* wheel = wheels[k];
        if (!wheel) continue;
        // The step is a function of the wheel's and its ancestors' rotations, the target and
        // the step size alone: one that changed nothing, asked again of the same, changes
        // nothing again. A chain known to have turned is not looked up.
        Rest& rest = rest_[k];
        if (!chainTurned && rest.wheel == wheel && SameBits(rest.target, target) &&
            SameBits(rest.step, step) && rest.chain.Same(wheel))
            continue;
        Quat& local = wheel->transform().localRotation;
        const Quat before = local;
        if (steppedParent && steppedParent == wheel->parent() && SameBits(steppedFrom, before)) {
            // The front wheels share their parent and steer alike: turned the same under the
            // same chain by the same step, this one lands where the first one did.
            local = steppedTo;
        } else {
            local = Stepped(*wheel, target, step, chainTurned);
            steppedParent = wheel->parent();
            steppedFrom = before;
            steppedTo = local;
        }
        rest.wheel = nullptr;
        if (!SameBits(before, local)) continue;
        rest.wheel = wheel;
        rest.target = target;
        rest.step = step;
        rest.chain.Take(wheel);
    }
}

Quat WheelSteer::Stepped(GameObject& wheel, float target, float step, bool chainTurned) {
    Transform& t = wheel.transform();
    const GameObject* holder = wheel.parent();
    if (!holder) {
        Vec3 e = t.eulerAngles();
        e.y = HeadingStep(e.y, target, step);
        t.SetEulerAngles(e);
        return t.localRotation;
    }
    if (chainTurned) {
        // Turning every frame, as a car at a marker does: kept for this call only.
        holderRotation_ = holder->transform().rotation();
        holderInverse_ = glm::inverse(holderRotation_);
        holderChain_.Forget();
    } else if (!holderChain_.Same(holder)) {
        holderRotation_ = holder->transform().rotation();
        holderInverse_ = glm::inverse(holderRotation_);
        holderChain_.Take(holder);
    }
    // The world rotation as the transform builds it from its parent's, and the local one as
    // SetRotation builds it back.
    Vec3 e = ToEuler(Transform::ChildRotation(holderRotation_, t.localRotation));
    e.y = HeadingStep(e.y, target, step);
    return Transform::LocalRotationUnder(holderInverse_, Euler(e));
}

}  // namespace fc
