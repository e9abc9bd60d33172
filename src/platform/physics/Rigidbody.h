#pragma once
/// A physics body: dynamic (moved by the solver from its velocity) or kinematic (moved by its
/// transform). Every collider on its object and below (down to the next body) belongs to it.
///
/// Dynamic bodies start with rotation frozen and gravity off, as walkers on a flat floor. Without
/// gravity a dynamic body keeps its height exactly: the solver moves it only across the floor
/// plane, so any solid stops it whatever its height (a low edge never lifts it). The
/// transform and the body stay in sync: the transform is read before each step and a dynamic
/// body's result is written back to it after the step. A kinematic body ignores `velocity`.
/// Field changes are picked up at the next physics step.

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fc {

class PhysicsWorld;
struct BodyProxy;

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    /// Linear velocity in units per second; set by the game, updated by the solver after each step.
    Vec3 velocity{0.0f};
    /// Moved only by its transform; pushes dynamic bodies, is never pushed.
    bool isKinematic = false;
    /// Falls with the world's gravity.
    bool useGravity = false;
    /// Keeps its rotation whatever it hits.
    bool freezeRotation = true;
    /// Mass of a dynamic body (at least 0.001).
    float mass = 1.0f;

    /// World position (the transform's).
    Vec3 position() const;
    /// Puts the body at `p` at once, with no sweep: nothing is pushed on the way.
    void SetPosition(const Vec3& p);
    /// Moves the body to `p` over the next step: a kinematic body pushes what it meets, a
    /// dynamic body is stopped by solids (its velocity resumes after that step).
    void MovePosition(const Vec3& p);
    /// True while the body takes part in the physics world.
    bool inWorld() const { return proxy_ != nullptr; }

    void OnHierarchyActiveChanged(bool active) override;
    void OnComponentDestroyed() override;

private:
    friend class PhysicsWorld;
    friend class SolverWorld;
    void UpdateRegistration();

    PhysicsWorld* world_ = nullptr;
    BodyProxy* proxy_ = nullptr;
    std::optional<Vec3> moveTarget_;  // dynamic MovePosition, consumed by the next step
    float floorHeight_ = 0.0f;        // height held through a step without gravity
};

}  // namespace fc
