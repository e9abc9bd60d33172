#include "platform/physics/BulletShapes.h"

#include <algorithm>

namespace fc {

namespace {

// Bullet's narrow phase wants a margin; boxes keep it inside their extent so faces stay exact,
// and a small one keeps the rounded edges close to the true box.
constexpr float kBoxMargin = 0.005f;
// Shapes never shrink to nothing: a zero-sized box or sphere still gets a tiny extent.
constexpr float kMinExtent = 1e-4f;

}  // namespace

std::shared_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box: {
            const Vec3 h = glm::max(shape.halfExtents, Vec3(kMinExtent));
            auto box = std::make_shared<btBoxShape>(ToBt(h));
            // The box keeps its margin inside the extents it was given.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({h.x, h.y, h.z})));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_shared<btSphereShape>(std::max(shape.radius, kMinExtent));
        case ShapeKind::Capsule: {
            const float r = std::max(shape.radius, kMinExtent);
            const float cylinder = std::max(shape.height - 2.0f * r, 0.0f);
            return std::make_shared<btCapsuleShape>(r, cylinder);
        }
    }
    return std::make_shared<btSphereShape>(kMinExtent);
}

}  // namespace fc
