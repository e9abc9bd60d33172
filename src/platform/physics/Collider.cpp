/*
 * Keeps a collider's place in the physics world in step with its enabled flag and its object's
 * active state. Both kinds of change end in UpdateRegistration, which compares the wanted state
 * with proxy_ and acts only on a difference.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

Collider::~Collider() {
    if (world_) world_->Forget(*this, false);
}

// Before the collider has an object, only the flag is stored.
void Collider::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    UpdateRegistration();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

Vec3 Collider::worldCenter() const {
    return transform().TransformPoint(center);
}

void Collider::OnHierarchyActiveChanged(bool /*active*/) {
    UpdateRegistration();
}

void Collider::OnComponentDestroyed() {
    // No game hooks run while the whole scene is being freed.
    if (world_) world_->Forget(*this, !scene().tearingDown());
}

void Collider::UpdateRegistration() {
    GameObject* go = gameObject();
    const bool wanted = enabled_ && go && go->activeInHierarchy();
    if (wanted && !proxy_) {
        // Looked up once and kept; if the scene has no PhysicsWorld, the next state change tries
        // again.
        if (!world_) world_ = scene().GetSystem<PhysicsWorld>();
        if (world_) world_->Register(*this);
    } else if (!wanted && proxy_) {
        world_->Unregister(*this);
    }
}

}  // namespace fc
