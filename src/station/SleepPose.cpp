#include "station/SleepPose.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trig.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "service/aiscript.h"
#include "station/WalkCycle.h"

namespace fc {
namespace {

float Blend(float walking, float asleep, float w) {
    return walking + (asleep - walking) * w;
}

}  // namespace

void SleepPose::Update(float dt) {
    const bool asleep = worker && worker->uyudu;
    const float step = dt / kSettleSeconds;
    amount_ = asleep ? std::min(1.0f, amount_ + step) : std::max(0.0f, amount_ - step);
    if (amount_ <= 0.0f && clock_ <= 0.0f) return;  // standing: the walk cycle's pose stands
    // The last frame of getting up straightens the body once more, then nothing is touched.
    clock_ = amount_ > 0.0f ? clock_ + dt : 0.0f;
    Bend();
    FloatLetters();
}

void SleepPose::Bend() {
    // Smooth in and out of the seat rather than a linear slide, from the pose the walk cycle
    // gives now (at rest while the worker stands).
    const float w = amount_ * amount_ * (3.0f - 2.0f * amount_);
    const WalkCycle* walk = figure.cycle;
    for (int side = 0; side < 2; ++side) {
        const size_t i = static_cast<size_t>(side);
        WalkCycle::SetPitch(figure.legs[i], Blend(walk ? walk->legAngle(side) : 0.0f, kLegs, w));
        WalkCycle::SetPitch(figure.arms[i], Blend(walk ? walk->armAngle(side) : 0.0f, kArms, w));
    }
    const float breath = kBreath * Sin(clock_ * kBreathsPerSecond * kTwoPi);
    WalkCycle::SetPitch(figure.waist, (kSlump + breath) * w);
    WalkCycle::SetPitch(figure.neck, kNod * w);
    if (figure.root)
        figure.root->transform().localPosition.y = Blend(walk ? walk->bob() : 0.0f, -kSitDrop, w);
}

void SleepPose::FloatLetters() {
    // Each letter rises, drifting aside, and fades out in turn, a third of a rise behind the
    // one before; small near the head, larger above.
    for (size_t i = 0; i < letters.size(); ++i) {
        GameObject* letter = letters[i];
        if (!letter) continue;
        const float lag = static_cast<float>(i) / static_cast<float>(letters.size());
        const float t = std::fmod(clock_ / kLetterSeconds + 1.0f - lag, 1.0f);
        Transform& tr = letter->transform();
        tr.localPosition = Vec3(kLetterDrift * t, kLetterRise * t, 0.0f);
        tr.localScale = Vec3(kLetterSize * (0.6f + 0.6f * t));
        // In quickly, out slowly at the top.
        const float alpha = std::min(1.0f, t * 6.0f) * (1.0f - t * t);
        for (const auto& c : letter->components())
            if (auto* r = dynamic_cast<Renderer*>(c.get())) r->color.a = alpha;
    }
}

}  // namespace fc
