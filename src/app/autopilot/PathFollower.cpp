/*
 * Keeps a list of corners toward one goal and turns it into a walking direction each frame.
 * SetGoal and the stall handling both go through Plan, which rebuilds the corners and restarts the
 * progress window. Steer then moves along the corners and passes its direction through StallCheck,
 * which may answer with a side-step instead. While a side-step runs, Steer returns it unchanged
 * and measures no progress until the closing replan.
 */
#include "app/autopilot/PathFollower.h"

#include "app/autopilot/CarObstacles.h"
#include "platform/nav/NavSystem.h"

namespace fc {

namespace {

float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

Vec3 FlatDirection(const Vec3& from, const Vec3& to) {
    return NormalizedOrZero(Vec3(to.x - from.x, 0.0f, to.z - from.z));
}

}  // namespace

PathFollower::PathFollower(const NavSystem* nav, const CarObstacles* cars, uint64_t seed)
    : nav_(nav), cars_(cars), random_(seed) {}

void PathFollower::SetGoal(const Vec3& from, const Vec3& goal, float replanBeyond) {
    // The stored goal stays as it was on this early return, so small moves add up: with a limit of
    // 0.3, steps of 0.2 replan on the second one.
    if (hasGoal_ && FlatDistance(goal, goal_) <= replanBeyond) return;
    hasGoal_ = true;
    goal_ = goal;
    stalls_ = 0;
    sideStepLeft_ = 0.0f;
    Plan(from);
}

void PathFollower::Clear() {
    hasGoal_ = false;
    corners_.clear();
    next_ = 0;
    stalls_ = 0;
    sideStepLeft_ = 0.0f;
}

float PathFollower::DistanceToGoal(const Vec3& position) const {
    return hasGoal_ ? FlatDistance(position, goal_) : 0.0f;
}

void PathFollower::Plan(const Vec3& from) {
    corners_.clear();
    if (nav_) corners_ = nav_->FindPath(from, goal_);
    // The mesh snaps both ends; goals often sit just off it (a zone on a pump island), so the
    // last stretch is walked straight.
    if (corners_.empty() || FlatDistance(corners_.back(), goal_) > kCornerReach)
        corners_.push_back(goal_);
    if (cars_) {
        // The bending needs the first leg too, so the start point goes in front as a corner of its
        // own.
        corners_.insert(corners_.begin(), from);
        corners_ = cars_->BendAround(corners_);
    }
    next_ = 0;
    windowTime_ = 0.0f;
    windowStart_ = from;
}

Vec3 PathFollower::Steer(const Vec3& position, float arrive, float dt) {
    if (!hasGoal_ || FlatDistance(position, goal_) <= arrive) return Vec3(0.0f);
    if (sideStepLeft_ > 0.0f) {
        sideStepLeft_ -= dt;
        if (sideStepLeft_ <= 0.0f) Plan(position);
        return sideStep_;
    }
    // Stops at the last corner, so the index stays valid and the final stretch is steered until
    // `arrive` ends it.
    while (next_ + 1 < corners_.size() && FlatDistance(position, corners_[next_]) <= kCornerReach)
        ++next_;
    const Vec3 dir = FlatDirection(position, corners_[next_]);
    return StallCheck(position, dir, dt);
}

Vec3 PathFollower::StallCheck(const Vec3& position, const Vec3& dir, float dt) {
    windowTime_ += dt;
    if (windowTime_ < kStallWindow) return dir;
    // Measures net displacement, not distance walked: under 0.25 in 0.5 s counts as a stall, so
    // pacing back and forth does too.
    const bool stalled = FlatDistance(position, windowStart_) < kStallDistance;
    windowTime_ = 0.0f;
    windowStart_ = position;
    if (!stalled) return dir;
    ++stalls_;
    // Odd stalls only replan, and this frame still walks the old direction; even ones side-step.
    if (stalls_ % 2 == 1) {
        Plan(position);
        return dir;
    }
    // Something not in the mesh (a car, a worker) blocks the way: step aside, then replan.
    const float side = random_.Range(0, 2) == 0 ? 1.0f : -1.0f;
    // Perpendicular to the path with a slight pull back: dir (0, 0, 1) and side 1 give about
    // (-0.96, 0, -0.29).
    sideStep_ = NormalizedOrZero(Vec3(-dir.z * side, 0.0f, dir.x * side) - dir * 0.3f);
    sideStepLeft_ = kSideStepSeconds;
    return sideStep_;
}

}  // namespace fc
