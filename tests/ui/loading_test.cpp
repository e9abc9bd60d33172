#include <gtest/gtest.h>

#include <algorithm>

#include "core/EconomyFixture.h"
#include "ui/Loading.h"

namespace fc::test {
namespace {

/// The economy scene with the loading screen over it: its car picture, the music (inactive) and
/// the ads on the scripted network.
struct LoadingRig {
    explicit LoadingRig(bool online, int adLoadFrames = 0) {
        s.device.reachable = online;
        s.ads.loadFrames = adLoadFrames;
        Scene& scene = s.scene;
        music = scene.CreateObject("Music", nullptr, false);
        screen = scene.CreateObject("LoadingScreen", nullptr, false);
        car = scene.CreateObject("Car", screen);
        car->transform().localPosition = Vec3(-300.0f, -20.0f, 0.0f);
        loading = screen->AddComponent<Loading>();
        loading->car = car;
        loading->adManager = s.ad;
        loading->music = music;
        loading->gameManager = s.gm;
        s.gm->level = 0;
        screen->SetActive(true);
    }

    EconomyScene s{2};
    GameObject* music = nullptr;
    GameObject* screen = nullptr;
    GameObject* car = nullptr;
    Loading* loading = nullptr;
};

// Online with an app-open ad that loads in time, online with one that takes longer than the
// screen, and offline: the screen goes and the music starts at 5 s in every case; only the
// ad calls differ.
TEST(LoadingScreen, GoesAfterFiveSecondsThenMusicCameraAndAds) {
    const struct Case {
        const char* name;
        bool online;
        int adLoadFrames;
        int appOpenLoads;
        int appOpenShows;
        bool notReady;
        int laterLoads;  // banner and rewarded requests at the end, each
    } cases[] = {
        {"online", true, 60, 1, 1, false, 1},
        {"online, slow ad", true, 400, 1, 0, true, 1},
        {"offline", false, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadingRig r(c.online, c.adLoadFrames);
        r.s.Run(kFrame);
        EXPECT_EQ(r.s.ads.Count("LoadAppOpen"), c.appOpenLoads) << "asked for at the start";
        r.s.Run(4.8f);
        EXPECT_TRUE(r.screen->activeSelf());
        EXPECT_FALSE(r.music->activeSelf()) << "no music under the loading screen";
        EXPECT_FALSE(r.s.player->camsabit);
        EXPECT_EQ(r.s.ads.Count("LoadBanner"), 0);
        r.s.Run(0.2f);
        EXPECT_FALSE(r.screen->activeSelf());
        EXPECT_TRUE(r.music->activeSelf());
        EXPECT_TRUE(r.s.player->camsabit) << "the camera flies to the next zone";
        EXPECT_EQ(r.s.ads.Count("ShowAppOpen"), c.appOpenShows);
        EXPECT_EQ(r.s.log.Contains(LogLevel::Error, "App open ad is not ready yet."), c.notReady);
        EXPECT_EQ(r.s.ads.Count("LoadBanner"), c.laterLoads);
        EXPECT_EQ(r.s.ads.Count("LoadRewarded"), c.laterLoads);
        EXPECT_FLOAT_EQ(r.car->transform().localPosition.x, Loading::kCarEndX);
        EXPECT_NEAR(r.car->transform().localScale.x, 1.0f, 1e-4f) << "the pulse ends at rest";
    }
}

TEST(LoadingScreen, CarPulsesWhileItDrives) {
    LoadingRig r(false);
    float biggest = 0.0f;
    float lastX = r.car->transform().localPosition.x;
    bool forward = true;
    for (int i = 0; i < 290; ++i) {
        r.s.Run(kFrame);
        biggest = std::max(biggest, r.car->transform().localScale.x);
        forward = forward && r.car->transform().localPosition.x >= lastX;
        lastX = r.car->transform().localPosition.x;
    }
    EXPECT_NEAR(biggest, Loading::kPulseScale, 0.002f);
    EXPECT_TRUE(forward);
    EXPECT_LT(lastX, Loading::kCarEndX);
}

}  // namespace
}  // namespace fc::test
