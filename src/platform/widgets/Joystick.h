#pragma once
/// A floating on-screen joystick: it appears where the pointer goes down and reads the drag as a
/// horizontal and a vertical value in -1..1. Keyboard, game pad, tests and the autopilot feed it
/// with SetInput instead.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fc {

class Joystick : public Component {
public:
    /// Drag distance in screen pixels that gives a full deflection.
    float handleRadius = 120.0f;

    /// Horizontal value, -1 (left) .. 1 (right).
    float horizontal() const { return input_.x; }
    /// Vertical value, -1 (down) .. 1 (up).
    float vertical() const { return input_.y; }
    /// Both values as (horizontal, vertical).
    Vec2 input() const { return input_; }

    /// Sets both values directly, each clamped to -1..1 (anything not finite counts as 0).
    void SetInput(float h, float v);

    /// The pointer goes down at a screen point: the joystick appears there, centred, at rest.
    void PointerDown(Vec2 screenPos);
    /// The pointer moves while down: the value follows the offset from the centre, at most 1 long.
    void PointerDrag(Vec2 screenPos);
    /// The pointer is released: the joystick hides and returns to 0.
    void PointerUp();

    /// True while a pointer holds the joystick.
    bool pressed() const { return pressed_; }
    /// Screen point of the base (where the pointer went down).
    Vec2 center() const { return center_; }
    /// Screen point of the handle.
    Vec2 handlePosition() const { return center_ + input_ * handleRadius; }

    /// Switching the joystick's object off lets go of it.
    void OnHierarchyActiveChanged(bool active) override;

private:
    Vec2 input_{0.0f};
    Vec2 center_{0.0f};
    bool pressed_ = false;
};

}  // namespace fc
