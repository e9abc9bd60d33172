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
    /// How quickly the limbs settle once the figure stops (per second), and the stride below
    /// which they are at rest (from then on a standing figure costs nothing).
    static constexpr float kSettleRate = 10.0f;
    static constexpr float kAtRest = 1e-3f;

    /// Reads "run" from here.
    Animator* animator = nullptr;
    /// Hip pivots (left, right) and shoulder pivots (left, right).
    std::array<GameObject*, 2> legs{};
    std::array<GameObject*, 2> arms{};
    /// Moved up and down by the bob.
    GameObject* body = nullptr;

    void Update(float dt) override;

    /// Turns a pivot to a pitch of `degrees` about its x axis (one half-angle sine and cosine,
    /// where a full Euler turn would take three of each).
    static void SetPitch(GameObject* pivot, float degrees);

    /// The swing now, -1..1 (0 at rest).
    float swing() const { return swing_; }
    /// The pitch it gives a leg or an arm now (side 0 left, 1 right), and the body's rise.
    float legAngle(int side) const { return (side == 0 ? kLegSwing : -kLegSwing) * swing_; }
    float armAngle(int side) const { return (side == 0 ? -kArmSwing : kArmSwing) * swing_; }
    float bob() const { return bob_; }

private:
    // The flag, from where it was found while the animator is the one it was found in.
    bool Running() { return runOf_ == animator && run_ ? *run_ : FindRunning(); }
    bool FindRunning();
    // The animator's "run" flag, found once: its entries are never taken out, so the place
    // holds while the animator is the one it was found in.
    const Animator* runOf_ = nullptr;
    const bool* run_ = nullptr;
    float phase_ = 0.0f;
    float swing_ = 0.0f;
    float amount_ = 0.0f;  // 0 at rest .. 1 in full stride
    float bob_ = 0.0f;
};

}  // namespace fc
