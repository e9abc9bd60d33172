/*
 * Counts the player's colliders inside the trigger and tints the pad while that count is above
 * zero.
 */
#include "station/PadGlow.h"

#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace fc {
namespace {

bool IsPlayer(const Collider& c) {
    return c.gameObject() && c.gameObject()->tag == "Player";
}

}  // namespace

void PadGlow::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    ++inside_;
    Show();
}

void PadGlow::OnTriggerExit(Collider& other) {
    // An exit that arrives after OnDisable has cleared the count must not take it below zero.
    if (!IsPlayer(other) || inside_ == 0) return;
    --inside_;
    Show();
}

void PadGlow::OnDisable() {
    inside_ = 0;
    Show();
}

void PadGlow::Show() {
    if (pad) pad->color = lit() ? litTint : Color{1, 1, 1, 1};
}

}  // namespace fc
