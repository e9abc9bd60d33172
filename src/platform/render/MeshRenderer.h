#pragma once
/// A solid drawn from a procedural shape, placed in its object's space.

#include "platform/base/Math.h"
#include "platform/render/Renderer.h"

namespace fc {

/// Unit shapes, centred on the origin and filling a 1 x 1 x 1 box (the plane lies flat in XZ,
/// the cylinder, cone and capsule stand along Y, the wedge slopes down towards +Z; the torus, a
/// ring lying flat in XZ, has a round tube as thick as the box is high (at most 0.4 of its
/// radius, so a hole stays) at any size: hose coils, tyres, gauge rims).
enum class MeshShape { Box, Cylinder, Cone, Wedge, Sphere, RoundedBox, Capsule, Plane, Torus };

class MeshRenderer : public Renderer {
public:
    /// A unit box with no material.
    MeshRenderer() = default;
    /// A shape of `size` drawn with `mat`, centred at `offset`.
    MeshRenderer(MeshShape shape, const Vec3& size, Material* mat = nullptr,
                 const Vec3& offset = Vec3(0.0f))
        : shape(shape), offset(offset), size(size) {
        material = mat;
    }

    /// The built-in shape drawn.
    MeshShape shape = MeshShape::Box;
    /// Centre of the shape in the object's local space.
    Vec3 offset{0.0f};
    /// Extent along the local axes, before the object's scale.
    Vec3 size{1.0f};
    /// Extra turn of the shape in the object's local space.
    Quat rotation = QuatIdentity();
    /// Shaded by the scene's light; a flat colour when false (lamps, screens).
    bool lit = true;
    /// Casts a real shadow from the light (flat ground and markings need not).
    bool castShadows = true;
    /// Fades to see-through while it stands between the camera and what the camera keeps in
    /// sight (scenery such as roofs, pillars and walls; not the cars one works on).
    bool seeThroughWhenHiding = false;

    /// Local-to-world matrix of the unit shape.
    Mat4 ShapeToWorld() const;
};

}  // namespace fc
