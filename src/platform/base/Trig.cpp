#include "platform/base/Trig.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fc {

namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kHalfPiD = 1.57079632679489661923;
constexpr double kSixthPiD = 0.52359877559829887308;
constexpr double kTwoOverPi = 0.63661977236758134308;
// pi/2 in two parts: the first has 33 significant bits, so k * part stays exact for the
// quadrant counts of game angles.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi1Tail = 6.07710050650619224932e-11;
constexpr double kTwoPiD = 6.28318530717958647692;
// Beyond this the two-part reduction is no longer exact; fold into one turn first.
constexpr double kExactReduction = 1.0e5;
// Below pi/4 with room for the rounding of d * 2/pi + 0.5, which then stays in (0, 1).
constexpr double kNoReduction = 0.78;
constexpr double kSqrt3 = 1.73205080756887729353;
constexpr double kTan15 = 0.26794919243112270647;  // 2 - sqrt(3)
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Taylor series on |r| <= pi/4; the first left-out term is below 1e-19.
double SinPoly(double r) {
    const double z = r * r;
    double p = 1.0 / 355687428096000.0;  // 1/17!
    p = p * z - 1.0 / 1307674368000.0;
    p = p * z + 1.0 / 6227020800.0;
    p = p * z - 1.0 / 39916800.0;
    p = p * z + 1.0 / 362880.0;
    p = p * z - 1.0 / 5040.0;
    p = p * z + 1.0 / 120.0;
    p = p * z - 1.0 / 6.0;
    return r + r * z * p;
}

double CosPoly(double r) {
    const double z = r * r;
    double p = 1.0 / 20922789888000.0;  // 1/16!
    p = p * z - 1.0 / 87178291200.0;
    p = p * z + 1.0 / 479001600.0;
    p = p * z - 1.0 / 3628800.0;
    p = p * z + 1.0 / 40320.0;
    p = p * z - 1.0 / 720.0;
    p = p * z + 1.0 / 24.0;
    p = p * z - 0.5;
    return 1.0 + z * p;
}

struct Reduced {
    double r;      // in [-pi/4, pi/4]
    int quadrant;  // 0..3
};

Reduced Reduce(float x) {
    double d = x;
    const double size = std::fabs(d);
    // Within this the quadrant count below is 0 and the reduction gives d back exactly.
    if (size < kNoReduction) return {d, 0};
    if (size > kExactReduction) d = std::fmod(d, kTwoPiD);
    // floor by truncation and one step down: |y| stays far below 2^63 here, and y is never -0
    // (a sum with +0.5), so these are the very bits of std::floor, which without SSE4.1 is a
    // longer sequence.
    const double y = d * kTwoOverPi + 0.5;
    auto q = static_cast<int64_t>(y);
    if (static_cast<double>(q) > y) --q;
    const auto k = static_cast<double>(q);
    const double r = (d - k * kHalfPi1) - k * kHalfPi1Tail;
    return {r, static_cast<int>(((q % 4) + 4) % 4)};
}

constexpr int kAtanTerms = 16;
// (-1)^n / (2n + 1).
constexpr auto kAtanCoefficients = [] {
    std::array<double, kAtanTerms + 1> c{};
    for (int n = 0; n <= kAtanTerms; ++n)
        c[n] = ((n % 2) ? -1.0 : 1.0) / static_cast<double>(2 * n + 1);
    return c;
}();

// atan(t) for t in [0, 1].
double AtanUnit(double t) {
    double offset = 0.0;
    if (t > kTan15) {
        t = (t * kSqrt3 - 1.0) / (kSqrt3 + t);
        offset = kSixthPiD;
    }
    // Taylor series on |t| <= tan 15 degrees; the first left-out term is below 1e-19.
    const double z = t * t;
    double p = 0.0;
    for (int n = kAtanTerms; n >= 1; --n)
        p = p * z + kAtanCoefficients[n];
    return offset + (t + t * z * p);
}

// Angle of (x, y) for x, y >= 0, not both zero.
double AtanQuadrant(double y, double x) {
    return y <= x ? AtanUnit(y / x) : kHalfPiD - AtanUnit(x / y);
}

}  // namespace

float Sin(float x) {
    if (!std::isfinite(x)) return kNaN;
    if (x == 0.0f) return x;  // keeps the sign of zero
    const Reduced a = Reduce(x);
    switch (a.quadrant) {
        case 0:
            return static_cast<float>(SinPoly(a.r));
        case 1:
            return static_cast<float>(CosPoly(a.r));
        case 2:
            return static_cast<float>(-SinPoly(a.r));
        default:
            return static_cast<float>(-CosPoly(a.r));
    }
}

float Cos(float x) {
    if (!std::isfinite(x)) return kNaN;
    if (x == 0.0f) return 1.0f;  // what the series gives at zero, without the reduction
    const Reduced a = Reduce(x);
    switch (a.quadrant) {
        case 0:
            return static_cast<float>(CosPoly(a.r));
        case 1:
            return static_cast<float>(-SinPoly(a.r));
        case 2:
            return static_cast<float>(-CosPoly(a.r));
        default:
            return static_cast<float>(SinPoly(a.r));
    }
}

void SinCos(float x, float& sine, float& cosine) {
    if (!std::isfinite(x)) {
        sine = cosine = kNaN;
        return;
    }
    if (x == 0.0f) {
        sine = x;
        cosine = 1.0f;
        return;
    }
    const Reduced a = Reduce(x);
    const double s = SinPoly(a.r);
    const double c = CosPoly(a.r);
    switch (a.quadrant) {
        case 0:
            sine = static_cast<float>(s);
            cosine = static_cast<float>(c);
            return;
        case 1:
            sine = static_cast<float>(c);
            cosine = static_cast<float>(-s);
            return;
        case 2:
            sine = static_cast<float>(-s);
            cosine = static_cast<float>(-c);
            return;
        default:
            sine = static_cast<float>(-c);
            cosine = static_cast<float>(s);
    }
}

float Tan(float x) {
    if (!std::isfinite(x)) return kNaN;
    if (x == 0.0f) return x;
    const Reduced a = Reduce(x);
    const double s = SinPoly(a.r);
    const double c = CosPoly(a.r);
    return static_cast<float>(a.quadrant % 2 == 0 ? s / c : -c / s);
}

float Asin(float x) {
    if (!(std::fabs(x) <= 1.0f)) return kNaN;
    const double ax = std::fabs(static_cast<double>(x));
    const double c = std::sqrt((1.0 - ax) * (1.0 + ax));
    return static_cast<float>(std::copysign(AtanQuadrant(ax, c), static_cast<double>(x)));
}

float Acos(float x) {
    if (!(std::fabs(x) <= 1.0f)) return kNaN;
    const double d = x;
    const double s = std::sqrt((1.0 - d) * (1.0 + d));
    return static_cast<float>(d >= 0.0 ? AtanQuadrant(s, d) : kPiD - AtanQuadrant(s, -d));
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const double yd = y;
    const bool leftHalf = std::signbit(x);
    double a;
    if (y == 0.0f) {
        a = leftHalf ? kPiD : 0.0;
    } else if (std::isinf(x) || std::isinf(y)) {
        const double ax = std::isinf(x) ? 1.0 : 0.0;
        const double ay = std::isinf(y) ? 1.0 : 0.0;
        a = AtanQuadrant(ay, ax);
        if (leftHalf) a = kPiD - a;
    } else {
        a = AtanQuadrant(std::fabs(yd), std::fabs(static_cast<double>(x)));
        if (leftHalf) a = kPiD - a;
    }
    return static_cast<float>(std::copysign(a, yd));
}

}  // namespace fc
