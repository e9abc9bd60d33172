/*
 * Halves the scaled size; the absolute value keeps extents non-negative under mirroring scales.
 */
#include "platform/physics/BoxCollider.h"

namespace fc {

ColliderShape BoxCollider::WorldShape(const Vec3& lossyScale) const {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.halfExtents = glm::abs(size * lossyScale) * 0.5f;
    return s;
}

}  // namespace fc
