#include "platform/headless/HeadlessPlatform.h"

namespace fc {

HeadlessPlatform::HeadlessPlatform(const std::string& dataFolder, bool logToConsole)
    : log("headless", logToConsole, true),
      storage(dataFolder),
      ads(mainQueue),
      analytics(mainQueue) {}

Services HeadlessPlatform::services() {
    Services s;
    s.log = &log;
    s.storage = &storage;
    s.device = &device;
    s.ads = &ads;
    s.rating = &rating;
    s.notifications = &notifications;
    s.analytics = &analytics;
    s.shaper = shaper;
    s.mainQueue = &mainQueue;
    return s;
}

}  // namespace fc
