/*
 * Drives the stick by setting its axes directly and by feeding it a press, drags and a release at
 * given points. A press fixes the centre, and input is the offset from it divided by handleRadius,
 * limited to length 1. The last test puts the stick in a scene, where switching its object off
 * must act like a release.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/scene/Scene.h"
#include "platform/widgets/Joystick.h"

namespace fc {
namespace {

TEST(JoystickTest, SetInputClampsEachAxis) {
    Joystick stick;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float h, v;
        float wantH, wantV;
    };
    // A value that is not finite becomes 0 on its own axis and leaves the other alone, so infinity
    // gives 0 where 2.5 is clamped to 1.
    const Case cases[] = {
        {0.3f, -0.7f, 0.3f, -0.7f},  {1.0f, 1.0f, 1.0f, 1.0f}, {2.5f, -3.0f, 1.0f, -1.0f},
        {-1.01f, 0.0f, -1.0f, 0.0f}, {nan, 0.5f, 0.0f, 0.5f},  {0.2f, inf, 0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        stick.SetInput(c.h, c.v);
        EXPECT_EQ(stick.horizontal(), c.wantH) << c.h << "," << c.v;
        EXPECT_EQ(stick.vertical(), c.wantV) << c.h << "," << c.v;
    }
}

TEST(JoystickTest, FloatsWhereThePointerGoesDownAndReturnsToZero) {
    Joystick stick;
    stick.handleRadius = 100.0f;
    stick.PointerDrag(Vec2(500, 500));  // not held: ignored
    EXPECT_EQ(stick.input(), Vec2(0.0f));

    stick.PointerDown(Vec2(200, 300));
    EXPECT_TRUE(stick.pressed());
    EXPECT_EQ(stick.center(), Vec2(200, 300));
    EXPECT_EQ(stick.input(), Vec2(0.0f));

    stick.PointerDrag(Vec2(250, 300));
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick.vertical(), 0.0f);
    // Past the handle radius the direction stays and the length is 1.
    stick.PointerDrag(Vec2(200 + 300, 300 + 400));
    // The offset (300, 400) has length 500, so the input is (0.6, 0.8) and the handle stops 100
    // times that from the centre (200, 300).
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.6f);
    EXPECT_FLOAT_EQ(stick.vertical(), 0.8f);
    EXPECT_EQ(stick.handlePosition(), Vec2(260, 380));

    stick.PointerUp();
    EXPECT_FALSE(stick.pressed());
    EXPECT_EQ(stick.input(), Vec2(0.0f));

    // The next press starts a new joystick where it lands.
    stick.PointerDown(Vec2(10, 10));
    stick.PointerDrag(Vec2(10, -40));
    EXPECT_FLOAT_EQ(stick.vertical(), -0.5f);
}

TEST(JoystickTest, SwitchingItsObjectOffLetsGo) {
    Scene scene;
    GameObject* obj = scene.CreateObject("Joystick");
    auto* stick = obj->AddComponent<Joystick>();
    scene.Begin();
    stick->PointerDown(Vec2(100, 100));
    stick->PointerDrag(Vec2(200, 100));
    // handleRadius keeps its default here, so only a lower bound is checked.
    EXPECT_GT(stick->horizontal(), 0.5f);
    obj->SetActive(false);
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->input(), Vec2(0.0f));
}

}  // namespace
}  // namespace fc
