#include "platform/physics/ColliderPose.h"

#include <cstring>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace fc {

namespace {

// Bitwise equality: a value that reads the same gives the same pose (also -0 and NaN).
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool Matches(const ChainLink& link, const GameObject* o) {
    const Transform& t = o->transform();
    return link.object == o && SameBits(link.localPosition, t.localPosition) &&
           SameBits(link.localRotation, t.localRotation) && SameBits(link.localScale, t.localScale);
}

bool ChainUnchanged(const ColliderProxy& p) {
    if (p.chain.empty() || !SameBits(p.readCenter, p.collider->center)) return false;
    size_t i = 0;
    for (const GameObject* o = p.collider->gameObject(); o; o = o->parent(), ++i)
        if (i >= p.chain.size() || !Matches(p.chain[i], o)) return false;
    return i == p.chain.size();
}

// Takes the chain afresh; true when one of its objects is not the one taken last time.
bool TakeChain(ColliderProxy& p) {
    bool objectsChanged = false;
    size_t i = 0;
    for (const GameObject* o = p.collider->gameObject(); o; o = o->parent(), ++i) {
        const Transform& t = o->transform();
        const ChainLink link{o, t.localPosition, t.localRotation, t.localScale};
        if (i < p.chain.size()) {
            objectsChanged |= p.chain[i].object != o;
            p.chain[i] = link;
        } else {
            objectsChanged = true;
            p.chain.push_back(link);
        }
    }
    objectsChanged |= i != p.chain.size();
    p.chain.resize(i);
    p.readCenter = p.collider->center;
    return objectsChanged;
}

}  // namespace

PoseRead ReadColliderPose(ColliderProxy& p) {
    PoseRead read;
    if (ChainUnchanged(p)) return read;
    read.reread = true;
    read.chainObjects = TakeChain(p);
    if (p.chain.empty()) return read;  // a collider always has an object; nothing to read
    // TransformPoint walks up from the object; rotation and lossyScale build down from the root.
    Vec3 position = p.readCenter;
    for (const ChainLink& l : p.chain)
        position = l.localPosition + l.localRotation * (l.localScale * position);
    Quat rotation = p.chain.back().localRotation;
    Vec3 scale = p.chain.back().localScale;
    for (size_t i = p.chain.size() - 1; i-- > 0;) {
        rotation = glm::normalize(rotation * p.chain[i].localRotation);
        scale = scale * p.chain[i].localScale;
    }
    read.moved = !SameBits(position, p.position) || !SameBits(rotation, p.rotation);
    p.position = position;
    p.rotation = rotation;
    p.lossyScale = scale;
    return read;
}

}  // namespace fc
