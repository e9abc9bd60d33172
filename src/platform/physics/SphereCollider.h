#pragma once
/// A sphere: centre and radius (scaled by the largest axis of the object's scale).

#include "platform/physics/Collider.h"

namespace fc {

class SphereCollider : public Collider {
public:
    SphereCollider() { SetShapeInputs({&radius}); }
    /// Radius of the sphere, before the object's scale.
    float radius = 0.5f;

    ColliderShape WorldShape(const Vec3& lossyScale) const override;
};

}  // namespace fc
