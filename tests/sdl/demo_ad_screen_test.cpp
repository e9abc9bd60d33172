// The desktop's demonstration ads: the placeholder covers the game while an ad is shown, says
// it is not a real network, takes every press, and ends the ad (reward earned) by its close
// control or after the watch time; the banner strip follows the live banner.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/desktop/DemoAdScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/services/MainQueue.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

// Puts a full-screen button under the placeholder and counts what reaches it, next to counts of
// rewards and closings. The scripted ads and the scene share one queue, so ticking the scene is
// what moves a test forward. The queue is declared first and so destroyed last, after the ads and
// the scene that hold pointers or references to it.
class DemoAds : public ::testing::Test {
protected:
    void SetUp() override {
        Services s;
        s.mainQueue = &queue;
        s.ads = &ads;
        scene = std::make_unique<Scene>(s);
        // Something pressable under the placeholder, as the game's interface is.
        GameObject* below = scene->CreateObject("Below");
        // Anchors at 0 and 1 with no extra size stretch the button over the whole canvas, so a
        // press let through at any point is counted.
        auto* rt = below->AddComponent<RectTransform>();
        rt->anchorMin = Vec2(0.0f);
        rt->anchorMax = Vec2(1.0f);
        rt->sizeDelta = Vec2(0.0f);
        below->AddComponent<Button>()->onClick.push_back([this] { ++belowPressed; });
        screen = BuildDemoAdScreen(*scene, ads, nullptr);
        scene->Begin();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene->Tick(test::kFrame);
    }

    // Loads a rewarded ad and shows it; the reward lands in `earned`.
    void ShowRewarded() {
        ads.LoadRewarded("unit", {}, [this](std::shared_ptr<RewardedAd> ad, auto) { loaded = ad; });
        Frames(2);
        // A failed ASSERT leaves only this helper, not the test that called it. onClosed is set
        // before Show so that no closing can be missed.
        ASSERT_NE(loaded, nullptr);
        loaded->events.onClosed = [this] { ++closed; };
        loaded->Show([this](const AdReward&) { ++earned; });
        Frames(2);
        ASSERT_TRUE(ads.showing());
    }

    // Walks the tree depth first and ends each label's text with a newline. Inactive children are
    // read too, so callers check visibility separately.
    std::string AllText(GameObject* obj) {
        std::string out;
        if (auto* l = obj->GetComponent<Label>()) out += l->text + "\n";
        for (const auto& c : obj->children())
            out += AllText(c.get());
        return out;
    }

    MainQueue queue;
    ScriptedAds ads{queue};
    std::unique_ptr<Scene> scene;
    DemoAdScreen* screen = nullptr;
    std::shared_ptr<RewardedAd> loaded;
    int earned = 0, closed = 0, belowPressed = 0;
    const CanvasMetrics metrics = CanvasMetrics::For(Vec2(540, 960));
};

TEST_F(DemoAds, CoversTheGameUntilClosed) {
    EXPECT_FALSE(screen->fullScreen->activeInHierarchy());
    ShowRewarded();
    ASSERT_TRUE(screen->fullScreen->activeInHierarchy());
    EXPECT_NE(AllText(screen->fullScreen).find("Not a real ad network"), std::string::npos);

    // A press anywhere but the close control reaches nothing below.
    PressAt(*scene, Vec2(30, 900), metrics);
    Frames(1);
    EXPECT_EQ(belowPressed, 0);
    EXPECT_TRUE(ads.showing());

    GameObject* close = screen->fullScreen->FindChild("Close");
    ASSERT_NE(close, nullptr);
    // The point comes from the layout, so the test still hits the control if it is moved. PressAt
    // has to get the same metrics for the two to agree.
    const Vec2 at = close->GetComponent<RectTransform>()->ScreenPosition(metrics);
    EXPECT_EQ(PressAt(*scene, at, metrics), close);
    Frames(2);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->fullScreen->activeInHierarchy());
    // The same point as the earlier press now reaches the button, which also proves that the
    // earlier zero was no miss.
    PressAt(*scene, Vec2(30, 900), metrics);
    EXPECT_EQ(belowPressed, 1) << "the closed placeholder still takes presses";
}

TEST_F(DemoAds, EndsByItselfAfterTheWatchTime) {
    ShowRewarded();
    // ShowRewarded has already run 2 frames since Show, so the first check falls 8 frames short of
    // the watch time and the second 6 frames past it (2 - 10 + 14).
    const int watchFrames =
        static_cast<int>(DemoAdScreen::kWatchSeconds * HeadlessLoop::kFramesPerSecond);
    Frames(watchFrames - 10);
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(earned, 0);
    Frames(14);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(DemoAds, BannerStripFollowsTheFilledBanner) {
    Frames(1);
    EXPECT_FALSE(screen->banner->activeInHierarchy());
    std::shared_ptr<BannerView> banner =
        ads.CreateBanner("b", AdSize::Banner(), AdPosition::Bottom);
    ads.loadError = AdError{2, "Network error"};
    banner->Load({});
    Frames(3);
    EXPECT_FALSE(screen->banner->activeInHierarchy()) << "a banner that failed to load is empty";
    // The error stays in force until it is reset, and the rewarded load further down needs it gone
    // as well.
    ads.loadError.reset();
    banner->Load({});
    Frames(3);
    EXPECT_TRUE(screen->banner->activeInHierarchy());
    ShowRewarded();
    EXPECT_FALSE(screen->banner->activeInHierarchy()) << "the strip shows over a full-screen ad";
    // Ends the ad without a press. The strip has to return without another banner load.
    screen->Close();
    Frames(2);
    EXPECT_TRUE(screen->banner->activeInHierarchy());
    banner->Destroy();
    Frames(1);
    EXPECT_FALSE(screen->banner->activeInHierarchy());
}

}  // namespace
}  // namespace fc
