#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/autopilot/TimedRewardWatch.h"

namespace fc {
namespace {

// One reward of a 60-s period, followed frame by frame (1/60 s): the effect comes on `onAt`
// seconds after the ad (or never, -1), goes off `lasts` seconds later; a promise or none.
TEST(TimedRewardWatch, EffectMustFollowAPromiseAndLastItsPeriod) {
    const struct Case {
        const char* name;
        bool promised;
        double onAt;
        double lasts;
        std::set<std::string> broken;
    } cases[] = {
        {"as designed", true, 0.1, 60.0, {}},
        {"late but in the window", true, 2.5, 60.0, {}},
        {"never came", true, -1, 0, {"vip-missing"}},
        {"came unasked", false, 0.1, 60.0, {"vip-unasked"}},
        {"cut short", true, 0.1, 30.0, {"vip-short"}},
        {"ran over", true, 0.1, 75.0, {"vip-long"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> broken;
        TimedRewardWatch watch("vip", 60.0,
                               [&](const std::string& key, const std::string&) { broken.insert(key); });
        if (c.promised) watch.Promise(0.0);
        for (int f = 1; f <= 120 * 60; ++f) {
            const double t = f / 60.0;
            const bool on = c.onAt >= 0 && t >= c.onAt && t < c.onAt + c.lasts;
            watch.Observe(t, on);
        }
        EXPECT_EQ(broken, c.broken);
        EXPECT_EQ(watch.granted(), c.promised && c.onAt >= 0 ? 1 : 0);
    }
}

}  // namespace
}  // namespace fc
