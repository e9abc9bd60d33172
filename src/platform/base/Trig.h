#pragma once
/// Trigonometry that gives the same bits on every CPU and C library.
///
/// The C library's float functions are not the same everywhere: glibc's asinf, acosf, atan2f
/// and tanf give different last bits on ARM64 and x86-64, and x86-64 picks FMA variants of
/// others by the CPU it runs on. A phone must play the seed exactly as our tests do, so game and
/// engine code take their angles from here. Each function works in double with only +, -, *, /
/// and sqrt (exactly rounded by IEEE 754, and the build forbids fused multiply-add), then rounds
/// once to float: results are within about one float step of the true value.
///
/// Arguments are meant for game angles: sin, cos and tan reduce exactly for |x| below about
/// 1e5 radians and lose accuracy slowly beyond it. NaN gives NaN; infinity gives NaN for sin,
/// cos and tan as in C.

namespace fc {

/// Sine of x radians.
float Sin(float x);
/// Cosine of x radians.
float Cos(float x);
/// Sine and cosine of x radians at once: the very bits of Sin(x) and Cos(x), with the
/// argument reduced only once.
void SinCos(float x, float& sine, float& cosine);
/// Tangent of x radians.
float Tan(float x);
/// Arc sine in [-pi/2, pi/2]; NaN outside [-1, 1].
float Asin(float x);
/// Arc cosine in [0, pi]; NaN outside [-1, 1].
float Acos(float x);
/// Angle of the point (x, y) in (-pi, pi], signs of zeros handled as in C's atan2.
float Atan2(float y, float x);

}  // namespace fc
