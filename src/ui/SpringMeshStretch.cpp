#include "ui/SpringMeshStretch.h"

#include "platform/scene/GameObject.h"

namespace fc {

namespace {

void SetParentActive(GameObject* obj, bool on) {
    if (obj && obj->parent()) obj->parent()->SetActive(on);
}

}  // namespace

void SpringMeshStretch::OnEnable() {
    SetParentActive(character, true);
}

void SpringMeshStretch::OnDisable() {
    SetParentActive(character, false);
}

void SpringMeshStretch::Update(float /*dt*/) {
    if (!fixedPoint || !character) return;
    const Vec3 end = character->transform().position();
    distance = glm::distance(fixedPoint->transform().position(), end) * kStretchPerUnit;
    if (GameObject* mesh = gameObject()->child(0))
        mesh->transform().localScale = Vec3(1.0f, distance, 1.0f);
    // An end on the cable's own origin gives no direction: keep the last turn. The turn is
    // Transform::LookAt's own, from the place read here once.
    Transform& t = transform();
    const Vec3 at = t.position();
    if (glm::distance(at, end) > 1e-5f) t.SetRotation(LookRotation(end - at));
}

}  // namespace fc
