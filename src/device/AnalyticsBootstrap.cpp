/*
 * Start requests a dependency check, and its callback passes the status to OnDependencies, which
 * stores the default app and logs the opening event once the status is Available.
 */
#include "device/AnalyticsBootstrap.h"

#include "platform/scene/Scene.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/Log.h"

namespace fc {

AnalyticsBootstrap::AnalyticsBootstrap() : alive_(std::make_shared<bool>(true)) {}

AnalyticsBootstrap::~AnalyticsBootstrap() = default;

void AnalyticsBootstrap::Start() {
    AnalyticsService* service = scene().services().analytics;
    if (!service) return;
    // The callback captures a raw this, so it tests this weak token first; a shared_ptr copy would
    // keep the flag alive after the object is gone.
    std::weak_ptr<bool> alive = alive_;
    service->CheckAndFixDependencies([this, alive](DependencyStatus status) {
        if (!alive.expired()) OnDependencies(status);
    });
}

void AnalyticsBootstrap::OnDependencies(DependencyStatus status) {
    AnalyticsService* service = scene().services().analytics;
    if (status != DependencyStatus::Available || !service) {
        scene().services().log->Error("Could not resolve all analytics dependencies: " +
                                      std::to_string(static_cast<int>(status)));
        return;
    }
    app = service->DefaultApp();
    service->LogEvent(kAppOpenEvent);
}

}  // namespace fc
