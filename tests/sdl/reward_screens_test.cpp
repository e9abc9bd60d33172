#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "SdlTestSupport.h"
#include "app/desktop/DemoAdScreen.h"
#include "app/desktop/DesktopGame.h"
#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/GameReward.h"
#include "core/kasa.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PressTarget.h"
#include "station/Station.h"
#include "station/StationFonts.h"

namespace fc {
namespace {

// The desktop game through the loading screen, a cash desk's offer with the demonstration ad,
// and the VIP-time offer, as a player sees them. With FORECOURT_SCREENSHOTS set to a folder the
// screens are also written there as PNG files (docs/screenshots/ holds the shipped ones).
class RewardScreens : public ::testing::Test {
protected:
    void SetUp() override {
        loop = test::MakeLoop(540, 960);
        data = std::filesystem::temp_directory_path() /
               ("forecourt-screens-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        AppOptions options;
        game = std::make_unique<DesktopGame>(options, data.string());
        loop->UseDevice(&game->services().device);
        std::string error;
        ASSERT_TRUE(game->Start(&error)) << error;
        loop->renderer().SetDefaultFontFile(StationFonts::Of(game->scene()).fonts.latin->file);
        if (const char* dir = std::getenv("FORECOURT_SCREENSHOTS")) out = dir;
    }
    void TearDown() override {
        game.reset();
        loop.reset();
        std::filesystem::remove_all(data);
    }
    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            loop->Frame(game->scene(), 1.0f / 60, false);
    }
    // The demonstration network answers in wall-clock time: frames until `done`.
    bool FramesUntil(const std::function<bool()>& done, double wallSeconds) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frames(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    void Shot(const std::string& name) {
        if (out.empty()) return;
        std::string error;
        EXPECT_TRUE(loop->WriteScreenshot(game->scene(), (out / name).string(), &error)) << error;
    }
    Station& st() { return game->station(); }

    std::unique_ptr<DesktopLoop> loop;
    std::filesystem::path data;
    std::unique_ptr<DesktopGame> game;
    std::filesystem::path out;
};

TEST_F(RewardScreens, LoadingThenCashDeskWithTheDemoAdThenVipOffer) {
    Frames(2.0);
    EXPECT_TRUE(st().ui.loading->activeSelf());
    Shot("loading.png");
    Frames(3.5);
    EXPECT_FALSE(st().ui.loading->activeSelf());
    // The app-open demonstration ad comes up if it loaded in time; close it as a player would.
    if (game->services().ads().showing()) game->adScreen().Close();
    ASSERT_TRUE(FramesUntil([&] { return st().ads->RewardedReady(); }, 10.0));
    EXPECT_TRUE(st().cashDesks->gameObject()->activeSelf()) << "the ad's load shows the desks";

    // A desk now (rather than after the minute's wait), and the attendant standing on it.
    st().cashDesks->Kasa();
    GameObject* desk = nullptr;
    for (int i = 0; i < st().cashDesks->gameObject()->childCount(); ++i)
        if (st().cashDesks->gameObject()->child(i)->activeSelf())
            desk = st().cashDesks->gameObject()->child(i);
    ASSERT_NE(desk, nullptr);
    st().attendant.root->transform().SetPosition(desk->transform().position());
    ASSERT_TRUE(FramesUntil([&] { return desk->GetComponent<kasa>()->durdu; }, 5.0));
    Frames(0.5);
    Shot("cash-desk-offer.png");
    DeliverPress(*st().ui.watchReward->gameObject());
    ASSERT_TRUE(FramesUntil([&] { return game->services().ads().showing(); }, 5.0));
    Frames(0.2);
    EXPECT_TRUE(game->adScreen().fullScreen->activeSelf());
    Shot("cash-desk-demo-ad.png");
    const int coins = st().gm->Coin();
    game->adScreen().Close();
    Frames(0.5);
    EXPECT_EQ(st().gm->Coin(), coins + st().cashDesks->rewardcoin);

    // The next ad brings the VIP button; pressing it opens the offer.
    ASSERT_TRUE(FramesUntil([&] { return st().ui.vipButton->activeSelf(); }, 10.0));
    DeliverPress(*st().ui.vipButton);
    Frames(0.5);
    EXPECT_FLOAT_EQ(st().ui.vipOffer->transform().localScale.x, 1.0f);
    Shot("vip-offer.png");
}

}  // namespace
}  // namespace fc
