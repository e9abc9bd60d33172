#pragma once
/// A polyline of constant width through a list of points (ropes, cables, guides).

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Renderer.h"

namespace fc {

class LineRenderer : public Renderer {
public:
    /// Points in world space, or in the object's local space when `useWorldSpace` is false.
    std::vector<Vec3> positions;
    /// Width in world units.
    float width = 0.1f;
    /// Whether `positions` are world points (true) or local to the object.
    bool useWorldSpace = true;

    /// Number of points.
    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Resizes the list; new points start at the origin.
    void SetPositionCount(int n) { positions.resize(n > 0 ? static_cast<size_t>(n) : 0u); }
    /// Sets point i; ignored when out of range.
    void SetPosition(int i, const Vec3& p);
    /// Replaces every point.
    void SetPositions(const std::vector<Vec3>& points) { positions = points; }
    /// Point i in world space (origin when out of range).
    Vec3 WorldPosition(int i) const;
};

}  // namespace fc
