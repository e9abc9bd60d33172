/*
 * Walks from an object up to its root, either recording each link's rotation or comparing it with
 * the record.
 */
#include "cars/RotationChain.h"

#include "platform/scene/GameObject.h"

namespace fc {

bool RotationChain::Same(const GameObject* obj) const {
    size_t i = 0;
    for (const GameObject* o = obj; o; o = o->parent(), ++i) {
        if (i >= links_.size()) return false;
        const Link& l = links_[i];
        if (l.object != o || !SameBits(l.rotation, o->transform().localRotation)) return false;
    }
    // Fails for a chain now shorter than recorded, and for a null object.
    return i == links_.size() && i > 0;
}

void RotationChain::Take(const GameObject* obj) {
    links_.clear();
    for (const GameObject* o = obj; o; o = o->parent())
        links_.push_back({o, o->transform().localRotation});
}

}  // namespace fc
