#pragma once
/// Steers a car's two front wheels: each call turns a wheel's world heading toward a target by
/// at most a step, keeping its other two world angles, exactly as
/// `e = eulerAngles(); e.y = HeadingStep(e.y, target, step); SetEulerAngles(e)` on the wheel.
///
/// What that would read again is kept: a step that changed nothing is not worked out again for
/// the same chain, target and step; the second wheel, standing as the first did under the same
/// parent, takes the first one's result; and the parent's world rotation (and its inverse) is
/// kept while no rotation up its chain changes, where the transform would work it out again
/// every frame the car moves.

#include "cars/RotationChain.h"
#include "platform/base/Math.h"

namespace fc {

class GameObject;

class WheelSteer {
public:
    /// Steps `first` and `second` (either may be none) toward world heading `target` by at most
    /// `step` degrees. `chainTurned`: the caller knows a rotation up the wheels' chain changed
    /// since the last call (false when it does not know).
    void Step(GameObject* first, GameObject* second, float target, float step, bool chainTurned);

private:
    // A step that changed nothing, and what it was asked of.
    struct Rest {
        const GameObject* wheel = nullptr;
        float target = 0.0f;
        float step = 0.0f;
        RotationChain chain;
    };
    // The new local rotation of `wheel` for one step.
    Quat Stepped(GameObject& wheel, float target, float step, bool chainTurned);
    Rest rest_[2];
    // The parent's world rotation and its inverse, for the rotations up its chain as read.
    RotationChain holderChain_;
    Quat holderRotation_ = QuatIdentity();
    Quat holderInverse_ = QuatIdentity();
};

}  // namespace fc
