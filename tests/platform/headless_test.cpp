// The headless backend: the service bundle, the scripted ad network, notifications, analytics
// and the recorded device.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessLoop.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/scene/Scene.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

/// A storage folder of the running test's own, removed afterwards.
struct TempDir {
    std::filesystem::path path;
    // The process id keeps parallel runs of the same test apart. The folder is only named and
    // cleared here, not created.
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path =
            std::filesystem::temp_directory_path() /
            ("forecourt-headless-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
    }
    ~TempDir() {
        // A destructor is noexcept by default, so a throwing remove_all would end the whole test
        // run; this overload reports failure through `ec` instead.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Members are destroyed in reverse order of declaration, so `dir` has to stay above `platform`:
// the folder then outlives the platform built on it.
struct HeadlessFixture : ::testing::Test {
    TempDir dir;
    HeadlessPlatform platform{dir.path.string()};
    std::vector<std::string> seen;

    /// Runs `n` drains of the main queue, as `n` frames would.
    void Drain(int n = 1) {
        for (int i = 0; i < n; ++i)
            platform.mainQueue.Drain();
    }
    /// Subscribes every full-screen event to `seen`.
    void Watch(FullScreenAd& ad) {
        // The handlers capture the fixture and not the ad, so they add no owning reference and a
        // test can still drop the ad by resetting its own pointer.
        ad.events.onPaid = [this](const AdValue& v) {
            seen.push_back("paid " + std::to_string(v.micros) + " " + v.currencyCode);
        };
        ad.events.onImpression = [this] { seen.push_back("impression"); };
        ad.events.onClicked = [this] { seen.push_back("clicked"); };
        ad.events.onOpened = [this] { seen.push_back("opened"); };
        ad.events.onClosed = [this] { seen.push_back("closed"); };
        ad.events.onFailedToOpen = [this](const AdError& e) {
            seen.push_back("failed to open: " + e.message);
        };
    }
    /// Loads a rewarded ad and drains until it answers.
    std::shared_ptr<RewardedAd> LoadedRewarded(const std::string& unit = "unit-r") {
        std::shared_ptr<RewardedAd> out;
        platform.ads.LoadRewarded(
            unit, AdRequest{},
            [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { out = std::move(ad); });
        // A load answers in drain loadFrames + 1, so one drain is enough when loadFrames is 0. The
        // callback writes to the local `out` by reference and therefore has to run before this
        // function returns.
        Drain(platform.ads.loadFrames + 1);
        return out;
    }
    std::function<void(const AdReward&)> EarnInto() {
        return [this](const AdReward& r) {
            // The cast to int keeps decimals out of the text, which gives "earned coins 5".
            seen.push_back("earned " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        };
    }
};

// ---- the bundle ----

TEST_F(HeadlessFixture, BundleFillsEveryServiceAndTheSceneDrainsItsQueue) {
    // The bundle holds pointers to the platform's own members, so it may be used only while the
    // platform lives.
    const Services s = platform.services();
    EXPECT_EQ(s.log, &platform.log);
    EXPECT_EQ(s.storage, &platform.storage);
    EXPECT_EQ(s.device, &platform.device);
    EXPECT_EQ(s.ads, &platform.ads);
    EXPECT_EQ(s.rating, &platform.rating);
    EXPECT_EQ(s.notifications, &platform.notifications);
    EXPECT_EQ(s.analytics, &platform.analytics);
    EXPECT_EQ(s.mainQueue, &platform.mainQueue);
    // The shaper is the one pointer checked here that the headless bundle leaves null, so code run
    // on this bundle has to manage without it.
    EXPECT_EQ(s.shaper, nullptr);

    // Writing through the service and then looking on disk shows that names are resolved against
    // the folder given to the constructor.
    ASSERT_TRUE(platform.storage.Write("x.txt", "hello").ok);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "x.txt"));
    platform.log.Warning("careful");
    EXPECT_TRUE(platform.log.Contains(LogLevel::Warning, "careful"));

    Scene scene(platform.services());
    int ran = 0;
    // Nothing in this test drains the queue by hand, so the task can only run if Tick drains the
    // queue it was given in the bundle.
    platform.mainQueue.Post([&] { ++ran; });
    scene.Tick(test::kFrame);
    EXPECT_EQ(ran, 1);
}

TEST_F(HeadlessFixture, DeviceReportsWhatTheTestSetsAndRecordsWhatTheGameAsks) {
    HeadlessDevice& d = platform.device;
    EXPECT_EQ(d.SystemLanguage(), "English");
    EXPECT_TRUE(d.IsNetworkReachable());
    EXPECT_EQ(d.targetFrameRate(), 0);
    d.language = "Turkish";
    d.networkReachable = false;
    d.HapticLight();
    d.HapticLight();
    d.HapticMedium();
    d.OpenURL("https://example.org/a");
    d.OpenURL("mailto:someone@example.org");
    d.SetTargetFrameRate(60);
    EXPECT_EQ(d.SystemLanguage(), "Turkish");
    EXPECT_FALSE(d.IsNetworkReachable());
    EXPECT_EQ(d.lightHaptics(), 2);
    EXPECT_EQ(d.mediumHaptics(), 1);
    EXPECT_EQ(d.openedUrls(),
              (std::vector<std::string>{"https://example.org/a", "mailto:someone@example.org"}));
    EXPECT_EQ(d.targetFrameRate(), 60);

    platform.rating.RequestReview();
    EXPECT_EQ(platform.rating.requests(), 1);
}

// ---- ads: loads ----

TEST_F(HeadlessFixture, LoadAnswersThroughTheQueueAfterTheScriptedFrames) {
    // With 3 frames the answer is still absent after three drains and arrives in the fourth. With
    // 0 it still needs one drain, because a load does not answer inside the call.
    for (const int frames : {0, 1, 3}) {
        SCOPED_TRACE(frames);
        platform.ads.loadFrames = frames;
        int answers = 0;
        std::shared_ptr<RewardedAd> ad;
        platform.ads.LoadRewarded("unit-r", AdRequest{},
                                  [&](std::shared_ptr<RewardedAd> a, std::optional<AdError> e) {
                                      ++answers;
                                      EXPECT_FALSE(e.has_value());
                                      ad = std::move(a);
                                  });
        EXPECT_EQ(answers, 0) << "never answered inside the call";
        EXPECT_EQ(platform.ads.pendingLoads(), 1);
        Drain(frames);
        EXPECT_EQ(answers, 0);
        Drain();
        EXPECT_EQ(answers, 1);
        ASSERT_NE(ad, nullptr);
        EXPECT_TRUE(ad->CanShow());
        EXPECT_NE(ad->responseInfo().find("unit-r"), std::string::npos);
        EXPECT_EQ(platform.ads.pendingLoads(), 0);
        Drain(3);
        EXPECT_EQ(answers, 1) << "one answer per load";
    }
    // Calls are recorded across the whole loop, one load for each of 0, 1 and 3 frames.
    EXPECT_EQ(platform.ads.Count("LoadRewarded"), 3);
    EXPECT_EQ(platform.ads.calls().back().unitId, "unit-r");
}

TEST_F(HeadlessFixture, FailingLoadsAnswerWithTheErrorAndNoAd) {
    // The error stays in force until it is reset, so both loads below pick it up.
    platform.ads.loadError = AdError{3, "No fill."};
    std::vector<std::string> answers;
    platform.ads.LoadRewarded("r", AdRequest{},
                              [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
                                  EXPECT_EQ(ad, nullptr);
                                  answers.push_back("rewarded " + (e ? e->message : "?"));
                              });
    platform.ads.LoadAppOpen("o", AdRequest{},
                             [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
                                 EXPECT_EQ(ad, nullptr);
                                 answers.push_back("app open " + (e ? e->message : "?"));
                             });
    // The outcome is fixed when the load is asked for.
    platform.ads.loadError.reset();
    Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"rewarded No fill.", "app open No fill."}));
}

TEST_F(HeadlessFixture, TwoLoadsInFlightBothAnswerInOrder) {
    // Each load answers in its third drain. The first is asked for before drain 1 and answers in
    // drain 3; the second is asked for after drain 1 and answers in drain 4. Draining twice after
    // the second load therefore brings only the first answer.
    platform.ads.loadFrames = 2;
    std::vector<std::string> order;
    auto record = [&](const char* name) {
        // `name` is captured by value because it is a parameter of `record`, which has returned
        // long before the handler runs; `order` lives as long as the test and can be a reference.
        return [&order, name](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
            order.push_back(std::string(name) + (ad ? " ad" : " none"));
        };
    };
    platform.ads.LoadRewarded("r", AdRequest{}, record("first"));
    Drain();
    platform.ads.LoadRewarded("r", AdRequest{}, record("second"));
    EXPECT_EQ(platform.ads.pendingLoads(), 2);
    Drain(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first ad"}));
    Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"first ad", "second ad"}));
}

// ---- ads: shows ----

TEST_F(HeadlessFixture, RewardedShowOpensAndClosingGrantsTheRewardBeforeClosed) {
    platform.ads.reward = {"coins", 5};
    std::shared_ptr<RewardedAd> ad = LoadedRewarded();
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    EXPECT_FALSE(platform.ads.CloseShowing()) << "nothing is on screen yet";

    // Show changes the state at once, so CanShow turns false and the network reports an ad on
    // screen, but the events are only queued until the next drain.
    ad->Show(EarnInto());
    EXPECT_TRUE(seen.empty()) << "events wait for the main loop";
    EXPECT_FALSE(ad->CanShow());
    EXPECT_TRUE(platform.ads.showing());
    Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression"}));

    // Emitted events are queued in the order they are raised, and closing adds the reward and then
    // closed behind them, so a single drain delivers all four. The screen counts as free as soon
    // as CloseShowing returns, before the game has heard of it.
    EXPECT_TRUE(platform.ads.EmitShowing(AdEvent::Paid));
    EXPECT_TRUE(platform.ads.EmitShowing(AdEvent::Clicked));
    EXPECT_TRUE(platform.ads.CloseShowing());
    EXPECT_FALSE(platform.ads.showing());
    Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression", "paid 1000 USD", "clicked",
                                              "earned coins 5", "closed"}));
    EXPECT_EQ(platform.ads.Count("ShowRewarded"), 1);
}

TEST_F(HeadlessFixture, ClosingWithoutEarningSkipsTheReward) {
    std::shared_ptr<RewardedAd> ad = LoadedRewarded();
    Watch(*ad);
    ad->Show(EarnInto());
    Drain();
    // Passing false closes the ad as if the user left early; called with no argument, CloseShowing
    // grants the reward.
    platform.ads.CloseShowing(false);
    Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression", "closed"}));
}

TEST_F(HeadlessFixture, ShowThatCannotOpenReportsTheFailureOnly) {
    struct Case {
        const char* name;
        bool scriptFailure;
        bool showTwice;
        const char* expected;
    };
    // The first case fails a fresh ad through a scripted error. The second scripts nothing and
    // fails because the same ad was already shown and closed.
    for (const Case c :
         {Case{"scripted", true, false, "failed to open: Internal error."},
          Case{"second show", false, true, "failed to open: The ad has already been shown."}}) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Both cases share one platform, so an error left over from the first would make the
        // second fail for the wrong reason.
        platform.ads.showError.reset();
        if (c.scriptFailure) platform.ads.showError = AdError{0, "Internal error."};
        std::shared_ptr<RewardedAd> ad = LoadedRewarded();
        Watch(*ad);
        if (c.showTwice) {
            // The first show runs through to its close so that nothing is on screen at the second
            // attempt, and its own events are then wiped from `seen`.
            ad->Show(nullptr);
            Drain();
            platform.ads.CloseShowing();
            Drain();
            seen.clear();
        }
        ad->Show(EarnInto());
        Drain();
        EXPECT_EQ(seen, (std::vector<std::string>{c.expected}));
        EXPECT_FALSE(platform.ads.showing());
    }
}

TEST_F(HeadlessFixture, SecondAdCannotOpenWhileOneIsOnScreen) {
    std::shared_ptr<RewardedAd> first = LoadedRewarded();
    std::shared_ptr<RewardedAd> second = LoadedRewarded();
    Watch(*second);
    // Only `second` is watched, so the opened and impression events of this ad do not show up in
    // `seen`. The null reward handler is accepted.
    first->Show(nullptr);
    second->Show(EarnInto());
    Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"failed to open: Another ad is being shown."}));
    EXPECT_TRUE(second->CanShow()) << "a refused show does not use the ad up";
}

TEST_F(HeadlessFixture, DestroyedOrDroppedAdIsNeverCalledBack) {
    // Destroyed after Show, before the events reach the main loop.
    std::shared_ptr<RewardedAd> ad = LoadedRewarded();
    Watch(*ad);
    ad->Show(EarnInto());
    // Destroy takes the ad off the screen at once, so CloseShowing finds nothing to close, and the
    // events Show has already queued no longer reach the handlers.
    ad->Destroy();
    EXPECT_FALSE(ad->CanShow());
    EXPECT_FALSE(platform.ads.showing());
    EXPECT_FALSE(platform.ads.CloseShowing());
    Drain();
    EXPECT_TRUE(seen.empty());
    ad->Show(EarnInto());  // a destroyed ad ignores Show
    Drain();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(platform.ads.Count("DestroyRewarded"), 1);

    // Dropped by its holder while the close events are queued.
    std::shared_ptr<RewardedAd> other = LoadedRewarded();
    Watch(*other);
    other->Show(EarnInto());
    Drain();
    seen.clear();
    platform.ads.CloseShowing();
    // The reward and closed events are both queued at this point. Neither is delivered once the
    // holder lets go, so a caller that wants the reward has to keep the ad until the drain.
    other.reset();
    Drain();
    EXPECT_TRUE(seen.empty());
}

TEST_F(HeadlessFixture, HandlerMayDestroyAndDropItsAdInsideTheClosedEvent) {
    // What a game does on close: destroy the held ad and load the next one.
    std::shared_ptr<RewardedAd> held = LoadedRewarded();
    std::shared_ptr<RewardedAd> next;
    // This handler is stored in the very ad it destroys, and it goes on using its captures after
    // the reset. Whoever raises the event must therefore keep the ad, or at least the handler,
    // alive until the call returns.
    held->events.onClosed = [&] {
        held->Destroy();
        held.reset();
        platform.ads.LoadRewarded(
            "unit-r", AdRequest{},
            [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { next = std::move(a); });
    };
    int earned = 0;
    held->Show([&](const AdReward&) { ++earned; });
    Drain();
    platform.ads.CloseShowing();
    // The close handler runs inside this drain and asks for a new load. The same drain does not
    // answer it, even with no extra frames scripted; the next one does.
    Drain();
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(next, nullptr) << "the new load answers on a later frame";
    Drain();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->CanShow());
}

TEST_F(HeadlessFixture, AppOpenAdLoadsShowsAndCloses) {
    std::shared_ptr<AppOpenAd> ad;
    platform.ads.LoadAppOpen("unit-o", AdRequest{},
                             [&](std::shared_ptr<AppOpenAd> a, std::optional<AdError> e) {
                                 EXPECT_FALSE(e.has_value());
                                 ad = std::move(a);
                             });
    Drain();
    ASSERT_NE(ad, nullptr);
    Watch(*ad);
    EXPECT_TRUE(ad->CanShow());
    ad->Show();
    Drain();
    // Show takes no reward handler for this kind of ad, so closing it adds closed alone.
    platform.ads.CloseShowing();
    Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression", "closed"}));
    EXPECT_EQ(platform.ads.Count("LoadAppOpen"), 1);
    EXPECT_EQ(platform.ads.Count("ShowAppOpen"), 1);
}

// ---- ads: banner ----

TEST_F(HeadlessFixture, BannerLoadsFailsRaisesEventsAndGoesQuietWhenDestroyed) {
    std::shared_ptr<BannerView> banner =
        platform.ads.CreateBanner("unit-b", AdSize::Banner(), AdPosition::Bottom);
    ASSERT_EQ(platform.ads.calls().size(), 1u);
    EXPECT_EQ(platform.ads.calls()[0].op, "CreateBanner");
    EXPECT_EQ(platform.ads.calls()[0].detail, "320x50 bottom");
    EXPECT_EQ(platform.ads.liveBanners(), 1);

    // `banner` is captured by reference on purpose: a copied shared_ptr stored in the banner's own
    // events would form a cycle, and the banner would never be released.
    banner->events.onLoaded = [&] { seen.push_back("loaded: " + banner->responseInfo()); };
    banner->events.onLoadFailed = [&](const AdError& e) { seen.push_back("failed " + e.message); };
    banner->events.onPaid = [&](const AdValue& v) { seen.push_back("paid " + v.currencyCode); };
    banner->events.onClosed = [&] { seen.push_back("closed"); };

    // Creating a banner does not load it, so there is no response to describe until a Load
    // succeeds.
    EXPECT_TRUE(banner->responseInfo().empty());
    platform.ads.loadError = AdError{2, "Network error."};
    // Only this load sees the error, since the script is reset before the next one. Both answers
    // then arrive in one drain, the failure first.
    banner->Load(AdRequest{});
    platform.ads.loadError.reset();
    banner->Load(AdRequest{});
    Drain();
    // ASSERT ends the test on a wrong count, which keeps the indexing below within bounds.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "failed Network error.");
    EXPECT_NE(seen[1].find("unit-b"), std::string::npos);

    seen.clear();
    EXPECT_TRUE(platform.ads.EmitBanner(AdEvent::Paid));
    EXPECT_TRUE(platform.ads.EmitBanner(AdEvent::Closed));
    Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"paid USD", "closed"}));

    seen.clear();
    // A load and a click are both waiting when Destroy runs. Neither reaches the handlers, and no
    // load is left pending after the drain.
    banner->Load(AdRequest{});
    EXPECT_TRUE(platform.ads.EmitBanner(AdEvent::Clicked));
    banner->Destroy();
    Drain();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(platform.ads.liveBanners(), 0);
    EXPECT_FALSE(platform.ads.EmitBanner(AdEvent::Paid));
    // The load cut off by Destroy is counted too, because a call is recorded whatever becomes of
    // its answer.
    EXPECT_EQ(platform.ads.Count("LoadBanner"), 3);
    EXPECT_EQ(platform.ads.Count("DestroyBanner"), 1);
    EXPECT_EQ(platform.ads.pendingLoads(), 0);

    // A banner its holder drops is gone too.
    platform.ads.CreateBanner("unit-b", AdSize::Banner(), AdPosition::Top);
    // The pointer returned above was a temporary, gone at the end of its statement, so the network
    // must not hold an owning reference of its own.
    EXPECT_EQ(platform.ads.liveBanners(), 0);
}

TEST(ScriptedAdsLifetime, AnswersQueuedForAGoneNetworkAreDroppedAndItsAdsGoInert) {
    MainQueue queue;
    std::shared_ptr<RewardedAd> kept;
    int answers = 0;
    {
        // The network dies at the end of this block while the queue lives on, with one load
        // unanswered and a show just begun. Draining afterwards must not run anything that reaches
        // into the dead network.
        ScriptedAds ads(queue);
        ads.LoadRewarded("r", AdRequest{},
                         [&](std::shared_ptr<RewardedAd> a, auto) { kept = std::move(a); });
        queue.Drain();
        ASSERT_NE(kept, nullptr);
        ads.LoadRewarded("r", AdRequest{}, [&](auto, auto) { ++answers; });
        kept->Show(nullptr);
    }
    queue.Drain();
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(kept->CanShow());
    // Both calls on the surviving ad have to return without touching the network it came from,
    // which no longer exists.
    kept->Show(nullptr);
    kept->Destroy();
    queue.Drain();
    EXPECT_TRUE(queue.empty());
}

// ---- analytics ----

TEST_F(HeadlessFixture, AnalyticsCheckAnswersOnTheMainLoopAndGatesTheApp) {
    ScriptedAnalytics& a = platform.analytics;
    std::vector<DependencyStatus> answers;
    auto collect = [&](DependencyStatus s) { answers.push_back(s); };

    // A check that ends in anything but Available must not produce an app: DefaultApp is null
    // after this one and set after the second.
    a.status = DependencyStatus::UnavailableMissing;
    a.CheckAndFixDependencies(collect);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(a.pendingChecks(), 1);
    Drain();
    ASSERT_EQ(answers.size(), 1u);
    // The number is checked as well as the answer, so reordering the enum would fail here.
    EXPECT_EQ(static_cast<int>(answers[0]), 3);
    EXPECT_EQ(a.DefaultApp(), nullptr);

    a.status = DependencyStatus::Available;
    a.CheckAndFixDependencies(collect);
    Drain();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(static_cast<int>(answers[1]), 0);
    ASSERT_NE(a.DefaultApp(), nullptr);
    EXPECT_FALSE(a.DefaultApp()->name.empty());
    EXPECT_EQ(a.checks(), 2);

    a.LogEvent("app_open");
    EXPECT_EQ(a.events(), (std::vector<std::string>{"app_open"}));
}

// ---- notifications ----

TEST_F(HeadlessFixture, NotificationPermissionFollowsTheUsersAnswer) {
    ScriptedNotifications& n = platform.notifications;
    const std::string perm = "android.permission.POST_NOTIFICATIONS";
    EXPECT_FALSE(n.HasPermission(perm));
    // This scripts the user's reply. A request is recorded whether it is granted or refused, and a
    // refusal does not block a later grant.
    n.grantOnRequest = false;
    n.RequestPermission(perm);
    EXPECT_FALSE(n.HasPermission(perm));
    n.grantOnRequest = true;
    n.RequestPermission(perm);
    EXPECT_TRUE(n.HasPermission(perm));
    EXPECT_EQ(n.permissionRequests(), (std::vector<std::string>{perm, perm}));
    // A permission already granted can be withdrawn without the game asking for anything.
    n.SetPermission(perm, false);
    EXPECT_FALSE(n.HasPermission(perm));
}

TEST_F(HeadlessFixture, NotificationsFireOnTheDeviceClockAndCancelAllClearsBothLists) {
    ScriptedNotifications& n = platform.notifications;
    n.RegisterChannel({"ch", "Channel", "first", NotificationImportance::Low});
    // Registering an id again replaces the channel, so the later description wins.
    n.RegisterChannel({"ch", "Channel", "second", NotificationImportance::Default});
    ASSERT_NE(n.channel("ch"), nullptr);
    EXPECT_EQ(n.channel("ch")->description, "second");
    EXPECT_EQ(n.channel("missing"), nullptr);

    const int late = n.Schedule({"Late", "text", "s", "l", 1800}, "ch");
    // This one is scheduled second but is due first. Nothing shows at 59 and it fires at exactly
    // 60, so the due time itself counts as reached.
    const int soon = n.Schedule({"Soon", "text", "s", "l", 60}, "ch");
    EXPECT_NE(late, soon);
    n.PassTime(59);
    EXPECT_TRUE(n.shown().empty());
    n.PassTime(1);
    ASSERT_EQ(n.shown().size(), 1u);
    EXPECT_EQ(n.shown()[0].notification.title, "Soon");
    ASSERT_EQ(n.pending().size(), 1u);
    EXPECT_EQ(n.pending()[0].id, late);
    // fireAt is a point on the device clock and not the time left, so it still reads 1800 after 60
    // has passed.
    EXPECT_DOUBLE_EQ(n.pending()[0].fireAt, 1800);
    EXPECT_EQ(n.pending()[0].channelId, "ch");

    n.CancelAll();
    EXPECT_TRUE(n.pending().empty());
    EXPECT_TRUE(n.shown().empty());
    n.PassTime(3600);
    EXPECT_TRUE(n.shown().empty()) << "a cancelled notification never fires";
    // The history keeps what CancelAll clears: the notification already shown and the one still
    // pending.
    EXPECT_EQ(n.history().size(), 2u);
    EXPECT_EQ(n.cancelAllCount(), 1);
}

// ---- the frame loop ----

TEST(HeadlessLoopRun, StepsWholeFramesOfGameTimeAndStopsWhenAsked) {
    Scene scene;
    HeadlessLoop loop;
    // A frame is 1/60 s of game time, so 0.5 s makes 30 frames, and the 0.026 s further down, 1.56
    // frames, rounds to 2.
    EXPECT_EQ(loop.Run(scene, 0.5), 30u);
    EXPECT_EQ(scene.frameCount(), 30u);
    EXPECT_NEAR(scene.time(), 0.5, 1e-5);
    // Rounded to the nearest frame, so every machine takes the same steps.
    EXPECT_EQ(loop.Run(scene, 0.026), 2u);
    std::vector<uint64_t> seen;
    loop.afterFrame = [&](uint64_t i) {
        seen.push_back(i);
        return i < 2;
    };
    // Ten seconds would be 600 frames, but afterFrame returns false at index 2, when that frame
    // has already run, so 3 are counted. The index starts from 0 in this Run while the scene's own
    // count goes on: 30 + 2 + 3 = 35.
    EXPECT_EQ(loop.Run(scene, 10.0), 3u);
    EXPECT_EQ(seen, (std::vector<uint64_t>{0, 1, 2}));
    EXPECT_EQ(scene.frameCount(), 35u);
}

TEST(HeadlessLoopRun, NoTimeNegativeTimeAndNotANumberRunNoFrame) {
    Scene scene;
    HeadlessLoop loop;
    // NaN compares false with everything, so a plain `seconds <= 0` test would let it through, and
    // converting NaN to an integer frame count is undefined.
    for (const double seconds : {0.0, -1.0, -1e9, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(loop.Run(scene, seconds), 0u);
        EXPECT_EQ(scene.frameCount(), 0u);
    }
}

}  // namespace
}  // namespace fc
