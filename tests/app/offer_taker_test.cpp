#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/HeadlessSession.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InvariantMonitor.h"
#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/GameReward.h"
#include "core/kasa.h"
#include "e2e/E2eFolder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "station/Station.h"
#include "ui/RewardOffers.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

// One cash desk near the attendant, with its popup and "Watch" control, wired the way the desks
// of the station are described: the scheduler on the group, the desk's body as child 0 and a
// trigger the attendant stands in.
struct DeskRig {
    GameReward* reward = nullptr;
    GameObject* desk = nullptr;
    Button* watch = nullptr;
};

DeskRig AddDesk(Scene& scene, Station& st, const Vec3& at) {
    DeskRig rig;
    GameObject* group = scene.CreateObject("TestCashDesks", nullptr, false);
    rig.reward = group->AddComponent<GameReward>();
    rig.reward->earnmoney = group;
    rig.reward->uis = st.ui.ui;
    rig.reward->gm = st.gm;
    GameObject* popup = scene.CreateObject("TestEarnMoney", st.ui.canvas);
    popup->transform().localScale = Vec3(0.0f);
    rig.watch = scene.CreateObject("Watch", popup)->AddComponent<Button>();
    rig.desk = scene.CreateObject("Desk", group, false);
    rig.desk->transform().SetPosition(at);
    scene.CreateObject("Body", rig.desk);
    auto* box = rig.desk->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vec3(3.0f, 2.0f, 3.0f);
    box->center = Vec3(0.0f, 1.0f, 0.0f);
    auto* k = rig.desk->AddComponent<kasa>();
    k->earnmoneyui = popup;
    k->uis = st.ui.ui;
    group->SetActive(true);
    st.cashDesks = rig.reward;
    return rig;
}

long Action(Autopilot& pilot, const std::string& name) {
    for (const auto& [k, v] : pilot.actions())
        if (k == name) return v;
    return 0;
}

// Offline no ad is held, so the thumb declines the offer on the desk; online it watches the ad
// the game holds to the end, and the reward it brings is told apart from fares.
TEST(OfferTaker, CashDeskOfferDeclinedOfflineWatchedOnline) {
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        E2eFolder dir;
        AppOptions options = HeadlessOptions(dir, 3, true);
        options.offline = offline;
        HeadlessSession s(options);
        std::string error;
        ASSERT_TRUE(s.Start(&error)) << error;
        Station& st = s.station();
        const Vec3 home = st.attendant.root->transform().position();
        DeskRig rig = AddDesk(s.scene(), st, home + Vec3(-4.0f, 0.0f, 0.0f));
        st.ads->gr = rig.reward;
        // The VIP-time and fast-charge offers stay off: taking one would close the desk.
        st.offers->SetEnabled(false);
        BindWatchControl(*rig.watch, *st.ads);
        rig.reward->Kasa();
        ASSERT_TRUE(rig.desk->activeInHierarchy());
        s.Run(25.0);
        Autopilot& pilot = *s.autopilot();
        EXPECT_FALSE(rig.desk->activeInHierarchy());
        EXPECT_EQ(Action(pilot, "cash-desk"), 1);
        EXPECT_EQ(Action(pilot, offline ? "offer-declined" : "offer-watched"), 1);
        EXPECT_EQ(s.monitor().ledger().rewards().coin, offline ? 0 : 100);
        EXPECT_TRUE(s.monitor().violations().empty()) << s.monitor().violations().front().message;
    }
}

}  // namespace
}  // namespace fc
