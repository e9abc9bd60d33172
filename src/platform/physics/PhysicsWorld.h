#pragma once
/// The scene's physics: colliders and rigid bodies on Bullet, contact events, ray casts.
///
/// Add it to the scene before `Begin` (`scene.AddSystem(std::make_unique<PhysicsWorld>())`);
/// colliders and bodies register with it as their objects become active. Each fixed step syncs
/// transforms into Bullet, steps the solver, writes dynamic bodies back to their transforms, then
/// finds the touching pairs and delivers enter / stay / exit and collision-enter events after the
/// step, in collider-id order. A collider that is switched off ends its contacts with exits at
/// the next step; one that is destroyed sends its owed exits as it is freed at the end of the
/// frame, while the other side can still look at it. Ray casts see the colliders as of the last
/// step (or their registration); call `SyncTransforms` after moving things by hand between steps.
/// A ray that starts inside a collider does not hit it.
///
/// The layer matrix says which collision layers may pair; pairs it forbids never reach the
/// broadphase (no test, no contact, no event, no push). Ray casts filter by their own masks.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/SceneSystem.h"

namespace fc {

class Collider;
class GameObject;
class Rigidbody;
class QueryWorld;
class Scene;
class SolverWorld;
struct BodyProxy;
struct ColliderProxy;

class PhysicsWorld : public SceneSystem {
public:
    /// How far apart two solids may be and still count as touching (resting contact jitters).
    static constexpr float kSolidContactSlop = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One physics step: sync, solve, write back, then deliver the step's contact events.
    void FixedStep(float dt) override;
    /// Nearest collider on the ray within `maxDistance`, on a layer of `layerMask`; triggers only
    /// when asked. False for a zero direction or a non-positive distance.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& out, bool hitTriggers = false) const;
    /// True when some collider on a layer of `layerMask` (triggers only when asked) might lie
    /// within the box: when false, no ray cast that stays inside the box can hit anything.
    bool AnyNearBox(const Vec3& min, const Vec3& max, uint32_t layerMask,
                    bool hitTriggers = false) const;
    /// How far `AnyNearBox` widens its box, for the rounding of a cast's end point and of the
    /// hit it would find.
    static constexpr float kNearBoxSlack = 0.01f;
    /// Moves every collider's query shape to its transform now (for ray casts between steps).
    void SyncTransforms();

    /// Which layers may pair (every pair until set); colliders already in the world follow at
    /// the next step.
    void SetLayerMatrix(const LayerMatrix& layers);
    const LayerMatrix& layerMatrix() const { return layers_; }

    /// Gravity for bodies with `useGravity`; (0, -9.81, 0) by default.
    void SetGravity(const Vec3& g);
    Vec3 gravity() const;
    /// Colliders taking part now.
    size_t colliderCount() const { return colliders_.size(); }
    /// Contacts held now (trigger and solid).
    size_t contactCount() const { return contacts_.contactCount(); }
    /// True while the two colliders are in contact.
    bool Touching(const Collider& a, const Collider& b) const;

private:
    friend class NearShapes;  // reads the query trees for its gathered colliders
    friend class Collider;
    friend class Rigidbody;
    void Register(Collider& c);
    void Unregister(Collider& c);
    /// The collider is about to be freed: owed exits naming it go out now (unless `deliver` is
    /// off).
    void Forget(Collider& c, bool deliver);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void Teleport(Rigidbody& rb);

    BodyProxy* FindBody(const Collider& c) const;
    Collider* Known(uint32_t id) const { return id < byId_.size() ? byId_[id] : nullptr; }
    /// Takes the collider's layer and its filter from the matrix; true when the filter changed.
    bool UpdateLayer(ColliderProxy& p);
    /// Starts a transform sweep for a pass over the colliders (nothing moves during it).
    uint64_t BeginSweep();
    /// Reads the pose and moves the query object to it; true when the chain was read anew.
    bool ReadPose(ColliderProxy& p, uint64_t sweep);
    void PlaceInQuery(ColliderProxy& p, bool readd, bool reshape);
    /// A static solid that moved since the solver last placed it is placed again.
    void MoveStaticSolid(ColliderProxy& p);
    /// Keeps what the proxy's shape was worked out from.
    static void KeepShapeInputs(ColliderProxy& p);
    /// True when the collider's shape inputs are those its shape came from (its world scale is
    /// covered by `settledAt`), or, for a collider that names none, when its shape works out the
    /// same.
    static bool ShapeUnchanged(const ColliderProxy& p);
    /// True when the collider's centre and shape inputs are the ones kept at its last pose read
    /// and sync.
    static bool CenterAndShapeInputsKept(const ColliderProxy& p);
    /// True when the collider is as it was last synced (a sync would change nothing).
    bool Settled(const ColliderProxy& p, uint64_t sweep) const;
    void SyncCollider(ColliderProxy& p, uint64_t sweep);
    /// SyncCollider past the pose read and body lookup, for a collider that did more than move.
    void Resync(ColliderProxy& p, BodyProxy* body, bool kept);
    /// Gives the collider to `body` (or none), keeping the bodies' member lists.
    static void SetBody(ColliderProxy& p, BodyProxy* body);
    void AttachToSolver(ColliderProxy& p);
    void DetachFromSolver(ColliderProxy& p);
    void RefreshDynamicPoses();
    /// Solid contacts of the dynamic bodies as the step begins.
    void FindSolidContacts(std::vector<TouchingPair>& out);
    void FindTouchingPairs(std::vector<TouchingPair>& out);
    bool TestSolidPair(ColliderProxy& a, ColliderProxy& b, TouchingPair& pair);
    bool ExactTest(ColliderProxy& a, ColliderProxy& b, TouchingPair& pair);
    void ForgetStalePairs();
    void Deliver(const std::vector<ContactEvent>& events, Collider* leaving);

    // Proxies are declared before the Bullet worlds so the worlds let go of them first.
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;  // in the world, by id
    std::vector<std::unique_ptr<BodyProxy>> bodies_;         // in registration order
    std::unique_ptr<SolverWorld> solver_;
    std::unique_ptr<QueryWorld> query_;
    ContactTracker contacts_;
    ContactDelivery delivery_;
    std::vector<Collider*> byId_;  // live colliders that have an id, at their id
    std::unordered_map<const GameObject*, BodyProxy*> bodyByObject_;  // bodies in the world
    uint32_t nextId_ = 1;
    Scene* scene_ = nullptr;  // the colliders' scene, known from the first one
    LayerMatrix layers_;
    uint64_t layersVersion_ = 1;

    // A pair's last exact test, kept while neither query object changes. The broadphase pair
    // holds its slot (index + 1); a slot not used in a step is freed.
    struct PairMemo {
        uint32_t a = 0;  // 0: free
        uint32_t b = 0;
        uint64_t versionA = 0;
        uint64_t versionB = 0;
        uint64_t step = 0;
        bool touching = false;
        TouchingPair pair;
    };
    /// The pair's touching report (kept in its memo), or nullptr when the two do not touch.
    const TouchingPair* TestPair(ColliderProxy& a, ColliderProxy& b, int& memoSlot,
                                 ContactKind kind);
    /// TestPair's ways out of line: a held memo whose sides changed, and a pair with no memo.
    const TouchingPair* Retest(ColliderProxy& a, ColliderProxy& b, PairMemo& memo,
                               ContactKind kind);
    const TouchingPair* TestNewPair(ColliderProxy& a, ColliderProxy& b, int& memoSlot,
                                    ContactKind kind);
    std::vector<PairMemo> memos_;
    size_t memoCount_ = 0;  // memos_'s size, kept: working it out takes a division
    std::vector<int> freeMemos_;
    size_t memosUsed_ = 0;              // memos used in this step
    std::vector<PairMemo> solidMemos_;  // solid pairs met before the step
    uint64_t step_ = 0;
    uint64_t nextVersion_ = 1;    // pose and query versions, never reused
    uint64_t bodiesVersion_ = 1;  // bumped as rigid bodies come and go
    // Bumped with the bodies and the layer matrix: a collider synced at another version syncs.
    uint64_t structureVersion_ = 1;
    // Reused every step.
    std::vector<ColliderProxy*> neighbours_;
    std::vector<TouchingPair> solvedSolids_;
    std::vector<TouchingPair> touching_;
    std::vector<ContactEvent> events_;
};

}  // namespace fc
