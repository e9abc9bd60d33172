#pragma once
/// Talks to the phone's notification service: the permission, the game's one channel, and the
/// come-back notification with its two icons.

#include <string>

#include "platform/scene/Behaviour.h"

namespace fc {

class NotificationService;

class NotificationmanagerA : public Behaviour {
public:
    /// The permission that lets the app post notifications.
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    /// The channel every notification of the game goes on.
    static constexpr const char* kChannelId = "default_channel";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Full Lives";
    /// The icon resources.
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";

    /// Asks for the permission unless it has been granted.
    void RequestAuthorization();
    /// Registers the game's channel.
    void RegisterNotificationChannel();
    /// Schedules one notification `firetimeinHours` from now, counted in seconds (not hours).
    void SendNotification(const std::string& title, const std::string& text, int firetimeinHours);
    /// Removes every notification of the app, scheduled or shown.
    void CancelAllNotifications();

private:
    NotificationService* service() const;
};

}  // namespace fc
