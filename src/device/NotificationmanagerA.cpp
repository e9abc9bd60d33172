/*
 * Forwards each call to the notification service, which is looked up in the scene on every call
 * rather than kept; without one the call does nothing. Notifications are scheduled under the same
 * channel id that the registration uses, so the channel has to be registered first, as
 * PushNotification does in its Start.
 */
#include "device/NotificationmanagerA.h"

#include "platform/scene/Scene.h"
#include "platform/services/NotificationService.h"

namespace fc {

NotificationService* NotificationmanagerA::service() const {
    return scene().services().notifications;
}

void NotificationmanagerA::RequestAuthorization() {
    NotificationService* s = service();
    // The answer is not awaited; the next start asks again while it is missing.
    if (s && !s->HasPermission(kPermission)) s->RequestPermission(kPermission);
}

void NotificationmanagerA::RegisterNotificationChannel() {
    if (NotificationService* s = service())
        s->RegisterChannel(
            {kChannelId, kChannelName, kChannelDescription, NotificationImportance::Default});
}

void NotificationmanagerA::SendNotification(const std::string& title, const std::string& text,
                                            int firetimeinHours) {
    NotificationService* s = service();
    if (!s) return;
    Notification n;
    n.title = title;
    n.text = text;
    n.smallIcon = kSmallIcon;
    n.largeIcon = kLargeIcon;
    // No conversion happens here: PushNotification passes 1800, which fires after half an hour.
    n.fireAfterSeconds = firetimeinHours;
    s->Schedule(n, kChannelId);
}

void NotificationmanagerA::CancelAllNotifications() {
    if (NotificationService* s = service()) s->CancelAll();
}

}  // namespace fc
