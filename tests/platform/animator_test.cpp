/*
 * Checks how an Animator plays named states and calls their end listeners as a scene is stepped.
 * The fixture puts one Animator in a scene and begins it; the tests then set lengths and
 * listeners, call Play and let time pass through Run. Listeners are called during Run, so the
 * counts are read after it returns.
 */
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/scene/Scene.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        obj = scene.CreateObject("Model");
        anim = obj->AddComponent<Animator>();
        scene.Begin();
    }
    void Run(float seconds) { runner.Run(seconds); }
    Scene scene;
    test::FrameRunner runner{scene};
    GameObject* obj = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, BoolParameters) {
    EXPECT_FALSE(anim->GetBool("run"));
    anim->SetBool("run", true);
    EXPECT_TRUE(anim->GetBool("run"));
    anim->SetBool("run", false);
    EXPECT_FALSE(anim->GetBool("run"));
}

TEST_F(AnimatorTest, EndEventRunsOnceWhenTheStateHasPlayedItsLength) {
    anim->SetStateLength("yikama", 2.0f);
    int ends = 0;
    anim->OnStateEnd("yikama", [&] { ++ends; });
    anim->Play("yikama");
    EXPECT_EQ(anim->currentState(), "yikama");
    // The length is 2.0 s, so 1.9 s stops short of the end and the next 0.2 s, 2.1 s in all,
    // crosses it.
    Run(1.9f);
    EXPECT_EQ(ends, 0);
    Run(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(anim->stateEnded());
    Run(3.0f);
    EXPECT_EQ(ends, 1);
    // Playing it again starts it from the beginning.
    anim->Play("yikama");
    EXPECT_EQ(anim->stateTime(), 0.0f);
    Run(2.1f);
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimatorTest, LoopingStateEndsEveryLength) {
    anim->SetStateLength("spin", 0.5f, true);
    int ends = 0;
    anim->OnStateEnd("spin", [&] { ++ends; });
    anim->Play("spin");
    // 2.1 s holds four whole lengths of 0.5 s; the spare 0.1 s keeps frame rounding from losing
    // the last one.
    Run(2.1f);
    EXPECT_EQ(ends, 4);
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesAndReplaysItsDefaultWhenEnabled) {
    anim->defaultState = "Idle";
    anim->SetStateLength("wash", 1.0f);
    int ends = 0;
    anim->OnStateEnd("wash", [&] { ++ends; });
    anim->Play("wash");
    Run(0.5f);
    // Stopped halfway through its 1.0 s; the 2 s that follow would reach the end if time still
    // counted.
    anim->SetEnabled(false);
    const float frozen = anim->stateTime();
    Run(2.0f);
    EXPECT_EQ(anim->stateTime(), frozen);
    EXPECT_EQ(ends, 0);
    anim->SetEnabled(true);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(anim->stateTime(), 0.0f);
}

TEST_F(AnimatorTest, EndListenerMayPlayTheNextState) {
    anim->SetStateLength("a", 0.5f);
    anim->SetStateLength("b", 0.5f);
    std::vector<std::string> order;
    anim->OnStateEnd("a", [&] {
        order.push_back("a");
        anim->Play("b");
    });
    anim->OnStateEnd("b", [&] { order.push_back("b"); });
    anim->Play("a");
    Run(1.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(anim->currentState(), "b");
}

}  // namespace
}  // namespace fc
