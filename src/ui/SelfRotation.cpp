#include "ui/SelfRotation.h"

#include "platform/scene/GameObject.h"

namespace fc {

void SelfRotation::Update(float dt) {
    Transform& t = transform();
    // About the object's own up axis: the turn is applied on the local side.
    t.localRotation = t.localRotation * Euler(Vec3(0.0f, Speed * dt, 0.0f));
}

}  // namespace fc
