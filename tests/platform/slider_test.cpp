/*
 * Drives a slider through direct sets, range changes, pointer input and key steps, and checks both
 * the value it holds and the values it reports. SliderScene lays out the slider in a begun scene
 * and records its reports in heard, so a test can tell a silent change from an announced one.
 * Pointer tests turn a fraction of the track into a screen point with Across.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"

namespace fc {
namespace {

// A slider 400 canvas units wide centred on a 1080 x 1920 screen (one unit per pixel), from -10
// to 30, recording every value it reports.
struct SliderScene {
    Scene scene;
    GameObject* obj = scene.CreateObject("Slider");
    RectTransform* rt = obj->AddComponent<RectTransform>();
    Slider* slider = obj->AddComponent<Slider>();
    std::vector<float> heard;
    CanvasMetrics m = CanvasMetrics::For(kReferenceCanvas);

    // The listener goes on after SetRange, so a clamp made by the range itself cannot land in
    // heard. It captures this, so the struct must stay where it was built.
    SliderScene() {
        rt->SetAnchor(Vec2(0.5f));
        rt->sizeDelta = Vec2(400.0f, 60.0f);
        slider->SetRange(-10.0f, 30.0f);
        slider->AddListener([this](float v) { heard.push_back(v); });
        scene.Begin();
    }
    // A screen point at `t` (0..1) across the slider, on its middle line.
    Vec2 Across(float t) const { return Vec2(540.0f - 200.0f + 400.0f * t, 960.0f); }
};

struct SetCase {
    const char* name;
    float start;
    float set;
    float value;
    bool raised;
};

class SliderSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(SliderSetTest, ClampsAndRaisesOnlyWhenTheValueDiffers) {
    const SetCase& c = GetParam();
    SliderScene s;
    // Places the start value silently, so heard can hold only what the SetValue below raises.
    s.slider->SetValueWithoutNotify(c.start);
    s.slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(s.slider->value(), c.value);
    if (c.raised) {
        ASSERT_EQ(s.heard.size(), 1u);
        EXPECT_FLOAT_EQ(s.heard[0], c.value);
    } else {
        EXPECT_TRUE(s.heard.empty());
    }
}

// The comparison is made after clamping: -50 from -10 becomes -10, which is already held, so
// nothing is raised. NaN leaves 4 as it was, while infinity clamps to 30.
INSTANTIATE_TEST_SUITE_P(
    Values, SliderSetTest,
    ::testing::Values(
        SetCase{"inside", 0.0f, 12.5f, 12.5f, true}, SetCase{"same", 12.5f, 12.5f, 12.5f, false},
        SetCase{"above", 0.0f, 99.0f, 30.0f, true},
        SetCase{"belowToTheBoundAlreadyHeld", -10.0f, -50.0f, -10.0f, false},
        SetCase{"notANumber", 4.0f, std::numeric_limits<float>::quiet_NaN(), 4.0f, false},
        SetCase{"infinity", 4.0f, std::numeric_limits<float>::infinity(), 30.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Slider, NarrowingTheRangeClampsTheValueAndTellsTheListeners) {
    SliderScene s;
    s.slider->SetValue(25.0f);
    s.slider->SetRange(20.0f, 0.0f);  // given the wrong way round
    EXPECT_FLOAT_EQ(s.slider->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(s.slider->maxValue(), 20.0f);
    // 25 lies above the new top of 20, so the range change itself moves the value and reports it.
    EXPECT_FLOAT_EQ(s.slider->value(), 20.0f);
    EXPECT_EQ(s.heard, (std::vector<float>{25.0f, 20.0f}));
}

TEST(Slider, DraggingFollowsThePointerAlongTheTrackAndStopsAtItsEnds) {
    SliderScene s;
    s.slider->PointerDown(s.Across(0.5f), s.m);
    EXPECT_FLOAT_EQ(s.slider->value(), 10.0f);
    s.slider->PointerDrag(s.Across(0.75f) + Vec2(0.0f, 300.0f), s.m);  // off the line: x counts
    EXPECT_FLOAT_EQ(s.slider->value(), 20.0f);
    // x = 340 + 400 * 2 = 1140, well past the right end at 740, so the value stops at 30.
    s.slider->PointerDrag(s.Across(2.0f), s.m);
    EXPECT_FLOAT_EQ(s.slider->value(), 30.0f);
    s.slider->PointerDrag(s.Across(-1.0f), s.m);
    EXPECT_FLOAT_EQ(s.slider->value(), -10.0f);
    EXPECT_EQ(s.heard, (std::vector<float>{10.0f, 20.0f, 30.0f, -10.0f}));
}

TEST(Slider, KeyStepsMoveByATwentiethOfTheRangeAndClamp) {
    SliderScene s;
    s.slider->SetValue(28.0f);
    // One step is 40 / 20 = 2, so 28 reaches 30 exactly and three steps back give 24.
    s.slider->Step(1);
    EXPECT_FLOAT_EQ(s.slider->value(), 30.0f);
    s.slider->Step(-3);
    EXPECT_FLOAT_EQ(s.slider->value(), 24.0f);
}

TEST(Slider, IgnoresInputWhileNotInteractableOrHiddenButStillTakesSetValue) {
    SliderScene s;
    s.slider->interactable = false;
    s.slider->PointerDown(s.Across(1.0f), s.m);
    s.slider->Step(5);
    EXPECT_TRUE(s.heard.empty());
    // Made interactable again, so that the inactive object alone has to stop the next press.
    s.slider->interactable = true;
    s.obj->SetActive(false);
    s.slider->PointerDown(s.Across(1.0f), s.m);
    EXPECT_TRUE(s.heard.empty());
    s.slider->SetValue(5.0f);  // code may still set it
    EXPECT_EQ(s.heard, (std::vector<float>{5.0f}));
}

TEST(Slider, DetachedListenerHearsNothingMore) {
    SliderScene s;
    int other = 0;
    const Slider::ListenerId id = s.slider->AddListener([&](float) { ++other; });
    s.slider->SetValue(1.0f);
    s.slider->RemoveListener(id);
    s.slider->SetValue(2.0f);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(s.heard.size(), 2u);
}

}  // namespace
}  // namespace fc
