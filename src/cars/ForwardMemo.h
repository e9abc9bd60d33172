#pragma once
/// An object's world forward (`Transform::forward()`), worked out again only when a rotation up
/// its chain changed: driving on moves a car every frame, which makes its transform work out its
/// world rotation anew, though a car driving straight keeps the very same one.

#include "cars/RotationChain.h"
#include "platform/scene/GameObject.h"

namespace fc {

class ForwardMemo {
public:
    /// `obj.transform().forward()`, to the bit.
    Vec3 Of(const GameObject& obj) {
        if (!chain_.Same(&obj)) {
            forward_ = obj.transform().forward();
            chain_.Take(&obj);
        }
        return forward_;
    }

private:
    RotationChain chain_;
    Vec3 forward_{0.0f, 0.0f, 1.0f};
};

}  // namespace fc
