#pragma once
/// What the physics world keeps per collider and per rigid body on the Bullet side.
/// Internal to the physics layer.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ShapeOverlap.h"

namespace fc {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
struct BodyProxy;

struct ColliderProxy {
    Collider* collider = nullptr;
    /// The collider's object and its transform (a component never changes object).
    const GameObject* object = nullptr;
    const Transform* transform = nullptr;
    uint32_t id = 0;
    /// The body it belongs to, or nullptr (static).
    BodyProxy* body = nullptr;
    bool trigger = false;
    /// Its layer as last synced, and the layer bits and mask it shows the broadphase filter
    /// (as of the world's layer-matrix version `layersVersion`).
    int layer = 0;
    uint32_t layerBits = 0xFFFFFFFFu;
    uint32_t layerMask = 0xFFFFFFFFu;
    uint64_t layersVersion = 0;
    /// World shape and pose of the centre as last synced; the shape came from the collider's
    /// shape inputs and the world scale kept here.
    ColliderShape shape;
    /// The centre the pose was read from and the shape inputs the shape came from, side by side
    /// as a collider holds them: one comparison covers both.
    struct Kept {
        Vec3 center{0.0f};
        float shapeInputs[3] = {};
    } kept;
    Vec3 shapeScale{1.0f};
    /// The last sync worked the shape out from those and found it equal to `shape`.
    bool shapeHeld = false;
    Vec3 position{0.0f};
    Quat rotation = QuatIdentity();
    /// Bullet's basis of `rotation`, shared by its query and solver objects.
    mutable BasisMemo basis;
    /// What the pose was read from: the collider's centre, its transform's change stamp (which
    /// covers the chain up to the root) and the scene's lineage version; the world scale found on
    /// the way. A pose is only read again when the centre or the stamp differs.
    bool poseRead = false;
    uint64_t readStamp = 0;
    uint64_t readTree = 0;
    Vec3 lossyScale{1.0f};
    /// Bodies registry version the body was looked up at.
    uint64_t bodiesVersion = 0;
    /// Bumped (from the world's counter) whenever the pose or the query object changes; the
    /// static solid remembers the pose version it was last put at.
    uint64_t poseVersion = 0;
    uint64_t queryVersion = 0;
    uint64_t queryPoseVersion = 0;
    uint64_t staticPoseVersion = 0;
    /// The world's structure version (bodies and layer matrix) at the sync that left all of the
    /// above consistent with its body, solver and query objects; 0 while something the step's
    /// sync puts right (a static solid's pose, a new world scale, the chain's objects) may not be.
    uint64_t settledAt = 0;
    std::shared_ptr<btConvexShape> btShape;
    /// Its object in the query world (every collider has one), and the group it went in with.
    btCollisionObject queryObject;
    /// The shape placed at the query object's pose for the query version `placedVersion` (a
    /// version is never reused, so the placement stands while it matches `queryVersion`).
    mutable PlacedShape placed;
    mutable uint64_t placedVersion = 0;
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
    /// Bullet's basis of the object's rotation as last placed from, and the basis products of
    /// its lone solid's offset and of its pose.
    BasisMemo objectBasis;
    BasisProduct offsetBasis;
    BasisProduct poseBasis;
    /// Pose of the Bullet body relative to the object (the lone solid's pose, else identity).
    btTransform shapeOffset = btTransform::getIdentity();
    /// Its solid colliders, by id.
    std::vector<ColliderProxy*> solids;
    /// Every collider that belongs to it (solids and triggers), by id.
    std::vector<ColliderProxy*> members;
    /// Layer filter of the Bullet body: it pairs where any of its solids would.
    uint32_t layerBits = 0;
    uint32_t layerMask = 0;
    /// Settings as built into the Bullet body.
    bool kinematic = false;
    bool useGravity = false;
    bool freezeRotation = true;
    float mass = 1.0f;
    /// Needs a rebuild before the next step (solids, shapes or settings changed).
    bool dirty = true;
    bool inSolver = false;
    /// What the last Prepare placed it from: its transform's change stamp and the newest pose
    /// version among its solids.
    bool prepared = false;
    uint64_t preparedStamp = 0;
    uint64_t preparedSolidsVersion = 0;
    /// Kinematic only: steps in a row it was left where it stood (at most 2; -1 after a teleport
    /// until the next step, so that one does not count).
    int stillSteps = 0;
    /// This step's velocity came from MovePosition; the game's velocity is kept.
    bool movedToTarget = false;
};

}  // namespace fc
