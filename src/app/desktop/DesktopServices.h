#pragma once
/// Every service of a desktop game in one bundle: the log, the SDL device, storage on the data
/// folder, the main queue, the Arabic shaper, and a local demonstration ad network.
///
/// There is no real ad network on the desktop. The ads are the scripted network of the headless
/// backend, answering after a short delay; `DemoAdScreen` shows what it "plays".

#include <string>

#include "platform/scripted/ScriptedAds.h"
#include "platform/scripted/ScriptedAnalytics.h"
#include "platform/scripted/ScriptedNotifications.h"
#include "platform/scripted/ScriptedRating.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/services/FileStorage.h"
#include "platform/services/FribidiShaper.h"
#include "platform/services/Log.h"
#include "platform/services/MainQueue.h"
#include "platform/services/Services.h"

namespace fc {

class DesktopServices {
public:
    /// Frames the demonstration network takes to answer a load (about two seconds).
    static constexpr int kAdLoadFrames = 120;

    /// Storage on `dataFolder` (created when missing); log lines go to standard error when
    /// `logToConsole`.
    DesktopServices(const std::string& dataFolder, bool logToConsole);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Declared in dependency order: the services below post to the queue and log.
    Log log;
    MainQueue mainQueue;
    FileStorage storage;
    SdlDevice device;
    ScriptedAds ads;
    ScriptedRating rating;
    ScriptedNotifications notifications;
    ScriptedAnalytics analytics;
    FribidiShaper shaper;

    /// Pointers to all of the above, for a Scene.
    Services services();
};

}  // namespace fc
