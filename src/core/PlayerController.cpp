#include "core/PlayerController.h"

#include "platform/scene/GameObject.h"

namespace fc {

void PlayerController::PlaceBody(const Vec3& position) { transform().SetPosition(position); }

}  // namespace fc
