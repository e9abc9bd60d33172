#include <gtest/gtest.h>

#include "device/DeviceFixture.h"

namespace fc::test {
namespace {

// The answer comes on the main loop, after the start: available reports "app_open" once and
// keeps the app; anything else logs the status and reports nothing.
TEST(AnalyticsStartUp, AppOpenWhenAvailableErrorWithTheStatusOtherwise) {
    const struct {
        DependencyStatus status;
        bool ok;
    } cases[] = {
        {DependencyStatus::Available, true},
        {DependencyStatus::UnavailableMissing, false},
        {DependencyStatus::UnavailableUpdateRequired, false},
    };
    for (const auto& c : cases) {
        const int code = static_cast<int>(c.status);
        SCOPED_TRACE(code);
        DeviceScene d("English", c.status);
        EXPECT_EQ(d.platform.analytics.checks(), 1);
        EXPECT_TRUE(d.platform.analytics.events().empty()) << "not before the main loop runs";
        EXPECT_EQ(d.bootstrap->app, nullptr);
        for (int i = 0; i < 5; ++i)
            d.Frame();
        EXPECT_EQ(d.platform.analytics.events(),
                  c.ok ? std::vector<std::string>{"app_open"} : std::vector<std::string>{});
        EXPECT_EQ(d.bootstrap->app != nullptr, c.ok);
        EXPECT_EQ(d.platform.log.Contains(
                      LogLevel::Error,
                      "Could not resolve all analytics dependencies: " + std::to_string(code)),
                  !c.ok);
        EXPECT_EQ(d.platform.analytics.checks(), 1) << "no retry";
    }
}

}  // namespace
}  // namespace fc::test
