#include "station/WalkCycle.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trig.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace fc {

void WalkCycle::SetPitch(GameObject* pivot, float degrees) {
    if (pivot) pivot->transform().localRotation = AngleAxis(degrees * kDeg2Rad, Vec3(1, 0, 0));
}

void WalkCycle::Update(float dt) {
    const bool running = animator && animator->GetBool("run");
    if (!running && amount_ == 0.0f) return;  // standing: the rest pose is already set
    const float target = running ? 1.0f : 0.0f;
    amount_ += (target - amount_) * std::min(1.0f, kSettleRate * dt);
    if (!running && amount_ < kAtRest) amount_ = 0.0f;
    // Half a cycle a step: a left step and a right step make one swing back and forth.
    if (running) phase_ = std::fmod(phase_ + dt * kStepsPerSecond * 0.5f, 1.0f);
    const float wave = Sin(phase_ * kTwoPi);
    swing_ = wave * amount_;
    for (int side = 0; side < 2; ++side) {
        SetPitch(legs[static_cast<size_t>(side)], legAngle(side));
        SetPitch(arms[static_cast<size_t>(side)], armAngle(side));
    }
    bob_ = kBob * std::abs(wave) * amount_;
    if (body) body->transform().localPosition.y = bob_;
}

}  // namespace fc
