#pragma once
/// Notifications kept in memory with a device clock the test advances: what was asked for,
/// what is pending, what has fired.

#include <set>
#include <string>
#include <vector>

#include "platform/services/NotificationService.h"

namespace fc {

/// A notification as the service holds it.
struct ScheduledNotification {
    int id = 0;
    Notification notification;
    std::string channelId;
    /// Device-clock second at which it fires.
    double fireAt = 0;
};

class ScriptedNotifications : public NotificationService {
public:
    /// Whether the user accepts the permission dialog.
    bool grantOnRequest = true;

    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

    /// Grants or withdraws a permission as the user would in the system settings.
    void SetPermission(const std::string& permission, bool granted);
    /// Advances the device clock; notifications that come due move to shown().
    void PassTime(double seconds);
    /// Device-clock seconds since construction.
    double clock() const { return clock_; }

    /// Permission names requested, in order.
    const std::vector<std::string>& permissionRequests() const { return requests_; }
    /// Every channel registration, in order.
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    /// The latest registration of a channel id, or nullptr.
    const NotificationChannel* channel(const std::string& id) const;
    /// Every Schedule call, in order, including cancelled ones.
    const std::vector<ScheduledNotification>& history() const { return history_; }
    /// Scheduled and not yet fired or cancelled.
    const std::vector<ScheduledNotification>& pending() const { return pending_; }
    /// Fired and not cancelled.
    const std::vector<ScheduledNotification>& shown() const { return shown_; }
    /// CancelAll calls so far.
    int cancelAllCount() const { return cancels_; }

private:
    std::set<std::string> granted_;
    std::vector<std::string> requests_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> history_;
    std::vector<ScheduledNotification> pending_;
    std::vector<ScheduledNotification> shown_;
    double clock_ = 0;
    int nextId_ = 1;
    int cancels_ = 0;
};

}  // namespace fc
