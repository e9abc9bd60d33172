#include "station/SleepPose.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trig.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/TextLabel.h"
#include "service/aiscript.h"

namespace fc {
namespace {

constexpr float kTwoPi = 6.28318531f;

float PitchOf(const GameObject* pivot) {
    const float a = pivot->transform().localEulerAngles().x;
    return a > 180.0f ? a - 360.0f : a;  // read back as 0..360
}

// Blends the pivot's pitch (as the walk cycle left it) towards `asleep`.
void BendTo(GameObject* pivot, float asleep, float amount) {
    if (!pivot) return;
    const float now = PitchOf(pivot);
    pivot->transform().SetLocalEulerAngles(Vec3(now + (asleep - now) * amount, 0.0f, 0.0f));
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
    // Smooth in and out of the seat rather than a linear slide.
    const float w = amount_ * amount_ * (3.0f - 2.0f * amount_);
    for (GameObject* leg : figure.legs)
        BendTo(leg, kLegs, w);
    for (GameObject* arm : figure.arms)
        BendTo(arm, kArms, w);
    const float breath = kBreath * Sin(clock_ * kBreathsPerSecond * kTwoPi);
    if (figure.waist)
        figure.waist->transform().SetLocalEulerAngles(Vec3((kSlump + breath) * w, 0.0f, 0.0f));
    if (figure.neck) figure.neck->transform().SetLocalEulerAngles(Vec3(kNod * w, 0.0f, 0.0f));
    if (figure.root) {
        float& y = figure.root->transform().localPosition.y;
        y += (-kSitDrop - y) * w;
    }
}

void SleepPose::FloatLetters() {
    // Each letter rises and fades out in turn, a third of a rise behind the one before.
    for (size_t i = 0; i < letters.size(); ++i) {
        WorldLabel* l = letters[i];
        if (!l) continue;
        const float lag = static_cast<float>(i) / static_cast<float>(letters.size());
        const float t = std::fmod(clock_ / kLetterSeconds + 1.0f - lag, 1.0f);
        GameObject* obj = l->gameObject();
        obj->transform().localPosition.y = kLetterRise * t;
        obj->transform().localPosition.x = 0.35f * Sin(t * kTwoPi * 0.5f);
        l->fontSize = kLetterSize * (0.6f + 0.6f * t);  // small near the head, larger above
        // In quickly, out slowly at the top.
        l->color.a = std::min(1.0f, t * 6.0f) * (1.0f - t * t);
    }
}

}  // namespace fc
