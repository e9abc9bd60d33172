#pragma once
/// An object that walks the navigation mesh to a destination (one agent of the scene's crowd).

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fc {

class NavSystem;

class NavAgent : public Component {
public:
    ~NavAgent() override;

    /// Top speed in units per second.
    float speed = 3.5f;
    /// Largest change of velocity per second.
    float acceleration = 8.0f;
    /// Turn rate toward the walking direction, degrees per second.
    float angularSpeed = 360.0f;
    /// 0: the agent ends exactly on its destination; above 0: it stops this far before it.
    float stoppingDistance = 0.0f;
    /// Size used to keep agents apart.
    float radius = 0.4f;
    /// Height used to keep agents apart.
    float height = 1.8f;
    /// Turn the object to face where it walks.
    bool updateRotation = true;
    /// While set the agent stands still; it keeps its destination and walks on when cleared.
    bool isStopped = false;

    /// Sends the agent to `target`; false (and nothing changes) when no mesh lies near it.
    bool SetDestination(const Vec3& target);
    /// Forgets the destination; the agent stands still.
    void ResetPath();
    /// The last destination set.
    const Vec3& destination() const { return destination_; }
    /// True while the agent has a destination it has not reached.
    bool hasPath() const { return hasDestination_ && !arrived_; }
    /// True once the agent has reached its destination.
    bool arrived() const { return hasDestination_ && arrived_; }
    /// True when the walk ended at the nearest reachable point, short of the destination.
    bool unreachable() const { return unreachable_; }
    /// Distance left along the path (0 once arrived).
    float remainingDistance() const { return remaining_; }
    /// Current velocity (zero while standing).
    Vec3 velocity() const { return velocity_; }

    /// Joins the scene's navigation while its object is active, leaves it otherwise.
    void OnHierarchyActiveChanged(bool active) override;
    /// Leaves the navigation for good.
    void OnComponentDestroyed() override;

private:
    friend class NavSystem;
    void Join();
    void Leave();
    /// True when the target lies on the mesh; a target found there before is not sampled again.
    bool OnMesh(const Vec3& target);

    NavSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    Vec3 destination_{0.0f};
    Vec3 requested_{0.0f};    // destination the crowd is walking to
    Vec3 lastWritten_{0.0f};  // position the crowd last gave the transform
    Vec3 velocity_{0.0f};
    float remaining_ = 0.0f;
    // The last target found on the mesh, and on which system and mesh (0: none yet).
    Vec3 sampledTarget_{0.0f};
    const NavSystem* sampledSystem_ = nullptr;
    uint64_t sampledMesh_ = 0;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool unreachable_ = false;
};

}  // namespace fc
