/*
 * Gives ads and analytics the bundle's own queue and hands out plain pointers to the members, so
 * the bundle must outlive whatever uses them.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace fc {

HeadlessPlatform::HeadlessPlatform(const std::string& dataFolder, bool logToConsole)
    : log("headless", logToConsole, true),
      storage(dataFolder),
      ads(mainQueue),
      analytics(mainQueue) {}

// Reads shaper at the call, so set it first.
Services HeadlessPlatform::services() {
    return {.log = &log,
            .storage = &storage,
            .device = &device,
            .ads = &ads,
            .rating = &rating,
            .notifications = &notifications,
            .analytics = &analytics,
            .shaper = shaper,
            .mainQueue = &mainQueue,
            .audio = &audio};
}

}  // namespace fc
