#pragma once
/// Slides the knob of an on/off switch: the knob's place at load is "off", its mirror through
/// the switch's centre is "on".

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/widgets/Toggle.h"

namespace fc {

class RectTransform;

class ToggleScript : public Behaviour {
public:
    /// Seconds of the knob's slide.
    static constexpr float kSlideSeconds = 0.2f;

    /// The knob's rectangle.
    RectTransform* uihandle = nullptr;
    /// The toggle on the same object (found at load).
    Toggle* toggle = nullptr;
    /// The knob's anchored position at load: the "off" place.
    Vec2 handlepos{0.0f};

    /// Finds the toggle, remembers the knob's place and listens; a switch that is on moves its
    /// knob at once.
    void OnLoad() override;
    /// Slides the knob to the "on" or the "off" place.
    void OnSwitch(bool on);
    /// Stops listening to the toggle.
    void OnDestroy() override;

private:
    Toggle::ListenerId listener_ = 0;
};

}  // namespace fc
