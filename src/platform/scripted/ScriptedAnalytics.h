#pragma once
/// Analytics that answer the dependency check through the main queue and record events.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace fc {

class MainQueue;

class ScriptedAnalytics : public AnalyticsService {
public:
    /// Answers are posted to `queue`.
    explicit ScriptedAnalytics(MainQueue& queue);
    ~ScriptedAnalytics() override;
    ScriptedAnalytics(const ScriptedAnalytics&) = delete;
    ScriptedAnalytics& operator=(const ScriptedAnalytics&) = delete;

    /// The outcome the next checks report (decided when the check is asked for).
    DependencyStatus status = DependencyStatus::Available;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    AnalyticsApp* DefaultApp() override;
    void LogEvent(const std::string& name) override;

    /// Checks asked for so far.
    int checks() const { return checks_; }
    /// Checks asked for and not answered yet.
    int pendingChecks() const { return pending_; }
    /// Event names logged, in order.
    const std::vector<std::string>& events() const { return events_; }

private:
    MainQueue& queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    AnalyticsApp app_{"[DEFAULT]"};
    bool ready_ = false;
    int checks_ = 0;
    int pending_ = 0;
    std::vector<std::string> events_;
};

}  // namespace fc
