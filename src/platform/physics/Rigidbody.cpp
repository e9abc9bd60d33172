/*
 * Keeps a body registered with the physics world while its object is active, and routes position
 * changes through the transform. A non-null proxy_ marks the body as registered.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

Rigidbody::~Rigidbody() {
    if (world_ && proxy_) world_->Unregister(*this);
}

Vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(const Vec3& p) {
    transform().SetPosition(p);
    // A target left pending would drag the body away from p at the next step.
    moveTarget_.reset();
    if (proxy_) world_->Teleport(*this);
}

void Rigidbody::MovePosition(const Vec3& p) {
    if (isKinematic) {
        transform().SetPosition(p);
        moveTarget_.reset();
    } else {
        // SolverWorld::Prepare turns the target into a velocity: 0.5 units away with dt 0.02 gives
        // 25 units per second.
        moveTarget_ = p;
    }
}

void Rigidbody::OnHierarchyActiveChanged(bool /*active*/) {
    UpdateRegistration();
}

void Rigidbody::OnComponentDestroyed() {
    if (world_ && proxy_) world_->Unregister(*this);
}

void Rigidbody::UpdateRegistration() {
    GameObject* go = gameObject();
    const bool wanted = go && go->activeInHierarchy();
    if (wanted && !proxy_) {
        world_ = scene().GetSystem<PhysicsWorld>();
        if (world_) world_->Register(*this);
    } else if (!wanted && proxy_) {
        world_->Unregister(*this);
    }
}

}  // namespace fc
