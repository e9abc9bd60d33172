/*
 * Turns pointer positions and key steps into a value held between two bounds and reports changes
 * to listeners. Drags and key steps pass the input check first and then, like a change of range,
 * end in SetValue, so clamping and notification happen in one place.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"

namespace fc {

void Slider::SetRange(float lo, float hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    if (hi < lo) std::swap(lo, hi);
    min_ = lo;
    max_ = hi;
    // The stored value is clamped again under the new bounds: 0.8 under a range of 0 to 0.5
    // becomes 0.5, and the listeners hear it.
    SetValue(value_);
}

float Slider::Clamped(float v) const {
    return std::clamp(v, min_, max_);
}

void Slider::SetValue(float v) {
    // NaN has to go before the clamp, which would let it through; an infinity just lands on a
    // bound.
    if (std::isnan(v)) return;
    const float clamped = Clamped(v);
    if (clamped == value_) return;
    value_ = clamped;
    // Copy: a listener may attach or detach listeners.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& l : listeners)
        l.fn(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    if (!std::isnan(v)) value_ = Clamped(v);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

bool Slider::TakesInput() const {
    return interactable && gameObject() && gameObject()->activeInHierarchy();
}

void Slider::PointerDown(Vec2 screen, const CanvasMetrics& m) {
    PointerDrag(screen, m);
}

void Slider::PointerDrag(Vec2 screen, const CanvasMetrics& m) {
    if (!TakesInput()) return;
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !rt->ScreenToLocal(screen, m, local)) return;
    const float width = rt->Size(m).x;
    if (width <= 0.0f) return;
    // The track runs across the rectangle; past its ends the value stays at the bound.
    const float t = std::clamp((local.x + rt->pivot.x * width) / width, 0.0f, 1.0f);
    // With width 200, pivot 0.5 and local.x 50, t is (50 + 100) / 200 = 0.75, so a range of 0 to
    // 10 gives 7.5.
    SetValue(min_ + t * (max_ - min_));
}

void Slider::Step(int steps) {
    if (!TakesInput()) return;
    SetValue(value_ + static_cast<float>(steps) * (max_ - min_) / kKeySteps);
}

Slider::ListenerId Slider::AddListener(std::function<void(float)> fn) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(fn)});
    return id;
}

void Slider::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace fc
