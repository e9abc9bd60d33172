/*
 * Routes SDL events to press targets, sliders and the joystick. Handle converts positions to
 * drawable pixels with y up and passes them on under a pointer id; PointerDown decides what that
 * pointer holds, and later moves and releases act only if their id matches. Keys just set
 * held-direction bits, which Update turns into joystick input once a frame while no pointer holds
 * the stick. Objects are kept as handles and looked up at each use, since they may vanish while
 * held.
 */
#include "platform/sdl/InputRouter.h"

#include <SDL.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/Controllers.h"
#include "platform/sdl/SceneWalk.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/Slider.h"

namespace fc {
namespace {

// Shares one id space with the finger ids, so the pointer methods need no separate mouse case.
constexpr int64_t kMousePointer = -1;

Joystick* FindJoystick(Scene& scene) {
    return FirstActive<Joystick>(scene);
}

}  // namespace

// With an 800x600 window on a 1600x1200 drawable the scale is 2, so (100, 50) becomes (200, 1100).
// The lower bound of 1 avoids dividing by zero for an empty window.
Vec2 PointerSpace::FromWindow(float x, float y) const {
    const Vec2 k = drawableSize / glm::max(windowSize, Vec2(1.0f));
    return {x * k.x, drawableSize.y - y * k.y};
}

Vec2 PointerSpace::FromTouch(float x, float y) const {
    return {x * drawableSize.x, (1.0f - y) * drawableSize.y};
}

bool InputRouter::Handle(const SDL_Event& e, Scene& scene, const PointerSpace& space) {
    // Set before any pointer method runs, because those build their canvas metrics from it.
    screenSize = space.drawableSize;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse events; the finger events handle them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            PointerDown(scene, kMousePointer, space.FromWindow(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            PointerMove(scene, kMousePointer, space.FromWindow(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            PointerUp(scene, kMousePointer);
            return true;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            PointerDown(scene, e.tfinger.fingerId, space.FromTouch(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            PointerMove(scene, e.tfinger.fingerId, space.FromTouch(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            PointerUp(scene, e.tfinger.fingerId);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding an arrow steps a focused slider once per press.
            if (!e.key.repeat) Key(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            return true;
        default:
            return false;
    }
}

void InputRouter::PointerDown(Scene& scene, int64_t id, Vec2 screen) {
    const CanvasMetrics m = CanvasMetrics::For(screenSize);
    // Each pointer-down clears the focus first; only taking hold of a slider sets it again.
    focused_ = {};
    if (GameObject* pressed = PressTargetAt(scene, screen, m)) {
        lastPressed_ = pressed->handle();
        DeliverPress(*pressed);
        // One pointer drags a slider at a time; a second one still delivers its press but neither
        // drags nor moves the focus.
        if (auto* slider = pressed->GetComponent<Slider>(); slider && !sliderPointer_) {
            sliderPointer_ = id;
            sliderObject_ = focused_ = pressed->handle();
            slider->PointerDown(screen, m);
        }
        return;
    }
    lastPressed_ = {};
    if (joystickPointer_) return;  // another pointer holds it
    Joystick* j = FindJoystick(scene);
    if (!j) return;
    joystickPointer_ = id;
    joystickObject_ = j->gameObject()->handle();
    // The pointer takes over from the keys, so Update owes no return to rest on their behalf.
    drivenByKeys_ = false;
    j->PointerDown(screen);
}

void InputRouter::PointerMove(Scene&, int64_t id, Vec2 screen) {
    if (sliderPointer_ == id) {
        if (Slider* s = HeldSlider()) s->PointerDrag(screen, CanvasMetrics::For(screenSize));
        return;
    }
    if (joystickPointer_ != id) return;
    if (Joystick* j = HeldJoystick()) j->PointerDrag(screen);
}

void InputRouter::PointerUp(Scene&, int64_t id) {
    if (sliderPointer_ == id) {
        // Ends the drag only; focused_ stays, so the arrows go on stepping this slider.
        sliderPointer_.reset();
        sliderObject_ = {};
        return;
    }
    if (joystickPointer_ == id) ReleaseJoystick();
}

// Leaves the held key bits and the slider focus alone.
void InputRouter::ReleasePointers() {
    sliderPointer_.reset();
    sliderObject_ = {};
    ReleaseJoystick();
}

void InputRouter::ReleaseJoystick() {
    if (Joystick* j = HeldJoystick()) j->PointerUp();
    joystickPointer_.reset();
    joystickObject_ = {};
}

Joystick* InputRouter::HeldJoystick() const {
    GameObject* obj = joystickObject_.get();
    return obj ? obj->GetComponent<Joystick>() : nullptr;
}

Slider* InputRouter::HeldSlider() const {
    GameObject* obj = sliderObject_.get();
    return obj ? obj->GetComponent<Slider>() : nullptr;
}

// A focused slider that is switched off gets no steps, but the focus is kept and works again once
// it is active.
Slider* InputRouter::focusedSlider() const {
    GameObject* obj = focused_.get();
    return obj && obj->activeInHierarchy() ? obj->GetComponent<Slider>() : nullptr;
}

bool InputRouter::StepFocusedSlider(int scancode) {
    // Only the side arrows step; A and D keep driving the joystick while a slider has the focus.
    if (scancode != SDL_SCANCODE_LEFT && scancode != SDL_SCANCODE_RIGHT) return false;
    Slider* s = focusedSlider();
    if (!s) return false;
    s->Step(scancode == SDL_SCANCODE_RIGHT ? 1 : -1);
    return true;
}

int InputRouter::KeyBit(int scancode) {
    switch (scancode) {
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            return kRight;
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            return kLeft;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            return kUp;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            return kDown;
        default:
            return 0;
    }
}

void InputRouter::Key(int scancode, bool down) {
    // Either key of a pair holds the direction, so count the pair's keys apart.
    const int bit = KeyBit(scancode);
    if (!bit) return;
    // A focused slider takes the side arrows' presses; their releases still clear held bits.
    if (down && StepFocusedSlider(scancode)) return;
    const bool arrow = scancode == SDL_SCANCODE_RIGHT || scancode == SDL_SCANCODE_LEFT ||
                       scancode == SDL_SCANCODE_UP || scancode == SDL_SCANCODE_DOWN;
    // With D and Right both held, letters_ and arrows_ each carry bit 1; releasing D clears only
    // letters_, and the direction stays.
    int& held = arrow ? arrows_ : letters_;
    held = down ? held | bit : held & ~bit;
}

// Opposite keys cancel out. Up with Right gives (1, 1), normalised to about (0.71, 0.71); no keys
// give zero.
Vec2 InputRouter::KeyDirection() const {
    const int held = arrows_ | letters_;
    Vec2 v(0.0f);
    if (held & kRight) v.x += 1.0f;
    if (held & kLeft) v.x -= 1.0f;
    if (held & kUp) v.y += 1.0f;
    if (held & kDown) v.y -= 1.0f;
    // Diagonals as long as a full drag of the on-screen stick.
    return Vec2(NormalizedOrZero(Vec3(v, 0.0f)));
}

void InputRouter::Update(Scene& scene) {
    if (joystickPointer_) {
        // The joystick's object went away or was switched off: the pointer lets go.
        Joystick* held = HeldJoystick();
        // Only the router's hold is dropped here; keys and pad take effect from the next frame.
        if (!held || !held->pressed()) {
            joystickPointer_.reset();
            joystickObject_ = {};
        }
        return;
    }
    Vec2 v = KeyDirection();
    // The pad's stick is read only when the keys give no direction.
    if (v == Vec2(0.0f)) v = controllers_.LeftStick();
    // At rest, and the rest value was already sent: leave the joystick to whoever else sets it.
    if (v == Vec2(0.0f) && !drivenByKeys_) return;
    Joystick* j = FindJoystick(scene);
    if (!j) return;
    j->SetInput(v.x, v.y);
    // Stays true while input is non-zero, so the first zero after it still reaches SetInput and
    // then clears the flag.
    drivenByKeys_ = v != Vec2(0.0f);
}

}  // namespace fc
