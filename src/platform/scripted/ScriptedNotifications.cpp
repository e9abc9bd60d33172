/*
 * Keeps permissions, channels and notifications in memory and fires notifications only when
 * PassTime moves the clock. Schedule puts a copy in both the history and the pending list;
 * PassTime moves due ones to the shown list, and CancelAll empties both of those lists but not the
 * history.
 */
#include "platform/scripted/ScriptedNotifications.h"

#include <algorithm>

namespace fc {

bool ScriptedNotifications::HasPermission(const std::string& permission) const {
    return granted_.count(permission) > 0;
}

void ScriptedNotifications::RequestPermission(const std::string& permission) {
    requests_.push_back(permission);
    // A refusal does not withdraw a permission granted earlier.
    if (grantOnRequest) granted_.insert(permission);
}

void ScriptedNotifications::SetPermission(const std::string& permission, bool granted) {
    if (granted) {
        granted_.insert(permission);
    } else {
        granted_.erase(permission);
    }
}

void ScriptedNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_.push_back(channel);
}

const NotificationChannel* ScriptedNotifications::channel(const std::string& id) const {
    // Repeated registrations are all kept, so the newest is found from the back. The returned
    // pointer holds only until the next RegisterChannel, which may move the list.
    for (auto it = channels_.rbegin(); it != channels_.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

int ScriptedNotifications::Schedule(const Notification& notification,
                                    const std::string& channelId) {
    // At clock 10 a delay of 5 fires at 15, and a delay of -3 at 10. Even one due at once stays
    // pending until the next PassTime.
    ScheduledNotification s{nextId_++, notification, channelId,
                            clock_ + std::max(0.0, notification.fireAfterSeconds)};
    history_.push_back(s);
    pending_.push_back(s);
    return s.id;
}

void ScriptedNotifications::CancelAll() {
    ++cancels_;
    pending_.clear();
    shown_.clear();
}

void ScriptedNotifications::PassTime(double seconds) {
    clock_ += std::max(0.0, seconds);
    // Fire in due order so shown() reads like the phone's list.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const auto& a, const auto& b) { return a.fireAt < b.fireAt; });
    // One due exactly at the new clock time fires now.
    auto firstLater = std::find_if(pending_.begin(), pending_.end(),
                                   [this](const auto& s) { return s.fireAt > clock_; });
    shown_.insert(shown_.end(), pending_.begin(), firstLater);
    pending_.erase(pending_.begin(), firstLater);
}

}  // namespace fc
