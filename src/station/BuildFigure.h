#pragma once
/// The little people of the station, made of flat-shaded parts: legs, a torso in uniform, arms
/// with hands, a head and a cap with a peak, on pivots a walk cycle swings.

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
};

/// Builds a figure (feet at the origin, facing +Z) under `model` and a walk cycle driven by
/// `animator`'s "run"; returns the cycle.
WalkCycle* AddFigure(Scene& scene, GameObject* model, Animator* animator, const FigureLooks& looks);

}  // namespace fc
