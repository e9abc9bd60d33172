#pragma once
/// A horizontal slider: a value between a minimum and a maximum, set by dragging along the
/// widget's rectangle (mouse or finger) or stepped by keys while it has the focus. Setting a
/// value that differs from the current one raises the value-change event; the same value does
/// not. The widget needs a RectTransform on its object for dragging.

#include <functional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/widgets/RectTransform.h"

namespace fc {

class Slider : public Component {
public:
    /// Identifies an attached listener.
    using ListenerId = int;
    /// Key steps across the whole range.
    static constexpr float kKeySteps = 20.0f;

    /// Presses, drags and key steps are ignored while false.
    bool interactable = true;

    /// Lowest and highest value; SetRange keeps the value inside.
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Sets both bounds (swapped when given the wrong way round); the value is clamped into them
    /// and the listeners hear it if that moved it.
    void SetRange(float lo, float hi);

    /// The value, always within the range.
    float value() const { return value_; }
    /// Clamps `v` into the range; when that differs from the value, takes it and tells the
    /// listeners. A value that is not a number is ignored.
    void SetValue(float v);
    /// Clamps and takes `v` without telling the listeners (scene set-up).
    void SetValueWithoutNotify(float v);
    /// Where the value lies in the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;

    /// A pointer goes down on the slider: the value jumps to the point.
    void PointerDown(Vec2 screen, const CanvasMetrics& m);
    /// The pointer moves while down: the value follows it along the slider.
    void PointerDrag(Vec2 screen, const CanvasMetrics& m);
    /// Moves the value by `steps` key steps (negative: toward the minimum).
    void Step(int steps);

    /// Attaches a listener of value changes; returns its id for RemoveListener.
    ListenerId AddListener(std::function<void(float)> fn);
    /// Detaches one listener.
    void RemoveListener(ListenerId id);
    /// Listeners attached now.
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    bool TakesInput() const;
    float Clamped(float v) const;

    struct Listener {
        ListenerId id;
        std::function<void(float)> fn;
    };
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    ListenerId nextId_ = 1;
    std::vector<Listener> listeners_;
};

}  // namespace fc
