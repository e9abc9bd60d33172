#pragma once
/// Shows a worker asleep: while its `aiscript` sleeps the figure sits down on the ground, the
/// upper body slumps, the head drops on the chest and the letters of the sleep bubble float up;
/// woken, it stands up again. Only the figure moves, never the worker's body or colliders, and
/// the worker's state is only read.
///
/// Sits on the figure after its walk cycle, so it bends the pose the cycle has just set.

#include <array>

#include "platform/scene/Behaviour.h"
#include "station/BuildFigure.h"

namespace fc {

class WorldLabel;
class aiscript;

class SleepPose : public Behaviour {
public:
    /// How far the figure sinks to sit on the ground.
    static constexpr float kSitDrop = 0.72f;
    /// Pose angles when fully asleep, degrees about the pivots' x (forward is positive for the
    /// body, negative for the limbs).
    static constexpr float kLegs = -85.0f;
    static constexpr float kArms = -40.0f;
    static constexpr float kSlump = 22.0f;
    static constexpr float kNod = 38.0f;
    /// Breathing while asleep: degrees of slump and breaths a second.
    static constexpr float kBreath = 3.0f;
    static constexpr float kBreathsPerSecond = 0.4f;
    /// Sitting down and getting up take about this long.
    static constexpr float kSettleSeconds = 0.35f;
    /// One letter's rise from the bubble's foot, and the seconds it takes.
    static constexpr float kLetterRise = 1.1f;
    static constexpr float kLetterSeconds = 2.1f;
    /// Height of a letter halfway up, in world units.
    static constexpr float kLetterSize = 0.9f;

    /// The worker whose `uyudu` is read.
    const aiscript* worker = nullptr;
    /// The figure's pivots.
    FigureParts figure;
    /// The floating letters of the sleep bubble, lowest first.
    std::array<WorldLabel*, 3> letters{};

    void Update(float dt) override;

    /// 0 standing .. 1 asleep.
    float amount() const { return amount_; }

private:
    void Bend();
    void FloatLetters();

    float amount_ = 0.0f;
    float clock_ = 0.0f;
};

}  // namespace fc
