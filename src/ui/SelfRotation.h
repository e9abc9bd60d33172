#pragma once
/// Spins its object about its own up axis at a constant rate (fans, signs, gauge needles).

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class SelfRotation : public Behaviour {
public:
    /// Degrees per second; negative turns the other way.
    float Speed = 0.0f;

    /// Turns by `Speed` x frame time degrees.
    void Update(float dt) override;

private:
    // The last frame's turn and the angle it was made from: the frame time and the speed are
    // nearly always the same, and the same angle gives the same turn.
    float lastAngle_ = 0.0f;
    Quat lastTurn_{1.0f, 0.0f, 0.0f, 0.0f};
    bool haveTurn_ = false;
};

}  // namespace fc
