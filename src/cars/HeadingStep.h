#pragma once
/// The turning rule of customer cars: one bounded step of a heading toward a target, and the
/// test that says a turn is finished. Headings are degrees about the vertical axis.

#include "platform/base/Math.h"

namespace fc {

/// One step of `current` toward `target` by at most `maxDelta` degrees, the shorter way round.
/// A negative `maxDelta` (a reversing car) turns away from the target instead.
float HeadingStep(float current, float target, float maxDelta);

/// True when heading `h` equals `target` up to float rounding (a relative 1e-6, or a few of the
/// smallest floats near zero).
bool HeadingReached(float h, float target);

}  // namespace fc
