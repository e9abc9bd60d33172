#include "ui/SelfRotation.h"

#include <bit>
#include <cstdint>

#include "platform/scene/GameObject.h"

namespace fc {

void SelfRotation::Update(float dt) {
    Transform& t = transform();
    const float angle = Speed * dt;
    // Compared as bits, so that 0 and -0 (or NaNs) never share a turn.
    if (!haveTurn_ || std::bit_cast<uint32_t>(angle) != std::bit_cast<uint32_t>(lastAngle_)) {
        lastAngle_ = angle;
        lastTurn_ = Euler(Vec3(0.0f, angle, 0.0f));
        haveTurn_ = true;
    }
    // About the object's own up axis: the turn is applied on the local side.
    t.localRotation = t.localRotation * lastTurn_;
}

}  // namespace fc
