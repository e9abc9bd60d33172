#pragma once
/// The come-back notification: going to the background cancels every earlier notification and
/// schedules one for half an hour later, in the interface language; coming back cancels it.
/// At most one notification of the game is pending at any time.

#include "platform/scene/Behaviour.h"

namespace fc {

class LanguageManager;
class NotificationmanagerA;

class PushNotification : public Behaviour {
public:
    /// Seconds from going to the background until the notification shows.
    static constexpr int kComeBackSeconds = 1800;

    /// The phone's notification manager.
    NotificationmanagerA* androidn = nullptr;
    /// Language texts: the notification's title and text.
    LanguageManager* lm = nullptr;

    /// Asks for the permission and registers the channel.
    void Start() override;
    /// Cancels every notification; going to the background, schedules the come-back one.
    void OnPause(bool paused) override;
};

}  // namespace fc
