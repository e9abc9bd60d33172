#include "station/WalkCycle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Trig.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"

namespace fc {

namespace {

// Below this half angle the sine and cosine reduction takes no quarter turn, so a negated
// angle gives the negated sine and the same cosine, bit for bit.
constexpr float kMirrorBelow = 0.5f;

const std::string kRun = "run";

// As AngleAxis about x, from the half angle's sine and cosine.
Quat PitchOf(float s, float c) {
    return Quat(c, 1.0f * s, 0.0f * s, 0.0f * s);
}

// Both sides of one limb pair: the right side swings by the negated angle of the left.
void SetPitches(const std::array<GameObject*, 2>& pivots, float leftDegrees) {
    const float half = leftDegrees * kDeg2Rad * 0.5f;
    float s, c;
    SinCos(half, s, c);
    if (pivots[0]) pivots[0]->transform().localRotation = PitchOf(s, c);
    if (!pivots[1]) return;
    if (std::fabs(half) < kMirrorBelow) {
        pivots[1]->transform().localRotation = PitchOf(-s, c);
    } else {
        WalkCycle::SetPitch(pivots[1], -leftDegrees);
    }
}

}  // namespace

void WalkCycle::SetPitch(GameObject* pivot, float degrees) {
    if (pivot) pivot->transform().localRotation = AngleAxis(degrees * kDeg2Rad, Vec3(1, 0, 0));
}

bool WalkCycle::FindRunning() {
    if (!animator) return false;
    runOf_ = animator;
    const auto it = animator->bools().find(kRun);
    run_ = it != animator->bools().end() ? &it->second : nullptr;
    return run_ && *run_;
}

void WalkCycle::Update(float dt) {
    const bool running = Running();
    if (!running && amount_ == 0.0f) return;  // standing: the rest pose is already set
    const float target = running ? 1.0f : 0.0f;
    amount_ += (target - amount_) * std::min(1.0f, kSettleRate * dt);
    if (!running && amount_ < kAtRest) amount_ = 0.0f;
    // Half a cycle a step: a left step and a right step make one swing back and forth.
    if (running) phase_ = std::fmod(phase_ + dt * kStepsPerSecond * 0.5f, 1.0f);
    const float wave = Sin(phase_ * kTwoPi);
    swing_ = wave * amount_;
    // One sine and cosine a limb pair: the sides mirror each other.
    SetPitches(legs, legAngle(0));
    SetPitches(arms, armAngle(0));
    bob_ = kBob * std::abs(wave) * amount_;
    if (body) body->transform().localPosition.y = bob_;
}

}  // namespace fc
