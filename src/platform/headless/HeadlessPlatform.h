#pragma once
/// Every headless service in one bundle: a captured log, storage on a folder, the main queue,
/// the scripted device, ads, rating, notifications and analytics.
///
///   HeadlessPlatform platform(dir);
///   Scene scene(platform.services());

#include <string>

#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/RecordedAudio.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/scripted/ScriptedAnalytics.h"
#include "platform/scripted/ScriptedNotifications.h"
#include "platform/scripted/ScriptedRating.h"
#include "platform/services/FileStorage.h"
#include "platform/services/Log.h"
#include "platform/services/MainQueue.h"
#include "platform/services/Services.h"

namespace fc {

class TextShaper;

class HeadlessPlatform {
public:
    /// Storage on `dataFolder` (created when missing); log lines are kept, and also written to
    /// standard error when `logToConsole`.
    explicit HeadlessPlatform(const std::string& dataFolder, bool logToConsole = false);
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Declared in dependency order: the services below post to the queue.
    Log log;
    FileStorage storage;
    MainQueue mainQueue;
    HeadlessDevice device;
    ScriptedAds ads;
    ScriptedRating rating;
    ScriptedNotifications notifications;
    ScriptedAnalytics analytics;
    RecordedAudio audio;
    /// The Arabic shaper, when the owner provides one.
    TextShaper* shaper = nullptr;

    /// Pointers to all of the above, for a Scene.
    Services services();
};

}  // namespace fc
