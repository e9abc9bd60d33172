/*
 * Checks the tween engine: easing curves, loops, delays, rotation modes, kills and the lifetime of
 * targets. Most tests start tweens on objects of the fixture's scene, advance that scene's engine
 * alone in fixed steps and compare the values with hand-worked ones. Tests about destroyed objects
 * tick the scene as well, because destruction takes effect there. Callbacks count into local
 * variables captured by reference, so a tween must have ended, or stop being updated, before those
 * locals go out of scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"
#include "platform/widgets/Image.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

// Each component has its own check, so a failure shows which axis is off.
void ExpectVecNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

/// A scene with one object and helpers that step the scene's tween engine alone.
class TweenTest : public ::testing::Test {
protected:
    TweenEngine& tweens() { return scene.tweens(); }
    /// Advances by `seconds` in steps of `dt` (exact binary fractions keep sample times exact).
    void Run(float seconds, float dt = 0.125f) {
        // Rounds to the nearest whole step, so a quotient that falls just short of an integer does
        // not lose one. A time that is no multiple of dt is therefore not reached exactly.
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i)
            tweens().Update(dt);
    }

    // Must stay above obj, whose initialiser calls into the scene; members are initialised in the
    // order of declaration.
    Scene scene;
    GameObject* obj = scene.CreateObject("obj");
};

// One easing curve with its expected values at five evenly spaced times.
struct EaseCase {
    Ease ease;
    const char* name;
    float at[5];  // at t = 0, 0.25, 0.5, 0.75, 1
};

TEST(TweenEase, StandardCurvesAtSamplePoints) {
    // The numbers follow from the curve formulas: out-quad at 0.25 is 1 - 0.75 * 0.75 = 0.4375,
    // and in-out-quad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const EaseCase cases[] = {
        {Ease::Linear, "linear", {0, 0.25f, 0.5f, 0.75f, 1}},
        {Ease::OutQuad, "out-quad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
        {Ease::InQuad, "in-quad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
        {Ease::InOutQuad, "in-out-quad", {0, 0.125f, 0.5f, 0.875f, 1}},
        {Ease::InOutSine, "in-out-sine", {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
        {Ease::OutCubic, "out-cubic", {0, 0.578125f, 0.875f, 0.984375f, 1}},
        // Overshoot 1.70158; in-out-back scales it by 1.525 and dips below 0 early on.
        {Ease::OutBack, "out-back", {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
        {Ease::InOutBack, "in-out-back", {0, -0.0996818f, 0.5f, 1.0996818f, 1}},
    };
    const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(Evaluate(c.ease, ts[i]), c.at[i], 1e-5f) << ts[i];
        // Ends are exact and time outside 0..1 is clamped.
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 2.0f), 1.0f);
    }
}

TEST_F(TweenTest, MoveUsesOutQuadAndLandsExactlyOnItsEnd) {
    // Values whose start + (end - start) rounds away from the end in float.
    const Vec3 from(0.1f, 2.3f, -7.7f), to(0.7f, -1.9f, 3.3f);
    obj->transform().SetPosition(from);
    int completes = 0;
    int updates = 0;
    tweens().Move(obj, to, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Run(0.5f);
    // Out-quad at half time is 0.75 of the way.
    ExpectVecNear(obj->transform().position(), from + (to - from) * 0.75f);
    // More frames than the remaining half second needs, so the surplus ones would expose a second
    // completion or further update calls.
    for (int i = 0; i < 70; ++i)
        tweens().Update(test::kFrame);
    // Compared exactly: the last write has to be the given end itself, since recomputing it from
    // start and difference could miss by a rounding step.
    EXPECT_EQ(obj->transform().position(), to);
    EXPECT_EQ(completes, 1);
    // Four steps come from Run and 30 from the frame loop; the update that finishes the tween is
    // among them.
    EXPECT_EQ(updates, 4 + 30);  // every update until the one that ended it
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, AxisScaleAndColourTweensWriteOnlyTheirValue) {
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().localPosition = {10, 0, 0};
    // The object keeps its local position under the parent, which puts it at world (11, 2, 3).
    obj->SetParent(parent, false);
    obj->transform().localPosition = {1, 2, 3};
    GameObject* other = scene.CreateObject("other");
    other->transform().localScale = {1, 1, 1};
    Color tint{0, 0, 0, 1};
    Color faded{0.2f, 0.4f, 0.6f, 1};

    // This tween and the next one share the object's position. Each may write just its own axis,
    // or they would undo each other's progress.
    tweens().MoveAxis(obj, Axis::X, 20, 1).SetEase(Ease::Linear);  // world x 11 -> 20
    tweens().LocalMoveAxis(obj, Axis::Z, -3, 1).SetEase(Ease::Linear);
    tweens().ScaleAxis(other, Axis::Y, 3, 1).SetEase(Ease::Linear);
    tweens().ColorTo(tint, {1, 0.5f, 0.25f, 0}, 1).SetEase(Ease::Linear);
    tweens().Fade(faded, 0, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // Halfway, world x is (11 + 20) / 2 = 15.5 and z is (3 - 3) / 2 = 0, while y keeps its 2.
    ExpectVecNear(obj->transform().position(), {15.5f, 2, 0});
    ExpectVecNear(other->transform().localScale, {1, 2, 1});
    EXPECT_NEAR(tint.r, 0.5f, 1e-6f);
    EXPECT_NEAR(tint.g, 0.25f, 1e-6f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-6f);
    EXPECT_EQ(faded.r, 0.2f);
    EXPECT_NEAR(faded.a, 0.5f, 1e-6f);
    Run(0.5f);
    // World x 20 less the parent's 10 leaves a local x of 10.
    ExpectVecNear(obj->transform().localPosition, {10, 2, -3});
    EXPECT_EQ(other->transform().localScale, Vec3(1, 3, 1));
    EXPECT_EQ(tint, (Color{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(faded, (Color{0.2f, 0.4f, 0.6f, 0}));
}

// One loop type and ease, with the expected value at four sample times and after the last loop.
struct LoopCase {
    LoopType type;
    Ease ease;
    const char* name;
    float at[4];  // at 0.5, 1.25, 1.5, 2.75 s
    float last;
};

TEST_F(TweenTest, LoopKindsAtSampleTimes) {
    // 0 -> 10 over 1 s, three loops.
    const LoopCase cases[] = {
        {LoopType::Restart, Ease::Linear, "restart", {5, 2.5f, 5, 7.5f}, 10},
        {LoopType::Yoyo, Ease::Linear, "yoyo", {5, 7.5f, 5, 7.5f}, 10},
        {LoopType::Incremental, Ease::Linear, "incremental", {5, 12.5f, 15, 27.5f}, 30},
        // Backward loops play the eased curve backwards in time.
        {LoopType::Yoyo, Ease::OutQuad, "yoyo out-quad", {7.5f, 9.375f, 7.5f, 9.375f}, 10},
    };
    const float times[4] = {0.5f, 1.25f, 1.5f, 2.75f};
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0;
        int completes = 0;
        tweens()
            .Float(
                obj, [&] { return v; }, [&](float x) { v = x; }, 10, 1)
            .SetEase(c.ease)
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completes; });
        // The sample times count from the start, while Run takes a duration, so the time already
        // played is subtracted.
        float now = 0;
        for (int i = 0; i < 4; ++i) {
            Run(times[i] - now);
            now = times[i];
            EXPECT_NEAR(v, c.at[i], 1e-4f) << "at " << now;
        }
        EXPECT_EQ(completes, 0);
        // From 2.75 s this goes well past the end at 3 s, so a tween that completed twice or kept
        // running would show.
        Run(1.0f);
        EXPECT_EQ(v, c.last);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(tweens().activeCount(), 0u);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    float v = 0;
    int completes = 0;
    Tween& t = tweens()
                   .Float(
                       obj, [&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Incremental)
                   .OnComplete([&] { ++completes; });
    // A loop count of -1 means no end, which the full duration reports as infinity.
    EXPECT_TRUE(std::isinf(t.fullDuration()));
    for (int i = 0; i < 60000; ++i)
        tweens().Update(test::kFrame);  // 1000 s
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.alive());
    EXPECT_EQ(tweens().activeCount(), 1u);
    const float before = v;
    // By now about 2000 loops have passed and v is near 2000. A further 0.1 s should still add
    // about 0.2; time kept with too little precision could leave the value stuck.
    tweens().Update(0.1f);
    EXPECT_GT(v, before);
}

TEST_F(TweenTest, DelayCapturesTheStartWhenTheDelayEnds) {
    tweens().MoveAxis(obj, Axis::X, 10, 1).SetDelay(1).SetEase(Ease::Linear);
    Run(0.5f);
    obj->transform().SetPosition({4, 0, 0});  // moved while the tween waits
    Run(0.25f);
    EXPECT_EQ(obj->transform().position().x, 4.0f);  // untouched during the delay
    // Now at 1.5 s: one second of delay and half of the move.
    Run(0.75f);
    EXPECT_NEAR(obj->transform().position().x, 7.0f, 1e-5f);  // halfway from 4, not from 0
}

// Whether the kill completes the tweens, and the position, scale and number of completions
// expected right after it.
struct KillCase {
    bool complete;
    Vec3 position, scale;
    int completes;
};

TEST_F(TweenTest, KillByTargetStopsOrCompletesOnlyThatTarget) {
    for (const KillCase& c :
         {KillCase{false, {5, 0, 0}, {2, 2, 2}, 0}, KillCase{true, {10, 0, 0}, {3, 3, 3}, 2}}) {
        SCOPED_TRACE(c.complete ? "complete" : "stop");
        // Both cases share the fixture's object, so the pose left by the first has to be reset.
        obj->transform().SetPosition({0, 0, 0});
        obj->transform().localScale = {1, 1, 1};
        GameObject* other = scene.CreateObject("other");
        int completes = 0;
        tweens().Move(obj, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
        tweens().Scale(obj, {3, 3, 3}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
        tweens().LocalMoveAxis(other, Axis::Y, 8, 1).SetEase(Ease::Linear);
        float free = 0;
        tweens().Float(
            other, [&] { return free; }, [&](float x) { free = x; }, 1, 1);
        Run(0.5f);

        EXPECT_EQ(tweens().Kill(nullptr), 0);  // a null target matches nothing
        // The first call leaves both tweens of obj alive, the second ends them and counts 2, and
        // the third finds none, as a killed tween is not counted again.
        EXPECT_EQ(tweens().Kill(obj, c.complete), 2);
        EXPECT_EQ(tweens().Kill(obj, c.complete), 0);
        ExpectVecNear(obj->transform().position(), c.position);
        ExpectVecNear(obj->transform().localScale, c.scale);
        EXPECT_EQ(completes, c.completes);
        Run(0.25f);
        ExpectVecNear(obj->transform().position(), c.position);  // nothing moves it any more
        // Three quarters of the way to 8 is 6: the other object's tween was not disturbed.
        EXPECT_NEAR(other->transform().localPosition.y, 6.0f, 1e-5f);
        EXPECT_EQ(tweens().activeCount(), 2u);
        // The remaining tweens refer to locals of this loop pass and have time left, so they must
        // end here, before the next pass updates the same engine.
        tweens().KillAll();
        Run(0.125f);
        EXPECT_EQ(tweens().activeCount(), 0u);
        // KillAll stopped the tweens without completing them.
        EXPECT_EQ(completes, c.completes);
    }
}

TEST_F(TweenTest, FloatTweenEndsWithItsOwner) {
    // A name for the trace and a way to end the owner's tween. The lambdas capture nothing, so
    // they convert to plain function pointers.
    struct OwnerCase {
        const char* name;
        void (*end)(Scene& scene, GameObject* owner);
    };
    const OwnerCase cases[] = {
        {"killed by target", [](Scene& s, GameObject* o) { s.tweens().Kill(o); }},
        {"owner destroyed",
         [](Scene& s, GameObject* o) {
             s.Destroy(o);
             // Destroy takes effect in the tick. A zero step lets it happen without moving the
             // value on from 5.
             s.Tick(0.0f);
         }},
        {"owner's tree killed", [](Scene& s, GameObject* o) { s.tweens().KillForTree(o); }},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* owner = scene.CreateObject("owner");
        float v = 0;
        int completes = 0;
        tweens()
            .Float(
                owner, [&v] { return v; }, [&v](float x) { v = x; }, 10, 1)
            .SetEase(Ease::Linear)
            .OnComplete([&] { ++completes; });
        Run(0.5f);
        c.end(scene, owner);
        Run(1.0f);
        EXPECT_EQ(v, 5.0f);
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(tweens().activeCount(), 0u);
    }
    float v = 0;
    // With no owner the engine hands back a tween that is already dead, rather than one that
    // nothing could end by target.
    EXPECT_FALSE(tweens()
                     .Float(
                         nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1, 1)
                     .alive())
        << "a float tween needs an owner";
}

TEST_F(TweenTest, KillForTreeStopsEverythingAnimatingAPooledObjectAndNothingElse) {
    // The tree is car, then hidden, then deep, so the kill has to go down two levels.
    GameObject* car = scene.CreateObject("car");
    GameObject* hidden = scene.CreateObject("icon", car, false);
    GameObject* deep = scene.CreateObject("bubble", hidden);
    auto* image = deep->AddComponent<Image>();
    GameObject* other = scene.CreateObject("other");
    float speed = 0, otherSpeed = 0;
    tweens().Float(
        car, [&] { return speed; }, [&](float x) { speed = x; }, 10, 1);
    tweens().Scale(hidden, Vec3(2.0f), 1);
    tweens().ColorTo(image->color, {0, 0, 0, 0}, 1, deep);  // guarded, targeted by its field
    // The sequence has no target, so the kill must look inside it to find the nested move of deep.
    tweens().CreateSequence().Append(tweens().LocalMoveAxis(deep, Axis::Y, 3, 1));
    tweens().Float(
        other, [&] { return otherSpeed; }, [&](float x) { otherSpeed = x; }, 10, 1);
    tweens().Scale(other, Vec3(2.0f), 1);
    Run(0.25f);
    tweens().KillForTree(car);
    // The other two are the float and the scale of the object outside the tree.
    EXPECT_EQ(tweens().activeCount(), 3u) << "the sequence stays, emptied of its item";
    // Values are taken right after the kill and compared exactly later, so even one more write
    // would fail the test.
    const float held = speed;
    const Vec3 scale = hidden->transform().localScale;
    const Color colour = image->color;
    const float y = deep->transform().localPosition.y;
    Run(0.5f);
    EXPECT_EQ(speed, held);
    EXPECT_EQ(hidden->transform().localScale, scale);
    EXPECT_EQ(image->color, colour);
    EXPECT_EQ(deep->transform().localPosition.y, y);
    // At 0.75 s even a linear run would be at 7.5, and the scale below at 1.75, so the limits
    // leave room for the easing.
    EXPECT_GT(otherSpeed, 5.0f) << "other objects' tweens run on";
    EXPECT_GT(other->transform().localScale.x, 1.5f);
}

TEST_F(TweenTest, KillCompletingAnEndlessTweenEndsItsCurrentLoop) {
    float v = 0;
    int completes = 0;
    Tween& t = tweens()
                   .Float(
                       obj, [&] { return v; }, [&](float x) { v = x; }, 10, 1)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Incremental)
                   .OnComplete([&] { ++completes; });
    Run(1.5f);
    // At 1.5 s the value is 15, in the second loop. There is no final end to jump to, so
    // completing goes to the end of that loop, which is 20.
    t.Kill(true);
    EXPECT_EQ(v, 20.0f);
    EXPECT_EQ(completes, 1);
    // The reference is still used after the tween has ended; the repeated kill must not call
    // OnComplete again.
    t.Kill(true);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, FullTurnModePassesThroughHalfATurnWhileShortestStaysPut) {
    GameObject* shortest = scene.CreateObject("shortest");
    // 360 degrees is the same orientation as 0, so the shortest way has nothing to turn. The
    // full-turn mode instead goes through the angles: 90 degrees at a quarter of the time, 180 at
    // half.
    tweens().LocalRotate(obj, {0, 360, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    tweens().LocalRotate(shortest, {0, 360, 0}, 1).SetEase(Ease::Linear);
    const Vec3 fwd(0, 0, 1);
    Run(0.25f);
    ExpectVecNear(obj->transform().localRotation * fwd, {1, 0, 0});
    Run(0.25f);
    ExpectVecNear(obj->transform().localRotation * fwd, {0, 0, -1});  // 180 degrees about Y
    EXPECT_LT(AngleBetween(shortest->transform().localRotation, QuatIdentity()), 0.01f);
    Run(0.5f);
    EXPECT_LT(AngleBetween(obj->transform().localRotation, QuatIdentity()), 0.01f);
}

TEST_F(TweenTest, WorldRotationTakesTheShortestWayUnderARotatedParent) {
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().localRotation = Euler({0, 90, 0});
    obj->SetParent(parent, false);
    obj->transform().localRotation = Euler({0, -90, 0});  // world heading 0
    // The target is a world rotation. Under the parent's 90 degrees, a world heading of 270 needs
    // a local heading of 180, so writing 270 as the local value would end in the wrong place.
    tweens().Rotate(obj, {0, 270, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // 0 -> 270 the short way is -90: halfway the heading is -45.
    ExpectVecNear(obj->transform().forward(), {-std::sqrt(0.5f), 0, std::sqrt(0.5f)});
    Run(0.5f);
    EXPECT_LT(AngleBetween(obj->transform().rotation(), Euler({0, 270, 0})), 0.01f);
}

TEST_F(TweenTest, IncrementalFullTurnSpinKeepsGrowing) {
    tweens()
        .LocalRotate(obj, {0, 360, 90}, 2, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // Y alone could not show a restart, because 540 and 180 degrees about Y look the same. Z tells
    // them apart: 1.5 loops give 135 instead of 45.
    Run(3.0f);  // 1.5 loops: Z has gone on past 90 instead of starting over
    EXPECT_LT(AngleBetween(obj->transform().localRotation, Euler({0, 540, 135})), 0.05f);
    // At 5 s, 2.5 loops give 2.5 * 360 = 900 and 2.5 * 90 = 225.
    Run(2.0f);
    EXPECT_LT(AngleBetween(obj->transform().localRotation, Euler({0, 900, 225})), 0.05f);
}

TEST_F(TweenTest, LookAtTurnsTowardsThePoint) {
    // The object stands off the origin, so the point lies straight along -Z from it. Taking the
    // point as a direction would give a slanted heading.
    obj->transform().SetPosition({1, 0, 1});
    tweens().LookAt(obj, {1, 0, -5}, 1).SetEase(Ease::Linear);
    Run(1.0f);
    ExpectVecNear(obj->transform().forward(), {0, 0, -1});
}

TEST_F(TweenTest, DestroyedObjectsTweensDieSilently) {
    int calls = 0;
    // Both callbacks add to one counter, so a completion after the destruction would show just as
    // an update would.
    tweens().Move(obj, {5, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    scene.Tick(0.25f);
    ASSERT_EQ(calls, 1);
    scene.Destroy(obj);
    scene.Tick(0.25f);  // the scene kills the object's tweens as it destroys it
    scene.Tick(1.0f);
    EXPECT_EQ(tweens().activeCount(), 0u);
    EXPECT_EQ(calls, 2);  // the update of the frame it was destroyed in, nothing after
}

TEST_F(TweenTest, GuardEndsTweensThatOutliveTheirObject) {
    // A second engine the scene does not clean up: only the handle guard protects it.
    TweenEngine own;
    GameObject* doomed = scene.CreateObject("doomed");
    Image* image = doomed->AddComponent<Image>();
    int calls = 0;
    own.Move(doomed, {5, 0, 0}, 1).OnComplete([&] { ++calls; });
    // The colour lives inside the image, so the tween writes to memory that goes away with the
    // object. Passing the object as well is what lets the engine notice that.
    own.ColorTo(image->color, {0, 0, 0, 0}, 1, doomed).OnUpdate([&] { ++calls; });
    own.Update(0.25f);
    ASSERT_EQ(calls, 1);
    scene.Destroy(doomed);
    scene.Tick(0.0f);  // frees the object and its image
    // A full second would finish both tweens if they were still alive, and so raise the counter.
    own.Update(1.0f);  // must not touch freed memory (the sanitizer build checks)
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(own.activeCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensDuringUpdate) {
    float a = 0, b = 0, c = 0, d = 0;
    // The return type is written out because a lambda would otherwise return the tween by value,
    // and the addresses taken below must be those of the engine's own tweens.
    auto floatTo = [&](float& v, float to, float dur) -> Tween& {
        return tweens()
            .Float(
                obj, [&v] { return v; }, [&v](float x) { v = x; }, to, dur)
            .SetEase(Ease::Linear);
    };
    Tween* late = nullptr;
    // The killer's callback needs a tween that is created after it, so it goes through this
    // pointer, which has to be set before the first update.
    Tween* victim = nullptr;
    int victimCompletes = 0;
    floatTo(a, 1, 0.25f).OnComplete([&] { late = &floatTo(b, 1, 1); });
    Tween& killer = floatTo(d, 1, 10);
    killer.OnUpdate([&] {
        victim->Kill();  // not advanced yet in this update
        killer.Kill();   // a tween may kill itself from its own callback
    });
    victim = &floatTo(c, 1, 1).OnComplete([&] { ++victimCompletes; });
    tweens().Update(0.25f);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);  // created during the update: starts on the next one
    // One update ended a, the killer and the victim, which leaves just the tween created by the
    // callback.
    EXPECT_EQ(tweens().activeCount(), 1u);
    Run(0.25f);
    EXPECT_EQ(b, 0.25f);
    Run(1.0f);
    EXPECT_EQ(c, 0.0f);
    // The killer advanced once before its callback ran: 0.25 s of 10 s is 0.025. The victim,
    // created later, had not been advanced and stays at 0.
    EXPECT_FLOAT_EQ(d, 0.025f);
    EXPECT_EQ(victimCompletes, 0);
}

TEST_F(TweenTest, MissingObjectGivesAHarmlessDeadTween) {
    int calls = 0;
    Tween& t =
        tweens().Move(nullptr, {1, 1, 1}, 1).SetEase(Ease::OutBack).OnComplete([&] { ++calls; });
    // The setters can still be chained on a dead tween, so callers need no null check. Even a
    // completing kill does not run its callback.
    EXPECT_FALSE(t.alive());
    t.Kill(true);
    Run(2.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace fc
