#pragma once
/// Bullet collision world holding one object per collider (triggers and solids alike), used to
/// find the pairs that touch after a step and to cast rays. Internal to the physics layer.
///
/// Its filter groups are its own: colliders of rigid bodies pair with everything, static
/// colliders only with those of bodies, so two static colliders are never even candidates, and a
/// kinematic body meets static triggers (Bullet's default groups would drop that pair). On top,
/// the layer matrix (each collider's layer bits and mask) keeps unwanted pairs out of the
/// broadphase altogether.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE__) && !defined(BT_USE_DOUBLE_PRECISION)
#include <xmmintrin.h>
#endif

#include "platform/physics/LayerPairFilter.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/RaycastHit.h"

namespace fc {

/// `shape.getAabb(pose, min, max)`, to the bit (boxes without its virtual calls).
void ShapeBounds(const btCollisionShape& shape, const btTransform& pose, btVector3& min,
                 btVector3& max);
/// The broadphase bounds `btCollisionWorld::updateSingleAabb` gives an object without continuous
/// motion: its shape's at its pose, widened by the contact threshold.
void ObjectBounds(const btCollisionObject& obj, btVector3& min, btVector3& max);

class QueryWorld {
public:
    QueryWorld();
    ~QueryWorld();
    QueryWorld(const QueryWorld&) = delete;
    QueryWorld& operator=(const QueryWorld&) = delete;

    /// Adds the collider's object with its shape, pose and group.
    void Add(ColliderProxy& p);
    void Remove(ColliderProxy& p);
    /// Gives the object its collider's new shape (and synced pose) in place.
    void Reshape(ColliderProxy& p);
    /// Re-adds the object after its group (body or static) or its layer filter changed.
    void Readd(ColliderProxy& p);
    /// Moves the object to the collider's synced pose (its bounds follow only when it moved);
    /// true when it moved.
    bool SetPose(ColliderProxy& p);
    /// Refreshes the broadphase pairs (once per step), then calls `visit(a, b, memo)` for every
    /// pair whose bounding boxes overlap (a candidate for an exact test); `memo` is the pair's
    /// own slot for the world's memo of its last exact test (0 until the world puts one there;
    /// Bullet moves it with the pair). `visit` must leave the broadphase pairs alone.
    template <typename Visit>
    void CandidatePairs(Visit&& visit) {
        world_->computeOverlappingPairs();  // bounds were kept up to date by SetPose
        btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
        // `visit` leaves the array alone: its start and end stay in registers.
        if (pairs.size() == 0) return;
        for (btBroadphasePair *pair = &pairs[0], *end = pair + pairs.size(); pair != end; ++pair)
            visit(PairSide(pair->m_pProxy0), PairSide(pair->m_pProxy1), pair->m_internalTmpValue);
    }
    /// Colliders whose bounds overlap the collider's now and that the filters let it pair with,
    /// without refreshing the broadphase pairs.
    void Neighbours(ColliderProxy& p, std::vector<ColliderProxy*>& out);
    /// Exact overlap test of the two shapes (touching counts), without contact details.
    bool Overlapping(const ColliderProxy& a, const ColliderProxy& b) const;
    /// Exact test: true when the two are at most `threshold` apart (negative: overlapping).
    /// Gives a contact point and the normal pointing from b toward a.
    bool Touching(ColliderProxy& a, ColliderProxy& b, float threshold, Vec3& point, Vec3& normal);
    /// True when the bounds of some collider on the layers of `layerMask` (triggers only when
    /// asked) overlap the box: a ray that stays inside the box can hit nothing else.
    bool AnyInBox(const Vec3& min, const Vec3& max, uint32_t layerMask, bool hitTriggers) const;
    /// Nearest hit of the segment from `from` to `to` on the layers of `layerMask`.
    bool Raycast(const Vec3& from, const Vec3& to, uint32_t layerMask, bool hitTriggers,
                 RaycastHit& out) const;

    /// Rays up to this long look for candidates by their bounding box (a hose segment, a
    /// sensor), longer ones along their path through the trees.
    static constexpr btScalar kShortRay = 1.0f;

private:
    friend class NearShapes;  // gathers with VisitBox
    static ColliderProxy* PairSide(const btBroadphaseProxy* proxy) {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return static_cast<ColliderProxy*>(obj->getUserPointer());
    }
    /// Puts the object's broadphase bounds at its shape and pose (as Bullet's own update would).
    void PlaceBounds(btCollisionObject& obj);
    /// Calls `visit(proxy)` for every broadphase proxy whose tree volume meets the box, in the
    /// order of Bullet's own box query; stops as soon as `visit` returns false.
    template <typename Visit>
    void VisitBox(const btVector3& min, const btVector3& max, Visit&& visit) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    LayerPairFilter filter_;
    mutable std::vector<const btDbvtNode*> stack_;  // the tree walks', kept between calls
};

/// A box held for many tests of volumes against it: Bullet's `Intersect`, its six comparisons
/// (each false for a NaN) made in two vector steps where the machine has them, with the same
/// answer for every input.
struct BoxLanes {
#if defined(__SSE__) && !defined(BT_USE_DOUBLE_PRECISION)
    explicit BoxLanes(const btDbvtVolume& box)
        : min(_mm_loadu_ps(box.Mins())), max(_mm_loadu_ps(box.Maxs())) {}
    /// `Intersect(v, box)`.
    bool Meets(const btDbvtVolume& v) const {
        const __m128 both = _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(v.Mins()), max),
                                       _mm_cmple_ps(min, _mm_loadu_ps(v.Maxs())));
        return (_mm_movemask_ps(both) & 7) == 7;
    }
    __m128 min, max;
#else
    explicit BoxLanes(const btDbvtVolume& box) : box(box) {}
    bool Meets(const btDbvtVolume& v) const {
        return Intersect(v, box);
    }
    btDbvtVolume box;
#endif
};

/// Bullet's `Intersect` of two volumes, as `BoxLanes` makes it.
inline bool VolumesMeet(const btDbvtVolume& a, const btDbvtVolume& b) {
    return BoxLanes(b).Meets(a);
}

/// Calls `visit(proxy)` for every leaf of `tree` whose volume meets `box`, depth first and
/// second child first, as Bullet's own walks of one tree against one volume meet them
/// (`collideTV`, `collideTTpersistentStack` against a leaf); stops and returns false as soon as
/// `visit` does. `stackRoom` is its stack, kept between calls. Nodes are tested before they are
/// stacked rather than after: the same ones are visited in the same order.
template <typename Visit>
inline bool VisitTree(const btDbvt& tree, const btDbvtVolume& box,
                      std::vector<const btDbvtNode*>& stackRoom, Visit&& visit) {
    constexpr size_t kFirstRoom = 64;
    // The box read once (`visit` may write anywhere it likes, the box included).
    const BoxLanes lanes(box);
    if (!tree.m_root || !lanes.Meets(tree.m_root->volume)) return true;
    // The stack's start and room in locals: `visit` cannot touch them, so they stay in
    // registers across its calls; the vector grows only when the walk fills it.
    if (stackRoom.size() < kFirstRoom) stackRoom.resize(kFirstRoom);
    const btDbvtNode** stack = stackRoom.data();
    size_t room = stackRoom.size();
    size_t top = 0;
    stack[top++] = tree.m_root;
    while (top > 0) {
        const btDbvtNode* n = stack[--top];
        if (n->isinternal()) {
            for (const btDbvtNode* child : n->childs) {
                if (!lanes.Meets(child->volume)) continue;
                if (top == room) {
                    stackRoom.resize(2 * room);
                    stack = stackRoom.data();
                    room = stackRoom.size();
                }
                stack[top++] = child;
            }
        } else if (!visit(static_cast<const btBroadphaseProxy*>(n->data))) {
            return false;
        }
    }
    return true;
}

template <typename Visit>
inline void QueryWorld::VisitBox(const btVector3& min, const btVector3& max, Visit&& visit) const {
    // btDbvtBroadphase::aabbTest's walk (moving set, then the resting one) without its virtual
    // call per leaf, and with a way out.
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    for (const btDbvt& tree : broadphase_->m_sets)
        if (!VisitTree(tree, box, stack_, visit)) return;
}

/// `broadphase.setAabb(proxy, min, max, dispatcher)`, leaving the broadphase (trees, stages,
/// counters, and the pair cache with its pairs in their order) exactly as that call does: Bullet
/// moves the proxy, and the new pairs are searched for here, as Bullet's `collideTTpersistentStack`
/// of the proxy's leaf against the resting tree, then the moving one, would meet them, without
/// its pair stack and its virtual call per pair.
void SetBroadphaseBounds(btDbvtBroadphase& broadphase, btBroadphaseProxy* proxy,
                         const btVector3& min, const btVector3& max, btDispatcher* dispatcher,
                         std::vector<const btDbvtNode*>& stackRoom);

}  // namespace fc
