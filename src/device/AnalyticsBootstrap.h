#pragma once
/// Brings the analytics service up at start and reports the one "app_open" event. The check runs
/// off the main thread; its answer comes back on the main loop, where `app` is written.

#include <memory>

#include "platform/scene/Behaviour.h"

namespace fc {

struct AnalyticsApp;
enum class DependencyStatus;

class AnalyticsBootstrap : public Behaviour {
public:
    /// The event reported once per start.
    static constexpr const char* kAppOpenEvent = "app_open";

    /// The service's default application instance, once it is ready.
    AnalyticsApp* app = nullptr;

    AnalyticsBootstrap();
    ~AnalyticsBootstrap() override;

    /// Asks the service to check and fix its dependencies.
    void Start() override;
    /// The check's answer: available logs the app-open event; anything else an error.
    void OnDependencies(DependencyStatus status);

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace fc
