/*
 * Answers each dependency check through the main queue with the status held when it was asked for.
 * The first Available answer makes the app obtainable for good, since a later failure does not
 * withdraw it.
 */
#include "platform/scripted/ScriptedAnalytics.h"

#include "platform/services/MainQueue.h"

namespace fc {

ScriptedAnalytics::ScriptedAnalytics(MainQueue& queue) : queue_(queue) {}

ScriptedAnalytics::~ScriptedAnalytics() = default;

void ScriptedAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++checks_;
    ++pending_;
    const DependencyStatus answer = status;
    std::weak_ptr<bool> alive = alive_;
    // Answered on the main loop, like the real check's continuation.
    queue_.Post([this, alive, answer, done = std::move(done)] {
        if (alive.expired()) return;
        // State is updated before the callback, which may call DefaultApp at once.
        --pending_;
        if (answer == DependencyStatus::Available) ready_ = true;
        if (done) done(answer);
    });
}

AnalyticsApp* ScriptedAnalytics::DefaultApp() {
    return ready_ ? &app_ : nullptr;
}

void ScriptedAnalytics::LogEvent(const std::string& name) {
    events_.push_back(name);
}

}  // namespace fc
