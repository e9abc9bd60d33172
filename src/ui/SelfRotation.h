#pragma once
/// Spins its object about its own up axis at a constant rate (fans, signs, gauge needles).

#include "platform/scene/Behaviour.h"

namespace fc {

class SelfRotation : public Behaviour {
public:
    /// Degrees per second; negative turns the other way.
    float Speed = 0.0f;

    /// Turns by `Speed` x frame time degrees.
    void Update(float dt) override;
};

}  // namespace fc
