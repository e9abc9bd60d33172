/*
 * Remembers an object with its transform's world version; a match needs both unchanged, and null
 * never matches.
 */
#include "cars/ChainPose.h"

#include "platform/scene/GameObject.h"

namespace fc {

bool ChainPose::Same(const GameObject* obj) const {
    return obj && obj == object_ && obj->transform().worldVersion() == version_;
}

void ChainPose::Take(const GameObject* obj) {
    object_ = obj;
    version_ = obj ? obj->transform().worldVersion() : 0;
}

}  // namespace fc
