/*
 * Caches the world placement of each trigger box and works it out again only when its inputs
 * differ.
 */
#include "app/autopilot/TriggerPlaces.h"

#include <cstring>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"

namespace fc {

bool TriggerPlaces::Of(const GameObject* obj, PlacedBox& out) {
    const BoxCollider* box = TriggerOf(obj);
    if (!box) return false;
    Entry& e = byBox_[box];
    const GameObject* owner = box->gameObject();
    // The pose covers the object's chain, while centre and size belong to the collider and are
    // compared separately, bit for bit.
    if (!e.pose.Same(owner) || std::memcmp(&e.center, &box->center, sizeof(Vec3)) != 0 ||
        std::memcmp(&e.size, &box->size, sizeof(Vec3)) != 0) {
        e.pose.Take(owner);
        e.center = box->center;
        e.size = box->size;
        e.placed = Place(*box);
    }
    out = e.placed;
    return true;
}

}  // namespace fc
