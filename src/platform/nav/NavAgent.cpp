#include "platform/nav/NavAgent.h"

#include <cstring>

#include "platform/nav/NavSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

NavAgent::~NavAgent() {
    Leave();
}

void NavAgent::Join() {
    if (system_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
    if (NavSystem* sys = scene().GetSystem<NavSystem>()) sys->Register(this);
}

void NavAgent::Leave() {
    if (system_) system_->Unregister(this);
}

void NavAgent::OnHierarchyActiveChanged(bool active) {
    if (active) {
        Join();
    } else {
        Leave();
    }
}

void NavAgent::OnComponentDestroyed() {
    Leave();
}

bool NavAgent::OnMesh(const Vec3& target) {
    if (!system_ || !system_->mesh()) return false;
    // Walkers ask for the same target frame after frame; the mesh does not change under them.
    if (sampledSystem_ == system_ && sampledMesh_ == system_->meshVersion() &&
        std::memcmp(&sampledTarget_, &target, sizeof(Vec3)) == 0)
        return true;
    Vec3 onMesh;
    if (!system_->mesh()->SamplePosition(target, onMesh)) return false;
    sampledTarget_ = target;
    sampledSystem_ = system_;
    sampledMesh_ = system_->meshVersion();
    return true;
}

bool NavAgent::SetDestination(const Vec3& target) {
    Join();  // the system may have been added after this object came alive
    if (!OnMesh(target)) return false;
    const Vec3 here = transform().position();
    // Asking again for the place it already stands on changes nothing.
    if (hasDestination_ && target == destination_ && (arrived_ || unreachable_) &&
        here == lastWritten_)
        return true;
    if (!hasDestination_ || target != destination_ || arrived_ || unreachable_)
        remaining_ = glm::length(target - here);
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    unreachable_ = false;
    return true;
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    unreachable_ = false;
    remaining_ = 0.0f;
}

}  // namespace fc
