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
    return {.log = &log,
            .storage = &storage,
            .device = &device,
            .ads = &ads,
            .rating = &rating,
            .notifications = &notifications,
            .analytics = &analytics,
            .shaper = &shaper,
            .mainQueue = &mainQueue};
}

}  // namespace fc
