#pragma once
/// Usage analytics: a dependency check, the default app instance and named events.

#include <functional>
#include <string>

namespace fc {

/// Outcome of the dependency check; only Available (0) lets the service work.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

/// The service's application instance, owned by the service.
struct AnalyticsApp {
    std::string name;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// Checks (and where it can, fixes) what the service needs, off the main thread; `done`
    /// runs on the main loop with the outcome.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// The default app instance; nullptr until a check has reported Available.
    virtual AnalyticsApp* DefaultApp() = 0;
    /// Logs an event without parameters.
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace fc
