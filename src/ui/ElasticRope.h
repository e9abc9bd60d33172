#pragma once
/// The fuel hose: a chain of points between two anchors, each pulled toward its two neighbours
/// by a damped spring, pushed off scene geometry by ray casts, and drawn as a polyline.
///
/// Every activation rebuilds the chain along the straight line between the anchors, one point
/// per `segmentLength` (at most 4096 segments); the number of points then stays fixed however far
/// the anchors move apart. There is no gravity and no rest length. The spring step runs in place
/// and in order, so each point already sees its lower neighbour's new position in the same frame.

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/NearShapes.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class GameObject;
class LineRenderer;
class PhysicsWorld;

class ElasticRope : public Behaviour {
public:
    /// The fixed end (on the pump).
    GameObject* startPoint = nullptr;
    /// The moving end (a nozzle holder, or the nozzle in a car's filler).
    GameObject* endPoint = nullptr;
    /// The line that draws the hose.
    LineRenderer* ropeRenderer = nullptr;
    /// Layers the hose slides off.
    uint32_t collisionMask = 0;
    /// Spring constant toward each neighbour.
    float elasticity = 5.0f;
    /// Velocity damping.
    float damping = 0.8f;
    /// Spacing of the points when the chain is built.
    float segmentLength = 1.0f;
    /// Point positions; 0 is the start anchor, the last the end anchor.
    std::vector<Vec3> ropePositions;
    /// Point velocities, one per point.
    std::vector<Vec3> velocities;

    /// Sets the hose's own spring values and rebuilds the chain.
    void OnEnable() override;
    /// Spring step, collisions, drawing.
    void Update(float dt) override;

    /// Rebuilds the chain along the straight line between the anchors.
    void InitializeRope();
    /// One spring step of `dt` seconds, then the ends are put on the anchors.
    void SimulateRopePhysics(float dt);
    /// Moves inner points that would pass through geometry to just off its surface.
    void HandleCollisions();
    /// Hands the points to the line.
    void UpdateRopeRenderer();

private:
    /// What the hose may meet this frame, gathered once for all its segments' casts.
    NearShapes near_;
    const PhysicsWorld* physics_ = nullptr;
};

}  // namespace fc
