/*
 * Joins the desktop services to one another through a shared log and main queue, and hands a scene
 * pointers to them.
 */
#include "app/desktop/DesktopServices.h"

namespace fc {

DesktopServices::DesktopServices(const std::string& dataFolder, bool logToConsole, AdsMode ads,
                                 double notificationDelay)
    : log("forecourt", logToConsole, false),
      storage(dataFolder),
      device(&log),
      adNetwork(mainQueue, ads),
      notifications(mainQueue, log),
      analytics(dataFolder, mainQueue) {
    notifications.delayOverride = notificationDelay;
}

// The bundle holds addresses into this object, so it must not be used after the object is gone.
Services DesktopServices::services() {
    return {.log = &log,
            .storage = &storage,
            .device = &device,
            .ads = adNetwork.service(),
            .rating = &rating,
            .notifications = &notifications,
            .analytics = &analytics,
            .shaper = &shaper,
            .mainQueue = &mainQueue,
            .audio = &audio};
}

}  // namespace fc
