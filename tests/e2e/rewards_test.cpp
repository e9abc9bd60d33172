#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessSession.h"
#include "app/RunReport.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InvariantMonitor.h"
#include "core/GameManager.h"
#include "core/GameReward.h"
#include "e2e/E2eFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "station/Station.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

long Count(const std::vector<std::pair<std::string, long>>& list, const std::string& key) {
    for (const auto& [k, v] : list)
        if (k == key) return v;
    return 0;
}

bool AnyDeskShown(const Station& st) {
    const GameObject* group = st.cashDesks->gameObject();
    if (!group->activeInHierarchy()) return false;
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->activeSelf()) return true;
    return false;
}

// From a first start the autopilot fills the penalty fund past 100, sees its countdown run
// out, collects the fund through the ad, and takes a cash desk's reward; every reward coin is
// accounted for by the invariant monitor, and the fund payout moves the fund to the balance.
TEST(Rewards, FirstStartReachesTheFundCollectsItAndTakesACashDesk) {
    E2eFolder dir;
    HeadlessSession s(HeadlessOptions(dir, 1, true));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    Station& st = s.station();
    GameManager& gm = *st.gm;
    bool fundFull = false, countdownRan = false, countdownDone = false, deskSeen = false;
    int payouts = 0;
    int lastFund = gm.Angerpara();
    int lastCoin = gm.Coin();
    for (int second = 0; second < 1500; ++second) {
        for (int f = 0; f < 60; ++f) {
            s.Run(1.0 / 60.0);
            fundFull = fundFull || gm.Angerpara() >= 100;
            const std::string& timer = st.ui.countdown->text;
            countdownRan = countdownRan || (timer.size() == 5 && timer[2] == ':');
            countdownDone = countdownDone || (countdownRan && st.ui.countdownButton->interactable);
            deskSeen = deskSeen || AnyDeskShown(st);
            if (lastFund >= 100 && gm.Angerpara() == 0) {
                ++payouts;
                EXPECT_GE(gm.Coin() - lastCoin, lastFund) << "the fund goes to the balance";
            }
            lastFund = gm.Angerpara();
            lastCoin = gm.Coin();
        }
        const auto rewards = s.monitor().rewardsByKind();
        if (payouts > 0 && Count(rewards, "cash-desk") > 0) break;
    }
    EXPECT_TRUE(fundFull);
    EXPECT_TRUE(countdownRan);
    EXPECT_TRUE(countdownDone);
    EXPECT_TRUE(deskSeen);
    EXPECT_GE(payouts, 1);
    const auto rewards = s.monitor().rewardsByKind();
    EXPECT_GE(Count(rewards, "penalty-fund"), 1);
    EXPECT_GE(Count(rewards, "cash-desk"), 1);
    EXPECT_GT(s.monitor().ledger().rewards().coin, 0);
    EXPECT_TRUE(s.monitor().violations().empty()) << s.monitor().violations().front().message;
}

// A network that fails every load, and none at all: the game plays on with no reward paid and
// no rule broken; a failing banner is asked for again only with growing pauses.
TEST(Rewards, FailingOrMissingAdNetworkPaysNothingAndPlaysOn) {
    for (const AdsMode mode : {AdsMode::Fail, AdsMode::None}) {
        SCOPED_TRACE(mode == AdsMode::Fail ? "fail" : "none");
        E2eFolder dir;
        AppOptions options = HeadlessOptions(dir, 1, true);
        options.ads = mode;
        HeadlessSession s(options);
        std::string error;
        ASSERT_TRUE(s.Start(&error)) << error;
        s.Run(600.0);
        const RunReport r = s.Report();
        EXPECT_TRUE(r.violations.empty()) << r.violations.front().message;
        for (const char* kind : {"cash-desk", "vip-time", "fast-charge", "penalty-fund"})
            EXPECT_EQ(Count(r.rewardsByKind, kind), 0) << kind;
        EXPECT_FALSE(s.station().cashDesks->gameObject()->activeSelf());
        EXPECT_GT(r.level, 0) << "the station still grows";
        // Loading ends at 5 s; retries after 30, 60, 120 and 240 s more fit in ten minutes.
        EXPECT_EQ(Count(r.adCalls, "LoadBanner"), mode == AdsMode::Fail ? 5 : 0);
    }
}

}  // namespace
}  // namespace fc
