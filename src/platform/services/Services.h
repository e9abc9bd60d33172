#pragma once
/// The device services a scene hands to its behaviours; each pointer is set by the backend.

namespace fc {

class Log;
class Storage;
class Device;
class AdService;
class RatingService;
class NotificationService;
class AnalyticsService;
class TextShaper;
class MainQueue;

struct Services {
    Log* log = nullptr;
    Storage* storage = nullptr;
    Device* device = nullptr;
    AdService* ads = nullptr;
    RatingService* rating = nullptr;
    NotificationService* notifications = nullptr;
    AnalyticsService* analytics = nullptr;
    TextShaper* shaper = nullptr;
    /// Completions of work done off the main thread, drained by the frame.
    MainQueue* mainQueue = nullptr;
};

}  // namespace fc
