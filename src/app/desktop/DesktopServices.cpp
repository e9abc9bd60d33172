#include "app/desktop/DesktopServices.h"

namespace fc {

DesktopServices::DesktopServices(const std::string& dataFolder, bool logToConsole)
    : log("forecourt", logToConsole, false),
      storage(dataFolder),
      device(&log),
      ads(mainQueue),
      analytics(mainQueue) {
    ads.loadFrames = kAdLoadFrames;
}

Services DesktopServices::services() {
    Services s;
    s.log = &log;
    s.storage = &storage;
    s.device = &device;
    s.ads = &ads;
    s.rating = &rating;
    s.notifications = &notifications;
    s.analytics = &analytics;
    s.shaper = &shaper;
    s.mainQueue = &mainQueue;
    return s;
}

}  // namespace fc
