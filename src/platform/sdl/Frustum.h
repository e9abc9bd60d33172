#pragma once
/// Culling: whether a bounding sphere can show in a view-projection's clip volume.

#include <array>

#include "platform/base/Math.h"

namespace fc {

/// The six planes of a view-projection's clip volume (inward normals, unnormalised .w).
class Frustum {
public:
    explicit Frustum(const Mat4& viewProj);
    /// False only when the sphere lies wholly outside one of the planes.
    bool MayShow(const Vec3& centre, float radius) const;

private:
    std::array<Vec4, 6> planes_;
};

/// The sphere round a unit box mapped by `shapeToWorld` (a shape's bounds).
void ShapeBounds(const Mat4& shapeToWorld, Vec3& centre, float& radius);

}  // namespace fc
