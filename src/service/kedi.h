#pragma once
/// The station cat: scenery that, 15 s after the scene starts, walks in a straight line to its
/// target over 15 s.

#include "platform/scene/Behaviour.h"

namespace fc {

class Transform;

class kedi : public Behaviour {
public:
    /// Seconds before it sets off, and seconds of the walk.
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr float kWalkSeconds = 15.0f;

    /// Where it walks to.
    Transform* hedef = nullptr;

    /// Sets off after a while.
    void Start() override;
    /// Walks to `hedef`, facing where it goes.
    void Move();
};

}  // namespace fc
