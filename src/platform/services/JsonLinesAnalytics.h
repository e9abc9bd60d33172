#pragma once
/// Analytics kept on this machine: each event is one JSON line appended to "analytics.jsonl" in
/// the app's data folder ({"time": UTC ISO 8601, "event": name}). Nothing is sent anywhere. The
/// dependency check (can the file be written?) runs on a thread of its own and answers through
/// the main queue.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/AnalyticsService.h"
#include "platform/services/BackgroundTimer.h"

namespace fc {

class MainQueue;

class JsonLinesAnalytics : public AnalyticsService {
public:
    /// The events file's name in the data folder.
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Events go to `folder`; answers are posted to `queue`.
    JsonLinesAnalytics(std::filesystem::path folder, MainQueue& queue);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    AnalyticsApp* DefaultApp() override;
    /// Appends the event; nothing when the check has not reported the service available.
    void LogEvent(const std::string& name) override;

    /// The events file.
    std::filesystem::path file() const { return folder_ / kFileName; }

private:
    std::filesystem::path folder_;
    MainQueue& queue_;
    AnalyticsApp app_{"[DEFAULT]"};
    bool ready_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Declared last: its thread stops before anything it uses is freed.
    BackgroundTimer timer_;
};

}  // namespace fc
