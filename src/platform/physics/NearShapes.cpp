#include "platform/physics/NearShapes.h"

#include <limits>

#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryWorld.h"
#include "platform/physics/ShapeRaycast.h"

namespace fc {

namespace {

// A ray the world walks along its path is answered here only when its bounding box stays this
// far inside the gathered box: every tree volume the ray's slab test lets through then meets
// the gathered box, however the test rounds.
constexpr float kPathWalkRoom = 0.005f;

// True for a volume with a NaN bound (or turned inside out, which no tree holds): the gathered
// answers then go to the world itself, so a false alarm costs speed only.
bool Unsure(const btDbvtVolume& v) {
    const btVector3& lo = v.Mins();
    const btVector3& hi = v.Maxs();
    return !(lo[0] <= hi[0] && lo[1] <= hi[1] && lo[2] <= hi[2]);
}

// The volume's part inside `clip`: a box meets every volume on a leaf's path exactly when it
// meets the intersection of them all (per axis, the largest minimum and the smallest maximum;
// a NaN bound, which no comparison prunes by, is left out).
btDbvtVolume Clip(const btDbvtVolume& clip, const btDbvtVolume& v) {
    btVector3 lo = clip.Mins();
    btVector3 hi = clip.Maxs();
    for (int i = 0; i < 3; ++i) {
        if (v.Mins()[i] > lo[i]) lo[i] = v.Mins()[i];
        if (v.Maxs()[i] < hi[i]) hi[i] = v.Maxs()[i];
    }
    return btDbvtVolume::FromMM(lo, hi);
}

// The world's walk of a long ray through the trees: its direction's inverse and signs as the
// world's ray callback works them out, and its slab test of each node on the way to a leaf.
struct PathRay {
    btVector3 from;
    btVector3 inverse{0, 0, 0};
    unsigned int signs[3] = {0, 0, 0};
    btScalar length;

    PathRay(const btVector3& origin, const btVector3& dir, btScalar len)
        : from(origin), length(len) {
        for (int i = 0; i < 3; ++i) {
            inverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            signs[i] = inverse[i] < 0;
        }
    }
    // True when the walk reaches the leaf: every node from the root down lets the ray through
    // (each test stands alone, so they are made from the leaf up, where a miss is likeliest).
    bool Reaches(const btDbvtNode* leaf) const {
        for (const btDbvtNode* n = leaf; n; n = n->parent) {
            const btVector3 bounds[2] = {n->volume.Mins(), n->volume.Maxs()};
            btScalar tmin = 1.0f;
            if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0.0f, length)) return false;
        }
        return true;
    }
};

}  // namespace

/// A gathered collider: its placed shape, and the intersection of the tree volumes from its
/// tree's root down to its leaf (the box walk reaches the leaf exactly when it meets that).
struct NearShapes::Entry {
    btDbvtVolume clip;
    PlacedShape shape;
    Collider* collider = nullptr;
    const btDbvtNode* leaf = nullptr;  // its path runs up the parents from here
};

NearShapes::NearShapes() = default;
NearShapes::~NearShapes() = default;

void NearShapes::Gather(const PhysicsWorld& world, const Vec3& min, const Vec3& max,
                        uint32_t layerMask, bool hitTriggers) {
    world_ = &world;
    layerMask_ = layerMask;
    hitTriggers_ = hitTriggers;
    entries_.clear();
    unsure_ = false;
    if (layerMask == 0) return;
    // The same slack and the same walk as the world's AnyNearBox, keeping every leaf instead of
    // stopping at one.
    const Vec3 slack(PhysicsWorld::kNearBoxSlack);
    min_ = min - slack;
    max_ = max + slack;
    world.query_->VisitBox(ToBt(min_), ToBt(max_), [&](const btBroadphaseProxy* proxy) {
        Keep(static_cast<const btDbvtProxy*>(proxy)->leaf, layerMask, hitTriggers);
        return true;
    });
}

void NearShapes::Keep(const btDbvtNode* leaf, uint32_t layerMask, bool hitTriggers) {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* p = obj ? static_cast<const ColliderProxy*>(obj->getUserPointer()) : nullptr;
    if (!p || !p->collider) return;
    if (p->collider->isTrigger && !hitTriggers) return;
    if ((LayerBit(p->collider->layer()) & layerMask) == 0) return;
    // The volumes from the leaf up to its tree's root: a box walk reaches the leaf exactly when
    // the box meets them all.
    const btScalar inf = std::numeric_limits<btScalar>::infinity();
    btDbvtVolume clip = btDbvtVolume::FromMM(btVector3(-inf, -inf, -inf), btVector3(inf, inf, inf));
    for (const btDbvtNode* n = leaf; n; n = n->parent) {
        if (Unsure(n->volume)) unsure_ = true;
        clip = Clip(clip, n->volume);
    }
    entries_.push_back({clip, PlaceShape(p->shape, obj->getWorldTransform()), p->collider, leaf});
}

bool NearShapes::Covers(const Vec3& min, const Vec3& max) const {
    return min_.x <= min.x && min_.y <= min.y && min_.z <= min.z && max.x <= max_.x &&
           max.y <= max_.y && max.z <= max_.z;
}

bool NearShapes::AnyNearBox(const Vec3& min, const Vec3& max) const {
    if (!world_ || layerMask_ == 0) return false;
    const Vec3 slack(PhysicsWorld::kNearBoxSlack);
    const Vec3 lo = min - slack;
    const Vec3 hi = max + slack;
    if (unsure_ || !Covers(lo, hi)) return world_->AnyNearBox(min, max, layerMask_, hitTriggers_);
    const btDbvtVolume box = btDbvtVolume::FromMM(ToBt(lo), ToBt(hi));
    for (const Entry& e : entries_)
        if (Intersect(e.clip, box)) return true;
    return false;
}

bool NearShapes::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                         RaycastHit& out) const {
    if (!world_) return false;
    // The world's own steps, in the same arithmetic.
    const Vec3 dir = NormalizedOrZero(direction);
    if (dir == Vec3(0.0f) || !(maxDistance > 0.0f) || layerMask_ == 0) return false;
    const Vec3 to = origin + dir * maxDistance;
    const btVector3 from = ToBt(origin);
    const btVector3 d = ToBt(to) - from;
    const btScalar length = d.length();
    if (!(length > 0)) return false;
    const Vec3 lo = glm::min(origin, to);
    const Vec3 hi = glm::max(origin, to);
    const bool pathWalk = length > QueryWorld::kShortRay;
    const Vec3 room(pathWalk ? kPathWalkRoom : 0.0f);
    if (unsure_ || !Covers(lo - room, hi + room))
        return world_->Raycast(origin, direction, maxDistance, layerMask_, out, hitTriggers_);
    const btVector3 unit = d / length;
    const Entry* best = nullptr;
    btScalar bestT = 0;
    btVector3 bestNormal{0, 0, 0};
    const auto meet = [&](const Entry& e) {
        btScalar t = 0;
        btVector3 n;
        if (!RayHitsShape(e.shape, from, unit, best ? bestT : length, t, n)) return;
        best = &e;
        bestT = t;
        bestNormal = n;
    };
    if (pathWalk) {
        const PathRay ray(from, unit, length);
        for (const Entry& e : entries_)
            if (ray.Reaches(e.leaf)) meet(e);
    } else {
        const btDbvtVolume box = btDbvtVolume::FromMM(ToBt(lo), ToBt(hi));
        for (const Entry& e : entries_)
            if (Intersect(e.clip, box)) meet(e);
    }
    if (!best) return false;
    out.point = FromBt(from + unit * bestT);
    out.normal = NormalizedOrZero(FromBt(bestNormal));
    out.distance = glm::length(out.point - origin);
    out.collider = best->collider;
    return true;
}

}  // namespace fc
