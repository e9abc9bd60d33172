// Touch as a phone delivers it: SDL finger events pushed into the desktop loop's queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "SdlTestSupport.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/InputRouter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"

namespace fc {
namespace {

constexpr int kW = 270, kH = 480;
constexpr SDL_TouchID kScreen = 7;  // the touch screen's device id

// Touch points arrive normalised to 0..1, so pixels come back within a float step or so.
void ExpectAt(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

class CountPresses : public Behaviour {
public:
    void OnPress() override { ++presses; }
    int presses = 0;
};

class Touch : public ::testing::Test {
protected:
    void SetUp() override {
        loop = test::MakeLoop(kW, kH);
        stick = scene.CreateObject("joystick")->AddComponent<Joystick>();
        stick->handleRadius = 50.0f;
    }
    // A finger event at window pixel (x, y), y down, as SDL gives it: normalised to 0..1.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = kScreen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x / kW;
        e.tfinger.y = y / kH;
        e.tfinger.pressure = 1.0f;
        e.tfinger.windowID = loop->window().id();
        Push(e);
    }
    void Tap(SDL_FingerID id, float x, float y) {
        Finger(SDL_FINGERDOWN, id, x, y);
        Finger(SDL_FINGERUP, id, x, y);
    }
    // The mouse event SDL sends alongside a touch (or a real mouse's, with `which` 0).
    void MouseButton(Uint32 type, int x, int y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = loop->window().id();
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void App(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    }
    void Push(SDL_Event& e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        loop->PumpEvents(scene);
    }
    GameObject* Square(const std::string& name, Vec2 canvasCentre, float size) {
        return test::CanvasSquare(scene, name, canvasCentre, size);
    }

    std::unique_ptr<DesktopLoop> loop;
    Scene scene;
    Joystick* stick = nullptr;
};

TEST_F(Touch, TheFirstFingerKeepsTheJoystickUntilItLifts) {
    scene.Begin();
    Finger(SDL_FINGERDOWN, 10, 60, 400);
    ASSERT_TRUE(stick->pressed());
    ExpectAt(stick->center(), Vec2(60, kH - 400));

    Finger(SDL_FINGERDOWN, 11, 200, 100);  // a second finger on open ground
    Finger(SDL_FINGERMOTION, 11, 250, 100);
    ExpectAt(stick->center(), Vec2(60, kH - 400));
    EXPECT_EQ(stick->input(), Vec2(0, 0)) << "the second finger steered";

    Finger(SDL_FINGERMOTION, 10, 60, 375);  // the first finger up, half the radius
    EXPECT_NEAR(stick->vertical(), 0.5f, 1e-5f);
    Finger(SDL_FINGERUP, 11, 250, 100);  // the second lifting changes nothing
    EXPECT_TRUE(stick->pressed());
    EXPECT_NEAR(stick->vertical(), 0.5f, 1e-5f);

    Finger(SDL_FINGERDOWN, 12, 200, 200);  // held again by another finger while 10 is down
    Finger(SDL_FINGERUP, 10, 60, 375);
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->input(), Vec2(0, 0));
    Finger(SDL_FINGERMOTION, 12, 200, 150);  // a finger that was down before does not take over
    EXPECT_FALSE(stick->pressed());

    Finger(SDL_FINGERDOWN, 13, 100, 100);  // a new finger does
    EXPECT_TRUE(stick->pressed());
    ExpectAt(stick->center(), Vec2(100, kH - 100));
}

TEST_F(Touch, EveryKindOfControlTakesATapWhileAnotherFingerSteers) {
    struct Control {
        std::string kind;
        std::function<int()> presses;
    };
    std::vector<Control> controls;
    int clicks = 0;
    Square("button", {200, 1700}, 200)->AddComponent<Button>()->onClick.push_back([&] {
        ++clicks;
    });
    controls.push_back({"Button", [&] { return clicks; }});
    auto* toggle = Square("toggle", {540, 1700}, 200)->AddComponent<Toggle>();
    controls.push_back({"Toggle", [toggle] { return toggle->isOn() ? 1 : 0; }});
    GameObject* target = Square("press target", {880, 1700}, 200);
    target->AddComponent<PressTarget>();
    auto* counter = target->AddComponent<CountPresses>();
    controls.push_back({"PressTarget", [counter] { return counter->presses; }});
    const bool toggleWasOn = toggle->isOn();
    ASSERT_FALSE(toggleWasOn);
    scene.Begin();

    Finger(SDL_FINGERDOWN, 1, 135, 400);  // the thumb on the joystick
    Finger(SDL_FINGERMOTION, 1, 160, 400);
    const Vec2 steering = stick->input();
    ASSERT_NEAR(steering.x, 0.5f, 1e-5f);
    const float xs[] = {50, 135, 220};  // the canvas centres above, in window pixels
    for (size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i].kind);
        const float y = kH - 1700.0f / 4;
        // SDL mirrors a touch as a mouse press from the touch "mouse": it must not press twice.
        Finger(SDL_FINGERDOWN, 2, xs[i], y);
        MouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(xs[i]), static_cast<int>(y),
                    SDL_TOUCH_MOUSEID);
        MouseButton(SDL_MOUSEBUTTONUP, static_cast<int>(xs[i]), static_cast<int>(y),
                    SDL_TOUCH_MOUSEID);
        Finger(SDL_FINGERUP, 2, xs[i], y);
        EXPECT_EQ(controls[i].presses(), 1);
        EXPECT_EQ(stick->input(), steering) << "the tap disturbed the steering thumb";
        EXPECT_TRUE(stick->pressed());
    }
}

TEST_F(Touch, MouseMirroredAsTouchPressesOnce) {
    // On a phone SDL also reports a mouse as touches from SDL_MOUSE_TOUCHID.
    int clicks = 0;
    Square("button", {540, 960}, 200)->AddComponent<Button>()->onClick.push_back([&] { ++clicks; });
    scene.Begin();
    MouseButton(SDL_MOUSEBUTTONDOWN, 135, 240, 0);
    Finger(SDL_FINGERDOWN, 0, 135, 240, SDL_MOUSE_TOUCHID);
    Finger(SDL_FINGERUP, 0, 135, 240, SDL_MOUSE_TOUCHID);
    MouseButton(SDL_MOUSEBUTTONUP, 135, 240, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touch, GoingToTheBackgroundLetsGoOfTheJoystick) {
    scene.Begin();
    Finger(SDL_FINGERDOWN, 4, 100, 300);
    Finger(SDL_FINGERMOTION, 4, 100, 250);
    ASSERT_NEAR(stick->vertical(), 1.0f, 1e-5f);
    // The phone cancels the touches of an app it sends away: no finger-up comes.
    App(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->input(), Vec2(0, 0)) << "the attendant would walk on by itself";
    App(SDL_APP_DIDENTERFOREGROUND);
    Finger(SDL_FINGERMOTION, 4, 150, 250);  // a stale finger id from before
    EXPECT_EQ(stick->input(), Vec2(0, 0));
    Finger(SDL_FINGERDOWN, 4, 120, 120);  // the same id, a new touch
    EXPECT_TRUE(stick->pressed());
    ExpectAt(stick->center(), Vec2(120, kH - 120));
}

}  // namespace
}  // namespace fc
