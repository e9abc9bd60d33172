#include "platform/physics/QueryWorld.h"

#include <limits>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/ShapeRaycast.h"

namespace fc {

namespace {

constexpr int kStaticGroup = 1;
constexpr int kBodyGroup = 2;

ColliderProxy* ProxyOf(const btCollisionObject* obj) {
    return static_cast<ColliderProxy*>(obj->getUserPointer());
}

// The collider's shape at its query object's pose, placed again only after the object changed.
const PlacedShape& Placed(const ColliderProxy& p) {
    if (p.placedVersion != p.queryVersion) {
        p.placed = PlaceShape(p.shape, p.queryObject.getWorldTransform());
        p.placedVersion = p.queryVersion;
    }
    return p.placed;
}

// Keeps the deepest point of a pair test.
struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* a = nullptr;
    float distance = std::numeric_limits<float>::max();
    Vec3 point{0.0f};
    Vec3 normal{0.0f};

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() >= distance) return 0;
        distance = cp.getDistance();
        point = FromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from the second object toward the first.
        const Vec3 n = FromBt(cp.m_normalWorldOnB);
        normal = w0->getCollisionObject() == a ? n : -n;
        return 0;
    }
};

// Nearest hit among the colliders the broadphase finds along the ray, on the mask's layers,
// by the closed-form ray tests.
struct NearestHit : btBroadphaseRayCallback {
    NearestHit(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
        : origin(from), layerMask(mask), hitTriggers(triggers) {
        const btVector3 d = to - from;
        length = d.length();
        dir = d / length;
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }
    btVector3 origin;
    btVector3 dir;
    btScalar length = 0;
    uint32_t layerMask;
    bool hitTriggers;
    const ColliderProxy* best = nullptr;
    btScalar bestT = 0;
    btVector3 bestNormal{0, 0, 0};

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ColliderProxy* p = obj ? ProxyOf(obj) : nullptr;
        if (!p || !p->collider) return true;
        if (p->collider->isTrigger && !hitTriggers) return true;
        if ((LayerBit(p->collider->layer()) & layerMask) == 0) return true;
        btScalar t = 0;
        btVector3 n;
        const btScalar reach = best ? bestT : length;
        if (!RayHitsShape(Placed(*p), origin, dir, reach, t, n)) return true;
        best = p;
        bestT = t;
        bestNormal = n;
        return true;
    }
};

// A moving collider's tree volume stretches ahead by one step's motion, so a steadily moving one
// is not taken out of the tree and put back at every step.
constexpr btScalar kVelocityPrediction = 1.0f;

std::unique_ptr<btDbvtBroadphase> MakeBroadphase() {
    auto dbvt = std::make_unique<btDbvtBroadphase>();
    dbvt->setVelocityPrediction(kVelocityPrediction);
    return dbvt;
}

}  // namespace

QueryWorld::QueryWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(MakeBroadphase()),
      world_(
          std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), config_.get())) {
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
}

QueryWorld::~QueryWorld() {
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

void QueryWorld::Add(ColliderProxy& p) {
    btCollisionObject& obj = p.queryObject;
    obj.setCollisionShape(p.btShape.get());
    obj.setWorldTransform(ToBt(p.position, p.rotation, p.basis));
    obj.setUserPointer(&p);
    SetLayerFilter(obj, p.layerBits, p.layerMask);
    const bool body = p.body != nullptr;
    p.queryBodyGroup = body;
    world_->addCollisionObject(&obj, body ? kBodyGroup : kStaticGroup,
                               body ? (kBodyGroup | kStaticGroup) : kBodyGroup);
}

void QueryWorld::Remove(ColliderProxy& p) {
    if (p.queryObject.getBroadphaseHandle()) world_->removeCollisionObject(&p.queryObject);
}

void QueryWorld::Readd(ColliderProxy& p) {
    Remove(p);
    Add(p);
}

void ShapeBounds(const btCollisionShape& shape, const btTransform& pose, btVector3& min,
                 btVector3& max) {
    // btBoxShape::getAabb in line (most query objects are boxes): the same header arithmetic on
    // the same fields, without the virtual calls for the bounds and the margin.
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(shape);
        btTransformAabb(box.getHalfExtentsWithoutMargin(), box.getMarginNV(), pose, min, max);
        return;
    }
    shape.getAabb(pose, min, max);
}

void ObjectBounds(const btCollisionObject& obj, btVector3& min, btVector3& max) {
    ShapeBounds(*obj.getCollisionShape(), obj.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
}

void SetBroadphaseBounds(btDbvtBroadphase& broadphase, btBroadphaseProxy* handle,
                         const btVector3& min, const btVector3& max, btDispatcher* dispatcher,
                         std::vector<const btDbvtNode*>& stackRoom) {
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    // Bullet searches for pairs after a move exactly when the proxy left the resting tree or
    // its leaf was put anew, and counts the latter as an update done.
    const bool resting = proxy->stage == btDbvtBroadphase::STAGECOUNT;
    const unsigned done = broadphase.m_updates_done;
    const bool deferred = broadphase.m_deferedcollide;
    broadphase.m_deferedcollide = true;
    broadphase.btDbvtBroadphase::setAabb(proxy, min, max, dispatcher);
    broadphase.m_deferedcollide = deferred;
    if (deferred || !(resting || broadphase.m_updates_done != done)) return;
    const btDbvtNode* leaf = proxy->leaf;
    btOverlappingPairCache& pairs = *broadphase.m_paircache;
    auto meet = [&](const btBroadphaseProxy* other) {
        if (other == proxy) return true;  // its own leaf, in the moving tree
        pairs.addOverlappingPair(const_cast<btBroadphaseProxy*>(other), proxy);
        ++broadphase.m_newpairs;
        return true;
    };
    VisitTree(broadphase.m_sets[1], leaf->volume, stackRoom, meet);
    VisitTree(broadphase.m_sets[0], leaf->volume, stackRoom, meet);
}

void QueryWorld::PlaceBounds(btCollisionObject& obj) {
    // btCollisionWorld::updateSingleAabb, step for step, for a plain collision object flagged
    // static (as every query object is): its checks for continuous motion and outsized bounds
    // never apply, and the broadphase is known.
    btBroadphaseProxy* handle = obj.getBroadphaseHandle();
    if (!handle) return;
    btVector3 min, max;
    ObjectBounds(obj, min, max);
    SetBroadphaseBounds(*broadphase_, handle, min, max, dispatcher_.get(), stack_);
}

void QueryWorld::Reshape(ColliderProxy& p) {
    p.queryObject.setCollisionShape(p.btShape.get());
    p.queryObject.setWorldTransform(ToBt(p.position, p.rotation, p.basis));
    PlaceBounds(p.queryObject);
}

bool QueryWorld::SetPose(ColliderProxy& p) {
    const btTransform pose = ToBt(p.position, p.rotation, p.basis);
    const btTransform& now = p.queryObject.getWorldTransform();
    if (pose.getOrigin() == now.getOrigin() && pose.getBasis() == now.getBasis()) return false;
    p.queryObject.setWorldTransform(pose);
    PlaceBounds(p.queryObject);
    return true;
}

void QueryWorld::Neighbours(ColliderProxy& p, std::vector<ColliderProxy*>& out) {
    btBroadphaseProxy* self = p.queryObject.getBroadphaseHandle();
    if (!self) return;
    VisitBox(self->m_aabbMin, self->m_aabbMax, [&](const btBroadphaseProxy* other) {
        auto* proxy = const_cast<btBroadphaseProxy*>(other);
        if (proxy == self || !filter_.needBroadphaseCollision(self, proxy)) return true;
        if (auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject))
            out.push_back(ProxyOf(obj));
        return true;
    });
}

bool QueryWorld::Overlapping(const ColliderProxy& a, const ColliderProxy& b) const {
    // Each object's bounds in the broadphase hold its whole shape at its current pose with
    // Bullet's margin and contact threshold (2 cm) to spare: bounds apart are shapes far more
    // than any rounding apart, so the exact test could only say no.
    const btBroadphaseProxy* ha = a.queryObject.getBroadphaseHandle();
    const btBroadphaseProxy* hb = b.queryObject.getBroadphaseHandle();
    if (ha && hb &&
        !TestAabbAgainstAabb2(ha->m_aabbMin, ha->m_aabbMax, hb->m_aabbMin, hb->m_aabbMax))
        return false;
    return ShapesOverlap(Placed(a), Placed(b));
}

bool QueryWorld::Touching(ColliderProxy& a, ColliderProxy& b, float threshold, Vec3& point,
                          Vec3& normal) {
    DeepestPoint result;
    result.a = &a.queryObject;
    result.m_closestDistanceThreshold = threshold;
    world_->contactPairTest(&a.queryObject, &b.queryObject, result);
    if (result.distance > threshold) return false;
    point = result.point;
    normal = result.normal;
    return true;
}

bool QueryWorld::AnyInBox(const Vec3& min, const Vec3& max, uint32_t layerMask,
                          bool hitTriggers) const {
    bool found = false;
    VisitBox(ToBt(min), ToBt(max), [&](const btBroadphaseProxy* proxy) {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ColliderProxy* p = obj ? ProxyOf(obj) : nullptr;
        if (!p || !p->collider) return true;
        if (p->collider->isTrigger && !hitTriggers) return true;
        found = (LayerBit(p->collider->layer()) & layerMask) != 0;
        return !found;
    });
    return found;
}

bool QueryWorld::Raycast(const Vec3& from, const Vec3& to, uint32_t layerMask, bool hitTriggers,
                         RaycastHit& out) const {
    NearestHit ray(ToBt(from), ToBt(to), layerMask, hitTriggers);
    if (!(ray.length > 0)) return false;
    // A short ray's bounding box prunes the trees as tightly as the ray does, at a fraction of a
    // slab test per node; both walks meet the leaves in the same order.
    if (ray.length <= kShortRay) {
        VisitBox(ToBt(glm::min(from, to)), ToBt(glm::max(from, to)),
                 [&ray](const btBroadphaseProxy* proxy) { return ray.process(proxy); });
    } else {
        broadphase_->rayTest(ToBt(from), ToBt(to), ray);
    }
    if (!ray.best) return false;
    out.point = FromBt(ray.origin + ray.dir * ray.bestT);
    out.normal = NormalizedOrZero(FromBt(ray.bestNormal));
    out.distance = glm::length(out.point - from);
    out.collider = ray.best->collider;
    return true;
}

}  // namespace fc
