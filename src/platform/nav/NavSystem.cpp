/*
 * Drives the agents over the mesh in three passes per FrameStep: Sync brings crowd membership,
 * parameters and targets in line with the agents' fields, one crowd update moves the walkers, and
 * ReadBack writes the result to the transforms and hands arrivals to Finish. An agent's
 * crowdIndex_ is its slot in crowd_, or -1 outside it. The crowd points into mesh_, so it has to
 * be freed before the mesh is replaced.
 */
#include "platform/nav/NavSystem.h"

/// Only walking agents are in the Detour crowd: an agent joins when it has somewhere to go and
/// leaves when it arrives, is stopped or is switched off. An agent standing still is therefore
/// never nudged by the crowd, and one that arrives is put exactly on its destination.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/nav/ExactPlacement.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/GameObject.h"

namespace fc {

namespace {

// The crowd is set up for this largest radius and ParamsOf clamps to it: an agent of radius 3
// walks as one of 2.
constexpr float kMaxAgentRadius = 2.0f;
/// The object was moved by something else when it is this far from where the crowd put it.
constexpr float kMovedAway = 1e-3f;

Vec3 ToVec(const float* p) {
    return Vec3(p[0], p[1], p[2]);
}

float FlatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// Both ranges grow with the clamped radius: 0.5 gives a neighbour query range of 6 and a path
// optimization range of 15.
dtCrowdAgentParams ParamsOf(const NavAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::min(a.radius, kMaxAgentRadius);
    p.height = a.height;
    p.maxAcceleration = a.acceleration;
    p.maxSpeed = a.speed;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2.0f;
    return p;
}

/// Length of the crowd agent's way to the end of its corridor, through its next corners.
float PathLeft(const dtCrowdAgent& ag) {
    Vec3 at = ToVec(ag.npos);
    float sum = 0.0f;
    bool reachedEnd = false;
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vec3 c = ToVec(&ag.cornerVerts[i * 3]);
        sum += FlatDistance(at, c);
        at = c;
        reachedEnd = (ag.cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
    }
    // The corner list is short and may stop before the target; the rest is then counted as a
    // straight line, so the sum can be less than the true way. With no corners it is the straight
    // distance to the target.
    if (!reachedEnd) sum += FlatDistance(at, ToVec(ag.corridor.getTarget()));
    return sum;
}

}  // namespace

NavSystem::NavSystem(std::unique_ptr<NavMesh> mesh, int maxAgents) : maxAgents_(maxAgents) {
    SetMesh(std::move(mesh));
}

// Agents are not owned and may outlive the system, so their links to it are cut. The crowd goes
// here, before mesh_ is destroyed as a member.
NavSystem::~NavSystem() {
    for (NavAgent* a : agents_) {
        a->system_ = nullptr;
        a->sampledSystem_ = nullptr;
        a->crowdIndex_ = -1;
    }
    dtFreeCrowd(crowd_);
}

void NavSystem::SetMesh(std::unique_ptr<NavMesh> mesh) {
    // Slots belong to the old crowd, so they are given up while it still exists.
    for (NavAgent* a : agents_)
        LeaveCrowd(*a);
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    mesh_ = std::move(mesh);
    ++meshVersion_;
    // Without a mesh, or when init fails below, crowd_ stays null and FrameStep does nothing.
    if (!mesh_) return;
    crowd_ = dtAllocCrowd();
    if (!crowd_->init(maxAgents_, kMaxAgentRadius, mesh_->detourMesh())) {
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
    }
}

std::vector<Vec3> NavSystem::FindPath(const Vec3& from, const Vec3& to) const {
    return mesh_ ? mesh_->FindPath(from, to) : std::vector<Vec3>{};
}

void NavSystem::Register(NavAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
    agent->system_ = this;
}

void NavSystem::Unregister(NavAgent* agent) {
    LeaveCrowd(*agent);
    std::erase(agents_, agent);
    agent->system_ = nullptr;
    agent->sampledSystem_ = nullptr;
    agent->velocity_ = Vec3(0.0f);
}

float NavSystem::SnapDistance() const {
    // The mesh keeps the agent radius from walls, and its border is voxelised.
    return mesh_ ? mesh_->settings().agentRadius + 2.0f * mesh_->settings().cellSize : 0.0f;
}

bool NavSystem::EnterCrowd(NavAgent& agent) {
    const dtCrowdAgentParams params = ParamsOf(agent);
    const Vec3 pos = agent.transform().position();
    const int idx = crowd_->addAgent(&pos.x, &params);
    if (idx < 0) return false;
    agent.crowdIndex_ = idx;
    // Without this, the next Sync would compare against an old position and take the agent for
    // moved.
    agent.lastWritten_ = pos;
    if (!RequestTarget(agent)) {
        LeaveCrowd(agent);
        return false;
    }
    return true;
}

void NavSystem::LeaveCrowd(NavAgent& agent) {
    if (agent.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.velocity_ = Vec3(0.0f);
}

// Snaps the destination to the nearest polygon within the mesh's query extents and asks the crowd
// to go there. A ref of 0 means that no polygon lies in that box. The agent must already hold a
// crowd slot.
bool NavSystem::RequestTarget(NavAgent& agent) {
    const dtQueryFilter* filter = crowd_->getFilter(0);
    dtPolyRef ref = 0;
    float target[3];
    const Vec3& dest = agent.destination_;
    const dtStatus status = crowd_->getNavMeshQuery()->findNearestPoly(
        &dest.x, &mesh_->settings().queryExtents.x, filter, &ref, target);
    if (dtStatusFailed(status) || ref == 0) return false;
    // Keeps the destination as asked, not the snapped point, so that Sync sees a change only when
    // the agent's own destination changes.
    agent.requested_ = dest;
    return crowd_->requestMoveTarget(agent.crowdIndex_, ref, target);
}

void NavSystem::Sync(NavAgent& agent) {
    const bool walking = agent.hasDestination_ && !agent.arrived_ && !agent.unreachable_ &&
                         !agent.isStopped && agent.gameObject()->activeInHierarchy();
    if (agent.crowdIndex_ >= 0) {
        const bool moved =
            glm::length(agent.transform().position() - agent.lastWritten_) > kMovedAway;
        // A moved agent leaves here and, if still walking, enters again below from its new
        // position within the same call.
        if (!walking || moved) LeaveCrowd(agent);
    }
    if (!walking) return;
    if (agent.crowdIndex_ < 0) {
        if (!EnterCrowd(agent)) agent.unreachable_ = true;
        // EnterCrowd has just set the parameters and the target, so there is nothing to update.
        return;
    }
    const dtCrowdAgentParams params = ParamsOf(agent);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
    if (agent.requested_ != agent.destination_ && !RequestTarget(agent)) {
        LeaveCrowd(agent);
        agent.unreachable_ = true;
    }
}

void NavSystem::FrameStep(float dt) {
    if (!crowd_ || dt <= 0.0f) return;
    // Copy: an agent may leave while we go.
    snapshot_ = agents_;
    for (NavAgent* a : snapshot_)
        Sync(*a);
    crowd_->update(dt, nullptr);
    for (NavAgent* a : snapshot_)
        if (a->crowdIndex_ >= 0) ReadBack(*a, dt);
}

void NavSystem::ReadBack(NavAgent& agent, float dt) {
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    if (!ag || !ag->active) return;
    Transform& t = agent.transform();
    const Vec3 pos = ToVec(ag->npos);
    t.SetPosition(pos);
    // Reads the position back instead of keeping pos: going through the parent chain may round it,
    // and Sync compares with what the transform returns.
    agent.lastWritten_ = t.position();
    agent.velocity_ = ToVec(ag->vel);
    const Vec3 flat(agent.velocity_.x, 0.0f, agent.velocity_.z);
    if (agent.updateRotation && glm::length(flat) > 0.1f) {
        const Quat want = LookRotation(flat);
        const float angle = AngleBetween(t.rotation(), want);
        const float step = agent.angularSpeed * dt;
        // Turns by at most one step: with 90 to go and a step of 6, the slerp covers 1/15 of the
        // way. Taking the small-angle case directly also avoids dividing by zero.
        t.SetRotation(angle <= step ? want : Slerp(t.rotation(), want, step / angle));
    }
    // Until the crowd has a valid path, the corridor's end says nothing about the destination, so
    // arrival is not judged.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    const float left = PathLeft(*ag);
    const Vec3 end = ToVec(ag->corridor.getTarget());
    const float gap = FlatDistance(end, agent.destination_);
    agent.remaining_ = left + gap;
    // Only the way along the path counts here, not the gap. For a destination off the mesh the gap
    // never closes, and the agent would otherwise never finish.
    if (left > std::max(agent.stoppingDistance, kArriveDistance)) return;
    // Ending close to the destination counts as reached, since the mesh stops short of walls:
    // agent radius 0.5 and cell size 0.1 allow a gap of 0.7. A partial path or a wider gap makes
    // the destination unreachable.
    Finish(agent, !ag->partial && gap <= SnapDistance());
}

void NavSystem::Finish(NavAgent& agent, bool reached) {
    LeaveCrowd(agent);
    if (!reached) {
        agent.unreachable_ = true;
        return;
    }
    agent.arrived_ = true;
    agent.remaining_ = 0.0f;
    // Game code compares positions exactly: end on the destination itself, read back through
    // the parent chain bit for bit.
    if (agent.stoppingDistance <= 0.0f) PlaceExactly(agent.transform(), agent.destination_);
    agent.lastWritten_ = agent.transform().position();
}

}  // namespace fc
