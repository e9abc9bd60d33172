#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "app/desktop/DemoAdNetwork.h"
#include "platform/services/MainQueue.h"

namespace fc {
namespace {

bool WaitForPost(const MainQueue& queue, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (queue.empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !queue.empty();
}

// A load is fetched on the network's own thread and answered only when the main loop drains
// its queue, on the main thread: with an ad, or told to fail, with the error.
TEST(DemoAdNetwork, LoadsOffTheMainThreadAndAnswersOnTheMainQueue) {
    for (const AdsMode mode : {AdsMode::Ok, AdsMode::Fail}) {
        SCOPED_TRACE(mode == AdsMode::Ok ? "ok" : "fail");
        MainQueue queue;
        DemoAdNetwork net(queue, mode, 0.05);
        ASSERT_NE(net.service(), nullptr);
        bool answered = false;
        std::thread::id answeredOn;
        std::shared_ptr<RewardedAd> ad;
        std::optional<AdError> error;
        net.service()->LoadRewarded("unit", {}, [&](auto a, auto e) {
            answered = true;
            answeredOn = std::this_thread::get_id();
            ad = a;
            error = e;
        });
        EXPECT_TRUE(queue.empty()) << "no answer before the fetch has run";
        ASSERT_TRUE(WaitForPost(queue, 5.0));
        EXPECT_FALSE(answered) << "answers wait for the main loop";
        for (int i = 0; i < 3 && !answered; ++i)
            queue.Drain();
        ASSERT_TRUE(answered);
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
        EXPECT_EQ(ad != nullptr, mode == AdsMode::Ok);
        EXPECT_EQ(error.has_value(), mode == AdsMode::Fail);
    }
}

TEST(DemoAdNetwork, NoneMeansNoAdService) {
    MainQueue queue;
    DemoAdNetwork net(queue, AdsMode::None);
    EXPECT_EQ(net.service(), nullptr);
}

// A network freed with a fetch still waiting answers nothing afterwards.
TEST(DemoAdNetwork, FreedWithALoadInFlightAnswersNothing) {
    MainQueue queue;
    bool answered = false;
    {
        DemoAdNetwork net(queue, AdsMode::Ok, 0.05);
        net.service()->LoadAppOpen("unit", {}, [&](auto, auto) { answered = true; });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    queue.Drain();
    queue.Drain();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace fc
