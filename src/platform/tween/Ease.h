#pragma once
/// Easing functions: map normalised time 0..1 to progress (which may overshoot for back eases).

namespace fc {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, InOutSine, OutCubic, InOutBack, OutBack };

/// Progress at normalised time t (clamped to 0..1).
float Evaluate(Ease ease, float t);

}  // namespace fc
