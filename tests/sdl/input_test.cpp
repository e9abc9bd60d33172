#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "SdlTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/InputRouter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"

namespace fc {
namespace {

constexpr int kW = 270, kH = 480;

class CountPresses : public Behaviour {
public:
    void OnPress() override { ++presses; }
    int presses = 0;
};

class DesktopInput : public ::testing::Test {
protected:
    void SetUp() override {
        loop = test::MakeLoop(kW, kH);
        stick = scene.CreateObject("joystick")->AddComponent<Joystick>();
        stick->handleRadius = 50.0f;
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = loop->window().id();
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = loop->window().id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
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

TEST_F(DesktopInput, MouseDragDrivesTheFloatingJoystick) {
    scene.Begin();
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 300);
    ASSERT_TRUE(stick->pressed());
    EXPECT_EQ(stick->center(), Vec2(100, kH - 300));  // screen points count up from the bottom
    EXPECT_EQ(stick->input(), Vec2(0, 0));

    Mouse(SDL_MOUSEMOTION, 125, 300);  // right, half the radius
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->vertical(), 0.0f);
    Mouse(SDL_MOUSEMOTION, 100, 250);  // up (window y grows downwards)
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(stick->vertical(), 1.0f);
    Mouse(SDL_MOUSEMOTION, 0, 400);  // far down-left: clamped to the rim
    EXPECT_NEAR(glm::length(stick->input()), 1.0f, 1e-5f);
    EXPECT_LT(stick->horizontal(), -0.6f);
    EXPECT_LT(stick->vertical(), -0.6f);

    Mouse(SDL_MOUSEBUTTONUP, 0, 400);
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->input(), Vec2(0, 0));
    Mouse(SDL_MOUSEMOTION, 200, 200);  // moves without a button do nothing
    EXPECT_EQ(stick->input(), Vec2(0, 0));
}

TEST_F(DesktopInput, PressGoesToTheTopmostTargetNotTheJoystick) {
    // Canvas at 270 x 480 pixels: a quarter of the reference, so a canvas unit is 0.25 px.
    GameObject* under = Square("under", {540, 960}, 400);
    GameObject* over = Square("over", {540, 960}, 200);
    auto* underClicks = under->AddComponent<Button>();
    auto* overPresses = over->AddComponent<CountPresses>();
    auto* overTarget = over->AddComponent<PressTarget>();
    int clicks = 0;
    underClicks->onClick.push_back([&] { ++clicks; });
    scene.Begin();

    Mouse(SDL_MOUSEBUTTONDOWN, 135, 240);  // the centre of both
    Mouse(SDL_MOUSEBUTTONUP, 135, 240);
    EXPECT_EQ(overPresses->presses, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(loop->input().lastPressed(), over);

    overTarget->enabled = false;  // switched off: the press falls through
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 240);
    Mouse(SDL_MOUSEBUTTONUP, 135, 240);
    EXPECT_EQ(overPresses->presses, 1);
    EXPECT_EQ(clicks, 1);

    Mouse(SDL_MOUSEBUTTONDOWN, 135 + 40, 240);  // inside "under" only (its half is 50 px)
    Mouse(SDL_MOUSEBUTTONUP, 135 + 40, 240);
    EXPECT_EQ(clicks, 2);
    Mouse(SDL_MOUSEBUTTONDOWN, 135 + 60, 240);  // outside both: the joystick takes it
    EXPECT_TRUE(stick->pressed());
    EXPECT_EQ(clicks, 2);
}

TEST_F(DesktopInput, SecondFingerPressesWhileTheFirstHoldsTheJoystick) {
    GameObject* button = Square("button", {540, 960}, 200);
    int clicks = 0;
    button->AddComponent<Button>()->onClick.push_back([&] { ++clicks; });
    scene.Begin();
    InputRouter& in = loop->input();
    in.PointerDown(scene, 1, {20, 20});
    in.PointerDown(scene, 2, {135, 240});
    in.PointerMove(scene, 2, {135, 300});  // the pressing finger does not steer
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stick->input(), Vec2(0, 0));
    in.PointerMove(scene, 1, {20, 70});
    EXPECT_FLOAT_EQ(stick->vertical(), 1.0f);
    in.PointerUp(scene, 2);
    EXPECT_TRUE(stick->pressed());
    in.PointerUp(scene, 1);
    EXPECT_FALSE(stick->pressed());
}

TEST_F(DesktopInput, ArrowsAndWasdSteerAndLetGoOnce) {
    scene.Begin();
    auto key = [&](SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
        loop->PumpEvents(scene);
        loop->input().Update(scene);
    };
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_RIGHT, true);
    EXPECT_NEAR(stick->horizontal(), 0.7071f, 1e-4f);  // a diagonal is one full deflection
    EXPECT_NEAR(stick->vertical(), 0.7071f, 1e-4f);
    key(SDL_SCANCODE_D, true);
    key(SDL_SCANCODE_RIGHT, false);  // D still holds the right
    EXPECT_GT(stick->horizontal(), 0.7f);
    key(SDL_SCANCODE_A, true);  // left and right cancel
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(stick->vertical(), 1.0f);
    key(SDL_SCANCODE_W, false);
    key(SDL_SCANCODE_A, false);
    key(SDL_SCANCODE_D, false);
    EXPECT_EQ(stick->input(), Vec2(0, 0));

    stick->SetInput(0.3f, -0.4f);  // an autopilot or a test steering
    loop->input().Update(scene);   // no key is down: left alone
    EXPECT_EQ(stick->input(), Vec2(0.3f, -0.4f));
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);  // a held pointer wins over the keys
    key(SDL_SCANCODE_UP, true);
    EXPECT_EQ(stick->input(), Vec2(0, 0));
}

void Finger(DesktopLoop& loop, Scene& scene, Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;  // 0..1 across the window, y down
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    loop.PumpEvents(scene);
}

TEST_F(DesktopInput, SliderFollowsAMouseDragAndAFingerDragAndTheArrowsOnceFocused) {
    // 800 canvas units wide at the canvas centre: 200 px of the 270-px window, from x 35 to 235.
    GameObject* obj = Square("slider", {540, 960}, 800);
    obj->GetComponent<RectTransform>()->sizeDelta = {800, 100};
    auto* slider = obj->AddComponent<Slider>();
    slider->SetRange(0.0f, 100.0f);
    scene.Begin();

    Mouse(SDL_MOUSEBUTTONDOWN, 85, 240);  // a quarter of the way
    EXPECT_NEAR(slider->value(), 25.0f, 0.01f);
    Mouse(SDL_MOUSEMOTION, 185, 100);  // the drag keeps the slider off its rectangle
    EXPECT_NEAR(slider->value(), 75.0f, 0.01f);
    EXPECT_FALSE(stick->pressed()) << "a slider drag never walks the attendant";
    Mouse(SDL_MOUSEBUTTONUP, 185, 100);
    Mouse(SDL_MOUSEMOTION, 35, 240);  // released: moving does nothing
    EXPECT_NEAR(slider->value(), 75.0f, 0.01f);

    auto key = [&](SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        loop->PumpEvents(scene);
        loop->input().Update(scene);
    };
    key(SDL_SCANCODE_LEFT);
    EXPECT_NEAR(slider->value(), 70.0f, 0.01f) << "focused: the arrows step it";
    EXPECT_EQ(stick->input(), Vec2(0, 0)) << "and do not steer";

    Finger(*loop, scene, SDL_FINGERDOWN, 35.0f / kW, 0.5f);
    EXPECT_NEAR(slider->value(), 0.0f, 0.01f);
    Finger(*loop, scene, SDL_FINGERMOTION, 1.0f, 0.5f);
    EXPECT_NEAR(slider->value(), 100.0f, 0.01f);
    Finger(*loop, scene, SDL_FINGERUP, 1.0f, 0.5f);

    Mouse(SDL_MOUSEBUTTONDOWN, 135, 20);  // a press elsewhere takes the focus away
    Mouse(SDL_MOUSEBUTTONUP, 135, 20);
    key(SDL_SCANCODE_LEFT);
    EXPECT_NEAR(slider->value(), 100.0f, 0.01f);
}

}  // namespace
}  // namespace fc
