#pragma once
/// Turns mouse, touch, keyboard and game-pad input into presses and joystick values.
///
/// A pointer that goes down on a press target presses it; one that goes down on a slider drags it
/// until released and gives it the focus, so that the left and right arrows step it; one that
/// goes down anywhere else takes the floating joystick (one pointer at a time) and drives it until
/// released. While no pointer
/// holds the joystick, the arrow keys, WASD and a game pad's left stick drive it; when they let
/// go the joystick returns to rest once, so scripted input is left alone otherwise.
///
/// Touch comes as SDL finger events, each finger by its id: only the finger that took the
/// joystick steers it, others press controls. SDL also mirrors touches as mouse events and, on
/// phones, the mouse as touches; both mirrors are dropped so one tap is one press.

#include <cstdint>
#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Handle.h"

union SDL_Event;

namespace fc {

class Scene;
class GameObject;
class Joystick;
class Slider;
class Controllers;

/// How window coordinates map onto the drawable (high-DPI screens differ).
struct PointerSpace {
    Vec2 windowSize{1.0f};
    Vec2 drawableSize{1.0f};
    /// Screen pixels (y up) of a window point (y down).
    Vec2 FromWindow(float x, float y) const;
    /// Screen pixels (y up) of a normalised touch point (0..1, y down).
    Vec2 FromTouch(float x, float y) const;
};

class InputRouter {
public:
    explicit InputRouter(Controllers& controllers) : controllers_(controllers) {}

    /// Handles one event; true when it was input.
    bool Handle(const SDL_Event& e, Scene& scene, const PointerSpace& space);
    /// Once a frame, before the scene's tick: keys and game pad feed the joystick.
    void Update(Scene& scene);

    /// A pointer goes down at a screen point (pixels, y up); `id` tells pointers apart.
    void PointerDown(Scene& scene, int64_t id, Vec2 screen);
    void PointerMove(Scene& scene, int64_t id, Vec2 screen);
    void PointerUp(Scene& scene, int64_t id);
    /// Every pointer lets go (the app went to the background): the joystick returns to rest.
    void ReleasePointers();
    /// The drawable's size in pixels, for placing the interface (Handle keeps it current).
    Vec2 screenSize{540.0f, 960.0f};
    /// A key went down or up (SDL scancode); only the arrows and WASD matter.
    void Key(int scancode, bool down);
    /// The slider the arrow keys step, if any.
    Slider* focusedSlider() const;
    /// The object the last pointer-down pressed, if any.
    GameObject* lastPressed() const { return lastPressed_.get(); }

private:
    Joystick* HeldJoystick() const;
    void ReleaseJoystick();
    Slider* HeldSlider() const;
    bool StepFocusedSlider(int scancode);
    Vec2 KeyDirection() const;
    static int KeyBit(int scancode);
    enum : int { kRight = 1, kLeft = 2, kUp = 4, kDown = 8 };

    Controllers& controllers_;
    std::optional<int64_t> joystickPointer_;
    fc::Handle<GameObject> joystickObject_;
    fc::Handle<GameObject> lastPressed_;
    std::optional<int64_t> sliderPointer_;
    fc::Handle<GameObject> sliderObject_;
    fc::Handle<GameObject> focused_;
    bool drivenByKeys_ = false;
    int arrows_ = 0;   // held directions, by arrow keys
    int letters_ = 0;  // and by WASD
};

}  // namespace fc
