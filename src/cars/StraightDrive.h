#pragma once
/// One frame of driving straight on, `SetPosition(position() + forward() * distance)` to the
/// bit, for a car moved every frame: its world forward is kept while no rotation up its chain
/// changes, and under a root parent (the pool every car hangs from) the parent's inverse
/// rotation is kept while that rotation stands, where SetPosition would invert it every time.

#include "cars/ForwardMemo.h"
#include "platform/base/Math.h"

namespace fc {

class GameObject;

class StraightDrive {
public:
    /// Moves `car` by `distance` along its world forward.
    void On(GameObject& car, float distance);

private:
    ForwardMemo forward_;
    const GameObject* parent_ = nullptr;
    Quat parentRotation_ = QuatIdentity();
    Quat parentInverse_ = QuatIdentity();
};

}  // namespace fc
