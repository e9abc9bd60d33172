/*
 * Turns pointer drags or direct input into a two-axis value, and returns it to zero on release or
 * deactivation.
 */
#include "platform/widgets/Joystick.h"

#include <algorithm>
#include <cmath>

namespace fc {

namespace {

float ClampAxis(float a) {
    return std::isfinite(a) ? std::clamp(a, -1.0f, 1.0f) : 0.0f;
}

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

void Joystick::SetInput(float h, float v) {
    input_ = Vec2(ClampAxis(h), ClampAxis(v));
}

void Joystick::PointerDown(Vec2 screenPos) {
    if (!Finite(screenPos)) return;
    pressed_ = true;
    center_ = screenPos;
    input_ = Vec2(0.0f);
}

void Joystick::PointerDrag(Vec2 screenPos) {
    if (!pressed_ || !Finite(screenPos) || handleRadius <= 0.0f) return;
    // Scaling by length keeps the direction: radius 120 and offset (120, 160) give (1, 1.33),
    // length 1.67, hence (0.6, 0.8).
    Vec2 v = (screenPos - center_) / handleRadius;
    const float len = glm::length(v);
    if (len > 1.0f) v /= len;
    input_ = Vec2(ClampAxis(v.x), ClampAxis(v.y));
}

void Joystick::PointerUp() {
    pressed_ = false;
    input_ = Vec2(0.0f);
}

void Joystick::OnHierarchyActiveChanged(bool active) {
    if (!active) PointerUp();
}

}  // namespace fc
