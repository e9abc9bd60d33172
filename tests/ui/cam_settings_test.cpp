// The camera-settings panel on the shipped station: the sliders show and drive the attendant's
// camera fields, the labels show whole numbers, and the default buttons restore the defaults.

#include <gtest/gtest.h>

#include <array>

#include "core/PlayerController.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextLabel.h"
#include "ui/CamSettings.h"
#include "ui/MenuFixture.h"

namespace fc::test {
namespace {

// The base fixture is complete before these references bind, but its SetUp has not run yet, so
// they rely on the station's parts existing before the scene begins. The arrays share one order:
// index i means the same setting in sliders, labels, fields and default buttons.
struct CamPanel : MenuStation {
    CamSettings& cs = *st.ui.camSettings;
    PlayerController& pc = *st.attendant.controller;
    // The settings object holds its open button as child 0 and the panel itself as child 1;
    // opening and closing swap which of the two is active.
    GameObject* openButton() { return cs.gameObject()->child(0); }
    GameObject* panel() { return cs.gameObject()->child(1); }
    std::array<Slider*, 4> sliders() { return {cs.slider1, cs.slider2, cs.slider3, cs.slider4}; }
    std::array<Label*, 4> labels() {
        return {cs.slider1text, cs.slider2text, cs.slider3text, cs.slider4text};
    }
    std::array<float*, 4> fields() {
        return {&pc.kamerayuksekligi, &pc.kamerasagsol, &pc.kamerauzaklik,
                &pc.kameraninbaktigiyukseklik};
    }
    GameObject* defaultButton(int i) {
        return st.ui.camDefaults[static_cast<size_t>(i)]->gameObject();
    }
};

TEST_F(CamPanel, OpensWithTheControllersValuesAndClosesBackToItsButton) {
    ASSERT_FALSE(panel()->activeSelf());
    Tap(openButton());
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_FALSE(openButton()->activeSelf());
    const std::array<const char*, 4> shown{"15", "-10", "-25", "0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(sliders()[i]->value(), *fields()[i]) << i;
        EXPECT_EQ(labels()[i]->text, shown[i]) << i;
    }
    Tap(st.ui.camClose);
    EXPECT_FALSE(panel()->activeSelf());
    EXPECT_TRUE(openButton()->activeSelf());
}

TEST_F(CamPanel, SliderValueGoesToTheControllerWholeAndToTheLabelTruncated) {
    Tap(openButton());
    // Truncation goes toward zero: -9.7 shows as -9, where rounding or flooring would give -10,
    // while the field keeps the fraction.
    cs.slider2->SetValue(-9.7f);
    EXPECT_EQ(cs.slider2text->text, "-9");
    EXPECT_FLOAT_EQ(pc.kamerasagsol, -9.7f);
    cs.slider1->SetValue(22.9f);
    EXPECT_EQ(cs.slider1text->text, "22");
    // The camera parent takes the fields over while frames run, so a few must pass before its
    // position is read: slider1's value ends up in y, slider2's in x.
    w.Run(0.05f);
    EXPECT_FLOAT_EQ(st.attendant.camparent->transform().localPosition.y, 22.9f)
        << "the camera moves while the user drags";
    EXPECT_FLOAT_EQ(st.attendant.camparent->transform().localPosition.x, -9.7f);
}

TEST_F(CamPanel, AControllerValueOutsideTheRangeComesBackClamped) {
    pc.kamerayuksekligi = 1000.0f;
    pc.kamerauzaklik = -1000.0f;
    // Opening pulls both values into the slider ranges and writes the bound back to the
    // controller: 1000 becomes slider1's maximum and -1000 becomes slider3's minimum.
    Tap(openButton());
    EXPECT_FLOAT_EQ(pc.kamerayuksekligi, cs.slider1->maxValue());
    EXPECT_FLOAT_EQ(pc.kamerauzaklik, cs.slider3->minValue());
    EXPECT_EQ(cs.slider3text->text, std::to_string(static_cast<int>(cs.slider3->minValue())));
    // Again with the slider already at the bound: no change event, yet still written back.
    pc.kamerayuksekligi = 1000.0f;
    Tap(st.ui.camClose);
    Tap(openButton());
    EXPECT_FLOAT_EQ(pc.kamerayuksekligi, cs.slider1->maxValue());
}

TEST_F(CamPanel, DefaultButtonsRestoreTheDefaultsAndDoNothingWhenAlreadyThere) {
    Tap(openButton());
    const std::array<float, 4> defaults{15.0f, -10.0f, -25.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        Slider* s = sliders()[i];
        int events = 0;
        const Slider::ListenerId id = s->AddListener([&](float) { ++events; });
        Tap(defaultButton(i));  // already at the default
        EXPECT_EQ(events, 0) << i;
        s->SetValue(s->minValue());
        Tap(defaultButton(i));
        // One event comes from the move to the minimum and one from the button's return. This
        // needs a minimum that differs from the default, since setting an unchanged value raises
        // no event.
        EXPECT_EQ(events, 2) << i;
        EXPECT_FLOAT_EQ(*fields()[i], defaults[i]) << i;
        // The listener captures this pass's counter by reference, so it has to be removed before
        // the counter goes out of scope.
        s->RemoveListener(id);
    }
}

}  // namespace
}  // namespace fc::test
