#pragma once
/// The nearest collider a ray met.

#include "platform/base/Math.h"

namespace fc {

class Collider;

struct RaycastHit {
    /// World point where the ray meets the surface.
    Vec3 point{0.0f};
    /// Unit surface normal at the point.
    Vec3 normal{0.0f};
    /// Distance from the ray's origin to the point.
    float distance = 0.0f;
    /// The collider that was hit.
    Collider* collider = nullptr;
};

}  // namespace fc
