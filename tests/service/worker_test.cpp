// Hired workers: a pump worker idling on its spot falls asleep on the draw (never while it may
// not sleep) and wakes when the attendant walks into it; a worker whose chosen pump is taken by
// the attendant (or closes) gives it up and chooses again.

#include <gtest/gtest.h>

#include "service/FuelFixture.h"
#include "service/InteractPomp.h"
#include "service/WashFixture.h"
#include "service/kedi.h"

namespace fc {
namespace {

using test::FuelWorld;
using test::WashWorld;

// Long enough for 1-in-30 draws every 4 s to come up with this seed many times over.
constexpr float kSleepWithin = 900.0f;

struct SleepCase {
    const char* name;
    bool uyuyamaz;
};

class WorkerSleep : public ::testing::TestWithParam<SleepCase> {};

TEST_P(WorkerSleep, OnItsSpotItDozesOffOnTheDrawAndTheBumpWakesIt) {
    WashWorld t({CarModel::vosvos});
    StationWorker& w = t.st.workers[0];
    ASSERT_EQ(w.role, "pompaci");
    w.root->SetActive(true);
    aiscript& ai = *w.ai;
    ai.uyuyamaz = GetParam().uyuyamaz;
    ASSERT_TRUE(t.RunUntil([&] { return ai.OnWaitingSpot(); }, 30.0f)) << "never on its spot";
    const bool slept = t.RunUntil([&] { return ai.uyudu; }, kSleepWithin);
    if (GetParam().uyuyamaz) {
        EXPECT_FALSE(slept) << "no sleep draw while it may not sleep";
        return;
    }
    ASSERT_TRUE(slept);
    EXPECT_TRUE(ai.sleepBubble()->activeSelf());
    EXPECT_EQ(ai.time, 0.0f);
    // Asleep, it chooses nothing.
    t.st.slots[0].slot->SetEnabled(true);
    const Vec3 at = w.root->transform().position();
    t.Place(at + Vec3(4.0f, 0.0f, 0.0f));
    t.w.Run(2.0f);
    EXPECT_TRUE(ai.uyudu) << "standing near does not wake it";
    ASSERT_TRUE(t.WalkUntil(
        at, [&] { return !ai.uyudu; }, 5.0f))
        << "the bump did not wake it";
    EXPECT_FALSE(ai.sleepBubble()->activeSelf());
    EXPECT_LT(ai.time, 0.1f) << "its idle timer starts over";
    // It stood its ground: the attendant ran into a solid worker, not through it.
    EXPECT_GT(glm::distance(t.attendant(), at), 0.7f);
}

const SleepCase kSleepCases[] = {{"maySleep", false}, {"mayNotSleep", true}};

INSTANTIATE_TEST_SUITE_P(Worker, WorkerSleep, ::testing::ValuesIn(kSleepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The worker chose pump 0; the attendant takes that nozzle. The pump zone does not know this
// worker (it belongs to another's share), so only the worker itself can see its choice is gone.
TEST(Worker, DropsAPumpTheAttendantTookAndChoosesAgain) {
    FuelWorld w(2);
    fc::aiscript& ai = *w.worker.worker;
    ai.pompaci = true;
    ai.targets = {&w.pump(0).parts.zone->transform(), &w.pump(1).parts.zone->transform()};
    w.pump(0).parts.interact->aiscript = nullptr;
    w.Arrive(0);
    w.Run(0.05f);
    ASSERT_EQ(ai.sectigi, &w.pump(0).parts.zone->transform());
    w.Touch(w.player, w.pump(0).parts.zone);
    ASSERT_FALSE(w.pump(0).parts.zone->activeSelf()) << "the attendant has the nozzle";
    w.Run(0.05f);
    EXPECT_EQ(ai.sectigi, nullptr) << "a pump taken by someone else is given up";
    EXPECT_FALSE(ai.beklemealanisecti) << "back to a waiting spot";
    w.Arrive(1);
    w.Run(0.05f);
    EXPECT_EQ(ai.sectigi, &w.pump(1).parts.zone->transform()) << "it chose the next pump";
}

// Carrying a nozzle back, the worker keeps its pump although no one may choose it meanwhile.
TEST(Worker, KeepsItsPumpWhileBringingTheNozzleBack) {
    FuelWorld w(1, 1000, 1000);
    fc::aiscript& ai = *w.worker.worker;
    ai.pompaci = true;
    ai.targets = {&w.pump(0).parts.zone->transform()};
    w.Arrive(0);
    w.Touch(w.worker, w.pump(0).parts.zone);
    w.Touch(w.worker, w.pump(0).parts.fuelPoint);
    ASSERT_TRUE(w.RunUntil([&] { return w.pump(0).parts.fuel->takepompa; }, 12.0f));
    w.Leave(w.worker);
    w.Touch(w.worker, w.pump(0).parts.fuelPoint);
    ASSERT_TRUE(w.pump(0).parts.zone->activeSelf()) << "the zone waits for the nozzle";
    ASSERT_FALSE(w.pump(0).parts.interact->bulunabilir);
    w.Run(0.5f);
    EXPECT_EQ(ai.sectigi, &w.pump(0).parts.zone->transform());
}

// The cat sits for 15 s, then walks to its target in a straight line over 15 s, facing it.
TEST(Cat, WaitsThenWalksToItsTarget) {
    WashWorld t;
    GameObject* cat = t.st.cat->gameObject();
    const Vec3 from = cat->transform().position();
    const Vec3 to = t.st.cat->hedef->position();
    t.w.Run(kedi::kWaitSeconds - 0.5f);
    EXPECT_EQ(cat->transform().position(), from) << "still sitting";
    t.w.Run(0.5f + kedi::kWalkSeconds * 0.5f);
    const Vec3 half = cat->transform().position();
    EXPECT_NEAR(glm::distance(half, (from + to) * 0.5f), 0.0f, 0.5f) << "halfway, on the line";
    const Vec3 head = cat->transform().TransformPoint(Vec3(0.0f, 0.0f, -1.0f)) - half;
    EXPECT_GT(glm::dot(glm::normalize(Vec3(head.x, 0, head.z)), glm::normalize(to - from)), 0.99f)
        << "it faces where it walks";
    t.w.Run(kedi::kWalkSeconds * 0.5f + 0.1f);
    EXPECT_NEAR(glm::distance(cat->transform().position(), to), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace fc
