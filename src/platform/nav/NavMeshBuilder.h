#pragma once
/// Builds a navigation mesh (Recast) from walkable ground boxes and obstacle footprints.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/nav/NavMesh.h"

namespace fc {

/// A box given by its centre, full size and a heading about the vertical axis in degrees.
struct NavBox {
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    float yaw = 0.0f;
};

class NavMeshBuilder {
public:
    /// A builder for meshes cut to `settings`.
    explicit NavMeshBuilder(NavMeshSettings settings = {}) : settings_(settings) {}

    /// Adds a solid box whose top face is walkable ground.
    NavMeshBuilder& AddGround(const NavBox& box);
    /// Adds flat ground between two corners at height `y` (a thin box under y).
    NavMeshBuilder& AddGroundRect(const Vec2& minXZ, const Vec2& maxXZ, float y = 0.0f);
    /// Adds an obstacle: its footprint is cut out of the ground below its top, plus the agent
    /// radius.
    NavMeshBuilder& AddObstacle(const NavBox& box);

    /// Builds the mesh; nullptr (and a reason in `error`) when nothing walkable came out.
    std::unique_ptr<NavMesh> Build(std::string* error = nullptr) const;
    /// A digest of everything the mesh is built from (settings, boxes, the mesh format): a mesh
    /// baked ahead fits these inputs only when it was baked under the same key.
    uint64_t InputKey() const;
    const NavMeshSettings& settings() const { return settings_; }

private:
    NavMeshSettings settings_;
    std::vector<NavBox> ground_;
    std::vector<NavBox> obstacles_;
};

/// The four corners of a box's footprint at height `y`, counter-clockwise seen from above.
std::vector<Vec3> NavBoxFootprint(const NavBox& box, float y);

}  // namespace fc
