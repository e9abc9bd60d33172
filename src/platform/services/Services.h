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
class AudioService;

struct Services {
    /// Developer log; the scene supplies a quiet one when none is given.
    Log* log = nullptr;
    /// The app's save folder.
    Storage* storage = nullptr;
    /// Language, network, links, haptics and frame rate.
    Device* device = nullptr;
    /// Advertising.
    AdService* ads = nullptr;
    /// The store's rating prompt.
    RatingService* rating = nullptr;
    /// Local notifications.
    NotificationService* notifications = nullptr;
    /// Event analytics.
    AnalyticsService* analytics = nullptr;
    /// Right-to-left shaping of label text.
    TextShaper* shaper = nullptr;
    /// Completions of work done off the main thread, drained by the frame.
    MainQueue* mainQueue = nullptr;
    /// Sound effects (none: silent).
    AudioService* audio = nullptr;
};

}  // namespace fc
