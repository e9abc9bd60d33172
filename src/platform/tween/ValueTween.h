#pragma once
/// A tween of one value of type T read and written through a getter and a setter.
///
/// The start is read when the tween starts; the end is fixed at creation or, for ends that
/// depend on the start moment (look-at), computed by `endAt` at that same moment.

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Trig.h"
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
/// `SlerpUnclamped` between two rotations that stay put for many calls (a tween's ends): what
/// depends on the ends alone (the side taken, the angle and its sine) is worked out once, and
/// each point then takes the rest of the very same steps, so it comes out bit for bit the same.
class SlerpPath {
public:
    SlerpPath() = default;
    SlerpPath(const Quat& a, const Quat& b) : a_(a), z_(b) {
        float cosTheta = glm::dot(a, b);
        if (cosTheta < 0.0f) {
            z_ = -b;
            cosTheta = -cosTheta;
        }
        nearly_ = cosTheta > 1.0f - std::numeric_limits<float>::epsilon();
        if (nearly_) return;
        angle_ = Acos(cosTheta);
        sinAngle_ = Sin(angle_);
    }
    /// `SlerpUnclamped(a, b, t)` for the ends given.
    Quat At(float t) const {
        if (nearly_)
            return Quat(Lerp(a_.w, z_.w, t), Lerp(a_.x, z_.x, t), Lerp(a_.y, z_.y, t),
                        Lerp(a_.z, z_.z, t));
        return (Sin((1.0f - t) * angle_) * a_ + Sin(t * angle_) * z_) / sinAngle_;
    }

private:
    Quat a_ = QuatIdentity();
    Quat z_ = QuatIdentity();
    bool nearly_ = true;
    float angle_ = 0.0f;
    float sinAngle_ = 0.0f;
};

/// Shortest-way rotation along `path` (from a to b); incremental loops turn on by the
/// start-to-end rotation per loop. Unclamped, so back eases overshoot past the target.
inline Quat TweenValue(const SlerpPath& path, const Quat& a, const Quat& b, float p, int k) {
    Quat q = p == 1.0f ? b : (p == 0.0f ? a : glm::normalize(path.At(p)));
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
        if constexpr (kRotation) path_ = SlerpPath(start_, end_);
    }
    void Apply(double p, int loop) override {
        const int k = loopType_ == LoopType::Incremental ? loop : 0;
        if constexpr (kRotation)
            set_(TweenValue(path_, start_, end_, static_cast<float>(p), k));
        else
            set_(TweenValue(start_, end_, static_cast<float>(p), k));
    }

private:
    Getter get_;
    Setter set_;
    Getter endAt_;
    T start_{};
    T end_{};
    // Rotations keep their ends' slerp set-up (the ends stand once captured).
    static constexpr bool kRotation = std::is_same_v<T, Quat>;
    struct NoPath {};
    [[no_unique_address]] std::conditional_t<kRotation, SlerpPath, NoPath> path_;
};

}  // namespace fc
