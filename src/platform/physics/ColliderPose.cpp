#include "platform/physics/ColliderPose.h"

#include <cstring>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

// Bitwise equality: a value that reads the same gives the same pose (also -0 and NaN).
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

PoseRead ReadColliderPose(ColliderProxy& p, uint64_t sweep) {
    return PoseUnchanged(p, sweep) ? PoseRead{} : ReadChangedColliderPose(p, sweep);
}

PoseRead ReadChangedColliderPose(ColliderProxy& p, uint64_t sweep) {
    PoseRead read;
    const GameObject* object = p.object;
    if (!object) return read;  // a collider always has an object; nothing to read
    const Transform& t = *p.transform;
    const uint64_t stamp = t.ChangeStamp(sweep);
    read.reread = true;
    // Only a new parent somewhere can put other objects in the chain.
    const uint64_t tree = object->scene().lineageVersion();
    read.chainObjects = !p.poseRead || p.readTree != tree;
    p.poseRead = true;
    p.readStamp = stamp;
    p.readTree = tree;
    p.kept.center = p.collider->center;
    // TransformPoint walks up from the object; rotation and lossyScale build down from the root.
    const Vec3 position = t.TransformPoint(p.kept.center);
    Quat rotation;
    t.SweptRotationScale(sweep, rotation, p.lossyScale);
    read.moved = !SameBits(position, p.position) || !SameBits(rotation, p.rotation);
    p.position = position;
    p.rotation = rotation;
    return read;
}

}  // namespace fc
