#pragma once
/// Walks a route of corners from the navigation mesh toward a goal, the way a thumb keeps a
/// character on a path: aim at the next corner, replan when the goal moves or progress stalls,
/// and side-step around whatever stands in the way (cars are not in the mesh).

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Random.h"

namespace fc {

class CarObstacles;
class NavSystem;

class PathFollower {
public:
    /// Corners closer than this count as reached.
    static constexpr float kCornerReach = 0.15f;
    /// Seconds between progress checks, and the least distance walked in one.
    static constexpr float kStallWindow = 0.5f;
    static constexpr float kStallDistance = 0.25f;
    /// Seconds of one side-step.
    static constexpr float kSideStepSeconds = 0.6f;

    /// `nav` may be null (straight lines only), `cars` too (routes are not bent around cars);
    /// `seed` drives the side-step choice.
    PathFollower(const NavSystem* nav, const CarObstacles* cars, uint64_t seed);

    /// Heads for `goal` from `from`; replans only when the goal moved by more than `replanBeyond`.
    void SetGoal(const Vec3& from, const Vec3& goal, float replanBeyond = 0.3f);
    /// Forgets the goal.
    void Clear();
    /// The ground direction to walk this frame from `position`; zero once within `arrive` of the
    /// goal (or with no goal). `dt` is the frame time.
    Vec3 Steer(const Vec3& position, float arrive, float dt);

    /// A goal is set.
    bool hasGoal() const { return hasGoal_; }
    /// The goal.
    const Vec3& goal() const { return goal_; }
    /// Horizontal distance from `position` to the goal.
    float DistanceToGoal(const Vec3& position) const;
    /// Replans forced by stalls since the goal was set.
    int stalls() const { return stalls_; }

private:
    void Plan(const Vec3& from);
    Vec3 StallCheck(const Vec3& position, const Vec3& dir, float dt);

    const NavSystem* nav_;
    const CarObstacles* cars_;
    Random random_;
    bool hasGoal_ = false;
    Vec3 goal_{0.0f};
    std::vector<Vec3> corners_;
    size_t next_ = 0;
    float windowTime_ = 0.0f;
    Vec3 windowStart_{0.0f};
    int stalls_ = 0;
    float sideStepLeft_ = 0.0f;
    Vec3 sideStep_{0.0f};
};

}  // namespace fc
