#pragma once
/// What the physics world keeps per collider and per rigid body on the Bullet side.
/// Internal to the physics layer.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/ColliderShape.h"

namespace fc {

class Collider;
class Rigidbody;
struct BodyProxy;

struct ColliderProxy {
    Collider* collider = nullptr;
    uint32_t id = 0;
    /// The body it belongs to, or nullptr (static).
    BodyProxy* body = nullptr;
    bool trigger = false;
    /// World shape and pose of the centre as last synced.
    ColliderShape shape;
    Vec3 position{0.0f};
    Quat rotation = QuatIdentity();
    std::shared_ptr<btConvexShape> btShape;
    /// Its object in the query world (every collider has one), and the group it went in with.
    btCollisionObject queryObject;
    bool queryBodyGroup = false;
    /// Its body left the world: attach it again at the next sync.
    bool stale = false;
    /// Its object in the solver, for static solids only.
    std::unique_ptr<btCollisionObject> staticSolid;
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    /// The Bullet body's shape: its one solid's own shape, a compound of several, or the
    /// placeholder while it has none. A lone shape keeps Bullet's sweeps against fast motion.
    btCollisionShape* shape = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    /// Shapes in use, kept alive while the body holds them.
    std::vector<std::shared_ptr<btCollisionShape>> childShapes;
    /// Pose of the Bullet body relative to the object (the lone solid's pose, else identity).
    btTransform shapeOffset = btTransform::getIdentity();
    /// Its solid colliders, by id.
    std::vector<ColliderProxy*> solids;
    /// Settings as built into the Bullet body.
    bool kinematic = false;
    bool useGravity = false;
    bool freezeRotation = true;
    float mass = 1.0f;
    /// Needs a rebuild before the next step (solids, shapes or settings changed).
    bool dirty = true;
    bool inSolver = false;
    /// This step's velocity came from MovePosition; the game's velocity is kept.
    bool movedToTarget = false;
};

}  // namespace fc
