#pragma once
/// Shows a worker asleep: while its `aiscript` sleeps the figure sits down on the ground, the
/// upper body slumps, the head drops on the chest and the letters of the sleep bubble float up;
/// woken, it stands up again. Only the figure moves, never the worker's body or colliders, and
/// the worker's state is only read.
///
/// Sits on the figure after its walk cycle and blends from the pose the cycle gives.

#include <array>

#include "platform/scene/Behaviour.h"
#include "station/BuildFigure.h"

namespace fc {

class GameObject;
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
    static constexpr float kLetterRise = 2.0f;
    static constexpr float kLetterSeconds = 2.7f;
    /// How far aside a letter drifts over its rise (to the camera's right).
    static constexpr float kLetterDrift = -1.2f;
    /// Scale of a letter halfway up (the letter is built about 0.7 high).
    static constexpr float kLetterSize = 1.4f;

    /// The worker whose `uyudu` is read.
    const aiscript* worker = nullptr;
    /// The figure's pivots.
    FigureParts figure;
    /// The floating letters of the sleep bubble (objects whose shapes draw a "Z"), lowest
    /// first; none is fine.
    std::array<GameObject*, 3> letters{};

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
