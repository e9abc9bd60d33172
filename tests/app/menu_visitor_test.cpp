// The autopilot's visits to the menus on the real station: every press lands on its control,
// the settings close again, the camera is put back, and the one-time rate reward is announced.

#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessSession.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InvariantMonitor.h"
#include "app/autopilot/MenuVisitor.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "e2e/E2eFolder.h"
#include "platform/scene/GameObject.h"
#include "station/Station.h"
#include "ui/UIScript.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

long Action(Autopilot& pilot, const std::string& name) {
    for (const auto& [k, v] : pilot.actions())
        if (k == name) return v;
    return 0;
}

TEST(MenuVisitor, VisitsTheSettingsAndTheCameraAndRatesOnceWithEveryPressOnItsControl) {
    E2eFolder dir;
    HeadlessSession s(HeadlessOptions(dir, 5, true));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    Station& st = s.station();
    st.ui.rateUsButton->transform().localScale = Vec3(1.0f);  // as the third area shows it
    Autopilot& pilot = *s.autopilot();
    // Two visits; the thumb's menu clock stands while it watches ads (and the loading screen), so
    // the second comes somewhat later than 600 s of game time.
    s.Run(2 * MenuVisitor::kVisitEvery);
    for (int i = 0; i < 20 && Action(pilot, "camera-adjusted") == 0; ++i)
        s.Run(10.0);
    EXPECT_EQ(Action(pilot, "rated"), 1);
    EXPECT_TRUE(st.gm->oyladi);
    // Paid once, among the ads' rewards the thumb also takes.
    long rated = 0;
    for (const auto& [kind, n] : s.monitor().rewardsByKind())
        if (kind == "rate-us") rated = n;
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(Action(pilot, "settings-visited"), 1);
    EXPECT_EQ(Action(pilot, "camera-adjusted"), 1);
    EXPECT_EQ(Action(pilot, "menu-press-missed"), 0);
    EXPECT_FALSE(st.ui.ui->settingsOpen());
    EXPECT_FLOAT_EQ(st.attendant.controller->kamerayuksekligi, 15.0f);
    EXPECT_TRUE(s.monitor().violations().empty()) << s.monitor().violations().front().message;
}

}  // namespace
}  // namespace fc
