#pragma once
/// Triangle lists of the procedural shapes, flat-shaded: every triangle carries its own normal.

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/MeshRenderer.h"

namespace fc {

/// Interleaved position (3 floats) and normal (3 floats) per vertex, three vertices a triangle.
struct ShapeGeometry {
    std::vector<float> vertices;
    int vertexCount() const { return static_cast<int>(vertices.size() / 6); }
};

/// The shape at `size` (most shapes are built at unit size and scaled; the capsule and the
/// rounded box keep round parts round, so they are built at the size they are drawn).
ShapeGeometry BuildShape(MeshShape shape, const Vec3& size = Vec3(1.0f));

/// True for shapes whose geometry depends on the drawn size.
bool ShapeKeepsProportions(MeshShape shape);

}  // namespace fc
