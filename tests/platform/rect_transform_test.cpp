/*
 * Checks how widgets turn canvas units into screen pixels and back, and which object a press lands
 * on. The shared fixture holds one scene and a half-scale set of canvas metrics; its tests set
 * anchors, pivots and sizes on widgets, then read corners, sizes or points back through those
 * metrics. The chain test asks for the same point before and after a change and holds the second
 * answer against that of a newly built chain. The press test begins the scene first, then sends
 * screen points through PressAt and looks at what the target's behaviours heard.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"

namespace fc {
namespace {

// Compares each axis on its own, so a failure names the coordinate that is off; the tolerance
// takes up float rounding from scaling and turning.
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

class Placement : public ::testing::Test {
protected:
    // Without a parent the widget is laid out on the canvas itself. The tests lean on the
    // defaults, anchors and pivot in the middle: an untouched widget sits at pixel (270, 480)
    // under half.
    RectTransform* Widget(GameObject* parent = nullptr) {
        return scene.CreateObject("w", parent)->AddComponent<RectTransform>();
    }
    Scene scene;
    // Half the reference size: one canvas unit is half a pixel.
    CanvasMetrics half = CanvasMetrics::For({540, 960});
};

// The scale is the smaller of the two ratios to 1080 x 1920. For a 1920 x 1080 screen these are
// 1.78 and 0.5625, so the canvas stays 1920 units high and widens to about 3413.
TEST_F(Placement, CanvasFitsTheReferenceOnAnyScreen) {
    EXPECT_FLOAT_EQ(half.scale, 0.5f);
    ExpectNear(half.canvasSize, {1080, 1920});
    const CanvasMetrics wide = CanvasMetrics::For({1920, 1080});  // landscape: height decides
    EXPECT_FLOAT_EQ(wide.scale, 1080.0f / 1920.0f);
    ExpectNear(wide.canvasSize, {1920 / wide.scale, 1920});
}

// In canvas units the right edge is 1080 - 20 = 1060, the left 860, the bottom 40 and the top 140.
// At half scale that is x 430 to 530 and y 20 to 70, so x = 500 hits and x = 400 misses.
TEST_F(Placement, AnchorPivotAndPositionPlaceTheRectangle) {
    RectTransform* rt = Widget();
    rt->SetAnchor({1, 0});  // bottom-right corner
    rt->pivot = {1, 0};
    rt->sizeDelta = {200, 100};
    rt->SetAnchoredPosition({-20, 40});
    const auto c = rt->ScreenCorners(half);
    ExpectNear(c[0], {(1080 - 220) * 0.5f, 20});  // bottom-left
    ExpectNear(c[2], {(1080 - 20) * 0.5f, 70});   // top-right
    EXPECT_TRUE(rt->Contains({500, 50}, half));
    EXPECT_FALSE(rt->Contains({400, 50}, half));
    // The screen position is the pivot's, here the bottom-right corner, and not the middle of the
    // rectangle.
    ExpectNear(rt->ScreenPosition(half), {530, 20});
}

// Between spread anchors sizeDelta is added to the parent's size: 600 - 100 = 500 and 400 - 100 =
// 300. The middle stays on the panel's.
TEST_F(Placement, StretchedChildFollowsItsParent) {
    RectTransform* panel = Widget();
    panel->sizeDelta = {600, 400};
    RectTransform* child = Widget(panel->gameObject());
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    child->sizeDelta = {-100, -100};  // 50 units of margin all round
    ExpectNear(child->Size(half), {500, 300});
    const auto c = child->ScreenCorners(half);
    ExpectNear(c[0], {(540 - 250) * 0.5f, (960 - 150) * 0.5f});
}

// After the quarter turn the 400 x 100 units cover 50 x 200 pixels around (270, 480). A point 90
// pixels up is within the reach of 100, one 90 pixels to the right is past the reach of 25.
TEST_F(Placement, TurnedAndScaledWidgetsHitTestInTheirOwnSpace) {
    RectTransform* rt = Widget();
    rt->sizeDelta = {400, 100};
    rt->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(rt->Contains({270, 480 + 90}, half));  // now tall
    EXPECT_FALSE(rt->Contains({270 + 90, 480}, half));
    rt->transform().localScale = Vec3(0.0f);  // a popup scaled to nothing takes no presses
    EXPECT_FALSE(rt->Contains({270, 480}, half));
    Vec2 local;
    // A zero scale has no inverse, so the failure comes back as false and callers must check it
    // before using local.
    EXPECT_FALSE(rt->ScreenToLocal({270, 480}, half, local));
}

// Pixel (50, 700) is canvas point (100, 1400). The parent's middle is at (640, 760), which leaves
// (-540, 640), and its scale of 2 halves that to (-270, 320). The child is anchored to that
// middle, so its anchoredPosition is the same pair.
TEST_F(Placement, ScreenPointRoundTrip) {
    RectTransform* parent = Widget();
    parent->SetAnchoredPosition({100, -200});
    parent->transform().localScale = Vec3(2.0f);
    RectTransform* child = Widget(parent->gameObject());
    child->SetScreenPosition({50, 700}, half);
    ExpectNear(child->ScreenPosition(half), {50, 700});
    Vec2 local;
    ASSERT_TRUE(parent->ScreenToLocal({50, 700}, half, local));
    ExpectNear(local, child->anchoredPosition());
}

// A widget answers screen points from the inverse it keeps: any change along its chain of
// parent widgets, to the screen, or to the chain itself must show in the next answer.
TEST(ScreenToLocal, FollowsEveryChangeAlongTheChain) {
    struct Chain {
        Scene scene;
        RectTransform* top = nullptr;
        GameObject* plain = nullptr;  // no widget of its own: the chain stops at it
        RectTransform* mid = nullptr;
        RectTransform* leaf = nullptr;
        RectTransform* other = nullptr;
        Chain() {
            top = scene.CreateObject("top")->AddComponent<RectTransform>();
            top->sizeDelta = {600, 400};
            top->SetAnchoredPosition({30, -50});
            plain = scene.CreateObject("plain", top->gameObject());
            mid = scene.CreateObject("mid", plain)->AddComponent<RectTransform>();
            mid->anchorMin = {0, 0};
            mid->anchorMax = {1, 1};
            mid->sizeDelta = {-100, -80};
            leaf = scene.CreateObject("leaf", mid->gameObject())->AddComponent<RectTransform>();
            leaf->anchorMin = {0.2f, 0.1f};
            leaf->anchorMax = {0.8f, 0.9f};
            leaf->pivot = {0.3f, 0.7f};
            other = scene.CreateObject("other")->AddComponent<RectTransform>();
            other->SetAnchoredPosition({-200, 300});
        }
    };
    const CanvasMetrics half = CanvasMetrics::For({540, 960});
    struct Case {
        const char* name;
        void (*change)(Chain&, CanvasMetrics&);
    };
    const Case cases[] = {
        {"own pivot",
         [](Chain& c, CanvasMetrics&) {
             c.leaf->pivot = {0.9f, 0.1f};
         }},
        {"own anchors",
         [](Chain& c, CanvasMetrics&) {
             c.leaf->anchorMax = {1.0f, 1.0f};
         }},
        {"parent moved",
         [](Chain& c, CanvasMetrics&) {
             c.mid->SetAnchoredPosition({40, 10});
         }},
        {"parent turned",
         [](Chain& c, CanvasMetrics&) {
             c.mid->transform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"parent sized",
         [](Chain& c, CanvasMetrics&) {
             c.mid->sizeDelta = {-300, 0};
         }},
        {"screen resized",
         [](Chain&, CanvasMetrics& m) {
             m = CanvasMetrics::For({1080, 2400});
         }},
        {"new parent widget",
         [](Chain& c, CanvasMetrics&) { c.leaf->gameObject()->SetParent(c.other->gameObject()); }},
        {"plain object gains a widget",
         [](Chain& c, CanvasMetrics&) {
             // With a widget on plain, the chain from leaf no longer ends at mid but runs on
             // through plain to top.
             auto* rt = c.plain->AddComponent<RectTransform>();
             rt->SetAnchoredPosition({90, 90});
         }},
    };
    const Vec2 screen(200, 500);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        CanvasMetrics m = half;
        Vec2 before;
        // This first answer fills the kept inverse. Without it the second call would have nothing
        // outdated to reuse and the case would prove nothing.
        ASSERT_TRUE(c.leaf->ScreenToLocal(screen, m, before));
        k.change(c, m);
        Vec2 after;
        ASSERT_TRUE(c.leaf->ScreenToLocal(screen, m, after));
        // The same chain built with the change already made, never asked before.
        Chain fresh;
        CanvasMetrics freshMetrics = half;
        k.change(fresh, freshMetrics);
        Vec2 want;
        ASSERT_TRUE(fresh.leaf->ScreenToLocal(screen, freshMetrics, want));
        // Exact equality is meant: both chains hold the same values, so a kept answer may not
        // differ even by rounding.
        EXPECT_EQ(after, want);
        EXPECT_GT(glm::length(after - before), 1.0f);  // the change does move the answer
    }
}

class Clicks : public Behaviour {
public:
    void OnPress() override { ++presses; }
    int presses = 0;
};

// The front widget covers 150 x 150 pixels around (270, 480) and was created last, so it lies on
// top there; (20, 20) is over the back one alone. One press goes to one object, but both the
// toggle and the hook on it react.
TEST_F(Placement, PressesReachTheTopmostTargetOnly) {
    RectTransform* back = Widget();
    back->sizeDelta = {1080, 1920};
    auto* backButton = back->gameObject()->AddComponent<Button>();
    int backClicks = 0;
    backButton->onClick.push_back([&] { ++backClicks; });
    RectTransform* front = Widget();
    front->sizeDelta = {300, 300};
    auto* toggle = front->gameObject()->AddComponent<Toggle>();
    auto* hook = front->gameObject()->AddComponent<Clicks>();
    scene.Begin();

    EXPECT_EQ(PressAt(scene, {270, 480}, half), front->gameObject());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(hook->presses, 1);
    EXPECT_EQ(backClicks, 0);

    EXPECT_EQ(PressAt(scene, {20, 20}, half), back->gameObject());
    EXPECT_EQ(backClicks, 1);

    hook->SetEnabled(false);  // a disabled behaviour hears nothing, the toggle still flips
    PressAt(scene, {270, 480}, half);
    EXPECT_EQ(hook->presses, 1);
    EXPECT_FALSE(toggle->isOn());

    front->gameObject()->SetActive(false);  // hidden widgets take no presses
    EXPECT_EQ(PressAt(scene, {270, 480}, half), back->gameObject());
    // The Button on back is still enabled, yet the disabled PressTarget beside it keeps the object
    // from taking the press, so backClicks stays at 2.
    back->gameObject()->AddComponent<PressTarget>()->enabled = false;
    EXPECT_EQ(PressAt(scene, {270, 480}, half), nullptr);
    EXPECT_EQ(backClicks, 2);
}

}  // namespace
}  // namespace fc
