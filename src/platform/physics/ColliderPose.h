#pragma once
/// Reads a collider's world pose and scale from its parent chain in one walk, and only when
/// something it depends on changed since the last read (its centre, or its transform's change
/// stamp, which covers the chain). Internal to the physics layer.
///
/// The arithmetic is the transform's own (`TransformPoint`, `rotation`, `lossyScale`), step for
/// step, so the pose is bit for bit what those would give.

#include <cstdint>
#include <cstring>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/scene/GameObject.h"

namespace fc {

/// What a pose read found.
struct PoseRead {
    /// The chain or the centre differed from the last read (the pose was computed again).
    bool reread = false;
    /// Some object of the chain may not be the one of the last read (the tree changed since).
    bool chainObjects = false;
    /// The computed position or rotation differs from the previous one.
    bool moved = false;
};

/// Updates the proxy's position, rotation and world scale from its collider's transform; what
/// changed is asked of the transforms within the scene's transform sweep `sweep`.
PoseRead ReadColliderPose(ColliderProxy& p, uint64_t sweep);
/// `ReadColliderPose` for a proxy of which `PoseUnchanged` was just found false (within the
/// same sweep, nothing changed since): the pose is read again without asking once more.
PoseRead ReadChangedColliderPose(ColliderProxy& p, uint64_t sweep);
/// True when nothing the proxy's last pose read depends on changed (the quick test that
/// `ReadColliderPose` starts with).
inline bool PoseUnchanged(const ColliderProxy& p, uint64_t sweep) {
    return p.poseRead && p.transform && p.readStamp == p.transform->ChangeStamp(sweep) &&
           std::memcmp(&p.kept.center, &p.collider->center, sizeof(Vec3)) == 0;
}

}  // namespace fc
