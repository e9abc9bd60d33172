#pragma once
/// Every service of a desktop game in one bundle: the log, the SDL device, storage on the data
/// folder, the main queue, the Arabic shaper, the local demonstration ad network, desktop
/// notifications through libnotify, and analytics written to a local JSON-lines file.
///
/// There is no real ad network on the desktop: `DemoAdNetwork` answers after a short delay on a
/// thread of its own, and `DemoAdScreen` shows what it "plays". Analytics never leave the
/// machine.

#include <string>

#include "app/AppOptions.h"
#include "app/desktop/DemoAdNetwork.h"
#include "platform/scripted/ScriptedRating.h"
#include "platform/sdl/DesktopNotifications.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlSounds.h"
#include "platform/services/FileStorage.h"
#include "platform/services/FribidiShaper.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/Log.h"
#include "platform/services/MainQueue.h"
#include "platform/services/Services.h"

namespace fc {

class DesktopServices {
public:
    /// Storage and analytics on `dataFolder` (created when missing); log lines go to standard
    /// error when `logToConsole`; the ad network as `ads` says; notifications show
    /// `notificationDelay` seconds after they are scheduled when that is above 0.
    DesktopServices(const std::string& dataFolder, bool logToConsole, AdsMode ads = AdsMode::Ok,
                    double notificationDelay = 0);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Declared in dependency order: the services below post to the queue and log.
    Log log;
    MainQueue mainQueue;
    FileStorage storage;
    SdlDevice device;
    DemoAdNetwork adNetwork;
    ScriptedRating rating;
    DesktopNotifications notifications;
    JsonLinesAnalytics analytics;
    FribidiShaper shaper;
    SdlSounds audio;

    /// The demonstration network's ads (also when the game is given none).
    ScriptedAds& ads() { return adNetwork.ads; }
    /// Pointers to all of the above, for a Scene.
    Services services();
};

}  // namespace fc
