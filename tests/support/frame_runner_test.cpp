/*
 * Checks how many frames the runner steps for a given time, condition or frame length. The tests
 * run a bare scene and compare the runner's count with the expected one, two of them also against
 * the scene's own clock. The middle test keeps one runner across three calls, so its counts add
 * up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/FrameRunner.h"

namespace fc::test {
namespace {

TEST(FrameRunner, RunsTheWholeFramesNearestTheTimeAsked) {
    struct Case {
        double seconds;
        int frames;
    };
    const Case cases[] = {{1.0, 60},         {0.5, 30}, {1.4 * kFrame, 1},
                          {1.6 * kFrame, 2}, {0.0, 0},  {-1.0, 0}};
    for (const Case& c : cases) {
        Scene scene;
        FrameRunner runner(scene);
        EXPECT_EQ(runner.Run(c.seconds), c.frames) << c.seconds;
        EXPECT_EQ(runner.frames(), c.frames) << c.seconds;
        EXPECT_NEAR(scene.time(), c.frames * kFrame, 1e-6) << c.seconds;
    }
}

TEST(FrameRunner, RunUntilStopsOnTheFrameTheConditionHoldsOrAtTheBound) {
    Scene scene;
    FrameRunner runner(scene);
    std::vector<int> seen;
    runner.afterFrame = [&] { seen.push_back(runner.frames()); };
    EXPECT_TRUE(runner.RunUntil([&] { return runner.frames() == 12; }, 1.0));
    // The condition is asked before a frame, so the question after frame 12 ends the run, well
    // inside the bound of 60 frames.
    EXPECT_EQ(runner.frames(), 12);
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(seen.front(), 1);
    // Never true: exactly the bound runs.
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 0.5));
    // The count carries on from the first call: 12 frames, then 30 more for 0.5 s.
    EXPECT_EQ(runner.frames(), 42);
    // Already true: no frame runs.
    EXPECT_TRUE(runner.RunUntil([] { return true; }, 0.5));
    EXPECT_EQ(runner.frames(), 42);
}

TEST(FrameRunner, StepsInTheFrameItWasGiven) {
    Scene scene;
    FrameRunner runner(scene, Scene::kFixedStep);
    // 50 frames to the second means a step of 0.02 s; the default frame would give 60.
    EXPECT_EQ(runner.Run(1.0), 50);
    EXPECT_NEAR(scene.time(), 1.0, 1e-6);
}

}  // namespace
}  // namespace fc::test
