/*
 * Finds an object's trigger box, lays it out in the world and answers questions about it on the
 * ground plane. TriggerOf picks the box, Place works out its pose, and StandPointIn clamps a point
 * in the box's own axes before turning it back to world space.
 */
#include "app/autopilot/TriggerBox.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"

namespace fc {

namespace {

const BoxCollider* TriggerOn(const GameObject* o) {
    const auto* box = o->GetComponent<BoxCollider>();
    return box && box->isTrigger && box->enabled() ? box : nullptr;
}

}  // namespace

// The object's own box wins over its children's; children are tried in order and grandchildren are
// not searched.
const BoxCollider* TriggerOf(const GameObject* obj) {
    if (!obj) return nullptr;
    if (const BoxCollider* b = TriggerOn(obj)) return b;
    for (int i = 0; i < obj->childCount(); ++i)
        if (const BoxCollider* b = TriggerOn(obj->child(i))) return b;
    return nullptr;
}

PlacedBox Place(const BoxCollider& box) {
    const Transform& t = box.gameObject()->transform();
    const Vec3 lossy = t.lossyScale();  // read once: it walks the parent chain
    PlacedBox p;
    p.rotation = t.rotation();
    p.centre = t.position() + p.rotation * (box.center * lossy);
    // A mirrored object has a negative scale, so the absolute value keeps the half sizes usable as
    // clamp limits.
    p.half = glm::abs(box.size * glm::abs(lossy)) * 0.5f;
    return p;
}

Vec3 StandPointIn(const PlacedBox& box, const Vec3& from, float margin) {
    Vec3 local = glm::inverse(box.rotation) * (from - box.centre);
    for (int axis : {0, 2}) {
        // With a half size of 2 and a margin of 0.5, a local 3 becomes 1.5; a margin above the
        // half size leaves no room and gives the centre line.
        const float room = std::max(0.0f, box.half[axis] - margin);
        local[axis] = std::clamp(local[axis], -room, room);
    }
    local.y = 0.0f;
    Vec3 p = box.centre + box.rotation * local;
    // The caller's height is kept, so the result differs from `from` only along the ground.
    p.y = from.y;
    return p;
}

Vec3 StandPoint(const GameObject* obj, const Vec3& from, float margin) {
    const BoxCollider* box = TriggerOf(obj);
    if (!box) return obj ? obj->transform().position() : from;
    return StandPointIn(Place(*box), from, margin);
}

// Height is ignored, and a point exactly on a wall counts as inside.
bool InsideTrigger(const GameObject* obj, const Vec3& p) {
    const BoxCollider* box = TriggerOf(obj);
    if (!box) return false;
    const Transform& t = box->gameObject()->transform();
    const Vec3 lossy = t.lossyScale();
    const Quat rot = t.rotation();
    const Vec3 centre = t.position() + rot * (box->center * lossy);
    const Vec3 half = glm::abs(box->size * lossy) * 0.5f;
    const Vec3 local = glm::inverse(rot) * (p - centre);
    return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
}

float TriggerReach(const GameObject* obj) {
    const BoxCollider* box = TriggerOf(obj);
    if (!box) return 0.0f;
    const Vec3 half = glm::abs(box->size * box->gameObject()->transform().lossyScale()) * 0.5f;
    // Taken along the box's own axes, so turning the object does not change it.
    return std::max(half.x, half.z);
}

}  // namespace fc
