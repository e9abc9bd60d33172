/*
 * Gives each test a new scene, drives the game manager through its public fields and calls, lets
 * time pass with Run and reads the outcome from panels, labels, the camera rig and the log. Coin
 * and Angerpara are setter and getter in one: with an argument they store the value and set off
 * its side effects, without one they read it back. Fly-overs, tweens and the countdown advance
 * inside Run, so checks made before it see the immediate effects alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/EconomyFixture.h"
#include "ui/CurvedMotionExample.h"

namespace fc::test {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct FundCase {
    const char* name;
    bool online;
    bool panelBefore;
    int value;
    int stored;
    bool panelAfter;
    const char* label;
    int adLoads;
};

class GameManagerFundTest : public ::testing::TestWithParam<FundCase> {};

TEST_P(GameManagerFundTest, ShowsHidesAndCapsOnlyOnline) {
    const FundCase& c = GetParam();
    EconomyScene s;
    s.device.reachable = c.online;
    s.angerPanel->SetActive(c.panelBefore);
    // A marker text: a case that still reads "old" afterwards shows that the label was not
    // rewritten.
    s.angertext->text = "old";
    s.gm->Angerpara(c.value);
    EXPECT_EQ(s.gm->Angerpara(), c.stored);
    EXPECT_EQ(s.angerPanel->activeSelf(), c.panelAfter);
    EXPECT_EQ(s.angertext->text, c.label);
    EXPECT_EQ(s.ad->rewardedLoadRequests(), c.adLoads);
}

// The panel opens from 100 inclusive and the cap is 200: online, 99 hides it, 100 shows it and 250
// is stored as 200. Offline the value is stored as given, and the panel, label and ad are left
// alone, even with the panel open and just 20 in the fund.
INSTANTIATE_TEST_SUITE_P(
    Fund, GameManagerFundTest,
    ::testing::Values(FundCase{"below100_hides", true, true, 99, 99, false, "old", 0},
                      FundCase{"at100_shows", true, false, 100, 100, true, "100", 1},
                      FundCase{"above200_caps", true, false, 250, 200, true, "200", 1},
                      FundCase{"offline_stores_uncapped", false, false, 250, 250, false, "old", 0},
                      FundCase{"offline_keeps_panel", false, true, 20, 20, true, "old", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// level doubles as the index of the next zone to buy, so level 1 looks at zones[1]. revealed
// covers a set of effects: camera held, return scheduled, price written.
struct RevealCase {
    const char* name;
    int level;
    bool zoneActiveBefore;
    bool revealed;
};

class GameManagerRevealTest : public ::testing::TestWithParam<RevealCase> {};

TEST_P(GameManagerRevealTest, RevealsTheNextZoneOnlyWhenHidden) {
    const RevealCase& c = GetParam();
    EconomyScene s;
    s.gm->level = c.level;
    if (c.level < 3) s.zones[c.level]->SetActive(c.zoneActiveBefore);
    s.gm->Coin(-35);
    EXPECT_EQ(s.gm->Coin(), -35);
    EXPECT_EQ(s.cointext->text, "-35");
    EXPECT_EQ(s.player->camsabit, c.revealed);
    EXPECT_EQ(s.gm->IsInvoking(), c.revealed);
    if (c.level < 3) {
        EXPECT_TRUE(s.zones[c.level]->activeSelf());
        // "scene" is the text the label starts with; finding it means that an already active zone
        // did not get its price written again.
        EXPECT_EQ(s.PriceLabel(c.level)->text,
                  c.revealed ? std::to_string(kZonePrices[c.level]) : "scene");
    }
    for (int k = c.level + 1; k < 3; ++k)
        EXPECT_FALSE(s.zones[k]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Reveal, GameManagerRevealTest,
                         ::testing::Values(RevealCase{"hidden_zone_revealed", 1, false, true},
                                           RevealCase{"active_zone_only_label", 1, true, false},
                                           RevealCase{"all_opened_only_label", 3, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameManager, ButtonAddsHundredThroughTheBalance) {
    EconomyScene s;
    s.gm->Coin(20);
    s.gm->OnClick_100();
    EXPECT_EQ(s.gm->Coin(), 120);
    EXPECT_EQ(s.cointext->text, "120");
}

TEST(GameManager, CoinSumsStopAtTheIntLimitsInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int count;
        int amount;
        int sum;
    };
    // kMax - 50 + 100 would pass the top by 50, so the sum is held at kMax; kMin + 3 - 10 is held
    // at kMin. Signed overflow is undefined, so the limit cannot be tested on a plain int sum.
    // Opposite extremes need no holding: kMax + kMin is exactly -1.
    for (const Case& c :
         {Case{20, 100, 120}, Case{-4, 5, 1}, Case{kMax - 50, 100, kMax}, Case{kMax, kMax, kMax},
          Case{kMin + 3, -10, kMin}, Case{kMax, kMin, -1}}) {
        SCOPED_TRACE(std::to_string(c.count) + " + " + std::to_string(c.amount));
        EXPECT_EQ(AddCoins(c.count, c.amount), c.sum);
    }
    // A balance restored near the limit stays there rather than turning into a debt.
    EconomyScene s;
    s.gm->Coin(kMax - 50);
    s.gm->OnClick_100();
    EXPECT_EQ(s.gm->Coin(), kMax);
    // Offline the fund is never capped, so only the limit holds it.
    s.device.reachable = false;
    // The fund starts one below the limit, so a credit of 100 must stop at kMax; the balance is
    // already there and must not move.
    s.gm->Angerpara(kMax - 1);
    CurvedMotionExample::Credit(*s.gm, 100, 100);
    EXPECT_EQ(s.gm->Coin(), kMax);
    EXPECT_EQ(s.gm->Angerpara(), kMax);
}

TEST(GameManager, FlyOverShowsTheZoneAndHandsTheCameraBack) {
    EconomyScene s;
    s.gm->level = 1;
    s.gm->Coin(10);
    const Vec3 point = s.zones[1]->child(4)->transform().position();
    EXPECT_TRUE(s.player->camsabit);
    EXPECT_EQ(s.rig->parent(), nullptr);

    s.Run(1.1f);
    ExpectNear(s.rig->transform().position(), point);
    s.Run(0.8f);  // held at the zone until 2 s
    ExpectNear(s.rig->transform().position(), point);
    EXPECT_TRUE(s.player->camsabit);

    s.Run(0.5f);  // on the way back
    // About 2.4 s in, the rig is already back under its holder, but the camera stays held until
    // the rig has arrived.
    EXPECT_EQ(s.rig->parent(), s.holder);
    EXPECT_TRUE(s.player->camsabit);
    s.Run(0.7f);
    ExpectNear(s.rig->transform().localPosition, kRigHome);
    EXPECT_FALSE(s.player->camsabit);
}

// The second call lands half a second into the first trip. The end must still be that of a single
// trip: rig under the holder, at its home offset, and the camera released.
TEST(GameManager, SecondFlyOverDuringATripKeepsTheCameraHome) {
    EconomyScene s;
    s.gm->CamLook();
    s.Run(0.5f);
    s.gm->CamLook();
    s.Run(5.0f);
    EXPECT_EQ(s.rig->parent(), s.holder);
    ExpectNear(s.rig->transform().localPosition, kRigHome);
    EXPECT_FALSE(s.player->camsabit);
}

TEST(GameManager, FlyOverWithEveryZoneOpenDoesNothing) {
    EconomyScene s;
    s.gm->level = 3;
    s.gm->CamLook();
    EXPECT_FALSE(s.player->camsabit);
    EXPECT_EQ(s.rig->parent(), s.holder);
    EXPECT_FALSE(s.gm->IsInvoking());
}

// One call starts two looping tweens: the arrow is at height 3 after a second, back at 2 after the
// next, and both still run 30 s later. A further call adds to them instead of replacing them.
TEST(GameManager, ArrowBobsEndlesslyAndASecondCallAddsASecondPair) {
    EconomyScene s;
    s.gm->AnimateArrow();
    EXPECT_EQ(s.scene.tweens().activeCount(), 2u);
    s.Run(1.0f);
    EXPECT_NEAR(s.arrow->transform().localPosition.y, 3.0f, 1e-3f);
    s.Run(1.0f);
    EXPECT_NEAR(s.arrow->transform().localPosition.y, 2.0f, 1e-3f);
    s.Run(30.0f);
    EXPECT_EQ(s.scene.tweens().activeCount(), 2u);
    s.gm->AnimateArrow();
    EXPECT_EQ(s.scene.tweens().activeCount(), 4u);
}

TEST(GameManager, PenaltyPopupOpensAndCloses) {
    EconomyScene s;
    s.gm->Angerpara(150);
    ASSERT_TRUE(s.angerPanel->activeSelf());
    // Stands for opacity left from an earlier showing; opening has to reset it to 0 before fading
    // in to 0.5.
    s.dim->color.a = 0.8f;

    s.gm->OnClick_Punish();
    EXPECT_TRUE(s.dim->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(s.dim->color.a, 0.0f);
    EXPECT_EQ(s.kazananger->text, "Topla 150$");
    EXPECT_FALSE(s.angerPanel->activeSelf());
    s.Run(0.25f);
    EXPECT_FLOAT_EQ(s.dim->color.a, 0.5f);
    EXPECT_FLOAT_EQ(s.dim->color.r, 0.1f);
    ExpectNear(s.fon->transform().localScale, Vec3(1.0f));

    s.gm->OnClick_Close();
    EXPECT_FALSE(s.dim->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(s.dim->color.a, 0.0f);
    EXPECT_TRUE(s.angerPanel->activeSelf());
    s.Run(0.25f);
    ExpectNear(s.fon->transform().localScale, Vec3(0.0f));
}

struct CountdownCase {
    const char* name;
    float start;
    float afterOneSecond;
    const char* label;
};

class GameManagerCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(GameManagerCountdownTest, FirstLabelOneSecondAfterTheStart) {
    const CountdownCase& c = GetParam();
    EconomyScene s;
    s.gm->currentTime = c.start;
    s.gm->StartTimer();
    EXPECT_FALSE(s.timerButton->interactable);
    // The routine waits a full second before its first step, so at 0.9 s the label is untouched
    // and at 1.1 s exactly one second has been taken off.
    s.Run(0.9f);
    EXPECT_EQ(s.timerText->text, "scene");
    s.Run(0.2f);
    EXPECT_FLOAT_EQ(s.gm->currentTime, c.afterOneSecond);
    EXPECT_EQ(s.timerText->text, c.label);
    EXPECT_FALSE(s.timerButton->interactable);
}

// Labels drop the fraction: 42.5 becomes 41.5 and reads 00:41. A start of zero or less is replaced
// by the full 180 s, so one step later it shows 179 as 02:59.
INSTANTIATE_TEST_SUITE_P(Countdown, GameManagerCountdownTest,
                         ::testing::Values(CountdownCase{"full", 180.0f, 179.0f, "02:59"},
                                           CountdownCase{"fraction", 42.5f, 41.5f, "00:41"},
                                           CountdownCase{"zero_restarts", 0.0f, 179.0f, "02:59"},
                                           CountdownCase{"negative_restarts", -3.0f, 179.0f,
                                                         "02:59"},
                                           CountdownCase{"minutes", 75.0f, 74.0f, "01:14"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameManager, CountdownEndsWithTheCollectWord) {
    EconomyScene s;
    s.gm->currentTime = 0.0f;
    s.gm->StartTimer();
    // Zero starts a full 180 s run. After 179.5 s, 179 steps are done and 1 s remains; the 180th
    // step writes the word, enables the button and ends the routine.
    s.Run(179.5f);
    EXPECT_EQ(s.timerText->text, "00:01");
    EXPECT_FALSE(s.timerButton->interactable);
    EXPECT_FALSE(s.log.Contains(LogLevel::Info, "Sayaç bitti!"));
    s.Run(1.0f);
    EXPECT_EQ(s.timerText->text, "Topla");
    EXPECT_TRUE(s.timerButton->interactable);
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Sayaç bitti!"));
    EXPECT_EQ(s.scene.routines().CountOf(s.gm), 0);
}

TEST(GameManager, RestartingTheCountdownKeepsOneRunning) {
    EconomyScene s;
    s.gm->currentTime = 10.0f;
    s.gm->StartTimer();
    s.Run(0.5f);
    s.gm->StartTimer();
    EXPECT_EQ(s.scene.routines().CountOf(s.gm), 1);
    // The restart counts its first second from now, one second at a time.
    s.Run(0.9f);
    // The first countdown would have stepped 0.5 s after the restart; still reading 10 here shows
    // that it was stopped.
    EXPECT_FLOAT_EQ(s.gm->currentTime, 10.0f);
    s.Run(0.2f);
    EXPECT_FLOAT_EQ(s.gm->currentTime, 9.0f);
    s.Run(3.0f);
    EXPECT_FLOAT_EQ(s.gm->currentTime, 6.0f);
    EXPECT_EQ(s.timerText->text, "00:06");
}

TEST(GameManager, FractionalCountdownFinishesAfterItsLastWholeStep) {
    EconomyScene s;
    s.gm->currentTime = 1.5f;
    s.gm->StartTimer();
    // One step leaves 0.5, which shows as 00:00 while the countdown still runs; the next takes it
    // below zero and finishes it.
    s.Run(1.1f);
    EXPECT_EQ(s.timerText->text, "00:00");
    s.Run(1.0f);
    EXPECT_EQ(s.timerText->text, "Topla");
    EXPECT_TRUE(s.timerButton->interactable);
}

TEST(GameManager, LoadLevelOpensTheBoughtZonesOnly) {
    EconomyScene s;
    s.gm->level = 0;
    s.gm->LoadLevel();
    EXPECT_FALSE(s.areas[0]->activeSelf());
    EXPECT_FALSE(s.slots[0]->enabled());

    // Level n opens areas and slots 0 to n - 1, so 2 opens the first two and leaves index 2 shut.
    s.gm->level = 2;
    s.gm->LoadLevel();
    EXPECT_TRUE(s.areas[0]->activeSelf());
    EXPECT_TRUE(s.areas[1]->activeSelf());
    EXPECT_FALSE(s.areas[2]->activeSelf());
    EXPECT_TRUE(s.slots[0]->enabled());
    EXPECT_TRUE(s.slots[1]->enabled());
    EXPECT_FALSE(s.slots[2]->enabled());
}

TEST(GameManager, ThirdAreaShowsTheRateButtonUntilRated) {
    for (bool rated : {false, true}) {
        SCOPED_TRACE(rated ? "rated" : "not rated");
        EconomyScene s;
        s.gm->oyladi = rated;
        s.gm->level = 3;
        s.gm->LoadLevel();
        s.Run(0.3f);
        ExpectNear(s.rateus->transform().localScale, Vec3(rated ? 0.0f : 1.0f));
    }
}

TEST(GameManager, LevelBeyondTheZonesOpensWhatThereIs) {
    EconomyScene s;
    // Opening has to stop at the number of areas; counting up to 13 would index past the end.
    s.gm->level = 13;
    s.gm->LoadLevel();
    for (GameObject* area : s.areas)
        EXPECT_TRUE(area->activeSelf());
}

}  // namespace
}  // namespace fc::test
