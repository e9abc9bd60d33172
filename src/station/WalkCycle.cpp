#include "station/WalkCycle.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trig.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace fc {
namespace {

constexpr float kTwoPi = 6.28318531f;

void Swing(GameObject* pivot, float degrees) {
    if (pivot) pivot->transform().SetLocalEulerAngles(Vec3(degrees, 0.0f, 0.0f));
}

}  // namespace

void WalkCycle::Update(float dt) {
    const bool running = animator && animator->GetBool("run");
    const float target = running ? 1.0f : 0.0f;
    amount_ += (target - amount_) * std::min(1.0f, kSettleRate * dt);
    // Half a cycle a step: a left step and a right step make one swing back and forth.
    if (running) phase_ = std::fmod(phase_ + dt * kStepsPerSecond * 0.5f, 1.0f);
    swing_ = Sin(phase_ * kTwoPi) * amount_;
    Swing(legs[0], kLegSwing * swing_);
    Swing(legs[1], -kLegSwing * swing_);
    Swing(arms[0], -kArmSwing * swing_);
    Swing(arms[1], kArmSwing * swing_);
    if (body) body->transform().localPosition.y = kBob * std::abs(Sin(phase_ * kTwoPi)) * amount_;
}

}  // namespace fc
