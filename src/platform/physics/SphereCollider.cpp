/*
 * Makes a world-space sphere that stays round under uneven or mirrored scale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

namespace fc {

ColliderShape SphereCollider::WorldShape(const Vec3& lossyScale) const {
    const Vec3 s = glm::abs(lossyScale);
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    shape.radius = std::abs(radius) * std::max({s.x, s.y, s.z});
    return shape;
}

}  // namespace fc
