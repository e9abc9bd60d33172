#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cars/CarSpawner.h"
#include "core/AdUnitIds.h"
#include "core/EconomyFixture.h"
#include "core/GameReward.h"

namespace fc::test {
namespace {

/// The economy scene with the ads wired as the station wires them: the cash-desk group (two
/// hidden desks, the group inactive), the customer spawner and the game state.
struct AdRig {
    AdRig() {
        Scene& scene = s.scene;
        group = scene.CreateObject("CashDesks", nullptr, false);
        reward = group->AddComponent<GameReward>();
        reward->earnmoney = group;
        reward->gm = s.gm;
        for (int i = 0; i < 2; ++i)
            scene.CreateObject("Desk" + std::to_string(i), group, false);
        spawner = scene.CreateObject("Spawner")->AddComponent<CarSpawner>();
        spawner->npc = true;
        spawner->gm = s.gm;
        s.ad->gm = s.gm;
        s.ad->gr = reward;
        s.ad->cs = spawner;
        s.Run(kFrame);  // the spawner's start
    }

    EconomyScene s{1};
    GameObject* group = nullptr;
    GameReward* reward = nullptr;
    CarSpawner* spawner = nullptr;

    ScriptedAds& ads() { return s.ads; }
    /// Frames until the scripted network has answered everything asked so far.
    void Settle() {
        for (int i = 0; i < 10 && (ads().pendingLoads() > 0 || !s.queue.empty()); ++i)
            s.Run(kFrame);
    }
    /// Loads a rewarded ad and waits for the answer.
    void Hold() {
        s.ad->LoadRewardedAd();
        Settle();
    }
    /// Shows the held ad for `kind` and closes it as a viewer would.
    void Watch(int kind, bool earned = true) {
        s.ad->ShowRewardedAd(kind);
        Settle();
        ASSERT_TRUE(ads().CloseShowing(earned)) << "no ad was shown for kind " << kind;
        Settle();
    }
};

TEST(AdUnitId, FormIsPrefixSixteenDigitsSlashTenDigits) {
    const struct {
        const char* id;
        bool ok;
    } cases[] = {
        {"ca-app-pub-3940256099942544/5224354917", true},
        {"ca-app-pub-394025609994254/5224354917", false},   // 15-digit publisher
        {"ca-app-pub-3940256099942544/522435491", false},   // 9-digit unit
        {"ca-app-pub-3940256099942544-5224354917", false},  // no slash
        {"ca-app-pub-39402560999425x4/5224354917", false},  // a letter
        {"cb-app-pub-3940256099942544/5224354917", false},  // another prefix
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAdUnitId(c.id), c.ok) << c.id;
    const AdUnitIds built = BuildAdUnitIds();
    for (const std::string& id : {built.banner, built.rewarded, built.appOpen})
        EXPECT_TRUE(IsAdUnitId(id)) << "the build's id " << id;
}

TEST(AdUnitId, AnIdOfTheWrongFormIsReportedAtLoadAndNeverSent) {
    EconomyScene s{1};
    AdManager* bad = s.scene.CreateObject("BadAds", nullptr, false)->AddComponent<AdManager>();
    bad->SetUnitIds({"banner", BuildAdUnitIds().rewarded, "ca-app-pub-1/2"});
    bad->gameObject()->SetActive(true);
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "The banner ad unit id \"banner\" is not of"));
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "The app open ad unit id"));
    EXPECT_FALSE(s.log.Contains(LogLevel::Error, "The rewarded ad unit id"));
    bad->LoadAd();
    bad->LoadAppOpenAd();
    bad->LoadRewardedAd();
    EXPECT_EQ(s.ads.Count("CreateBanner"), 0);
    EXPECT_EQ(s.ads.Count("LoadAppOpen"), 0);
    EXPECT_EQ(s.ads.Count("LoadRewarded"), 1);
}

// A load that answers shows the cash desks and holds the ad; one that fails holds nothing, is
// not retried, and the next LoadRewardedAd caller gets an ad again.
TEST(RewardedAd, LoadShowsTheCashDesksAndAFailureWaitsForTheNextCaller) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing load" : "load");
        AdRig r;
        if (fail) r.ads().loadError = AdError{3, "No fill"};
        r.Hold();
        EXPECT_EQ(r.s.ad->RewardedReady(), !fail);
        EXPECT_EQ(r.group->activeSelf(), !fail);
        EXPECT_EQ(r.s.log.Contains(LogLevel::Error,
                                   "Rewarded ad failed to load an ad with error : No fill"),
                  fail);
        r.s.Run(120.0f);
        EXPECT_EQ(r.ads().Count("LoadRewarded"), 1) << "no retry of its own";
        r.ads().loadError.reset();
        r.Hold();
        EXPECT_TRUE(r.s.ad->RewardedReady());
        EXPECT_TRUE(r.group->activeSelf());
    }
}

TEST(RewardedAd, LaterLoadReplacesTheHeldAdAndALoadNeverDestroysTheAdOnScreen) {
    AdRig r;
    r.Hold();
    r.Hold();
    EXPECT_EQ(r.ads().Count("DestroyRewarded"), 1) << "the first ad is replaced";
    r.s.gm->Angerpara(60);
    r.s.ad->ShowRewardedAd(4);
    r.Settle();
    ASSERT_TRUE(r.ads().showing());
    // A pick-up during the ad writes the fund, which asks for a new ad.
    r.s.gm->Angerpara(150);
    r.Settle();
    EXPECT_TRUE(r.ads().showing()) << "the ad on the screen survives the new load";
    const int coin = r.s.gm->Coin();
    ASSERT_TRUE(r.ads().CloseShowing(true));
    r.Settle();
    EXPECT_EQ(r.s.gm->Coin(), coin + 150);
    EXPECT_EQ(r.s.gm->Angerpara(), 0);
}

// Every kind's effect when the ad closes; the ad is replaced by a new load in every case.
TEST(RewardedAd, EachRewardKindTakesEffectWhenTheAdCloses) {
    struct Case {
        int kind;
        int level;
        int coinGain;
        int vip;
        float charge;
        bool desksHidden;
    };
    const Case cases[] = {
        {1, 0, 100, 0, 60.0f, true}, {1, 8, 350, 0, 60.0f, true}, {2, 0, 0, 1, 60.0f, true},
        {3, 0, 0, 0, 15.0f, true},   {0, 0, 0, 0, 60.0f, false},  {5, 0, 0, 0, 60.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " level " + std::to_string(c.level));
        AdRig r;
        r.s.gm->level = c.level;
        r.s.gm->Coin(1000);
        r.Hold();
        r.reward->Kasa();
        ASSERT_TRUE(r.group->activeSelf());
        const int loads = r.ads().Count("LoadRewarded");
        r.Watch(c.kind);
        EXPECT_EQ(r.s.gm->Coin(), 1000 + c.coinGain);
        EXPECT_EQ(r.spawner->viptime, c.vip);
        EXPECT_FLOAT_EQ(r.s.gm->elektriklisure, c.charge);
        // (The new load shows the group again; its desks stay hidden until the next wait.)
        const bool deskShown = r.group->child(0)->activeSelf() || r.group->child(1)->activeSelf();
        EXPECT_EQ(!deskShown, c.desksHidden);
        EXPECT_EQ(r.ads().Count("LoadRewarded"), loads + 1);
        EXPECT_TRUE(r.s.ad->RewardedReady());
    }
}

TEST(RewardedAd, PenaltyFundPaysOutClosesThePopupAndRestartsTheCountdown) {
    AdRig r;
    r.s.gm->Coin(40);
    r.s.gm->Angerpara(180);
    r.s.gm->StartTimer();
    r.s.Run(181.0f);
    ASSERT_TRUE(r.s.timerButton->interactable) << "the countdown has run out";
    r.s.gm->OnClick_Punish();
    r.s.Run(0.3f);
    r.Watch(4);
    EXPECT_EQ(r.s.gm->Coin(), 220);
    EXPECT_EQ(r.s.gm->Angerpara(), 0);
    EXPECT_FALSE(r.s.angerPanel->activeSelf());
    EXPECT_FALSE(r.s.timerButton->interactable);
    EXPECT_FLOAT_EQ(r.s.gm->currentTime, 180.0f);
    r.s.Run(0.3f);
    EXPECT_EQ(r.s.fon->transform().localScale, Vec3(0.0f));
    r.s.Run(1.0f);
    EXPECT_EQ(r.s.timerText->text, "02:59");
}

TEST(RewardedAd, VipTimeAndFastChargingEndAfterTheirPeriod) {
    struct Case {
        int kind;
        float period;
        std::function<float(AdRig&)> read;
        float on;
        float off;
    };
    const Case cases[] = {
        {2, 60.0f, [](AdRig& r) { return static_cast<float>(r.spawner->viptime); }, 1.0f, 0.0f},
        {3, 120.0f, [](AdRig& r) { return r.s.gm->elektriklisure; }, 15.0f, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        AdRig r;
        r.Hold();
        r.Watch(c.kind);
        EXPECT_FLOAT_EQ(c.read(r), c.on);
        r.s.Run(c.period - 0.2f);
        EXPECT_FLOAT_EQ(c.read(r), c.on);
        r.s.Run(0.3f);
        EXPECT_FLOAT_EQ(c.read(r), c.off);
    }
}

// Kept as designed: closing pays even when the viewer left before the reward was earned; an ad
// that fails to open pays nothing and is replaced.
TEST(RewardedAd, RewardFollowsTheCloseNotTheEarnedCallback) {
    AdRig r;
    r.s.gm->Coin(0);
    r.Hold();
    r.reward->Kasa();
    r.Watch(1, false);
    EXPECT_EQ(r.s.gm->Coin(), 100);
    EXPECT_FALSE(r.s.log.Contains(LogLevel::Info, "Rewarded ad rewarded the user."));

    r.Hold();
    r.ads().showError = AdError{7, "Screen busy"};
    const int loads = r.ads().Count("LoadRewarded");
    r.s.ad->ShowRewardedAd(1);
    r.Settle();
    EXPECT_FALSE(r.ads().showing());
    EXPECT_EQ(r.s.gm->Coin(), 100);
    EXPECT_TRUE(r.s.log.Contains(
        LogLevel::Error,
        "Rewarded ad failed to open full screen content with error : Screen busy"));
    EXPECT_EQ(r.ads().Count("LoadRewarded"), loads + 1);
}

TEST(RewardedAd, NothingHappensWithoutAHeldAd) {
    AdRig r;
    r.ads().loadError = AdError{2, "Network error"};
    r.Hold();
    r.s.ad->ShowRewardedAd(1);
    r.Settle();
    EXPECT_EQ(r.ads().Count("ShowRewarded"), 0);
    EXPECT_EQ(r.s.ad->currentReward, 1);
}

// A failing banner is tried again after 30 s, then twice as long each time up to 10 minutes; a
// load that answers resets the pause.
TEST(Banner, FailedLoadsBackOffAndSuccessResetsThePause) {
    AdRig r;
    r.ads().loadError = AdError{2, "Network error"};
    r.s.ad->LoadAd();
    EXPECT_EQ(r.ads().calls().front().detail, "320x50 bottom");
    // Seconds after the first load when each retry is due.
    const float due[] = {30, 90, 210, 450, 930, 1530, 2130};
    float t = 0.0f;
    int loads = 1;
    // Each answer comes a frame after its load, so the times drift by a frame per retry.
    for (const float at : due) {
        r.s.Run(at - t - 0.5f);
        EXPECT_EQ(r.ads().Count("LoadBanner"), loads) << "before " << at;
        r.s.Run(1.0f);
        EXPECT_EQ(r.ads().Count("LoadBanner"), ++loads) << "at " << at;
        t = at + 0.5f;
    }
    EXPECT_FLOAT_EQ(r.s.ad->bannerRetryDelay(), AdManager::kBannerRetryMax);
    EXPECT_TRUE(r.s.log.Contains(LogLevel::Error,
                                 "Banner view failed to load an ad with error : Network error"));
    r.ads().loadError.reset();
    r.s.Run(600.0f);
    EXPECT_EQ(r.ads().Count("LoadBanner"), loads + 1);
    EXPECT_FLOAT_EQ(r.s.ad->bannerRetryDelay(), AdManager::kBannerRetryFirst);
    EXPECT_TRUE(r.s.log.Contains(LogLevel::Info, "Banner view loaded an ad with response : "));
    r.s.Run(1200.0f);
    EXPECT_EQ(r.ads().Count("LoadBanner"), loads + 1) << "a loaded banner asks for nothing more";
}

TEST(Banner, AnExplicitLoadReplacesAWaitingRetryAndAClosedClickReloads) {
    AdRig r;
    r.ads().loadError = AdError{2, "Network error"};
    r.s.ad->LoadAd();
    r.Settle();
    r.s.Run(10.0f);
    r.s.ad->LoadAd();  // a caller's load while the retry waits
    r.Settle();
    r.s.Run(25.0f);
    EXPECT_EQ(r.ads().Count("LoadBanner"), 2) << "the old retry is dropped";
    r.s.Run(40.0f);
    EXPECT_EQ(r.ads().Count("LoadBanner"), 3) << "the new failure's retry, 60 s after it";
    r.ads().loadError.reset();
    r.s.Run(200.0f);
    ASSERT_TRUE(r.ads().EmitBanner(AdEvent::Closed));
    r.Settle();
    EXPECT_EQ(r.ads().Count("LoadBanner"), 5);
    r.s.ad->DestroyAd();
    EXPECT_EQ(r.ads().liveBanners(), 0);
    EXPECT_TRUE(r.s.log.Contains(LogLevel::Info, "Destroying banner view."));
}

TEST(AppOpenAd, ShownWhenLoadedOtherwiseNotReady) {
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "loaded" : "not loaded");
        AdRig r;
        if (loaded) {
            r.s.ad->LoadAppOpenAd();
            r.Settle();
        }
        r.s.ad->ShowAppOpenAd();
        EXPECT_EQ(r.ads().Count("ShowAppOpen"), loaded ? 1 : 0);
        EXPECT_EQ(r.s.log.Contains(LogLevel::Info, "Showing app open ad."), loaded);
        EXPECT_EQ(r.s.log.Contains(LogLevel::Error, "App open ad is not ready yet."), !loaded);
    }
}

}  // namespace
}  // namespace fc::test
