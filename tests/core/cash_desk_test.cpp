/*
 * Checks the timed cash-desk offer from its first appearance to its close. GameReward waits, shows
 * one desk and sets the coin offer from the level. The shown kasa then opens the shared popup and
 * the UIScript dim panel once the attendant stands still on it. A press on the desk declines the
 * offer, while ReklamIzledi ends the round and hides the whole group. The fixture leaves the group
 * inactive, so the desk tests activate it first and then move simulated time forward with Run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/EconomyFixture.h"
#include "core/GameReward.h"
#include "core/kasa.h"
#include "platform/physics/BoxCollider.h"
#include "platform/widgets/PressTarget.h"
#include "ui/UIScript.h"

namespace fc::test {
namespace {

/// The economy scene with the menus' dim panel, a cash-desk group of `desks` inactive desks (each
/// with its body as child 0 and the shared reward popup), and the attendant's "Player" collider.
struct CashDesks {
    // Everything under the group is created while the group is inactive, so no wait starts during
    // construction; a test picks the starting moment with group->SetActive(true).
    explicit CashDesks(int desks = 3) {
        Scene& scene = s.scene;
        GameObject* dimObj = scene.CreateObject("DimPanel", nullptr, false);
        dim = dimObj->AddComponent<Image>();
        dim->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
        press = dimObj->AddComponent<PressTarget>();
        press->enabled = false;
        uis = scene.CreateObject("Menus")->AddComponent<UIScript>();
        uis->panel = dimObj;
        popup = scene.CreateObject("EarnMoney");
        // Scale 0 is the closed popup and scale 1 the open one; the tests read its state from the
        // scale alone. It sits at the root, so hiding the group does not hide it.
        popup->transform().localScale = Vec3(0.0f);
        rewardText = scene.CreateObject("RewardText", popup)->AddComponent<Label>();
        group = scene.CreateObject("CashDesks", nullptr, false);
        reward = group->AddComponent<GameReward>();
        reward->earnmoney = group;
        reward->uis = uis;
        reward->gm = s.gm;
        reward->rewardcointext = rewardText;
        for (int i = 0; i < desks; ++i) {
            GameObject* d = scene.CreateObject("Desk" + std::to_string(i), group, false);
            scene.CreateObject("Body", d)->transform().localScale = Vec3(2.0f);
            auto* k = d->AddComponent<kasa>();
            k->earnmoneyui = popup;
            k->uis = uis;
            desk.push_back(k);
        }
        GameObject* col = scene.CreateObject("PlayerCollider", s.attendant);
        col->tag = "Player";
        player = col->AddComponent<BoxCollider>();
    }

    EconomyScene s{0};
    Image* dim = nullptr;
    PressTarget* press = nullptr;
    UIScript* uis = nullptr;
    GameObject* popup = nullptr;
    Label* rewardText = nullptr;
    GameObject* group = nullptr;
    GameReward* reward = nullptr;
    std::vector<kasa*> desk;
    BoxCollider* player = nullptr;

    /// Indices of the desks shown now.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(desk.size()); ++i)
            if (desk[i]->gameObject()->activeSelf()) out.push_back(i);
        return out;
    }
    /// The attendant stands on desk `i` with this joystick input.
    void StandOn(int i, float input) {
        // The trigger is called by hand, so no physics step is needed. The input has to be set
        // first, because the desk judges standing by it: 0.09 passes as standing, 0.5 does not.
        s.player->moveDirection = Vec3(input, 0.0f, 0.0f);
        desk[i]->OnTriggerStay(*player);
    }
};

TEST(CashDeskSchedule, FirstDeskAfter60sThenEveryActivationWaits180s) {
    CashDesks c;
    c.group->SetActive(true);
    // 59.9 s and then 0.2 s bracket the 60 s mark, leaving room for frame rounding on both sides.
    c.s.Run(59.9f);
    EXPECT_TRUE(c.Shown().empty());
    c.s.Run(0.2f);
    ASSERT_EQ(c.Shown().size(), 1u);
    EXPECT_EQ(c.reward->rewardcoin, 100);
    EXPECT_EQ(c.rewardText->text, "100");

    c.reward->ReklamIzledi();
    EXPECT_TRUE(c.Shown().empty());
    EXPECT_FALSE(c.group->activeSelf());
    // The next rewarded ad loads: the group comes back and waits three minutes.
    c.s.Run(5.0f);
    // The wait counts from this activation, not from the ad: after 5 + 179.9 = 184.9 s there is
    // still no desk.
    c.group->SetActive(true);
    c.s.Run(179.9f);
    EXPECT_TRUE(c.Shown().empty());
    c.s.Run(0.2f);
    EXPECT_EQ(c.Shown().size(), 1u);
}

TEST(CashDeskSchedule, ADeclinedDeskIsReplaced30sLater) {
    CashDesks c(1);
    c.group->SetActive(true);
    c.s.Run(60.1f);
    ASSERT_EQ(c.Shown(), (std::vector<int>{0}));
    c.StandOn(0, 0.0f);
    c.s.Run(0.3f);
    EXPECT_EQ(c.popup->transform().localScale, Vec3(1.0f));
    // The level changes while the old offer of 100 is still open, so the 350 checked at the end
    // can only come from the replacement.
    c.s.gm->level = 9;
    DeliverPress(*c.desk[0]->gameObject());
    EXPECT_TRUE(c.Shown().empty());
    EXPECT_FALSE(c.press->enabled) << "the dim panel stops taking presses at once";
    c.s.Run(0.3f);
    EXPECT_EQ(c.popup->transform().localScale, Vec3(0.0f));
    EXPECT_FALSE(c.dim->gameObject()->activeSelf());
    // With the 0.3 s above this makes 29.8 s since the press; the next 0.3 s crosses 30 s. The
    // fixture has a single desk, so the replacement must be index 0 again.
    c.s.Run(29.5f);
    EXPECT_TRUE(c.Shown().empty());
    c.s.Run(0.3f);
    EXPECT_EQ(c.Shown(), (std::vector<int>{0}));
    // The new desk carries the offer of the level it appears at.
    EXPECT_EQ(c.reward->rewardcoin, 350);
    EXPECT_EQ(c.rewardText->text, "350");
}

struct RangeCase {
    const char* name;
    int desks;
    int level;
    std::set<int> chosen;
    int coins;
};

class CashDeskRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(CashDeskRangeTest, TheLastDeskIsLeftOutBelowLevel8) {
    const RangeCase& rc = GetParam();
    CashDesks c(rc.desks);
    c.group->SetActive(true);
    c.s.gm->level = rc.level;
    std::set<int> chosen;
    // Enough rounds to see each possible desk: with an even draw among three, a given desk is
    // missed with chance (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) {
        // Called directly to skip the waits; no time passes in this loop.
        c.reward->Kasa();
        const std::vector<int> shown = c.Shown();
        ASSERT_EQ(shown.size(), 1u);
        chosen.insert(shown[0]);
        // Hidden again so that the next round starts with no desk shown; otherwise desks would
        // pile up and the size check would fail.
        c.desk[shown[0]]->gameObject()->SetActive(false);
    }
    EXPECT_EQ(chosen, rc.chosen);
    EXPECT_EQ(c.reward->rewardcoin, rc.coins);
}

// The one-desk cases guard the edge of the rule: leaving out the last desk must not leave an empty
// choice, so index 0 still appears at level 0.
INSTANTIATE_TEST_SUITE_P(Levels, CashDeskRangeTest,
                         ::testing::Values(RangeCase{"level7", 3, 7, {0, 1}, 100},
                                           RangeCase{"level8", 3, 8, {0, 1, 2}, 350},
                                           RangeCase{"level13", 3, 13, {0, 1, 2}, 350},
                                           RangeCase{"oneDeskLevel0", 1, 0, {0}, 100},
                                           RangeCase{"oneDeskLevel8", 1, 8, {0}, 350}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CashDesk, OnlyAStandingAttendantOpensThePopupOncePerAppearance) {
    CashDesks c(1);
    c.group->SetActive(true);
    // Shown by hand, well before the 60 s schedule would do it.
    c.desk[0]->gameObject()->SetActive(true);
    c.s.Run(0.1f);
    c.StandOn(0, 0.5f);
    EXPECT_FALSE(c.desk[0]->durdu);
    EXPECT_FALSE(c.dim->gameObject()->activeSelf());
    c.StandOn(0, 0.09f);
    EXPECT_TRUE(c.desk[0]->durdu);
    EXPECT_TRUE(c.dim->gameObject()->activeSelf());
    EXPECT_FALSE(c.press->enabled) << "no presses while the panel fades in";
    c.s.Run(0.25f);
    EXPECT_EQ(c.popup->transform().localScale, Vec3(1.0f));
    EXPECT_FLOAT_EQ(c.dim->color.a, 0.5f);
    EXPECT_TRUE(c.press->enabled);
    // Standing on: nothing restarts.
    c.StandOn(0, 0.0f);
    EXPECT_EQ(c.popup->transform().localScale, Vec3(1.0f));
    // Another tag does nothing either, even on a fresh appearance.
    c.desk[0]->gameObject()->SetActive(false);
    // Hiding the desk clears durdu, which is what lets the next appearance open the popup again.
    EXPECT_FALSE(c.desk[0]->durdu);
    c.desk[0]->gameObject()->SetActive(true);
    c.player->gameObject()->tag = "aicalisan";
    c.StandOn(0, 0.0f);
    EXPECT_FALSE(c.desk[0]->durdu);
    c.player->gameObject()->tag = "Player";
    c.StandOn(0, 0.0f);
    EXPECT_TRUE(c.desk[0]->durdu);
}

TEST(CashDesk, WatchingTheAdClosesAnOpeningPopupAndEveryDesk) {
    CashDesks c(3);
    c.group->SetActive(true);
    c.desk[0]->gameObject()->SetActive(true);
    c.desk[2]->gameObject()->SetActive(true);
    c.s.Run(0.1f);
    c.StandOn(0, 0.0f);
    // Only 0.1 s in, the popup is still growing, so the close has to win over a running opening.
    c.s.Run(0.1f);
    c.reward->ReklamIzledi();
    c.s.Run(0.3f);
    EXPECT_EQ(c.popup->transform().localScale, Vec3(0.0f));
    EXPECT_TRUE(c.Shown().empty());
    EXPECT_FALSE(c.group->activeSelf());
    EXPECT_FALSE(c.dim->gameObject()->activeSelf());
    EXPECT_FALSE(c.desk[0]->durdu);
}

TEST(CashDesk, TheBodySpinsAndPulsesAroundItsStartScale) {
    CashDesks c(1);
    c.group->SetActive(true);
    c.desk[0]->gameObject()->SetActive(true);
    c.s.Run(0.9f);
    const Transform& body = c.desk[0]->gameObject()->child(0)->transform();
    // Uses the scene's own clock, so frame rounding cannot shift the expected value. Near 0.9 s,
    // sin(1.8) is about 0.97, giving a pulse of about 0.49 and a scale near 2.49.
    const float pulse = 0.5f * std::sin(static_cast<float>(c.s.scene.time()) * 2.0f);
    EXPECT_NEAR(body.localScale.x, 2.0f + pulse, 1e-4f);
    EXPECT_NEAR(body.localScale.y, 2.0f + pulse, 1e-4f);
    // 54 frames at 100 degrees per second: 90 degrees about its own up axis.
    EXPECT_NEAR(AngleBetween(body.localRotation, Euler(Vec3(0.0f, 90.0f, 0.0f))), 0.0f, 0.05f);
}

TEST(CashDesk, TheWatchControlAsksForTheDeskReward) {
    CashDesks c(1);
    Button* watch = c.s.scene.CreateObject("Watch")->AddComponent<Button>();
    BindWatchControl(*watch, *c.s.ad);
    watch->Click();
    EXPECT_EQ(c.s.ad->currentReward, 1);
}

TEST(DimPanel, OpeningDuringACloseKeepsThePanelShown) {
    CashDesks c(1);
    c.uis->UIActi();
    c.s.Run(0.3f);
    c.uis->UIKapatti();
    // The close is still fading here. Its last step, hiding the panel, must not run after the
    // reopening; the 0.3 s that follow would expose it.
    c.s.Run(0.1f);
    c.uis->UIActi();
    c.s.Run(0.3f);
    EXPECT_TRUE(c.dim->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(c.dim->color.a, 0.5f);
    EXPECT_TRUE(c.press->enabled);
    // And a close during an opening fade leaves it closed and deaf to presses.
    c.uis->UIKapatti();
    // The first close is still running when an open and a second close arrive in the same frame;
    // the last call decides.
    c.s.Run(0.05f);
    c.uis->UIActi();
    c.uis->UIKapatti();
    c.s.Run(0.3f);
    EXPECT_FALSE(c.dim->gameObject()->activeSelf());
    EXPECT_FALSE(c.press->enabled);
}

}  // namespace
}  // namespace fc::test
