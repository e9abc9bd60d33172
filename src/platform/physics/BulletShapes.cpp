#include "platform/physics/BulletShapes.h"

#include <algorithm>

namespace fc {

namespace {

// Bullet's narrow phase wants a margin; boxes keep it inside their extent so faces stay exact,
// and a small one keeps the rounded edges close to the true box.
constexpr float kBoxMargin = 0.005f;
// Shapes never shrink to nothing: a zero-sized box or sphere still gets a tiny extent.
constexpr float kMinExtent = 1e-4f;

Vec3 BoxHalfExtents(const ColliderShape& shape) {
    return glm::max(shape.halfExtents, Vec3(kMinExtent));
}

float Radius(const ColliderShape& shape) {
    return std::max(shape.radius, kMinExtent);
}

float CylinderHeight(const ColliderShape& shape) {
    return std::max(shape.height - 2.0f * Radius(shape), 0.0f);
}

}  // namespace

std::shared_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box: {
            const Vec3 h = BoxHalfExtents(shape);
            auto box = std::make_shared<btBoxShape>(ToBt(h));
            // The box keeps its margin inside the extents it was given.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({h.x, h.y, h.z})));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_shared<btSphereShape>(Radius(shape));
        case ShapeKind::Capsule:
            return std::make_shared<btCapsuleShape>(Radius(shape), CylinderHeight(shape));
    }
    return std::make_shared<btSphereShape>(kMinExtent);
}

PlacedShape PlaceShape(const ColliderShape& shape, const btTransform& pose) {
    PlacedShape placed;
    placed.kind = shape.kind;
    placed.pose = pose;
    placed.halfExtents = ToBt(BoxHalfExtents(shape));
    placed.radius = Radius(shape);
    placed.halfHeight = 0.5f * CylinderHeight(shape);
    return placed;
}

}  // namespace fc
