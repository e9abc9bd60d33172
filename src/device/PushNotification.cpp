#include "device/PushNotification.h"

#include "device/NotificationmanagerA.h"
#include "ui/LanguageManager.h"

namespace fc {

void PushNotification::Start() {
    if (!androidn) return;
    androidn->RequestAuthorization();
    androidn->RegisterNotificationChannel();
}

void PushNotification::OnPause(bool paused) {
    if (!androidn) return;
    androidn->CancelAllNotifications();
    if (!paused || !lm) return;
    // Read now: the language may have been changed since the start.
    androidn->SendNotification(lm->geridon, lm->senibekliyor, kComeBackSeconds);
}

}  // namespace fc
