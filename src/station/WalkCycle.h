#pragma once
/// Swings a little figure's legs and arms while its animator says "run", and brings them back
/// to rest when it stops; the body bobs with each step.

#include <array>

#include "platform/scene/Behaviour.h"

namespace fc {

class Animator;
class GameObject;

class WalkCycle : public Behaviour {
public:
    /// Steps a second while running.
    static constexpr float kStepsPerSecond = 3.2f;
    /// Largest swing of a leg, in degrees (arms swing a little less, the other way).
    static constexpr float kLegSwing = 38.0f;
    static constexpr float kArmSwing = 30.0f;
    /// Rise of the body at the top of a step.
    static constexpr float kBob = 0.08f;
    /// How quickly the limbs settle once the figure stops (per second).
    static constexpr float kSettleRate = 10.0f;

    /// Reads "run" from here.
    Animator* animator = nullptr;
    /// Hip pivots (left, right) and shoulder pivots (left, right).
    std::array<GameObject*, 2> legs{};
    std::array<GameObject*, 2> arms{};
    /// Moved up and down by the bob.
    GameObject* body = nullptr;

    void Update(float dt) override;

    /// The swing now, -1..1 (0 at rest).
    float swing() const { return swing_; }

private:
    float phase_ = 0.0f;
    float swing_ = 0.0f;
    float amount_ = 0.0f;  // 0 at rest .. 1 in full stride
};

}  // namespace fc
