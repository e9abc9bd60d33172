#pragma once
// The shipped station, started, with taps that go through the same press routing as a finger on
// the desktop: a tap lands on the screen centre of a widget, or on any screen point.

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "station/StationFixture.h"
#include "ui/Loading.h"
#include "ui/UIScript.h"

namespace fc::test {

struct MenuStation : ::testing::Test {
    StationWorld w{ShippedStation()};
    Station& st = *w.st;
    UIScript& menus = *st.ui.ui;
    CanvasMetrics m = CanvasMetrics::For(Vec2(540.0f, 960.0f));

    void SetUp() override {
        w.scene.Begin();
        // Past the loading screen, which takes every tap while it shows.
        w.Run(Loading::kSeconds + 0.1f);
        ASSERT_FALSE(st.ui.loading->activeSelf());
    }
    Vec2 CentreOf(GameObject* obj) const {
        return obj->GetComponent<RectTransform>()->ScreenPosition(m);
    }
    /// Taps a screen point; returns what took the press (nullptr: the joystick's ground).
    GameObject* TapAt(Vec2 screen) { return PressAt(w.scene, screen, m); }
    /// Taps the middle of a widget and checks that it, not something over it, took the press.
    void Tap(GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        GameObject* hit = TapAt(CentreOf(obj));
        ASSERT_EQ(hit, obj) << "the tap on " << obj->name << " went to "
                            << (hit ? hit->name : std::string("nothing"));
    }
    void Tap(Button* b) { Tap(b ? b->gameObject() : nullptr); }
    /// A point of the screen outside every popup: the lower left corner.
    Vec2 Beside() const { return Vec2(10.0f, 10.0f); }
    void OpenSettings() {
        Tap(st.ui.pauseButton);
        w.Run(0.3f);
    }
};

}  // namespace fc::test
