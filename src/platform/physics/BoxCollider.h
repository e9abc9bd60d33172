#pragma once
/// A box: centre and size in the object's local space (scaled by the object's scale).

#include "platform/physics/Collider.h"

namespace fc {

class BoxCollider : public Collider {
public:
    BoxCollider() { SetShapeInputs({&size.x, &size.y, &size.z}); }
    /// Full size along the local axes.
    Vec3 size{1.0f};

    ColliderShape WorldShape(const Vec3& lossyScale) const override;
};

}  // namespace fc
