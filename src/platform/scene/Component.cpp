/*
 * Forwards to the owner, so both calls need an attached component.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

namespace fc {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

}  // namespace fc
