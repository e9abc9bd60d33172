#include "cars/ChainPose.h"

#include "cars/RotationChain.h"
#include "platform/scene/GameObject.h"

namespace fc {

bool ChainPose::Same(const GameObject* obj) const {
    size_t i = 0;
    for (const GameObject* o = obj; o; o = o->parent(), ++i) {
        if (i >= links_.size()) return false;
        const Link& l = links_[i];
        const Transform& t = o->transform();
        if (l.object != o || !SameBits(l.position, t.localPosition) ||
            !SameBits(l.rotation, t.localRotation) || !SameBits(l.scale, t.localScale))
            return false;
    }
    return i == links_.size() && i > 0;
}

void ChainPose::Take(const GameObject* obj) {
    links_.clear();
    for (const GameObject* o = obj; o; o = o->parent()) {
        const Transform& t = o->transform();
        links_.push_back({o, t.localPosition, t.localRotation, t.localScale});
    }
}

}  // namespace fc
