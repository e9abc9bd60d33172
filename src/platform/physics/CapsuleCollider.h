#pragma once
/// A capsule standing along the local Y axis: centre, radius and full height (caps included).

#include "platform/physics/Collider.h"

namespace fc {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() { SetShapeInputs({&radius, &height}); }
    /// Radius of the capsule, before the object's scale.
    float radius = 0.5f;
    /// Full height, caps included; a height below twice the radius gives a sphere.
    float height = 2.0f;

    ColliderShape WorldShape(const Vec3& lossyScale) const override;
};

}  // namespace fc
