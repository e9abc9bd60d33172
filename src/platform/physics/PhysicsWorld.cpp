#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderPose.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/QueryWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SolverWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

// Which contact two colliders make, if any: false for none.
bool Classify(const ColliderProxy& a, const ColliderProxy& b, ContactKind& kind) {
    if (!a.body && !b.body) return false;  // static against static
    if (a.body == b.body) return false;    // parts of one body
    if (a.trigger || b.trigger) {
        kind = ContactKind::Trigger;
        return true;
    }
    kind = ContactKind::Collision;
    return (a.body && !a.body->kinematic) || (b.body && !b.body->kinematic);
}

auto ById(std::vector<std::unique_ptr<ColliderProxy>>& list, uint32_t id) {
    return std::lower_bound(list.begin(), list.end(), id,
                            [](const auto& p, uint32_t key) { return p->id < key; });
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : solver_(std::make_unique<SolverWorld>()), query_(std::make_unique<QueryWorld>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Normally the scene frees its objects first; if not, leave the components unregistered.
    for (Collider* c : byId_) {
        if (!c) continue;
        c->world_ = nullptr;
        c->proxy_ = nullptr;
    }
    for (auto& b : bodies_) {
        b->rigidbody->world_ = nullptr;
        b->rigidbody->proxy_ = nullptr;
    }
}

void PhysicsWorld::SetLayerMatrix(const LayerMatrix& layers) {
    if (layers == layers_) return;
    layers_ = layers;
    ++layersVersion_;
    ++structureVersion_;
}

bool PhysicsWorld::UpdateLayer(ColliderProxy& p) {
    const int layer = p.collider->layer();
    if (layer == p.layer && p.layersVersion == layersVersion_) return false;
    p.layer = layer;
    p.layersVersion = layersVersion_;
    const uint32_t bits = LayerMatrix::FilterBits(layer);
    const uint32_t mask = layers_.FilterMask(layer);
    if (bits == p.layerBits && mask == p.layerMask) return false;
    p.layerBits = bits;
    p.layerMask = mask;
    return true;
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    solver_->SetGravity(g);
    for (auto& b : bodies_)
        b->dirty = true;
}

Vec3 PhysicsWorld::gravity() const {
    return solver_->gravity();
}

bool PhysicsWorld::Touching(const Collider& a, const Collider& b) const {
    return a.id() != 0 && b.id() != 0 && contacts_.Touching(a.id(), b.id());
}

BodyProxy* PhysicsWorld::FindBody(const Collider& c) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const GameObject* o = c.gameObject(); o; o = o->parent()) {
        auto it = bodyByObject_.find(o);
        if (it != bodyByObject_.end()) return it->second;
    }
    return nullptr;
}

uint64_t PhysicsWorld::BeginSweep() {
    return scene_ ? scene_->BeginTransformSweep() : 0;
}

bool PhysicsWorld::ReadPose(ColliderProxy& p, uint64_t sweep) {
    const PoseRead read = PoseUnchanged(p, sweep) ? PoseRead{} : ReadChangedColliderPose(p, sweep);
    if (read.chainObjects) p.bodiesVersion = 0;  // its body may be another now
    if (read.moved) p.poseVersion = nextVersion_++;
    PlaceInQuery(p, false, false);
    // Left for the step's sync: the body lookup, a static solid's move, a new shape scale.
    if (read.chainObjects || (read.moved && !p.body && !p.trigger) ||
        std::memcmp(&p.lossyScale, &p.shapeScale, sizeof(Vec3)) != 0)
        p.settledAt = 0;
    return read.reread;
}

void PhysicsWorld::PlaceInQuery(ColliderProxy& p, bool readd, bool reshape) {
    if (readd) {
        query_->Readd(p);
    } else if (reshape) {
        query_->Reshape(p);
    } else if (p.queryPoseVersion == p.poseVersion || !query_->SetPose(p)) {
        p.queryPoseVersion = p.poseVersion;
        return;
    }
    p.queryPoseVersion = p.poseVersion;
    p.queryVersion = nextVersion_++;
}

void PhysicsWorld::MoveStaticSolid(ColliderProxy& p) {
    if (p.body || p.trigger || p.staticPoseVersion == p.poseVersion) return;
    solver_->MoveStatic(p);
    p.staticPoseVersion = p.poseVersion;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.id_ == 0) c.id_ = nextId_++;
    if (!scene_) scene_ = &c.scene();
    if (byId_.size() <= c.id_) byId_.resize(c.id_ + 1, nullptr);
    byId_[c.id_] = &c;
    auto proxy = std::make_unique<ColliderProxy>();
    ColliderProxy& p = *proxy;
    p.collider = &c;
    p.object = c.gameObject();
    p.transform = &p.object->transform();
    p.id = c.id_;
    SetBody(p, FindBody(c));
    p.trigger = c.isTrigger;
    UpdateLayer(p);
    ReadColliderPose(p, BeginSweep());
    p.poseVersion = p.queryPoseVersion = nextVersion_++;
    p.queryVersion = nextVersion_++;
    p.bodiesVersion = bodiesVersion_;
    p.shape = c.WorldShape(p.lossyScale);
    KeepShapeInputs(p);
    p.btShape = MakeBulletShape(p.shape);
    query_->Add(p);
    AttachToSolver(p);
    c.proxy_ = &p;
    colliders_.insert(ById(colliders_, p.id), std::move(proxy));
}

void PhysicsWorld::Unregister(Collider& c) {
    ColliderProxy* p = c.proxy_;
    if (!p) return;
    DetachFromSolver(*p);
    SetBody(*p, nullptr);
    query_->Remove(*p);
    contacts_.RemoveCollider(p->id);
    c.proxy_ = nullptr;
    auto it = ById(colliders_, p->id);
    if (it != colliders_.end() && it->get() == p) colliders_.erase(it);
}

void PhysicsWorld::Forget(Collider& c, bool deliver) {
    Unregister(c);
    std::vector<ContactEvent> exits;
    if (c.id_ != 0) {
        if (c.id_ < byId_.size()) byId_[c.id_] = nullptr;
        contacts_.TakeExitsNaming(c.id_, exits);
    }
    c.world_ = nullptr;
    // The collider is still alive now and gone at the next step: its owed exits go out now.
    if (deliver) Deliver(exits, &c);
    delivery_.Forget(c.id_);
}

void PhysicsWorld::Register(Rigidbody& rb) {
    auto body = std::make_unique<BodyProxy>();
    body->rigidbody = &rb;
    rb.proxy_ = body.get();
    bodyByObject_.emplace(rb.gameObject(), body.get());
    bodies_.push_back(std::move(body));
    ++bodiesVersion_;
    ++structureVersion_;
    // Colliders that now belong to it move over at the next sync.
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    BodyProxy* b = rb.proxy_;
    if (!b) return;
    for (auto& p : colliders_) {
        if (p->body != b) continue;
        DetachFromSolver(*p);
        SetBody(*p, nullptr);
        p->stale = true;
    }
    solver_->RemoveBody(*b);
    auto at = bodyByObject_.find(rb.gameObject());
    if (at != bodyByObject_.end() && at->second == b) bodyByObject_.erase(at);
    rb.proxy_ = nullptr;
    rb.world_ = nullptr;
    ++bodiesVersion_;
    ++structureVersion_;
    std::erase_if(bodies_, [b](const auto& x) { return x.get() == b; });
}

void PhysicsWorld::Teleport(Rigidbody& rb) {
    BodyProxy* b = rb.proxy_;
    solver_->Teleport(*b);
    const uint64_t sweep = BeginSweep();
    for (auto& p : colliders_) {
        if (p->body != b) continue;
        ReadPose(*p, sweep);
    }
}

void PhysicsWorld::SetBody(ColliderProxy& p, BodyProxy* body) {
    if (p.body == body) return;
    auto byId = [](const ColliderProxy* x, uint32_t id) { return x->id < id; };
    if (p.body) {
        auto& members = p.body->members;
        auto at = std::lower_bound(members.begin(), members.end(), p.id, byId);
        if (at != members.end() && *at == &p) members.erase(at);
    }
    p.body = body;
    if (body)
        body->members.insert(
            std::lower_bound(body->members.begin(), body->members.end(), p.id, byId), &p);
}

void PhysicsWorld::AttachToSolver(ColliderProxy& p) {
    p.stale = false;
    if (p.trigger) return;
    if (p.body) {
        auto& solids = p.body->solids;
        auto at = std::lower_bound(solids.begin(), solids.end(), p.id,
                                   [](const ColliderProxy* x, uint32_t id) { return x->id < id; });
        solids.insert(at, &p);
        p.body->dirty = true;
    } else {
        solver_->AddStatic(p);
        p.staticPoseVersion = p.poseVersion;
    }
}

void PhysicsWorld::DetachFromSolver(ColliderProxy& p) {
    solver_->RemoveStatic(p);
    if (!p.body) return;
    auto& solids = p.body->solids;
    auto it = std::find(solids.begin(), solids.end(), &p);
    if (it == solids.end()) return;
    solids.erase(it);
    p.body->dirty = true;
}

void PhysicsWorld::KeepShapeInputs(ColliderProxy& p) {
    const Collider& c = *p.collider;
    for (int i = 0; i < c.shapeInputCount_; ++i)
        p.kept.shapeInputs[i] = *c.shapeInputs_[i];
    p.shapeScale = p.lossyScale;
}

// Both run for every collider at every step: in line in the step's loop.
[[gnu::always_inline]] inline bool PhysicsWorld::ShapeUnchanged(const ColliderProxy& p) {
    const Collider& c = *p.collider;
    if (c.shapeInputCount_ == 0) return c.WorldShape(p.lossyScale) == p.shape;
    if (c.shapeInputsRun_) {
        // The kept copies are side by side too.
        const float* now = c.shapeInputs_[0];
        switch (c.shapeInputCount_) {
            case 1:
                return std::memcmp(now, p.kept.shapeInputs, sizeof(float)) == 0;
            case 2:
                return std::memcmp(now, p.kept.shapeInputs, 2 * sizeof(float)) == 0;
            case 3:
                return std::memcmp(now, p.kept.shapeInputs, 3 * sizeof(float)) == 0;
            default:
                break;
        }
    }
    for (int i = 0; i < c.shapeInputCount_; ++i)
        if (std::memcmp(c.shapeInputs_[i], &p.kept.shapeInputs[i], sizeof(float)) != 0)
            return false;
    return true;
}

// The centre and the shape inputs against what was kept, in one comparison where the collider
// holds them side by side (the kept copies are).
[[gnu::always_inline]] inline bool PhysicsWorld::CenterAndShapeInputsKept(const ColliderProxy& p) {
    const Collider& c = *p.collider;
    if (c.shapeInputsFollowCenter_) {
        // Boxes (three inputs) first: most colliders are boxes.
        const void* now = &c.center;
        const int count = c.shapeInputCount_;
        if (count == 3) return std::memcmp(now, &p.kept, sizeof(Vec3) + 3 * sizeof(float)) == 0;
        if (count == 2) return std::memcmp(now, &p.kept, sizeof(Vec3) + 2 * sizeof(float)) == 0;
        if (count == 1) return std::memcmp(now, &p.kept, sizeof(Vec3) + sizeof(float)) == 0;
    }
    return std::memcmp(&p.kept.center, &c.center, sizeof(Vec3)) == 0 && ShapeUnchanged(p);
}

[[gnu::always_inline]] inline bool PhysicsWorld::Settled(const ColliderProxy& p,
                                                         uint64_t sweep) const {
    // Everything SyncCollider would look at, as it last left it: then it would do nothing. What
    // only the physics changes (its body, the solver and query objects) stands while `settledAt`
    // does; the collider's own fields and its chain are compared. A proxy is only settled after
    // a pose read, so `settledAt` stands for `poseRead` too; and one that is not goes to
    // SyncCollider, which asks for the chain's change stamp as this would.
    if (p.settledAt != structureVersion_) return false;
    const Collider& c = *p.collider;
    return p.readStamp == p.transform->ChangeStamp(sweep) && CenterAndShapeInputsKept(p) &&
           c.isTrigger == p.trigger && p.object->layer == p.layer;
}

void PhysicsWorld::SyncCollider(ColliderProxy& p, uint64_t sweep) {
    const Collider& c = *p.collider;
    const PoseRead read = PoseUnchanged(p, sweep) ? PoseRead{} : ReadChangedColliderPose(p, sweep);
    if (read.chainObjects) p.bodiesVersion = 0;
    if (read.moved) p.poseVersion = nextVersion_++;
    // The body only changes with the chain's objects or the set of bodies.
    BodyProxy* body = p.body;
    if (p.bodiesVersion != bodiesVersion_) {
        body = FindBody(c);
        p.bodiesVersion = bodiesVersion_;
    }
    // Shape inputs and scale as the last sync that found the shape unchanged kept them: the
    // same bits would come out and compare equal again.
    const bool kept = p.shapeHeld && c.shapeInputCount_ > 0 && ShapeUnchanged(p) &&
                      std::memcmp(&p.lossyScale, &p.shapeScale, sizeof(Vec3)) == 0;
    // A collider that only moved (the step's usual case): what Resync would find and do then.
    if (kept && !p.stale && body == p.body && c.isTrigger == p.trigger &&
        p.object->layer == p.layer && p.layersVersion == layersVersion_) {
        PlaceInQuery(p, (body != nullptr) != p.queryBodyGroup, false);
        MoveStaticSolid(p);
        p.settledAt = structureVersion_;
        return;
    }
    Resync(p, body, kept);
}

// Out of line: its shape and shared pointer locals would cost the moving colliders' sync a
// larger frame.
[[gnu::noinline]] void PhysicsWorld::Resync(ColliderProxy& p, BodyProxy* body, bool kept) {
    const Collider& c = *p.collider;
    ColliderShape shape;
    bool reshaped = false;
    if (!kept) {
        shape = c.WorldShape(p.lossyScale);
        reshaped = !(shape == p.shape);
        KeepShapeInputs(p);
    }
    p.shapeHeld = !reshaped;
    const bool refiltered = UpdateLayer(p);
    const bool restructured =
        p.stale || reshaped || refiltered || body != p.body || c.isTrigger != p.trigger;
    if (restructured) DetachFromSolver(p);
    // The old shape stays alive until nothing uses it; held only when it is replaced (a copy
    // per collider and step costs a refcount round trip on a cold control block).
    std::shared_ptr<btConvexShape> previous;
    if (reshaped) previous = p.btShape;
    if (body != p.body) SetBody(p, body);
    p.trigger = c.isTrigger;
    if (reshaped) {
        p.shape = shape;
        p.btShape = MakeBulletShape(shape);
    }
    // A new shape keeps the object's broadphase pairs; a new group or layer filter does not.
    PlaceInQuery(p, refiltered || (body != nullptr) != p.queryBodyGroup, reshaped);
    if (restructured)
        AttachToSolver(p);
    else
        MoveStaticSolid(p);
    p.settledAt = structureVersion_;
}

void PhysicsWorld::RefreshDynamicPoses() {
    // The colliders of the dynamic bodies, by id as in the collider list (their query objects
    // are placed in that order): a lone dynamic body's members are that list already.
    const BodyProxy* lone = nullptr;
    int dynamic = 0;
    for (const auto& b : bodies_) {
        if (b->kinematic || b->members.empty()) continue;
        lone = b.get();
        if (++dynamic > 1) break;
    }
    if (dynamic == 0) return;
    const uint64_t sweep = BeginSweep();
    if (dynamic == 1) {
        for (ColliderProxy* p : lone->members)
            ReadPose(*p, sweep);
        return;
    }
    for (auto& p : colliders_) {
        if (!p->body || p->body->kinematic) continue;
        ReadPose(*p, sweep);
    }
}

void PhysicsWorld::SyncTransforms() {
    const uint64_t sweep = BeginSweep();
    for (auto& p : colliders_)
        ReadPose(*p, sweep);
}

void PhysicsWorld::FindSolidContacts(std::vector<TouchingPair>& out) {
    // Only solid pairs with a dynamic body make contacts, so the dynamic bodies' solids look
    // round them in the broadphase trees; the pairs themselves are refreshed after the step.
    for (auto& body : bodies_) {
        if (body->kinematic) continue;
        for (ColliderProxy* a : body->solids) {
            neighbours_.clear();
            query_->Neighbours(*a, neighbours_);
            for (ColliderProxy* b : neighbours_) {
                ContactKind kind;
                if (!b || b->trigger || !Classify(*a, *b, kind) || kind != ContactKind::Collision)
                    continue;
                ColliderProxy* lo = a->id < b->id ? a : b;
                ColliderProxy* hi = a->id < b->id ? b : a;
                TouchingPair pair{lo->id, hi->id, ContactKind::Collision, Vec3(0.0f), Vec3(0.0f)};
                if (TestSolidPair(*lo, *hi, pair)) out.push_back(pair);
            }
        }
    }
}

// Out of line: in the step's body it costs the collider loop there a register.
[[gnu::noinline]] void PhysicsWorld::FindTouchingPairs(std::vector<TouchingPair>& out) {
    query_->CandidatePairs([&](ColliderProxy* a, ColliderProxy* b, int& memo) {
        ContactKind kind;
        if (!a || !b || !Classify(*a, *b, kind)) return;
        if (a->id > b->id) std::swap(a, b);
        if (const TouchingPair* pair = TestPair(*a, *b, memo, kind)) out.push_back(*pair);
    });
}

[[gnu::always_inline]] inline const TouchingPair* PhysicsWorld::TestPair(ColliderProxy& a,
                                                                         ColliderProxy& b,
                                                                         int& memoSlot,
                                                                         ContactKind kind) {
    // The exact test only depends on the two query objects: while neither changed, the last
    // answer stands.
    const size_t slot = static_cast<size_t>(memoSlot) - 1;
    if (memoSlot <= 0 || slot >= memoCount_) return TestNewPair(a, b, memoSlot, kind);
    PairMemo& memo = memos_[slot];
    if (memo.a != a.id || memo.b != b.id) return TestNewPair(a, b, memoSlot, kind);
    memo.step = step_;
    ++memosUsed_;  // each broadphase pair has its own slot: a memo is used once a step
    if (memo.versionA != a.queryVersion || memo.versionB != b.queryVersion ||
        memo.pair.kind != kind)
        return Retest(a, b, memo, kind);
    return memo.touching ? &memo.pair : nullptr;
}

[[gnu::noinline]] const TouchingPair* PhysicsWorld::TestNewPair(ColliderProxy& a, ColliderProxy& b,
                                                                int& memoSlot, ContactKind kind) {
    if (freeMemos_.empty()) {
        memos_.emplace_back();
        memoCount_ = memos_.size();
        freeMemos_.push_back(static_cast<int>(memos_.size()));
    }
    memoSlot = freeMemos_.back();
    freeMemos_.pop_back();
    PairMemo& memo = memos_[static_cast<size_t>(memoSlot) - 1];
    memo = PairMemo{a.id, b.id, 0, 0, step_, false, {}};
    ++memosUsed_;
    return Retest(a, b, memo, kind);
}

[[gnu::noinline]] const TouchingPair* PhysicsWorld::Retest(ColliderProxy& a, ColliderProxy& b,
                                                           PairMemo& memo, ContactKind kind) {
    memo.pair = TouchingPair{a.id, b.id, kind, Vec3(0.0f), Vec3(0.0f)};
    memo.touching = ExactTest(a, b, memo.pair);
    memo.versionA = a.queryVersion;
    memo.versionB = b.queryVersion;
    return memo.touching ? &memo.pair : nullptr;
}

bool PhysicsWorld::TestSolidPair(ColliderProxy& a, ColliderProxy& b, TouchingPair& pair) {
    // Few pairs have a dynamic side: a short list does for their memo.
    auto it = std::find_if(solidMemos_.begin(), solidMemos_.end(),
                           [&](const PairMemo& m) { return m.a == a.id && m.b == b.id; });
    if (it == solidMemos_.end()) {
        solidMemos_.push_back(PairMemo{a.id, b.id, 0, 0, 0, false, pair});
        it = solidMemos_.end() - 1;
    } else if (it->versionA == a.queryVersion && it->versionB == b.queryVersion) {
        it->step = step_;
        pair = it->pair;
        return it->touching;
    }
    it->step = step_;
    it->versionA = a.queryVersion;
    it->versionB = b.queryVersion;
    it->touching = ExactTest(a, b, pair);
    it->pair = pair;
    return it->touching;
}

bool PhysicsWorld::ExactTest(ColliderProxy& a, ColliderProxy& b, TouchingPair& pair) {
    // Triggers count a true overlap and need no contact point; solids may rest a hair apart.
    return pair.kind == ContactKind::Trigger
               ? query_->Overlapping(a, b)
               : query_->Touching(a, b, kSolidContactSlop, pair.point, pair.normal);
}

void PhysicsWorld::ForgetStalePairs() {
    std::erase_if(solidMemos_, [this](const PairMemo& m) { return m.step != step_; });
    // Pairs that were not candidates in this step are gone from the broadphase; when every
    // memo in use was used, there are none.
    const size_t used = memosUsed_;
    memosUsed_ = 0;
    if (used == memos_.size() - freeMemos_.size()) return;
    for (size_t i = 0; i < memos_.size(); ++i) {
        PairMemo& m = memos_[i];
        if (m.a == 0 || m.step == step_) continue;
        m.a = m.b = 0;
        freeMemos_.push_back(static_cast<int>(i + 1));
    }
}

void PhysicsWorld::FixedStep(float dt) {
    if (!(dt > 0.0f)) return;
    ++step_;
    const uint64_t sweep = BeginSweep();
    for (auto& p : colliders_)
        if (!Settled(*p, sweep)) SyncCollider(*p, sweep);
    // Nothing has moved a transform since the colliders were synced: the sweep still holds.
    for (auto& b : bodies_)
        solver_->Prepare(*b, dt, sweep);
    // Solids are tested as the solver meets them too: a body pushed away within the step has
    // still been hit.
    solvedSolids_.clear();
    FindSolidContacts(solvedSolids_);
    solver_->Step(dt);
    for (auto& b : bodies_)
        solver_->Finish(*b);
    RefreshDynamicPoses();
    touching_.clear();
    FindTouchingPairs(touching_);
    touching_.insert(touching_.end(), solvedSolids_.begin(), solvedSolids_.end());
    ForgetStalePairs();
    events_.clear();
    contacts_.Update(touching_, events_);
    touching_.clear();
    Deliver(events_, nullptr);
}

void PhysicsWorld::Deliver(const std::vector<ContactEvent>& events, Collider* leaving) {
    delivery_.DeliverAll(events, byId_, leaving);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit& out, bool hitTriggers) const {
    const Vec3 dir = NormalizedOrZero(direction);
    if (dir == Vec3(0.0f) || !(maxDistance > 0.0f) || layerMask == 0) return false;
    return query_->Raycast(origin, origin + dir * maxDistance, layerMask, hitTriggers, out);
}

bool PhysicsWorld::AnyNearBox(const Vec3& min, const Vec3& max, uint32_t layerMask,
                              bool hitTriggers) const {
    if (layerMask == 0) return false;
    const Vec3 slack(kNearBoxSlack);
    return query_->AnyInBox(min - slack, max + slack, layerMask, hitTriggers);
}

}  // namespace fc
