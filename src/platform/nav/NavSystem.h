#pragma once
/// The scene's navigation: the mesh, path queries and the crowd that moves every NavAgent.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/SceneSystem.h"

class dtCrowd;

namespace fc {

class NavAgent;

class NavSystem : public SceneSystem {
public:
    /// Agents closer than this to the end of their path have arrived.
    static constexpr float kArriveDistance = 0.1f;

    /// Navigation on `mesh` (may come later through SetMesh) for at most `maxAgents` walkers.
    explicit NavSystem(std::unique_ptr<NavMesh> mesh = nullptr, int maxAgents = 64);
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    /// Replaces the mesh; agents re-plan from where they stand.
    void SetMesh(std::unique_ptr<NavMesh> mesh);
    /// The mesh, or nullptr.
    const NavMesh* mesh() const { return mesh_.get(); }
    /// Bumped by every SetMesh (answers found on one mesh hold until then: meshes never change).
    uint64_t meshVersion() const { return meshVersion_; }
    /// Path corners from `from` to `to` (see NavMesh::FindPath); empty without a mesh.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

    /// Moves the crowd one frame and writes the agents' positions to their objects.
    void FrameStep(float dt) override;

    /// Agents taking part (active objects).
    const std::vector<NavAgent*>& agents() const { return agents_; }

private:
    friend class NavAgent;
    void Register(NavAgent* agent);
    void Unregister(NavAgent* agent);
    void Sync(NavAgent& agent);
    bool EnterCrowd(NavAgent& agent);
    void LeaveCrowd(NavAgent& agent);
    bool RequestTarget(NavAgent& agent);
    void ReadBack(NavAgent& agent, float dt);
    void Finish(NavAgent& agent, bool reachedPathEnd);
    float SnapDistance() const;

    std::unique_ptr<NavMesh> mesh_;
    uint64_t meshVersion_ = 1;
    dtCrowd* crowd_ = nullptr;
    int maxAgents_;
    std::vector<NavAgent*> agents_;
    std::vector<NavAgent*> snapshot_;  // agents as a frame step began (kept: no allocation)
};

}  // namespace fc
