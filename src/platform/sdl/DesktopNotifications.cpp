/*
 * Hands scheduled notifications to a timer and shows each through libnotify when its delay is
 * over. Schedule resolves the channel's urgency on the calling thread and passes copies to the
 * timer, whose thread runs Show. Notifications the daemon accepted are kept in a mutex-guarded
 * list, so that CancelAll can close them from another thread. A failure to show ends in WarnOnce,
 * which posts one log line to the main queue.
 */
#include "platform/sdl/DesktopNotifications.h"

#include "platform/services/Log.h"
#include "platform/services/MainQueue.h"

#ifdef FORECOURT_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace fc {

DesktopNotifications::DesktopNotifications(MainQueue& queue, Log& log, std::string appName)
    : queue_(queue), log_(log), appName_(std::move(appName)) {
#ifdef FORECOURT_HAVE_LIBNOTIFY
    // Succeeds without a session bus too; showing then fails, and that is reported.
    ready_ = notify_init(appName_.c_str());
#endif
}

DesktopNotifications::~DesktopNotifications() {
    // A show still running finishes first; nothing of libnotify is used after this.
    timer_.Stop();
#ifdef FORECOURT_HAVE_LIBNOTIFY
    std::lock_guard<std::mutex> lock(shownMutex_);
    // Drops only the references, before libnotify is shut down; unlike CancelAll this asks the
    // daemon to close nothing.
    for (NotifyNotification* n : shown_)
        g_object_unref(G_OBJECT(n));
    shown_.clear();
    if (ready_) notify_uninit();
#endif
}

bool DesktopNotifications::HasPermission(const std::string& /*permission*/) const {
    return true;
}

void DesktopNotifications::RequestPermission(const std::string& /*permission*/) {}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
}

int DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    const double delay = delayOverride > 0 ? delayOverride : notification.fireAfterSeconds;
    auto it = channels_.find(channelId);
    // A channel that was never registered counts as not urgent.
    const bool urgent =
        it != channels_.end() && it->second.importance >= NotificationImportance::High;
    // Captures copies, so Show never reads channels_ from the timer's thread, and registering the
    // channel again later leaves waiting notifications as they are.
    timer_.After(
        delay, [this, notification, channelId, urgent] { Show(notification, channelId, urgent); });
    return nextId_++;
}

void DesktopNotifications::WarnOnce(const std::string& why) {
    // The exchange is atomic, so only the first caller gets past it; later failures stay silent
    // whatever their reason.
    if (warned_.exchange(true)) return;
    std::weak_ptr<bool> alive = alive_;
    Log* log = &log_;
    // The queue may run this after the object is destroyed; the weak pointer has then expired and
    // the line is dropped.
    queue_.Post([alive, log, why] {
        if (!alive.expired())
            log->Warning("Desktop notifications are not available (" + why +
                         "); the game goes on without them");
    });
}

// Runs on the timer's thread.
void DesktopNotifications::Show(const Notification& n, const std::string& category, bool urgent) {
#ifdef FORECOURT_HAVE_LIBNOTIFY
    if (!ready_) {
        WarnOnce("libnotify did not start");
        return;
    }
    NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
    notify_notification_set_urgency(note, urgent ? NOTIFY_URGENCY_CRITICAL : NOTIFY_URGENCY_NORMAL);
    notify_notification_set_category(note, category.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(note, &error)) {
        WarnOnce(error ? error->message : "no notification daemon");
        if (error) g_error_free(error);
        g_object_unref(G_OBJECT(note));
        return;
    }
    ++shownCount_;
    // The list takes over the reference from notify_notification_new; CancelAll or the destructor
    // releases it.
    std::lock_guard<std::mutex> lock(shownMutex_);
    shown_.push_back(note);
#else
    (void)n;
    (void)category;
    (void)urgent;
    WarnOnce("this build has no libnotify");
#endif
}

void DesktopNotifications::CancelAll() {
    timer_.CancelAll();
#ifdef FORECOURT_HAVE_LIBNOTIFY
    // Takes the list out under the lock and closes afterwards, so a Show on the timer's thread
    // does not wait for the calls to the daemon.
    std::vector<NotifyNotification*> shown;
    {
        std::lock_guard<std::mutex> lock(shownMutex_);
        shown.swap(shown_);
    }
    for (NotifyNotification* note : shown) {
        notify_notification_close(note, nullptr);
        g_object_unref(G_OBJECT(note));
    }
#endif
}

}  // namespace fc
