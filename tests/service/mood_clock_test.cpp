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
#include "support/FrameRunner.h"

namespace fc::test {
namespace {

/// A service step that owns a clock the way the pump zone, the fuel point and the lift do.
class ClockOwner : public Behaviour {
public:
    MoodClock mood;
    CarMovement* car = nullptr;
    MoodClock::Settled last = MoodClock::Settled::Calm;

    void OnEnable() override {
        mood.Start(*this, car, [this] { Sad(); });
    }
    void OnDisable() override { last = mood.Settle(*this); }
    void Sad() {
        mood.Sad(*this, [this] { Angry(); });
    }
    void Angry() { mood.Angry(); }
    void Rearm() {
        mood.Rearm(*this, car, [this] { Sad(); });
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
        car.root->SetActive(true);
        step = scene.CreateObject("Step", nullptr, false);
        owner = step->AddComponent<ClockOwner>();
        owner->car = car.movement;
        owner->mood.sadtimer = sadtimer;
        owner->mood.angrytimer = angrytimer;
        owner->mood.sadmat = &sad;
        owner->mood.angrymat = &angry;
        scene.Begin();
        step->SetActive(true);
    }

    static Services MakeServices(Log& log) {
        Services s;
        s.log = &log;
        return s;
    }

    FrameRunner runner{scene};
    void Run(float seconds) { runner.Run(seconds); }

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

TEST(MoodClock, EverySettleCancelsWhatIsPendingAndStartsCalm) {
    using S = MoodClock::Settled;
    struct Case {
        const char* name;
        float waited;     // seconds before deactivation (sad at 2, angry at 3)
        bool rearmFirst;  // re-arm just before deactivation
        S row;
        bool bubbleAfter;
    };
    const Case cases[] = {
        {"calm", 1.0f, false, S::Calm, false},
        {"sad", 2.5f, false, S::SadHidden, false},
        {"angry", 3.5f, false, S::AngryKept, true},
        {"angry, re-armed", 3.5f, true, S::AngryKept, true},
        {"sad, re-armed", 2.5f, true, S::SadHidden, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockWorld w(2, 1);
        w.Run(c.waited);
        if (c.rearmFirst) w.owner->Rearm();
        const int angerBefore = w.anger();
        w.step->SetActive(false);
        EXPECT_EQ(w.owner->last, c.row);
        EXPECT_EQ(w.level(), 0);
        EXPECT_EQ(w.bubbleShown(), c.bubbleAfter);
        if (c.bubbleAfter) {
            EXPECT_EQ(w.face(), &w.angry);
        }
        EXPECT_FALSE(w.owner->IsInvoking());
        // Nothing left over reaches the customer once the step is over.
        w.Run(4.0f);
        EXPECT_EQ(w.level(), 0);
        EXPECT_EQ(w.bubbleShown(), c.bubbleAfter);
        EXPECT_EQ(w.anger(), angerBefore);
    }
}

TEST(MoodClock, RearmedWhileSadTheLevelStopsAtAngry) {
    ClockWorld w(2, 1);
    w.Run(2.05f);
    ASSERT_EQ(w.level(), 1);
    w.owner->Rearm();  // the pending angry stage goes; sad comes again after 2 s
    w.Run(1.5f);
    EXPECT_EQ(w.level(), 1);
    EXPECT_EQ(w.anger(), 0);
    w.Run(0.6f);
    EXPECT_EQ(w.level(), 1) << "sad twice is still sad";
    EXPECT_EQ(w.face(), &w.sad);
    w.Run(1.0f);
    EXPECT_EQ(w.level(), 2);
    EXPECT_EQ(w.face(), &w.angry);
    EXPECT_EQ(w.anger(), 1);
    // Re-armed once angry, the customer stays angry: no sad face comes back.
    w.owner->Rearm();
    w.Run(3.5f);
    EXPECT_EQ(w.level(), 2);
    EXPECT_EQ(w.face(), &w.angry);

    w.step->SetActive(false);
    EXPECT_EQ(w.owner->last, MoodClock::Settled::AngryKept);
    EXPECT_TRUE(w.bubbleShown());
    // The next customer at this step starts from calm, and a prompt service settles calm.
    w.car.root->SetActive(false);
    w.car.root->SetActive(true);
    w.step->SetActive(true);
    w.Run(1.0f);
    w.step->SetActive(false);
    EXPECT_EQ(w.owner->last, MoodClock::Settled::Calm);
    w.Run(5.0f);
    EXPECT_FALSE(w.bubbleShown());
    EXPECT_EQ(w.level(), 0);
}

TEST(MoodClock, AStageDueAfterItsCarWasPooledIsDropped) {
    struct Case {
        const char* name;
        float pooledAt;  // sad at 2, angry at 3
        bool releasedAgain;
    };
    const Case cases[] = {
        {"pooled before sad, out again", 1.0f, true},
        {"pooled before sad, still in the pool", 1.0f, false},
        {"pooled while sad, out again", 2.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockWorld w(2, 1);
        w.Run(c.pooledAt);
        const int levelThen = w.level();
        w.car.root->SetActive(false);  // the "Finish" marker
        if (c.releasedAgain) w.car.root->SetActive(true);
        w.Run(4.0f);
        EXPECT_EQ(w.level(), levelThen) << "no stage reached the car after it was pooled";
        EXPECT_FALSE(w.bubbleShown());
        EXPECT_EQ(w.anger(), 0);
        // Settling then leaves the new customer's bubble to its own clock.
        MoodClock::ShowFace(w.car.movement, &w.sad);
        w.step->SetActive(false);
        EXPECT_TRUE(w.bubbleShown());
        EXPECT_EQ(w.level(), 0);
    }
}

TEST(MoodClock, WithoutACarTheStagesStillCount) {
    ClockWorld w(1, 1);
    w.owner->car = nullptr;
    w.owner->Rearm();
    w.Run(2.1f);
    EXPECT_EQ(w.level(), 2);
    EXPECT_FALSE(w.bubbleShown());
    EXPECT_EQ(w.anger(), 0);
}

// The lift holds a clock while a car is up: the stage that was pending runs later by as long
// as the hold lasted, a second hold keeps the first one's remainder, and a clock the owner has
// started afresh meanwhile is not resumed on top of it.
TEST(MoodClock, AHeldStageRunsOnWithTheTimeItHadLeft) {
    ClockWorld w(4, 6);
    w.Run(1.0f);
    w.owner->mood.Pause();
    EXPECT_TRUE(w.owner->mood.paused());
    EXPECT_FALSE(w.owner->IsInvoking());
    w.Run(2.0f);
    w.owner->mood.Pause();  // held again before it was let go
    w.Run(20.0f);
    EXPECT_EQ(w.level(), MoodClock::kCalm);
    w.owner->mood.Resume();
    EXPECT_FALSE(w.owner->mood.paused());
    w.Run(2.9f);
    EXPECT_EQ(w.level(), MoodClock::kCalm);
    w.Run(0.2f);
    EXPECT_EQ(w.level(), MoodClock::kSad) << "3 s were left of the 4";
    // Held while sad: the angry stage keeps its remainder too.
    w.Run(2.0f);
    w.owner->mood.Pause();
    w.Run(30.0f);
    EXPECT_EQ(w.level(), MoodClock::kSad);
    w.owner->mood.Resume();
    w.Run(3.8f);
    EXPECT_EQ(w.level(), MoodClock::kSad);
    w.Run(0.2f);
    EXPECT_EQ(w.level(), MoodClock::kAngry) << "3.9 s were left of the 6";

    ClockWorld fresh(4, 6);
    fresh.owner->mood.Pause();
    fresh.step->SetActive(false);  // settled, then started again for the next customer
    fresh.step->SetActive(true);
    fresh.owner->mood.Resume();
    fresh.Run(3.9f);
    EXPECT_EQ(fresh.level(), MoodClock::kCalm) << "only the new start's stage runs";
    fresh.Run(0.2f);
    EXPECT_EQ(fresh.level(), MoodClock::kSad);
    fresh.Run(6.1f);
    EXPECT_EQ(fresh.level(), MoodClock::kAngry);
}

}  // namespace
}  // namespace fc::test
