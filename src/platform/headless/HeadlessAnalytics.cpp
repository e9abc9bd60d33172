/*
 * Answers a dependency check through the main queue and withholds the app until an Available
 * answer has been delivered there; logged events are simply appended.
 */
#include "platform/headless/HeadlessAnalytics.h"

#include "platform/services/MainQueue.h"

namespace fc {

HeadlessAnalytics::HeadlessAnalytics(MainQueue& queue) : queue_(queue) {}

HeadlessAnalytics::~HeadlessAnalytics() = default;

void HeadlessAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++checks_;
    ++pending_;
    // Copied now, so changing status before the queue runs does not alter this answer.
    const DependencyStatus answer = status;
    std::weak_ptr<bool> alive = alive_;
    // Answered on the main loop, like the real check's continuation.
    queue_.Post([this, alive, answer, done = std::move(done)] {
        // Checked before any member is touched, since the task may run after this object is gone.
        if (alive.expired()) return;
        --pending_;
        if (answer == DependencyStatus::Available) ready_ = true;
        if (done) done(answer);
    });
}

AnalyticsApp* HeadlessAnalytics::DefaultApp() {
    return ready_ ? &app_ : nullptr;
}

void HeadlessAnalytics::LogEvent(const std::string& name) {
    events_.push_back(name);
}

}  // namespace fc
