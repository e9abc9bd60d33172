/*
 * Runs an endless scale animation while the object is enabled: one second up, one second back.
 */
#include "service/pompayuvarlak.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

constexpr float kRestScale = 1.0f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 1.0f;

}  // namespace

void pompayuvarlak::OnEnable() {
    // Stopping can leave any scale in between, so each pulse starts again from 1.
    transform().localScale = Vec3(kRestScale);
    scene()
        .tweens()
        .Scale(gameObject(), Vec3(kPulseScale), kPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void pompayuvarlak::OnDisable() {
    scene().tweens().Kill(gameObject());
}

}  // namespace fc
