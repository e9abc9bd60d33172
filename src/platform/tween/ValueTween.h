#pragma once
/// A tween of one value of type T read and written through a getter and a setter.
///
/// The start is read when the tween starts; the end is fixed at creation or, for ends that
/// depend on the start moment (look-at), computed by `endAt` at that same moment.

#include <cmath>
#include <functional>
#include <utility>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/tween/Tween.h"

namespace fc {

/// Value at eased progress p of loop `k` (k > 0 only for incremental loops). Written so that
/// the ends come out exact: a finished tween sits exactly on its target.
inline float TweenValue(float a, float b, float p, int k) {
    const float t = p + static_cast<float>(k);
    return a * (1.0f - t) + b * t;
}
/// The same for each component of a vector.
inline Vec3 TweenValue(const Vec3& a, const Vec3& b, float p, int k) {
    const float t = p + static_cast<float>(k);
    return a * (1.0f - t) + b * t;
}
/// The same for each channel of a colour.
inline Color TweenValue(const Color& a, const Color& b, float p, int k) {
    return {TweenValue(a.r, b.r, p, k), TweenValue(a.g, b.g, p, k), TweenValue(a.b, b.b, p, k),
            TweenValue(a.a, b.a, p, k)};
}
/// Shortest-way rotation; incremental loops turn on by the start-to-end rotation per loop.
/// Unclamped, so back eases overshoot past the target.
inline Quat TweenValue(const Quat& a, const Quat& b, float p, int k) {
    Quat q = p == 1.0f ? b : (p == 0.0f ? a : glm::normalize(SlerpUnclamped(a, b, p)));
    if (k != 0) {
        const Quat step = glm::normalize(b * glm::inverse(a));
        q = AngleAxis(AngleOf(step) * static_cast<float>(k), AxisOf(step)) * q;
    }
    return q;
}

/// A value tween; the engine's helpers create them for positions, scales, rotations and colours.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    /// Tween from the value `get` reads at the start to `to`.
    ValueTween(Getter get, Setter set, const T& to, float duration)
        : Tween(duration, Ease::OutQuad), get_(std::move(get)), set_(std::move(set)), end_(to) {}
    /// Tween to the value `endAt` computes when the tween starts.
    ValueTween(Getter get, Setter set, Getter endAt, float duration)
        : Tween(duration, Ease::OutQuad),
          get_(std::move(get)),
          set_(std::move(set)),
          endAt_(std::move(endAt)) {}

protected:
    void Capture() override {
        start_ = get_();
        if (endAt_) end_ = endAt_();
    }
    void Apply(double p, int loop) override {
        const int k = loopType_ == LoopType::Incremental ? loop : 0;
        set_(TweenValue(start_, end_, static_cast<float>(p), k));
    }

private:
    Getter get_;
    Setter set_;
    Getter endAt_;
    T start_{};
    T end_{};
};

}  // namespace fc
