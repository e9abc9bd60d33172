#pragma once
/// Reads a collider's world pose and scale from its parent chain in one walk, and only when
/// something it depends on changed since the last read. Internal to the physics layer.
///
/// The arithmetic is the transform's own (`TransformPoint`, `rotation`, `lossyScale`), step for
/// step, so the pose is bit for bit what those would give.

#include "platform/physics/PhysicsProxies.h"

namespace fc {

/// What a pose read found.
struct PoseRead {
    /// The chain or the centre differed from the last read (the pose was computed again).
    bool reread = false;
    /// Some object of the chain is not the one of the last read (reparented or replaced).
    bool chainObjects = false;
    /// The computed position or rotation differs from the previous one.
    bool moved = false;
};

/// Updates the proxy's position, rotation and world scale from its collider's transform.
PoseRead ReadColliderPose(ColliderProxy& p);

}  // namespace fc
