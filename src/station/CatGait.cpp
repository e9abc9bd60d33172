/*
 * Turns the ground the cat covers between frames into leg and tail angles: distance advances a
 * phase, and a weight fades the swing in and out.
 */
#include "station/CatGait.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trig.h"
#include "platform/scene/GameObject.h"

namespace fc {
namespace {

constexpr float kSettleRate = 8.0f;
constexpr float kTailWag = 18.0f;

}  // namespace

void CatGait::Start() {
    last_ = transform().position();
}

void CatGait::Update(float dt) {
    const Vec3 now = transform().position();
    const float moved = glm::length(Vec3(now.x - last_.x, 0.0f, now.z - last_.z));
    last_ = now;
    const bool walking = moved > 1e-4f;
    if (!walking && amount_ <= 0.0f) return;
    amount_ += ((walking ? 1.0f : 0.0f) - amount_) * std::min(1.0f, kSettleRate * dt);
    // Easing alone only creeps towards 0. The cut ends the fade: this frame still writes zero
    // angles, and the next one standing still returns early.
    if (amount_ < 1e-3f) amount_ = 0.0f;
    // Over 0.4 units the phase gains 0.4 / 1.6 = 0.25.
    phase_ = std::fmod(phase_ + moved / kStride, 1.0f);
    const float swing = kSwing * amount_ * Sin(phase_ * kTwoPi);
    // Front left with back right, front right with back left.
    const float angles[4] = {swing, -swing, -swing, swing};
    for (size_t i = 0; i < legs.size(); ++i)
        if (legs[i]) legs[i]->transform().SetLocalEulerAngles(Vec3(angles[i], 0.0f, 0.0f));
    if (tail)
        tail->transform().SetLocalEulerAngles(
            Vec3(0.0f, kTailWag * amount_ * Sin(phase_ * kTwoPi * 0.5f), 0.0f));
}

}  // namespace fc
