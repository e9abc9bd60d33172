#pragma once
/// The colliders near a box, gathered in one walk of the query trees, for many short ray casts
/// and box tests inside that box (a hose's segments) without a tree walk each.
///
/// Valid until the world next moves or changes a collider: gather again after that. Every
/// answer is the one the world's own query would give: a ray meets the gathered colliders that
/// the world's tree walk would meet (by its bounding box for a short ray, along its path for a
/// long one), in the same order; rays that leave the gathered box go to the world itself.

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/RaycastHit.h"

struct btDbvtNode;

namespace fc {

class PhysicsWorld;

class NearShapes {
public:
    NearShapes();
    ~NearShapes();
    NearShapes(const NearShapes&) = delete;
    NearShapes& operator=(const NearShapes&) = delete;

    /// Keeps the colliders on the layers of `layerMask` (triggers only when asked) that the
    /// world's `AnyNearBox` would find for the box.
    void Gather(const PhysicsWorld& world, const Vec3& min, const Vec3& max, uint32_t layerMask,
                bool hitTriggers = false);
    /// True when none was found: no ray inside the box can hit anything.
    bool empty() const { return entries_.empty(); }
    /// The world's `AnyNearBox` for a box inside the gathered one (the same mask).
    bool AnyNearBox(const Vec3& min, const Vec3& max) const;
    /// The world's `Raycast` (the same mask) for any ray.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                 RaycastHit& out) const;

private:
    struct Entry;

    /// Keeps the leaf's collider when it is on the mask's layers.
    void Keep(const btDbvtNode* leaf, uint32_t layerMask, bool hitTriggers);
    /// True when the box lies inside the gathered one.
    bool Covers(const Vec3& min, const Vec3& max) const;

    const PhysicsWorld* world_ = nullptr;
    uint32_t layerMask_ = 0;
    bool hitTriggers_ = false;
    Vec3 min_{0.0f};
    Vec3 max_{0.0f};
    /// A tree volume on the way held a NaN: the clipped volumes would not answer as the walk.
    bool unsure_ = false;
    std::vector<Entry> entries_;
};

}  // namespace fc
