#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "cars/CarPrefab.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "service/MoodClock.h"

namespace fc::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A service step that owns a clock the way the pump zone, the fuel point and the lift do.
class ClockOwner : public Behaviour {
public:
    MoodClock mood;
    CarMovement* car = nullptr;
    MoodClock::Settled last = MoodClock::Settled::Untouched;

    void OnEnable() override {
        mood.Start(*this, [this] { Sad(); });
    }
    void OnDisable() override { last = mood.Settle(*this, car); }
    void Sad() {
        mood.Sad(*this, car, [this] { Angry(); });
    }
    void Angry() { mood.Angry(car); }
    void Rearm() {
        mood.Rearm(*this, [this] { Sad(); });
    }
};

struct ClockWorld {
    Log log{"mood", false, true};
    Scene scene;
    Material sad{"sad", Color{}};
    Material angry{"angry", Color{}};
    CustomerCarParts car;
    GameObject* step = nullptr;
    ClockOwner* owner = nullptr;

    ClockWorld(int sadtimer, int angrytimer) : scene(MakeServices(log), 3) {
        car = MakeCustomerCar(scene, nullptr, Vec3(0.0f), 0.0f);
        step = scene.CreateObject("Step");
        owner = step->AddComponent<ClockOwner>();
        owner->car = car.movement;
        owner->mood.sadtimer = sadtimer;
        owner->mood.angrytimer = angrytimer;
        owner->mood.sadmat = &sad;
        owner->mood.angrymat = &angry;
        scene.Begin();
    }

    static Services MakeServices(Log& log) {
        Services s;
        s.log = &log;
        return s;
    }

    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
            scene.Tick(kFrame);
    }

    int level() const { return owner->mood.angrylevel; }
    bool bubbleShown() const { return MoodClock::Bubble(car.movement)->activeSelf(); }
    const Material* face() const { return car.movement->pt->material; }
    int anger() const { return car.body->anger; }
};

TEST(MoodClock, TurnsSadThenAngryOnTheOwnersDelayedCalls) {
    ClockWorld w(2, 3);
    w.Run(1.9f);
    EXPECT_EQ(w.level(), 0);
    EXPECT_FALSE(w.bubbleShown());
    w.Run(0.2f);
    EXPECT_EQ(w.level(), 1);
    EXPECT_TRUE(w.bubbleShown());
    EXPECT_EQ(w.face(), &w.sad);
    EXPECT_EQ(w.anger(), 0);
    w.Run(2.8f);
    EXPECT_EQ(w.level(), 1) << "angry only angrytimer seconds after sad";
    w.Run(0.3f);
    EXPECT_EQ(w.level(), 2);
    EXPECT_EQ(w.face(), &w.angry);
    EXPECT_EQ(w.anger(), 1);
}

TEST(MoodClock, CancellingTheOwnersDelayedCallsStopsIt) {
    // The lift stops every other clock this way while a car is up.
    ClockWorld w(1, 1);
    w.Run(0.5f);
    w.owner->CancelInvoke();
    w.Run(5.0f);
    EXPECT_EQ(w.level(), 0);
    EXPECT_FALSE(w.bubbleShown());
}

TEST(MoodClock, SettlesOnDeactivationByLevel) {
    using S = MoodClock::Settled;
    struct Case {
        const char* name;
        float waited;     // seconds before deactivation (sad at 2, angry at 3)
        bool rearmFirst;  // re-arm just before deactivation
        int forcedLevel;  // -1: the level the wait gave
        S row;
        int levelAfter;
        bool bubbleAfter;
        bool stillPending;  // a stage is still to come after deactivation
    };
    const Case cases[] = {
        {"calm", 1.0f, false, -1, S::Calm, 0, false, false},
        {"sad", 2.5f, false, -1, S::SadHidden, 0, false, false},
        {"angry", 3.5f, false, -1, S::AngryKept, 0, true, false},
        {"angry, re-armed", 3.5f, true, -1, S::AngryKept, 0, true, true},
        {"beyond angry", 1.0f, false, 3, S::Untouched, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockWorld w(2, 1);
        w.Run(c.waited);
        if (c.rearmFirst) w.owner->Rearm();
        if (c.forcedLevel >= 0) w.owner->mood.angrylevel = c.forcedLevel;
        w.step->SetActive(false);
        EXPECT_EQ(w.owner->last, c.row);
        EXPECT_EQ(w.level(), c.levelAfter);
        EXPECT_EQ(w.bubbleShown(), c.bubbleAfter);
        if (c.bubbleAfter) {
            EXPECT_EQ(w.face(), &w.angry);
        }
        EXPECT_EQ(w.owner->IsInvoking(), c.stillPending);
        // Whatever is still pending runs although the step is inactive; nothing else does.
        const int before = w.level();
        w.Run(4.0f);
        EXPECT_EQ(w.level() > before, c.stillPending);
        if (c.row == S::SadHidden) {
            EXPECT_EQ(w.anger(), 0) << "the angry stage was cancelled";
        }
    }
}

TEST(MoodClock, RearmedWhileSadItCountsOnAndStopsSettling) {
    ClockWorld w(2, 1);
    w.Run(2.05f);
    ASSERT_EQ(w.level(), 1);
    w.owner->Rearm();  // the pending angry stage goes; sad comes again after 2 s
    w.Run(1.5f);
    EXPECT_EQ(w.level(), 1);
    EXPECT_EQ(w.anger(), 0);
    w.Run(0.6f);
    EXPECT_EQ(w.level(), 2);
    EXPECT_EQ(w.face(), &w.sad);
    w.Run(1.0f);
    EXPECT_EQ(w.level(), 3);
    EXPECT_EQ(w.face(), &w.angry);
    EXPECT_EQ(w.anger(), 1);

    w.step->SetActive(false);
    EXPECT_EQ(w.owner->last, MoodClock::Settled::Untouched);
    EXPECT_EQ(w.level(), 3);
    EXPECT_TRUE(w.bubbleShown());
    // Later activations keep counting from there; no deactivation hides the bubble any more.
    w.step->SetActive(true);
    w.Run(2.1f);
    EXPECT_EQ(w.level(), 4);
    w.Run(1.0f);
    EXPECT_EQ(w.level(), 5);
    w.step->SetActive(false);
    EXPECT_EQ(w.level(), 5);
    EXPECT_TRUE(w.bubbleShown());
}

TEST(MoodClock, WithoutACarTheStagesStillCount) {
    ClockWorld w(1, 1);
    w.owner->car = nullptr;
    w.Run(2.1f);
    EXPECT_EQ(w.level(), 2);
    EXPECT_FALSE(w.bubbleShown());
    EXPECT_EQ(w.anger(), 0);
}

}  // namespace
}  // namespace fc::test
