#pragma once
/// Local notifications: permission, channels, scheduling and cancelling.

#include <string>

namespace fc {

/// How strongly a channel's notifications interrupt (the platform's scale).
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

/// A channel notifications are posted on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

/// One local notification. The delay is counted by the device clock from the moment it is
/// scheduled, so callers never read the wall clock themselves.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Seconds from scheduling until it fires.
    double fireAfterSeconds = 0;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    /// True when the user has granted the named permission.
    virtual bool HasPermission(const std::string& permission) const = 0;
    /// Asks the user for the permission (the system's dialog); the answer is not reported.
    virtual void RequestPermission(const std::string& permission) = 0;
    /// Registers (or updates) a channel.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules a notification on the channel; returns its id.
    virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
    /// Removes every notification of the app, scheduled or already shown.
    virtual void CancelAll() = 0;
};

}  // namespace fc
