#include "platform/physics/SolverWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/QueryWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"

namespace fc {

namespace {

// Walkers slide along walls instead of sticking to them.
constexpr float kFriction = 0.0f;
constexpr float kMinMass = 0.001f;
constexpr float kPlaceholderRadius = 0.01f;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

btTransform BodyPose(const Rigidbody& rb) {
    const Transform& t = rb.transform();
    return ToBt(t.position(), t.rotation());
}

// The same pose read within a transform sweep (no transform has moved since it began).
btTransform SweptBodyPose(const Transform& t, uint64_t sweep, BasisMemo& basis) {
    return ToBt(t.SweptPosition(sweep), t.SweptRotation(sweep), basis);
}

btTransform ColliderPose(const ColliderProxy& p) {
    return ToBt(p.position, p.rotation, p.basis);
}

// Radius of the largest sphere that fits in the body's thinnest solid.
float InnerRadius(const BodyProxy& b) {
    float r = std::numeric_limits<float>::max();
    for (const ColliderProxy* p : b.solids) {
        const ColliderShape& s = p->shape;
        const float inner = s.kind == ShapeKind::Box
                                ? std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z})
                                : s.radius;
        r = std::min(r, inner);
    }
    return r;
}

// A dynamic body without gravity walks on a flat floor: the solver moves it only across the
// floor plane, so the edge of a low solid stops it like a wall instead of lifting it.
bool HoldsFloor(const BodyProxy& b) {
    return !b.kinematic && !b.useGravity;
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

// btDbvtBroadphase's own list step: `proxy` joins the head of the stage list `list`.
void LinkStage(btDbvtProxy* proxy, btDbvtProxy*& list) {
    proxy->links[0] = nullptr;
    proxy->links[1] = list;
    if (list) list->links[0] = proxy;
    list = proxy;
}

void UnlinkStage(btDbvtProxy* proxy, btDbvtProxy*& list) {
    if (proxy->links[0]) {
        proxy->links[0]->links[1] = proxy->links[1];
    } else {
        list = proxy->links[1];
    }
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
}

// What btDbvtBroadphase::setAabb does for a proxy of the moving set given the bounds it already
// holds (its tree volume holds them too, so the tree is left as it is): count the update and
// mark the proxy as moved in the current stage. False for a proxy of the resting set, which
// the real call would move between the trees.
bool MarkUnmoved(btDbvtBroadphase& broadphase, btBroadphaseProxy* handle) {
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    if (!proxy || proxy->stage == btDbvtBroadphase::STAGECOUNT) return false;
    ++broadphase.m_updates_call;
    UnlinkStage(proxy, broadphase.m_stageRoots[proxy->stage]);
    proxy->stage = broadphase.m_stageCurrent;
    LinkStage(proxy, broadphase.m_stageRoots[broadphase.m_stageCurrent]);
    return true;
}

// btCollisionWorld::updateSingleAabb for a body flagged static (a kinematic one: no sweep, no
// size check), with btDbvtBroadphase::setAabb's own steps for bounds that its tree volume still
// holds (the tree is left as it is): those of MarkUnmoved, and the new bounds kept. Others take
// setAabb's whole way, its pair search walked as the query world walks it.
void UpdateStaticFlaggedAabb(btDbvtBroadphase& broadphase, btCollisionObject& obj,
                             btDispatcher* dispatcher, std::vector<const btDbvtNode*>& stackRoom) {
    btVector3 minAabb;
    btVector3 maxAabb;
    ObjectBounds(obj, minAabb, maxAabb);
    auto* proxy = static_cast<btDbvtProxy*>(obj.getBroadphaseHandle());
    if (proxy->stage != btDbvtBroadphase::STAGECOUNT &&
        proxy->leaf->volume.Contain(btDbvtVolume::FromMM(minAabb, maxAabb))) {
        MarkUnmoved(broadphase, proxy);
        proxy->m_aabbMin = minAabb;
        proxy->m_aabbMax = maxAabb;
        return;
    }
    SetBroadphaseBounds(broadphase, proxy, minAabb, maxAabb, dispatcher, stackRoom);
}

// Marks a kinematic body whose save of the last step is still open (Bullet's user index, which
// nothing else uses on the solver's bodies; -1 is Bullet's own default).
constexpr int kOpenSave = 1;
constexpr int kNoSave = -1;

// Bullet works out every kinematic body's velocity from its last and its new pose at each step,
// and only the solver reads it, for the bodies it meets in a contact manifold (or a constraint):
// a kinematic body's velocity is worked out afresh at every step, so one the solver does not read
// is never needed. The save is left open instead (the body keeps its last pose as the pose to
// move from) and made when the solver would read it, or when the body is rebuilt, teleported or
// taken out (a body turned dynamic keeps its turn); otherwise it is closed without the velocity.
class StillAwareWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Kinematic bodies of this step left where they stood (none: every body's bounds are
    /// worked out).
    int stillBodies = 0;

    /// Makes the body's open save, if any, as Bullet made it (velocity included).
    void MakeSave(btRigidBody& body) const {
        if (body.getUserIndex() != kOpenSave) return;
        body.setUserIndex(kNoSave);
        body.saveKinematicState(openDt_);
    }

    /// Closes the body's open save, if any, without its velocity: nothing will read that one.
    static void CloseSave(btRigidBody& body) {
        if (body.getUserIndex() != kOpenSave) return;
        body.setUserIndex(kNoSave);
        body.setInterpolationWorldTransform(body.getWorldTransform());
    }

    void addCollisionObject(btCollisionObject* obj, int group, int mask) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::addCollisionObject(obj, group, mask);
    }
    void removeCollisionObject(btCollisionObject* obj) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::removeCollisionObject(obj);
    }
    void addRigidBody(btRigidBody* body) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::addRigidBody(body);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    }
    void removeRigidBody(btRigidBody* body) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::removeRigidBody(body);
    }

protected:
    // Bullet's loop, but a kinematic body left where it stood since the last step would get the
    // very bounds it has: it gets the broadphase's bookkeeping of an update without the bounds
    // worked out again, which leaves the broadphase as the full update would (and so its pair
    // order and the solver's results). Static solids sleep, and Bullet's loop passes them by.
    void updateAabbs() override {
        if (m_forceUpdateAllAabbs) {
            btDiscreteDynamicsWorld::updateAabbs();
            return;
        }
        auto& broadphase = *static_cast<btDbvtBroadphase*>(m_broadphasePairCache);
        for (btRigidBody* body : Bodies()) {
            if (!body->isActive()) continue;
            const auto* b = static_cast<const BodyProxy*>(body->getUserPointer());
            if (b && b->kinematic && body->isStaticObject()) {
                if (stillBodies > 0 && b->stillSteps > 0 &&
                    MarkUnmoved(broadphase, body->getBroadphaseHandle()))
                    continue;
                UpdateStaticFlaggedAabb(broadphase, *body, m_dispatcher1, stackRoom_);
                continue;
            }
            updateSingleAabb(body);
        }
    }

    void saveKinematicState(btScalar timeStep) override {
        if (timeStep == btScalar(0)) return;  // Bullet's save does nothing then
        openDt_ = timeStep;
        for (btRigidBody* body : Bodies()) {
            if (body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject())
                continue;
            // A body left in place keeps the last save open: it moves from that pose.
            CloseSave(*body);
            body->setUserIndex(kOpenSave);
        }
    }

    // Bullet's island passes, over the bodies only: they leave every static solid as the first
    // pass after it was added left it (no island, companion -2, hit fraction 1), and nothing
    // else touches those. The step after the objects changed runs Bullet's own passes.
    void calculateSimulationIslands() override {
        if (islandsAll_) {
            islandsAll_ = false;
            btDiscreteDynamicsWorld::calculateSimulationIslands();
            return;
        }
        btSimulationIslandManager& islands = *getSimulationIslandManager();
        const std::vector<btRigidBody*>& bodies = Bodies();
        int count = 0;
        for (btRigidBody* body : bodies) {
            if (!body->isStaticOrKinematicObject()) body->setIslandTag(count++);
            body->setCompanionId(-1);
            body->setHitFraction(btScalar(1));
        }
        islands.initUnionFind(count);
        islands.findUnions(getDispatcher(), this);
        btUnionFind& unions = islands.getUnionFind();
        for (int i = 0; i < m_predictiveManifolds.size(); i++) {
            const btPersistentManifold& m = *m_predictiveManifolds[i];
            Unite(unions, m.getBody0(), m.getBody1());
        }
        for (int i = 0; i < m_constraints.size(); i++) {
            const btTypedConstraint& c = *m_constraints[i];
            if (c.isEnabled()) Unite(unions, &c.getRigidBodyA(), &c.getRigidBodyB());
        }
        int index = 0;
        for (btRigidBody* body : bodies) {
            if (body->isStaticOrKinematicObject()) {
                body->setIslandTag(-1);
                body->setCompanionId(-2);
                continue;
            }
            body->setIslandTag(unions.find(index));
            unions.getElement(index).m_sz = body->getWorldArrayIndex();
            body->setCompanionId(-1);
            index++;
        }
    }

    void solveConstraints(btContactSolverInfo& info) override {
        // The solver reads the velocity of every body of a manifold or a constraint.
        btDispatcher& dispatcher = *getDispatcher();
        for (int i = 0; i < dispatcher.getNumManifolds(); i++) {
            const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
            MakeSaveOf(m.getBody0());
            MakeSaveOf(m.getBody1());
        }
        for (int i = 0; i < m_constraints.size(); i++) {
            MakeSave(m_constraints[i]->getRigidBodyA());
            MakeSave(m_constraints[i]->getRigidBodyB());
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

private:
    // The rigid bodies among the objects, in the objects' order.
    const std::vector<btRigidBody*>& Bodies() {
        if (!objectsChanged_) return bodies_;
        objectsChanged_ = false;
        islandsAll_ = true;
        bodies_.clear();
        for (int i = 0; i < m_collisionObjects.size(); i++)
            if (btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]))
                bodies_.push_back(body);
        return bodies_;
    }

    static void Unite(btUnionFind& unions, const btCollisionObject* a, const btCollisionObject* b) {
        if (a && !a->isStaticOrKinematicObject() && b && !b->isStaticOrKinematicObject())
            unions.unite(a->getIslandTag(), b->getIslandTag());
    }

    void MakeSaveOf(const btCollisionObject* obj) const {
        if (obj->getUserIndex() != kOpenSave) return;
        MakeSave(*btRigidBody::upcast(const_cast<btCollisionObject*>(obj)));
    }

    btScalar openDt_ = 0;  // the step length of the open saves
    std::vector<btRigidBody*> bodies_;
    std::vector<const btDbvtNode*> stackRoom_;  // the broadphase walk's stack
    bool objectsChanged_ = true;  // objects were added or taken out since `bodies_` was made
    bool islandsAll_ = true;      // the next island pass is Bullet's own
};

StillAwareWorld& Still(btDiscreteDynamicsWorld& world) {
    return static_cast<StillAwareWorld&>(world);
}

}  // namespace

SolverWorld::SolverWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<StillAwareWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                               config_.get())) {
    world_->setGravity(ToBt(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Moving bodies' tree volumes stretch ahead by one step, as in the query world.
    broadphase_->setVelocityPrediction(1.0f);
    // Penetration is undone by moving bodies apart, never by giving them speed, so a body that
    // ended up inside a wall does not drift off afterwards.
    world_->getSolverInfo().m_splitImpulse = 1;
    world_->getSolverInfo().m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    // Static solids rest; their bounds are updated only when they are moved.
    world_->setForceUpdateAllAabbs(false);
}

SolverWorld::~SolverWorld() {
    // The proxies own the objects; take them out before the world goes.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

void SolverWorld::SetGravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(ToBt(g));
}

void SolverWorld::AddStatic(ColliderProxy& p) {
    p.staticSolid = std::make_unique<btCollisionObject>();
    p.staticSolid->setCollisionShape(p.btShape.get());
    p.staticSolid->setWorldTransform(ColliderPose(p));
    p.staticSolid->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    p.staticSolid->setFriction(kFriction);
    SetLayerFilter(*p.staticSolid, p.layerBits, p.layerMask);
    world_->addCollisionObject(p.staticSolid.get(), kStaticGroup, kStaticMask);
    p.staticSolid->setActivationState(ISLAND_SLEEPING);
}

void SolverWorld::RemoveStatic(ColliderProxy& p) {
    if (!p.staticSolid) return;
    world_->removeCollisionObject(p.staticSolid.get());
    p.staticSolid.reset();
}

void SolverWorld::MoveStatic(ColliderProxy& p) {
    if (!p.staticSolid) return;
    const btTransform pose = ColliderPose(p);
    if (SameTransform(pose, p.staticSolid->getWorldTransform())) return;
    p.staticSolid->setWorldTransform(pose);
    world_->updateSingleAabb(p.staticSolid.get());
}

void SolverWorld::RemoveBody(BodyProxy& b) {
    if (b.body) Still(*world_).MakeSave(*b.body);
    if (b.inSolver) world_->removeRigidBody(b.body.get());
    b.inSolver = false;
    b.dirty = true;
}

void SolverWorld::BuildShape(BodyProxy& b, const btTransform& objectPose) {
    const btTransform toObject = objectPose.inverse();
    b.compound.reset();
    b.childShapes.clear();
    b.shapeOffset = btTransform::getIdentity();
    if (b.solids.empty()) {
        b.shape = b.placeholder.get();
    } else if (b.solids.size() == 1) {
        b.childShapes.push_back(b.solids[0]->btShape);
        b.shapeOffset = toObject * ColliderPose(*b.solids[0]);
        b.shape = b.solids[0]->btShape.get();
    } else {
        b.compound = std::make_unique<btCompoundShape>();
        for (ColliderProxy* p : b.solids) {
            b.compound->addChildShape(toObject * ColliderPose(*p), p->btShape.get());
            b.childShapes.push_back(p->btShape);
        }
        b.shape = b.compound.get();
    }
}

void SolverWorld::ApplySettings(BodyProxy& b) {
    const Rigidbody& rb = *b.rigidbody;
    b.kinematic = rb.isKinematic;
    b.useGravity = rb.useGravity;
    b.freezeRotation = rb.freezeRotation;
    b.mass = std::max(rb.mass, kMinMass);
    btRigidBody& body = *b.body;
    body.setCollisionShape(b.shape);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic && !b.freezeRotation && !b.solids.empty())
        b.shape->calculateLocalInertia(b.mass, inertia);
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.setMassProps(b.kinematic ? 0.0f : b.mass, inertia);
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(b.useGravity && !b.kinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
    body.setAngularFactor(b.freezeRotation ? 0.0f : 1.0f);
    body.setLinearFactor(HoldsFloor(b) ? btVector3(1, 0, 1) : btVector3(1, 1, 1));
    body.setFriction(kFriction);
    body.setRestitution(0.0f);
    body.setActivationState(DISABLE_DEACTIVATION);
    // Sweep a dynamic body that moves more than half its thickness in a step, so it cannot
    // jump through a wall (Bullet sweeps lone shapes only, not compounds).
    const bool sweep = !b.kinematic && b.solids.size() == 1;
    const float r = sweep ? InnerRadius(b) : 0.0f;
    body.setCcdMotionThreshold(sweep ? 0.5f * r : 0.0f);
    body.setCcdSweptSphereRadius(r);
    body.updateInertiaTensor();
}

void SolverWorld::Rebuild(BodyProxy& b) {
    if (b.body) Still(*world_).MakeSave(*b.body);
    if (b.inSolver) world_->removeRigidBody(b.body.get());
    b.inSolver = false;
    if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(kPlaceholderRadius);
    const btTransform objectPose = BodyPose(*b.rigidbody);
    BuildShape(b, objectPose);
    const btTransform pose = objectPose * b.shapeOffset;
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.placeholder.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
    }
    ApplySettings(b);
    b.layerBits = b.layerMask = 0;
    for (const ColliderProxy* p : b.solids) {
        b.layerBits |= p->layerBits;
        b.layerMask |= p->layerMask;
    }
    SetLayerFilter(*b.body, b.layerBits, b.layerMask);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    if (b.solids.empty()) {
        world_->addRigidBody(b.body.get(), 0, 0);  // moves, meets nothing
    } else if (b.kinematic) {
        world_->addRigidBody(b.body.get(), kStaticGroup, kStaticMask);
    } else {
        world_->addRigidBody(b.body.get());
    }
    b.inSolver = true;
    b.dirty = false;
}

// In line in Prepare for a lone solid, every moving body's case.
[[gnu::always_inline]] inline void SolverWorld::UpdateShapePoses(BodyProxy& b,
                                                                 const btTransform& objectPose) {
    if (b.solids.size() == 1) {
        b.shapeOffset = Compose(objectPose.inverse(), ColliderPose(*b.solids[0]), b.offsetBasis);
        return;
    }
    UpdateChildPoses(b, objectPose);
}

void SolverWorld::UpdateChildPoses(BodyProxy& b, const btTransform& objectPose) {
    if (!b.compound) return;
    const btTransform toObject = objectPose.inverse();
    bool changed = false;
    for (size_t i = 0; i < b.solids.size(); ++i) {
        const int index = static_cast<int>(i);
        const btTransform local = toObject * ColliderPose(*b.solids[i]);
        if (SameTransform(local, b.compound->getChildTransform(index))) continue;
        b.compound->updateChildTransform(index, local, false);
        changed = true;
    }
    if (changed) b.compound->recalculateLocalAabb();
}

void SolverWorld::Prepare(BodyProxy& b, float dt, uint64_t sweep) {
    Rigidbody& rb = *b.rigidbody;
    if (rb.isKinematic != b.kinematic || rb.useGravity != b.useGravity ||
        rb.freezeRotation != b.freezeRotation || std::max(rb.mass, kMinMass) != b.mass)
        b.dirty = true;
    const bool rebuilt = b.dirty;
    if (b.dirty) Rebuild(b);
    // A kinematic body whose object and solids stand where they stood last time would be put
    // exactly where it is.
    uint64_t solidsVersion = 0;
    for (const ColliderProxy* p : b.solids)
        solidsVersion = std::max(solidsVersion, p->poseVersion);
    const Transform& t = rb.transform();
    const uint64_t stamp = t.ChangeStamp(sweep);
    const bool unmoved = b.prepared && !rebuilt && stamp == b.preparedStamp &&
                         solidsVersion == b.preparedSolidsVersion;
    b.prepared = true;
    b.preparedStamp = stamp;
    b.preparedSolidsVersion = solidsVersion;
    if (b.kinematic && unmoved) {
        b.stillSteps = std::min(b.stillSteps + 1, 2);
        ++stillBodies_;
        return;
    }
    b.stillSteps = 0;
    const btTransform objectPose = SweptBodyPose(t, sweep, b.objectBasis);
    UpdateShapePoses(b, objectPose);
    const btTransform pose = Compose(objectPose, b.shapeOffset, b.poseBasis);
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        StillAwareWorld::CloseSave(body);
        body.setWorldTransform(pose);  // Bullet derives its velocity from the last pose
        return;
    }
    body.setCenterOfMassTransform(pose);
    b.movedToTarget = rb.moveTarget_.has_value();
    const Vec3 from = FromBt(objectPose.getOrigin());
    Vec3 v = b.movedToTarget ? (*rb.moveTarget_ - from) / dt : rb.velocity;
    if (HoldsFloor(b)) {
        v.y = 0.0f;
        rb.floorHeight_ = from.y;
    }
    body.setLinearVelocity(ToBt(v));
    if (b.freezeRotation) body.setAngularVelocity(btVector3(0, 0, 0));
}

void SolverWorld::Step(float dt) {
    Still(*world_).stillBodies = stillBodies_;
    stillBodies_ = 0;
    world_->stepSimulation(dt, 0, dt);
}

void SolverWorld::Finish(BodyProxy& b) {
    if (b.kinematic || !b.inSolver) return;
    Rigidbody& rb = *b.rigidbody;
    const btTransform pose = b.body->getWorldTransform() * b.shapeOffset.inverse();
    Vec3 position = FromBt(pose.getOrigin());
    // Exactly the height it had: the shape offset's round trip must not lift it by a rounding.
    if (HoldsFloor(b)) position.y = rb.floorHeight_;
    Transform& t = rb.transform();
    t.SetPosition(position);
    if (!b.freezeRotation) t.SetRotation(FromBt(pose.getRotation()));
    if (b.movedToTarget) {
        rb.moveTarget_.reset();
        b.movedToTarget = false;
    } else {
        rb.velocity = FromBt(b.body->getLinearVelocity());
    }
}

void SolverWorld::Teleport(BodyProxy& b) {
    if (!b.body) return;
    Still(*world_).MakeSave(*b.body);
    const btTransform pose = BodyPose(*b.rigidbody) * b.shapeOffset;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // Not even left in place at the next step: its bounds must follow.
    b.stillSteps = -1;
}

}  // namespace fc
