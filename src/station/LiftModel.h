#pragma once
/// The lift's model: a four-post car lift. Four posts stand at the corners of the bay (static
/// scenery of the area); the runways the car's wheels stand on, their end beams, ramps and wheel
/// stops are the platform, which rises with the car; the safety cage is a yellow railing on the
/// platform, shown while the car is up.
///
/// Laid out in the platform's frame (the car stands on it facing -z, a little off its centre).

#include "platform/base/Math.h"

namespace fc {

class GameObject;
class Scene;
struct AreaParts;

struct LiftModel {
    /// The rising part (`lift` of the lift zone); its local y is tweened.
    GameObject* platform = nullptr;
    /// The railing (`kafes`), a hidden child of the platform.
    GameObject* cage = nullptr;
};

/// Builds the lift in `area`, whose frame is the platform's on the ground; `thickness` is the
/// platform's height in the station file (its centre rests at half of it).
LiftModel MakeLiftModel(Scene& scene, AreaParts& area, float thickness);

}  // namespace fc
