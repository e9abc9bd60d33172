#pragma once
/// The little people of the station, made of flat-shaded parts: legs, a torso in uniform, arms
/// with hands, a head and a cap with a peak, on pivots a walk cycle swings. Each pivot carries
/// its parts as several shapes on one object, so a figure is seven objects.

#include <array>

#include "station/Palette.h"

namespace fc {

class Animator;
class GameObject;
class Scene;
class WalkCycle;

/// The colours of one figure.
struct FigureLooks {
    Look uniform = Look::Attendant;
    Look trousers = Look::Trousers;
    Look cap = Look::AttendantCap;
    /// The band across the chest.
    Look stripe = Look::UniformStripe;
};

/// The pivots of a built figure (feet at the origin of `root`, facing +Z).
struct FigureParts {
    /// Bobbed by the walk; lowered when the figure sits.
    GameObject* root = nullptr;
    /// Hips (left, right) and shoulders (left, right).
    std::array<GameObject*, 2> legs{};
    std::array<GameObject*, 2> arms{};
    /// At the hips: the upper body (torso, arms, head) leans about it.
    GameObject* waist = nullptr;
    /// At the neck: the head and cap nod about it.
    GameObject* neck = nullptr;
    WalkCycle* cycle = nullptr;
};

/// Builds a figure under `model` and a walk cycle driven by `animator`'s "run".
FigureParts AddFigure(Scene& scene, GameObject* model, Animator* animator,
                      const FigureLooks& looks);

}  // namespace fc
