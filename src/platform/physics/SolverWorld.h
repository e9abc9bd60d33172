#pragma once
/// Bullet's dynamics world: rigid bodies made of their solid colliders, and static solids.
/// Triggers never enter it. Pairs that the layer matrix forbids are kept out of its broadphase
/// (a body pairs wherever one of its solids would). Internal to the physics layer.

#include <memory>

#include "platform/base/Math.h"
#include "platform/physics/LayerPairFilter.h"
#include "platform/physics/PhysicsProxies.h"

namespace fc {

class SolverWorld {
public:
    SolverWorld();
    ~SolverWorld();
    SolverWorld(const SolverWorld&) = delete;
    SolverWorld& operator=(const SolverWorld&) = delete;

    void SetGravity(const Vec3& g);
    Vec3 gravity() const { return gravity_; }

    /// Adds a static solid collider at its synced pose.
    void AddStatic(ColliderProxy& p);
    void RemoveStatic(ColliderProxy& p);
    /// Moves a static solid to its synced pose.
    void MoveStatic(ColliderProxy& p);

    /// Takes a body out of the solver (it is rebuilt by the next Prepare).
    void RemoveBody(BodyProxy& b);
    /// Before a step: rebuilds the body if needed, then reads its transform and velocity (a
    /// kinematic body whose object and solids did not move in `sweep` is left as it stands).
    void Prepare(BodyProxy& b, float dt, uint64_t sweep);
    /// One step of `dt` seconds.
    void Step(float dt);
    /// After a step: writes a dynamic body's result back to its transform and velocity.
    void Finish(BodyProxy& b);
    /// Puts the body at its transform at once, with no motion in between.
    void Teleport(BodyProxy& b);

private:
    void Rebuild(BodyProxy& b);
    void BuildShape(BodyProxy& b, const btTransform& objectPose);
    void UpdateShapePoses(BodyProxy& b, const btTransform& objectPose);
    /// The compound's child poses, for a body of several solids.
    [[gnu::noinline]] void UpdateChildPoses(BodyProxy& b, const btTransform& objectPose);
    void ApplySettings(BodyProxy& b);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    LayerPairFilter filter_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    int stillBodies_ = 0;  // kinematic bodies left in place since the last step
};

}  // namespace fc
