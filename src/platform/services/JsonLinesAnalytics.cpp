/*
 * Appends events as JSON lines once a folder check has succeeded. The check runs on the timer's
 * thread and posts its result to the main queue, where `ready_` is set and the caller's function
 * runs. Until that queue is drained, DefaultApp gives nullptr and LogEvent writes nothing.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/services/MainQueue.h"

namespace fc {

namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The folder can be made and written to.
DependencyStatus Check(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error code is not read: the two tests below decide the outcome, whether the folder was
    // just made or already there.
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder)) return DependencyStatus::UnavailableMissing;
    if (::access(folder.c_str(), W_OK) != 0) return DependencyStatus::UnavailablePermission;
    return DependencyStatus::Available;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path folder, MainQueue& queue)
    : folder_(std::move(folder)), queue_(queue) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    timer_.Stop();  // a check still running finishes before the folder's name goes
}

void JsonLinesAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    std::weak_ptr<bool> alive = alive_;
    timer_.After(0, [this, alive, done = std::move(done)] {
        const DependencyStatus status = Check(folder_);
        queue_.Post([this, alive, status, done] {
            // The service may be destroyed between the post and the drain; `alive_` goes with it,
            // so `this` is not touched and `done` is not called.
            if (alive.expired()) return;
            if (status == DependencyStatus::Available) ready_ = true;
            if (done) done(status);
        });
    });
}

AnalyticsApp* JsonLinesAnalytics::DefaultApp() {
    return ready_ ? &app_ : nullptr;
}

void JsonLinesAnalytics::LogEvent(const std::string& name) {
    if (!ready_) return;
    // The ordered type keeps "time" before "event"; the plain json type would sort the keys.
    const nlohmann::ordered_json line{{"time", UtcNow()}, {"event", name}};
    std::ofstream out(file(), std::ios::app);
    out << line.dump() << '\n';
}

}  // namespace fc
