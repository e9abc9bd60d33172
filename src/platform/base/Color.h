#pragma once
/// RGBA colour with components in 0..1.

namespace fc {

struct Color {
    /// Red, green, blue and alpha; opaque white by default.
    float r = 1, g = 1, b = 1, a = 1;
    /// Exact component-wise equality.
    friend bool operator==(const Color&, const Color&) = default;
};

/// Component-wise interpolation without clamping.
inline Color LerpColor(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

}  // namespace fc
