/*
 * Poses the machine from the animator's state on each update, keeping no run timer of its own. The
 * gantry's position follows from the state's time, while the brushes' angle adds up frame by
 * frame.
 */
#include "service/WashMachine.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trig.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "service/WashButton.h"
#include "ui/SoundCues.h"

namespace fc {

bool WashMachine::Running() const {
    return animator && animator->enabled() && animator->currentState() == WashButton::kRunState &&
           !animator->stateEnded();
}

void WashMachine::Update(float dt) {
    const bool running = Running();
    // Acts on the change alone, so the spray and its sound start once per run.
    if (spray && running != spraying_) {
        if (running) {
            spray->Play();
            PlayCue(scene(), Cue::Wash);
        } else {
            spray->Stop();
        }
        spraying_ = running;
    }
    if (!running) return;
    // Out over the car in the first half of the run, back in the second, easing at both ends.
    const float t = std::clamp(animator->stateTime() / WashButton::kRunSeconds, 0.0f, 1.0f);
    // At 5 s of 20, t is 0.25, leg 0.5 and eased 0.5, half way out; at 10 s the gantry is at
    // `farZ`.
    const float leg = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
    const float eased = 0.5f - 0.5f * Cos(leg * glm::pi<float>());
    if (gantry) gantry->transform().localPosition.z = restZ + (farZ - restZ) * eased;
    Spin(dt);
}

void WashMachine::Spin(float dt) {
    spin_ = std::fmod(spin_ + dt * 360.0f * turnsPerSecond, 360.0f);
    float way = 1.0f;
    for (GameObject* b : brushes) {
        if (b) b->transform().localRotation = Euler(Vec3(0.0f, spin_ * way, 0.0f));
        // Flips for an empty slot too, so the other brushes keep their directions.
        way = -way;
    }
    if (roller) roller->transform().localRotation = Euler(Vec3(spin_, 0.0f, 90.0f));
}

}  // namespace fc
