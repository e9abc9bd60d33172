/*
 * Checks sequences, which play tweens, pauses and callbacks on one shared timeline. A test builds
 * a sequence from tweens of the same engine, steps the clock by hand and compares values at chosen
 * times. Of the fixture's two objects, obj is what the transform tweens change and values owns the
 * float tweens, so a kill aimed at obj leaves the floats running. Steps of an eighth of a second
 * add up exactly in binary, which lets many checks use plain equality. The test that destroys an
 * object ticks the whole scene instead of the engine alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"

namespace fc {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    TweenEngine& tweens() { return scene.tweens(); }
    void Run(float seconds, float dt = 0.125f) {
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i)
            tweens().Update(dt);
    }
    /// Linear float tween of `v` (a value of `values`) to `to`.
    Tween& To(float& v, float to, float duration) {
        // The getter and setter hold v by reference, so the float must outlive the tween.
        return tweens()
            .Float(
                values, [&v] { return v; }, [&v](float x) { v = x; }, to, duration)
            .SetEase(Ease::Linear);
    }

    // Declared before the two objects because their initialisers call CreateObject on it.
    Scene scene;
    GameObject* obj = scene.CreateObject("obj");
    GameObject* values = scene.CreateObject("values");
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    int early = 0, last = 0, done = 0;
    Sequence& s = tweens().CreateSequence();
    s.Append(To(a, 1, 1))                               // 0 .. 1
        .Join(To(b, 1, 0.5f))                           // 0 .. 0.5
        .AppendInterval(0.5f)                           // 1 .. 1.5
        .Append(To(c, 1, 1))                            // 1.5 .. 2.5
        .Insert(0.25f, To(d, 1, 0.5f).SetDelay(0.25f))  // waits, then 0.5 .. 1
        .InsertCallback(1.25f, [&] { ++early; })
        .AppendCallback([&] { ++last; })
        .OnComplete([&] { ++done; });
    // 1 + 0.5 + 1 from the appended items. The joined and inserted tweens end at 0.5 and 1, inside
    // that span, so they add nothing.
    EXPECT_EQ(s.duration(), 2.5f);
    EXPECT_EQ(tweens().activeCount(), 1u);  // the nested tweens run only inside the sequence

    Run(0.75f);
    EXPECT_EQ(a, 0.75f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(d, 0.5f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(early, 0);
    Run(0.5f);  // 1.25
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(c, 0.0f);
    Run(0.75f);  // 2.0
    EXPECT_EQ(c, 0.5f);
    EXPECT_EQ(last, 0);
    Run(0.5f);  // 2.5
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(done, 1);
    Run(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(SequenceTest, SequenceEaseWarpsItemsAndCallbacks) {
    float v = 0;
    int fired = 0;
    // now is set before each update, so the callback records the time of the very step that fired
    // it.
    double now = 0, firedAt = -1;
    float vAtOne = -1;
    Sequence& s = tweens().CreateSequence();
    s.Append(To(v, 2, 2)).InsertCallback(1.0f, [&] {
        ++fired;
        firedAt = now;
    });
    s.SetEase(Ease::OutQuad);
    for (int i = 1; i <= 2100; ++i) {
        now = i * 0.001;
        tweens().Update(0.001f);
        if (i == 1000) vAtOne = v;
    }
    // Out-quad reaches half the timeline at 1 - sqrt(0.5) of the real time: 0.586 s of 2 s.
    EXPECT_EQ(fired, 1);
    EXPECT_GE(firedAt, 2.0 * (1.0 - std::sqrt(0.5)) - 1e-4);
    // The crossing lies at about 0.5858 s, so with 1 ms steps the callback is due at 0.586; the
    // upper limit leaves less than one more step.
    EXPECT_LT(firedAt, 0.5870);
    // At 1 s of real time the warped time is 0.75 * 2 = 1.5 s.
    EXPECT_NEAR(vAtOne, 1.5f, 2e-3f);
    EXPECT_EQ(v, 2.0f);
}

TEST_F(SequenceTest, NestedTweensCaptureTheirStartWhenTheSequenceReachesThem) {
    Sequence& s = tweens().CreateSequence();
    s.AppendInterval(0.5f).Append(tweens().MoveAxis(obj, Axis::X, 10, 1).SetEase(Ease::Linear));
    s.SetDelay(0.5f);
    Run(0.75f);
    // At 0.75 s the sequence is past its own delay but still inside the interval. A start captured
    // at creation or at the sequence's start would be 0, not 4.
    obj->transform().SetPosition({4, 0, 0});
    Run(0.25f);  // 1.0: the move starts now
    EXPECT_EQ(obj->transform().position().x, 4.0f);
    // Half of the one-second move from 4 to 10 gives 7.
    Run(0.5f);
    EXPECT_NEAR(obj->transform().position().x, 7.0f, 1e-5f);
}

TEST_F(SequenceTest, JoinedLoopingTweenEndsAtItsStartAndIsNotRewrittenAfterwards) {
    // A drive across with a bouncing scale joined to it: ten yoyo loops end where they began.
    int done = 0;
    Sequence& s = tweens().CreateSequence();
    s.Append(tweens().LocalMoveAxis(obj, Axis::X, 150, 5))
        .Join(tweens().Scale(obj, Vec3(1.05f), 0.4f).SetLoops(10, LoopType::Yoyo))
        .OnComplete([&] { ++done; });
    // Ten loops of 0.4 s take 4 s, so the joined scale ends before the 5 s move and does not
    // lengthen the sequence.
    EXPECT_FLOAT_EQ(s.duration(), 5.0f);
    Run(0.25f);
    // 0.25 s into a 0.4 s loop is t = 0.625, and the default out-quad gives 1 - 0.375 * 0.375 =
    // 0.859375.
    EXPECT_NEAR(obj->transform().localScale.x, 1.0f + 0.05f * 0.859375f, 1e-5f);
    Run(4.0f);  // 4.25: the scale item is over
    EXPECT_EQ(obj->transform().localScale, Vec3(1.0f));
    // A value written from outside after the item ended must survive, although the sequence is
    // still updating its move.
    obj->transform().localScale = Vec3(2.0f);
    Run(0.5f);
    EXPECT_EQ(obj->transform().localScale, Vec3(2.0f));
    EXPECT_EQ(done, 0);
    Run(0.25f);
    EXPECT_EQ(obj->transform().localPosition.x, 150.0f);
    EXPECT_EQ(done, 1);
}

// Expected values of the tweened float at 1.25 s, at 1.75 s and after both loops, with the number
// of times the callback at 0.5 fires.
struct SeqLoopCase {
    LoopType type;
    const char* name;
    float at125, at175, end;
    int callbacks;
};

TEST_F(SequenceTest, LoopsRewindOrReverseTheTimeline) {
    const SeqLoopCase cases[] = {
        {LoopType::Restart, "restart", 0.25f, 0.75f, 1.0f, 2},
        {LoopType::Yoyo, "yoyo", 0.75f, 0.25f, 0.0f, 1},
    };
    for (const SeqLoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float a = 0;
        int calls = 0, done = 0;
        Sequence& s = tweens().CreateSequence();
        // With Restart the callback point is crossed forwards at 0.5 s and 1.5 s, giving two
        // calls. Yoyo crosses it backwards the second time, which does not fire it.
        s.Append(To(a, 1, 1)).InsertCallback(0.5f, [&] { ++calls; });
        s.SetLoops(2, c.type).OnComplete([&] { ++done; });
        Run(1.25f);
        EXPECT_EQ(a, c.at125);
        Run(0.5f);
        EXPECT_EQ(a, c.at175);
        Run(0.25f);
        EXPECT_EQ(a, c.end);
        EXPECT_EQ(calls, c.callbacks);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(tweens().activeCount(), 0u);
    }
}

TEST_F(SequenceTest, KillingTheTargetFromANestedCallbackStopsTheSequence) {
    // A shrinking object that, once gone, kills its tweens and is destroyed.
    int done = 0;
    Sequence& s = tweens().CreateSequence();
    s.SetTarget(obj);
    s.Append(tweens().Scale(obj, Vec3(0.0f), 0.5f).OnComplete([&] {
         // One kill is counted, although the sequence and its waiting move both have obj as
         // target. This runs inside the sequence's own update, so the engine must cope with losing
         // it midway.
         EXPECT_EQ(tweens().Kill(obj), 1);
         scene.Destroy(obj);
     }))
        .Append(tweens().MoveAxis(obj, Axis::X, 9, 1))
        .OnComplete([&] { ++done; });
    for (int i = 0; i < 4; ++i)
        scene.Tick(0.125f);
    EXPECT_EQ(scene.Find("obj"), nullptr);
    // Two more seconds are longer than the waiting move, so a surviving sequence would have
    // completed by now.
    for (int i = 0; i < 16; ++i)
        scene.Tick(0.125f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(SequenceTest, ACallbackMayCompleteItsOwnSequence) {
    float v = 0;
    int late = 0, done = 0;
    Sequence& s = tweens().CreateSequence();
    s.AppendInterval(0.5f)
        .AppendCallback([&] { s.Kill(true); })
        .Append(To(v, 1, 1))
        .AppendCallback([&] { ++late; })
        .OnComplete([&] { ++done; });
    Run(0.5f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(done, 1);
    Run(2.0f);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, KillByTargetReachesNestedTweensAndTheRestGoesOn) {
    float v = 0;
    int done = 0;
    Sequence& s = tweens().CreateSequence();
    s.Append(tweens().MoveAxis(obj, Axis::X, 10, 1).SetEase(Ease::Linear))
        .Join(To(v, 1, 1))
        .OnComplete([&] { ++done; });
    Run(0.5f);
    // The sequence has no target of its own, so just the nested move is killed. It stays at 5
    // while the joined float runs on and the sequence still completes.
    EXPECT_EQ(tweens().Kill(obj), 1);
    Run(1.0f);
    EXPECT_EQ(obj->transform().position().x, 5.0f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, ATweenBelongsToOneSequenceAndAStartedSequenceTakesNoMore) {
    float a = 0, b = 0;
    Tween& t = To(a, 1, 1);
    Sequence& first = tweens().CreateSequence();
    Sequence& second = tweens().CreateSequence();
    first.Append(t);
    second.Append(t).Append(first);  // t is taken; a sequence may nest another
    // Had t been accepted twice, the duration would be 2. The 1 second comes from the nested first
    // sequence.
    EXPECT_EQ(second.duration(), 1.0f);
    Run(0.5f);
    Tween& extra = To(b, 1, 1);
    second.Append(extra);  // refused: it keeps running on its own
    EXPECT_EQ(second.duration(), 1.0f);
    EXPECT_EQ(tweens().activeCount(), 2u);  // second and extra
    Run(0.5f);
    EXPECT_EQ(a, 1.0f);
    // The refused tween has had 0.5 s of its own time, so it is halfway.
    EXPECT_EQ(b, 0.5f);
}

}  // namespace
}  // namespace fc
