#include <gtest/gtest.h>

#include "cars/CarSpawner.h"
#include "core/AdManager.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "service/benzin.h"
#include "station/StationFixture.h"
#include "ui/RewardOffers.h"

namespace fc::test {
namespace {

// The shipped station: after the loading screen a rewarded ad is held and the VIP button shows;
// the fast-charge button needs an open charger too. Each opens its popup, whose watch control
// plays the ad; while the reward runs its button is gone, and it comes back when it ends.
TEST(RewardOffers, ButtonsFollowTheHeldAdAndTheRunningReward) {
    StationWorld w(ShippedStation());
    Station& st = *w.st;
    w.scene.Begin();
    w.Run(5.2f);
    ASSERT_TRUE(w.platform.ads.CloseShowing()) << "the app-open ad at the end of loading";
    w.Run(0.1f);
    ASSERT_TRUE(st.ads->RewardedReady());
    EXPECT_TRUE(st.ui.vipButton->activeSelf());
    EXPECT_FALSE(st.ui.fastChargeButton->activeSelf()) << "no charger is open yet";
    st.SlotsOf(SlotKind::Charger)[0]->SetEnabled(true);
    w.Run(0.1f);
    EXPECT_TRUE(st.ui.fastChargeButton->activeSelf());

    struct Case {
        GameObject* button;
        GameObject* popup;
        Button* watch;
        float period;
    } cases[] = {
        {st.ui.vipButton, st.ui.vipOffer, st.ui.vipWatch, AdManager::kVipSeconds},
        {st.ui.fastChargeButton, st.ui.fastChargeOffer, st.ui.fastChargeWatch,
         AdManager::kFastChargeSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->name);
        ASSERT_TRUE(w.RunUntil([&] { return c.button->activeSelf(); }, 10.0f));
        DeliverPress(*c.button);
        w.Run(0.3f);
        EXPECT_FLOAT_EQ(c.popup->transform().localScale.x, 1.0f);
        DeliverPress(*c.watch->gameObject());
        w.Run(0.1f);
        ASSERT_TRUE(w.platform.ads.showing());
        ASSERT_TRUE(w.platform.ads.CloseShowing(true));
        w.Run(0.5f);
        EXPECT_FLOAT_EQ(c.popup->transform().localScale.x, 0.0f);
        EXPECT_FALSE(c.button->activeSelf()) << "not offered while it runs";
        w.Run(c.period);
        EXPECT_TRUE(c.button->activeSelf()) << "offered again once it has ended";
    }
    EXPECT_EQ(st.customerSpawner->viptime, 0);
    EXPECT_FLOAT_EQ(st.gm->elektriklisure, 60.0f);
}

TEST(RewardOffers, OfflineNothingIsOffered) {
    StationWorld w(ShippedStation());
    w.platform.device.networkReachable = false;
    w.scene.Begin();
    w.st->SlotsOf(SlotKind::Charger)[0]->SetEnabled(true);
    w.Run(8.0f);
    EXPECT_FALSE(w.st->ui.vipButton->activeSelf());
    EXPECT_FALSE(w.st->ui.fastChargeButton->activeSelf());
    EXPECT_EQ(w.platform.ads.Count("LoadRewarded"), 0);
}

// A popup's body closes it without playing anything.
TEST(RewardOffers, TappingThePopupClosesIt) {
    StationWorld w(ShippedStation());
    w.scene.Begin();
    w.Run(5.2f);
    ASSERT_TRUE(w.platform.ads.CloseShowing()) << "the app-open ad at the end of loading";
    w.Run(0.1f);
    ASSERT_TRUE(w.st->ui.vipButton->activeSelf());
    DeliverPress(*w.st->ui.vipButton);
    w.Run(0.3f);
    DeliverPress(*w.st->ui.vipOffer);
    w.Run(0.3f);
    EXPECT_FLOAT_EQ(w.st->ui.vipOffer->transform().localScale.x, 0.0f);
    EXPECT_FALSE(w.platform.ads.showing());
    EXPECT_EQ(w.st->customerSpawner->viptime, 0);
}

// A press beside the open popup lands on the dim panel: the popup closes with it.
TEST(RewardOffers, APressBesideThePopupClosesItAndTheDim) {
    StationWorld w(ShippedStation());
    w.scene.Begin();
    w.Run(5.2f);
    ASSERT_TRUE(w.platform.ads.CloseShowing()) << "the app-open ad at the end of loading";
    w.Run(0.1f);
    DeliverPress(*w.st->ui.vipButton);
    w.Run(0.5f);
    ASSERT_FLOAT_EQ(w.st->ui.vipOffer->transform().localScale.x, 1.0f);
    const CanvasMetrics m = CanvasMetrics::For(Vec2(540.0f, 960.0f));
    EXPECT_EQ(PressAt(w.scene, Vec2(10.0f, 10.0f), m), w.st->ui.dimPanel);
    w.Run(0.5f);
    EXPECT_FLOAT_EQ(w.st->ui.vipOffer->transform().localScale.x, 0.0f);
    EXPECT_FALSE(w.st->ui.dimPanel->activeSelf());
    EXPECT_FALSE(w.platform.ads.showing());
}

}  // namespace
}  // namespace fc::test
