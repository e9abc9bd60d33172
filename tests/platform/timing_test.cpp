// The frame's clocks: physics ticks, delayed and repeating calls, and routines.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/time/Routine.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

using test::kFrame;

/// A behaviour whose hooks run whatever the test hands it.
class Probe : public Behaviour {
public:
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void(float)> onFixed;
    int fixedTicks = 0;

    void Start() override {
        if (onStart) onStart();
    }
    void Update(float dt) override {
        // A copy: the action may clear itself.
        if (auto fn = onUpdate) fn(dt);
    }
    void FixedUpdate(float dt) override {
        ++fixedTicks;
        if (onFixed) onFixed(dt);
    }
};

/// Counts physics steps as a system sees them, with the frame time it reads.
class StepCounter : public SceneSystem {
public:
    explicit StepCounter(Scene& scene) : scene_(scene) {}
    void FixedStep(float dt) override {
        ++steps;
        lastDt = dt;
        lastSceneDt = scene_.deltaTime();
    }
    int steps = 0;
    float lastDt = 0;
    float lastSceneDt = 0;

private:
    Scene& scene_;
};

// Shared ground for the tests below: probes live in scene, actions made by Note add to lines, and
// ticks gives each line its frame number, so a whole run can be compared as one list of strings.
struct TimingFixture : ::testing::Test {
    // Live locals of routines; declared before the scene, which frees the routines left running.
    int alive = 0;
    int otherAlive = 0;
    Scene scene;
    std::vector<std::string> lines;
    /// Ticks run by Run so far (1 is the first frame).
    int ticks = 0;

    Probe* MakeProbe(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        return scene.CreateObject(name, parent, active)->AddComponent<Probe>();
    }
    /// Runs `n` frames of 1/60 s.
    void Run(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            // Raised before the tick, so that what runs in the first frame is noted as @1 and what
            // runs during Begin as @0.
            ++ticks;
            scene.Tick(dt);
        }
    }
    /// A recorder that notes the tick it ran in.
    std::function<void()> Note(const std::string& what) {
        // The count is read when the action runs, not when it is made; the action holds this, so
        // it must not outlive the fixture.
        return [this, what] { lines.push_back(what + "@" + std::to_string(ticks)); };
    }
};

// ---- physics ticks ----

struct StepCase {
    const char* name;
    float frameDt;
    int frames;
    int steps;
};

// Takes the parameter interface rather than TestWithParam, which would bring in a second
// testing::Test base beside the fixture's.
class PhysicsSteps : public TimingFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsSteps, FixedStepsFollowTheAccumulatorWithACap) {
    const StepCase& c = GetParam();
    Probe* p = MakeProbe("p");
    auto* counter = scene.AddSystem(std::make_unique<StepCounter>(scene));
    scene.Begin();
    Run(c.frames, c.frameDt);
    EXPECT_EQ(p->fixedTicks, c.steps);
    EXPECT_EQ(counter->steps, c.steps);
}

// Below the cap, steps are the total time divided by 0.02 s: 3 frames of 1/30 s make 0.1 s, hence
// 5. The ten-minute case would show a slow drift from rounding, since 36000 frames must give
// exactly 30000 steps. A 1 s frame would hold 50 steps but gets 5.
INSTANTIATE_TEST_SUITE_P(Timing, PhysicsSteps,
                         ::testing::Values(StepCase{"SixtiethsSixFrames", kFrame, 6, 5},
                                           StepCase{"SixtiethsTenSeconds", kFrame, 600, 500},
                                           StepCase{"SixtiethsTenMinutes", kFrame, 36000, 30000},
                                           StepCase{"Thirtieths", 1.0f / 30, 3, 5},
                                           StepCase{"ExactSteps", 0.02f, 50, 50},
                                           StepCase{"HalfSteps", 0.01f, 2, 1},
                                           StepCase{"LongFrameCapped", 0.1f, 1, 5},
                                           StepCase{"VeryLongFrameCapped", 1.0f, 1, 5},
                                           StepCase{"ZeroFrames", 0.0f, 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimingFixture, SixtiethFramesStepInAFixedPatternAndALongFrameDropsItsRest) {
    Probe* p = MakeProbe("p");
    scene.Begin();
    std::vector<int> perFrame;
    for (int i = 0; i < 12; ++i) {
        const int before = p->fixedTicks;
        Run(1);
        perFrame.push_back(p->fixedTicks - before);
    }
    // A frame adds 1/60 s and a step takes 0.02 s. The first frame falls short; the second reaches
    // 0.0333 and leaves 0.0133, and the remainder then shrinks by 0.0033 a frame until the sixth
    // uses it up, so the pattern repeats every six frames.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}));

    // Twelve frames leave nothing over, so the 1 s frame takes its 5 capped steps and the 1/60 s
    // after it is too short for one. A kept remainder would show up as further steps there.
    const int before = p->fixedTicks;
    Run(1, 1.0f);
    Run(1);
    EXPECT_EQ(p->fixedTicks - before, 5) << "the rest of a long frame is not paid back later";
}

TEST_F(TimingFixture, FrameTimeIsTheFixedStepInsidePhysicsAndTheFrameTimeElsewhere) {
    Probe* p = MakeProbe("p");
    auto* counter = scene.AddSystem(std::make_unique<StepCounter>(scene));
    std::vector<float> fixedSeen, updateSeen, updateArg;
    p->onFixed = [&](float dt) {
        EXPECT_FLOAT_EQ(dt, Scene::kFixedStep);
        fixedSeen.push_back(scene.deltaTime());
    };
    p->onUpdate = [&](float dt) {
        updateArg.push_back(dt);
        updateSeen.push_back(scene.deltaTime());
    };
    scene.Begin();
    Run(1, 0.05f);
    ASSERT_EQ(fixedSeen.size(), 2u);
    for (float v : fixedSeen)
        EXPECT_FLOAT_EQ(v, Scene::kFixedStep);
    EXPECT_FLOAT_EQ(counter->lastDt, Scene::kFixedStep);
    EXPECT_FLOAT_EQ(counter->lastSceneDt, Scene::kFixedStep);
    ASSERT_EQ(updateSeen.size(), 1u);
    EXPECT_FLOAT_EQ(updateSeen[0], 0.05f);
    EXPECT_FLOAT_EQ(updateArg[0], 0.05f);
    EXPECT_NEAR(scene.time(), 0.05, 1e-9);
}

TEST_F(TimingFixture, StartOfALateBehaviourReadsTheFrameTimeNotTheFixedStep) {
    Probe* host = MakeProbe("host");
    scene.Begin();
    float seenInStart = -1;
    host->onUpdate = [&](float) {
        // Clears itself first so that just one late object is made; Probe::Update runs a copy,
        // which keeps this closure alive meanwhile.
        host->onUpdate = nullptr;
        Probe* late = scene.CreateObject("late")->AddComponent<Probe>();
        // Set after AddComponent has returned, which works because Start waits for a later point
        // instead of running inside that call.
        late->onStart = [&] { seenInStart = scene.deltaTime(); };
    };
    Run(1, 0.005f);
    Run(1, 0.05f);  // holds physics steps, then the late Start
    EXPECT_FLOAT_EQ(seenInStart, 0.05f);
}

// ---- delayed calls ----

TEST_F(TimingFixture, OneSecondDelayAtSixtyFramesFiresOnFrameSixty) {
    Probe* p = MakeProbe("p");
    // Scheduled at time 0, during Begin. Sixty frames of 1/60 s add up to the 1 s delay, so
    // rounding must not push the call to frame 61.
    p->onStart = [&] { p->Invoke(Note("once"), 1.0f); };
    scene.Begin();
    Run(59);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(p->IsInvoking());
    Run(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"once@60"}));
    EXPECT_FALSE(p->IsInvoking());
}

// A delayed call depends on neither the object's active state nor the behaviour's enabled flag,
// unlike a routine, which ends with deactivation. Both calls are due after 0.5 s, on frame 30, and
// keep their scheduling order.
TEST_F(TimingFixture, DelayedCallRunsWhenItsOwnerIsInactiveOrDisabled) {
    Probe* hidden = MakeProbe("hidden");
    Probe* disabled = MakeProbe("disabled");
    scene.Begin();
    hidden->Invoke(Note("hidden"), 0.5f);
    disabled->Invoke(Note("disabled"), 0.5f);
    hidden->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    Run(30);
    EXPECT_EQ(lines, (std::vector<std::string>{"hidden@30", "disabled@30"}));
}

TEST_F(TimingFixture, CancelInvokeRemovesEveryCallOfThatBehaviourOnly) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    scene.Begin();
    a->Invoke(Note("a1"), 0.1f);
    a->InvokeRepeating(Note("a2"), 0.1f, 0.1f);
    b->Invoke(Note("b"), 0.1f);
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->IsInvoking());
    Run(60);
    EXPECT_EQ(lines, (std::vector<std::string>{"b@6"}));
}

TEST_F(TimingFixture, RepeatingCallFiresFirstThenEveryInterval) {
    Probe* p = MakeProbe("p");
    scene.Begin();
    p->InvokeRepeating(Note("r"), 0.5f, 1.0f);
    Run(160);
    EXPECT_EQ(lines, (std::vector<std::string>{"r@30", "r@90", "r@150"}));
}

TEST_F(TimingFixture, RepeatingCallAfterALongFrameFiresOnceAndResumesItsIntervalFromThen) {
    Probe* p = MakeProbe("p");
    scene.Begin();
    p->InvokeRepeating(Note("r"), 0.25f, 0.25f);
    Run(1, 1.0f);  // three more intervals fall inside this frame
    Run(31);
    // Due again 0.25 s after the long frame (1.25 s at tick 16), then every 0.25 s.
    EXPECT_EQ(lines, (std::vector<std::string>{"r@1", "r@16", "r@31"}));
}

TEST_F(TimingFixture, RepeatingCallThatCancelsItselfStops) {
    Probe* p = MakeProbe("p");
    scene.Begin();
    int runs = 0;
    p->InvokeRepeating(
        [&] {
            // Cancelling from inside the call must also stop it from being queued again; 2 s at
            // 0.1 s intervals would otherwise leave room for about 20 runs.
            if (++runs == 3) p->CancelInvoke();
        },
        0.1f, 0.1f);
    Run(120);
    EXPECT_EQ(runs, 3);
}

TEST_F(TimingFixture, CallsDueInOneFrameRunInDueOrderThenSchedulingOrder) {
    Probe* p = MakeProbe("p");
    Probe* q = MakeProbe("q");
    scene.Begin();
    p->Invoke(Note("a0.3"), 0.3f);
    q->Invoke(Note("b0.1"), 0.1f);
    p->Invoke(Note("c0.3"), 0.3f);
    q->Invoke(Note("d0.2"), 0.2f);
    // The 10 s interval keeps the repeating call to a single run here, so what shows is its place
    // by due time, between 0.1 and 0.2. The two calls due at 0.3 tie and run as they were
    // scheduled.
    p->InvokeRepeating(Note("r0.15"), 0.15f, 10.0f);
    Run(1, 0.5f);
    EXPECT_EQ(lines, (std::vector<std::string>{"b0.1@1", "r0.15@1", "d0.2@1", "a0.3@1", "c0.3@1"}));
}

TEST_F(TimingFixture, CallScheduledWhileCallsRunWaitsForTheNextFrame) {
    Probe* p = MakeProbe("p");
    scene.Begin();
    p->Invoke(
        [&] {
            Note("outer")();
            // Already due when scheduled, yet held for the next frame; without that rule a
            // zero-delay call that schedules itself would never let the frame end.
            p->Invoke(Note("inner"), 0.0f);
        },
        0.0f);
    Run(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(TimingFixture, CallCancelledByAnEarlierCallOfTheSameFrameDoesNotRun) {
    Probe* p = MakeProbe("p");
    Probe* q = MakeProbe("q");
    scene.Begin();
    // Both calls are due within the 0.5 s frame and this one comes first, so being due is not
    // enough: q's call must still be scheduled when its turn comes.
    p->Invoke([&] { q->CancelInvoke(); }, 0.1f);
    q->Invoke(Note("q"), 0.2f);
    Run(1, 0.5f);
    EXPECT_TRUE(lines.empty());
}

// ---- routines ----

/// Counts live instances, to see a routine's locals destroyed.
struct Alive {
    explicit Alive(int* n) : n_(n) { ++*n_; }
    ~Alive() { --*n_; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    int* n_;
};

// Parameters are taken by value because the coroutine frame keeps them after the caller's
// statement has ended; a reference to the temporary note would dangle at the first resume.
Routine WaitThenNote(std::function<void()> note, double seconds, int* alive) {
    Alive keep(alive);
    co_await WaitSeconds{seconds};
    note();
}

// Notes before it waits, so starting it gives one line at once and each later frame one more. It
// has no end of its own and goes only when it is stopped.
Routine EveryFrame(std::function<void()> note, int* alive) {
    Alive keep(alive);
    for (;;) {
        note();
        co_await NextFrame{};
    }
}

TEST_F(TimingFixture, OneSecondWaitAtSixtyFramesResumesOnFrameSixty) {
    Probe* p = MakeProbe("p");
    p->onStart = [&] { p->StartRoutine(WaitThenNote(Note("woke"), 1.0, &alive)); };
    scene.Begin();
    // The routine has run up to its first wait inside StartRoutine, so its local already exists.
    EXPECT_EQ(alive, 1);
    Run(59);
    EXPECT_TRUE(lines.empty());
    Run(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"woke@60"}));
    EXPECT_EQ(alive, 0) << "a finished routine frees its locals";
    EXPECT_EQ(scene.routines().CountOf(p), 0);
}

TEST_F(TimingFixture, NextFrameResumesOncePerFrameAfterUpdate) {
    Probe* p = MakeProbe("p");
    p->onUpdate = [&](float) {
        Note("update")();
        // Starts mid-frame: the first note falls in tick 2 itself, and the wait must not be met in
        // that same frame, so step@2 appears once.
        if (ticks == 2) p->StartRoutine(EveryFrame(Note("step"), &alive));
    };
    scene.Begin();
    Run(4);
    EXPECT_EQ(lines, (std::vector<std::string>{"update@1", "update@2", "step@2", "update@3",
                                               "step@3", "update@4", "step@4"}));
}

TEST_F(TimingFixture, NextFrameFromAStartHookAtSceneStartResumesInTheFirstFrame) {
    Probe* p = MakeProbe("p");
    p->onStart = [&] { p->StartRoutine(EveryFrame(Note("step"), &alive)); };
    scene.Begin();
    Run(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"step@0", "step@1", "step@2"}));
}

TEST_F(TimingFixture, RoutineStartedBetweenFramesResumesInTheNextFrame) {
    Probe* p = MakeProbe("p");
    scene.Begin();
    Run(3);
    p->StartRoutine(EveryFrame(Note("step"), &alive));
    Run(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"step@3", "step@4", "step@5"}));
}

TEST_F(TimingFixture, RoutineStopsWithItsObjectAndFreesItsLocals) {
    struct Case {
        const char* name;
        bool destroy;
        bool viaParent;
    };
    for (const Case c : {Case{"deactivate", false, false}, Case{"deactivate parent", false, true},
                         Case{"destroy", true, false}, Case{"destroy parent", true, true}}) {
        SCOPED_TRACE(c.name);
        lines.clear();
        GameObject* parent = scene.CreateObject("parent");
        Probe* p = MakeProbe("p", parent);
        scene.Begin();
        p->StartRoutine(EveryFrame(Note("step"), &alive));
        Run(1);
        GameObject* target = c.viaParent ? parent : p->gameObject();
        const size_t stepsBefore = lines.size();
        if (c.destroy) {
            // Destruction takes effect later, in the next tick, so the routine gets one more step
            // before its locals go; SetActive below ends it before returning.
            scene.Destroy(target);
        } else {
            target->SetActive(false);
            EXPECT_EQ(alive, 0) << "deactivation frees the routine at once";
        }
        Run(1);
        EXPECT_EQ(alive, 0);
        // A destroyed object still runs its frame; a deactivated one does not.
        EXPECT_EQ(lines.size(), stepsBefore + (c.destroy ? 1u : 0u));
        if (!c.destroy) {
            target->SetActive(true);
            Run(3);
            EXPECT_EQ(lines.size(), stepsBefore) << "a stopped routine stays stopped";
            scene.Destroy(parent);
            Run(1);
        }
    }
}

Routine HideOwnObject(GameObject* obj, std::function<void()> note, int* alive, bool waitFirst) {
    Alive keep(alive);
    if (waitFirst) co_await NextFrame{};
    // Stops this routine while it is running. Its frame holds keep and note, so it cannot be freed
    // until the next wait hands control back.
    obj->SetActive(false);
    note();  // runs on to the next wait
    co_await NextFrame{};
    note();  // never reached
}

TEST_F(TimingFixture, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    for (const bool waitFirst : {false, true}) {
        SCOPED_TRACE(waitFirst ? "from a resume" : "from its first run");
        lines.clear();
        Probe* p = MakeProbe("p");
        Probe* other = MakeProbe("other");
        scene.Begin();
        other->StartRoutine(WaitThenNote(Note("other"), 0.5, &otherAlive));
        p->StartRoutine(HideOwnObject(p->gameObject(), Note("hid"), &alive, waitFirst));
        Run(3);
        EXPECT_EQ(lines, (std::vector<std::string>{waitFirst ? "hid@1" : "hid@0"}));
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(scene.routines().CountOf(p), 0);
        EXPECT_EQ(scene.routines().CountOf(other), 1) << "other routines are untouched";
        Run(30);
        EXPECT_EQ(lines.back(), "other@30");
        scene.Destroy(p->gameObject());
        scene.Destroy(other->gameObject());
        Run(1);
        // The second pass expects the same frame numbers, so the count starts over.
        ticks = 0;
    }
}

Routine StopOtherThenWait(GameObject* other, std::function<void()> note) {
    other->SetActive(false);
    co_await WaitSeconds{1.0};
    note();
}

TEST_F(TimingFixture, RoutineWhoseFirstStepStopsAnotherRoutineKeepsItsOwnWait) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    scene.Begin();
    a->StartRoutine(WaitThenNote(Note("a"), 10.0, &alive));
    b->onUpdate = [&](float) {
        b->onUpdate = nullptr;
        // Runs in tick 1, and its first step removes a's routine while b's is still being started.
        // The 1 s wait then counts from tick 1 and ends in tick 61.
        b->StartRoutine(StopOtherThenWait(a->gameObject(), Note("b")));
    };
    Run(59);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(lines.empty()) << "the 1 s wait ended early";
    Run(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"b@61"}));
}

Routine StartsTheOther(Behaviour* other, std::function<Routine()> make, std::function<void()> note,
                       int* alive) {
    Alive keep(alive);
    co_await NextFrame{};
    // When this returns, the group is inactive and this routine is stopped, yet its own code still
    // runs, so note and the other locals must remain valid up to the wait below.
    other->StartRoutine(make());  // its first step hides both of us
    note();
    co_await WaitSeconds{1.0};
    note();
}

Routine HideObject(GameObject* obj) {
    obj->SetActive(false);
    co_await NextFrame{};
}

TEST_F(TimingFixture, RoutineStartedFromARoutineMayStopItsStarter) {
    GameObject* group = scene.CreateObject("group");
    Probe* a = MakeProbe("a", group);
    Probe* b = MakeProbe("b", group);
    scene.Begin();
    a->StartRoutine(StartsTheOther(
        b, [group] { return HideObject(group); }, Note("a"), &alive));
    // Long enough to pass the 1 s wait that began in frame 1, so a starter that was still resumed
    // would add a second line.
    Run(90);
    EXPECT_EQ(lines, (std::vector<std::string>{"a@1"}));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST_F(TimingFixture, RoutineOnAnInactiveObjectNeverRuns) {
    Probe* p = MakeProbe("p", nullptr, false);
    scene.Begin();
    p->StartRoutine(EveryFrame(Note("step"), &alive));
    // alive would also be 0 had the body run and been freed, so the empty lines at the end are
    // what prove that it never started.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scene.routines().CountOf(p), 0);
    p->gameObject()->SetActive(true);
    Run(3);
    EXPECT_TRUE(lines.empty());
}

TEST_F(TimingFixture, StopAllRoutinesFromInsideARoutineEndsIt) {
    Probe* p = MakeProbe("p");
    scene.Begin();
    // Captures nothing and gets all it needs as arguments: the closure is a temporary gone after
    // this statement, while the arguments are kept in the coroutine frame.
    p->StartRoutine([](Probe* self, std::function<void()> note, int* n) -> Routine {
        Alive keep(n);
        co_await NextFrame{};
        // Control comes back here, so the note after it still runs; the next wait is where the
        // routine ends.
        self->StopAllRoutines();
        note();
        co_await NextFrame{};
        note();
    }(p, Note("step"), &alive));
    Run(4);
    EXPECT_EQ(lines, (std::vector<std::string>{"step@1"}));
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace fc
