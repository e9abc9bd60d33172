#pragma once
/// Local notifications on the desktop, shown through libnotify by the session's notification
/// daemon. Scheduling happens in this process: a notification waits on a timer thread and is
/// shown when due, which works while the window is minimised (the process keeps running) and
/// not after the game has quit. Without a daemon (or a session bus) showing fails: a warning is
/// logged once, through the main queue, and the game plays on.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/BackgroundTimer.h"
#include "platform/services/NotificationService.h"

// libnotify's notification object, known here only by name.
struct _NotifyNotification;

namespace fc {

class Log;
class MainQueue;

class DesktopNotifications : public NotificationService {
public:
    /// Lines go to `log` on the main loop, through `queue`; `appName` names the sender.
    DesktopNotifications(MainQueue& queue, Log& log, std::string appName = "Forecourt");
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    /// When above 0: every notification shows this many seconds after it is scheduled, instead
    /// of its own delay (so that a test need not wait half an hour).
    double delayOverride = 0;

    /// The desktop asks no permission: always true.
    bool HasPermission(const std::string& permission) const override;
    /// Nothing to ask.
    void RequestPermission(const std::string& permission) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

    /// Notifications shown so far (by the daemon's acceptance).
    int shownCount() const { return shownCount_; }
    /// Notifications waiting for their time.
    size_t pendingCount() const { return timer_.pending(); }

private:
    void Show(const Notification& n, const std::string& category, bool urgent);
    void WarnOnce(const std::string& why);

    MainQueue& queue_;
    Log& log_;
    std::string appName_;
    bool ready_ = false;
    // Read on the main thread only; a notification takes what it needs when it is scheduled.
    std::map<std::string, NotificationChannel> channels_;
    std::mutex shownMutex_;
    std::vector<_NotifyNotification*> shown_;  // closed by CancelAll
    std::atomic<int> shownCount_{0};
    std::atomic<bool> warned_{false};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int nextId_ = 1;
    // Declared last: its thread stops before anything it uses is freed.
    BackgroundTimer timer_;
};

}  // namespace fc
