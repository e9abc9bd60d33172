/*
 * Runs the background timer and the analytics log against real time and real files. Timer jobs run
 * on another thread, so the tests share atomics or a locked vector with them and poll through
 * WaitUntil instead of assuming when a job is done. The analytics check posts its answer to a
 * MainQueue, and the callback runs when the test calls Drain on its own thread.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "platform/services/BackgroundTimer.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/MainQueue.h"

namespace fc {
namespace {

// Polls every 5 ms until done() holds or the time is up. The last call to done() decides, so a
// condition met during the final sleep still counts.
template <typename Fn>
bool WaitUntil(Fn done, double seconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

TEST(BackgroundTimer, RunsJobsOnItsThreadInDueOrderAndDropsCancelledOnes) {
    BackgroundTimer timer;
    std::mutex m;
    std::vector<int> ran;
    std::atomic<bool> offMain{true};
    const auto main = std::this_thread::get_id();
    auto job = [&](int n) {
        // n is copied because job() has returned by the time the timer calls this; the rest are
        // references to the test's locals.
        return [&, n] {
            if (std::this_thread::get_id() == main) offMain = false;
            std::lock_guard<std::mutex> lock(m);
            ran.push_back(n);
        };
    };
    // Asked for as 3, 1, 2 but due at 60, 20 and 40 ms, so running in the order of asking would
    // show.
    timer.After(0.06, job(3));
    timer.After(0.02, job(1));
    timer.After(0.04, job(2));
    ASSERT_TRUE(WaitUntil([&] { return timer.pending() == 0; }));
    {
        std::lock_guard<std::mutex> lock(m);
        EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    }
    EXPECT_TRUE(offMain);
    timer.After(10.0, job(4));
    EXPECT_EQ(timer.pending(), 1u);
    timer.CancelAll();
    EXPECT_EQ(timer.pending(), 0u);
}

// Jobs asked for while the thread waits for a later one (growing the list under it) all run.
TEST(BackgroundTimer, JobsAddedWhileItWaitsForALaterOneAllRun) {
    BackgroundTimer timer;
    std::atomic<int> ran{0};
    // Adds 1000 so that an early run would show in the count; it is the one job still pending at
    // the end.
    timer.After(30.0, [&] { ran += 1000; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the thread is waiting now
    for (int i = 0; i < 200; ++i)
        timer.After(0.001 * (i % 7), [&] { ++ran; });
    ASSERT_TRUE(WaitUntil([&] { return ran.load() == 200; }));
    EXPECT_EQ(timer.pending(), 1u);
}

TEST(BackgroundTimer, StoppedItRunsNothingMore) {
    BackgroundTimer timer;
    std::atomic<int> ran{0};
    timer.After(0.05, [&] { ++ran; });
    timer.Stop();
    timer.After(0.0, [&] { ++ran; });
    // 100 ms outlasts both delays: the 50 ms job from before Stop and the immediate one asked for
    // after it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ran.load(), 0);
    EXPECT_EQ(timer.pending(), 0u);
}

// The process id keeps simultaneous test runs apart. The folder is cleared on entry too, as a
// killed run may leave files under an id used again.
struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("forecourt-analytics-" + std::to_string(getpid()));
    Folder() { std::filesystem::remove_all(path); }
    ~Folder() { std::filesystem::remove_all(path); }
};

// The check answers through the main queue; once available, each event is one JSON line in the
// data folder's file. Nothing is written before the check has answered.
TEST(JsonLinesAnalytics, EventsAreLinesInTheDataFolderOnceTheCheckAnswered) {
    Folder folder;
    MainQueue queue;
    JsonLinesAnalytics analytics(folder.path, queue);
    // Dropped, not kept for later: the file ends up with the two app_open lines alone.
    analytics.LogEvent("early");
    std::optional<DependencyStatus> status;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    ASSERT_TRUE(WaitUntil([&] { return !queue.empty(); }));
    EXPECT_FALSE(status) << "answered only on the main loop";
    queue.Drain();
    ASSERT_EQ(status, DependencyStatus::Available);
    ASSERT_NE(analytics.DefaultApp(), nullptr);
    analytics.LogEvent("app_open");
    analytics.LogEvent("app_open");
    std::ifstream in(analytics.file());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "app_open");
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 20u) << lines[0].dump();
}

TEST(JsonLinesAnalytics, AFolderThatCannotBeMadeIsNotAvailable) {
    Folder folder;
    std::filesystem::create_directories(folder.path);
    // A plain file stands where a parent folder is needed, so the data folder cannot be created
    // under it.
    std::ofstream(folder.path / "file") << "x";
    MainQueue queue;
    JsonLinesAnalytics analytics(folder.path / "file" / "data", queue);
    std::optional<DependencyStatus> status;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    ASSERT_TRUE(WaitUntil([&] { return !queue.empty(); }));
    queue.Drain();
    ASSERT_TRUE(status);
    EXPECT_NE(*status, DependencyStatus::Available);
    EXPECT_EQ(analytics.DefaultApp(), nullptr);
    analytics.LogEvent("app_open");
    EXPECT_FALSE(std::filesystem::exists(analytics.file()));
}

}  // namespace
}  // namespace fc
