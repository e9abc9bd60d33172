/*
 * Scales the capsule to world units, its height at least twice its radius.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace fc {

ColliderShape CapsuleCollider::WorldShape(const Vec3& lossyScale) const {
    const Vec3 s = glm::abs(lossyScale);
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    // The wider axis wins: 0.5 under scale (1, 3, 2) gives 1.
    shape.radius = std::abs(radius) * std::max(s.x, s.z);
    shape.height = std::max(std::abs(height) * s.y, 2.0f * shape.radius);
    return shape;
}

}  // namespace fc
