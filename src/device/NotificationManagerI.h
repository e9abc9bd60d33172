#pragma once
/// The other mobile platform's notification manager. It has no behaviour: that platform is not
/// a target of the game, and `PushNotification` never calls it.

#include "platform/scene/Behaviour.h"

namespace fc {

class NotificationManagerI : public Behaviour {};

}  // namespace fc
