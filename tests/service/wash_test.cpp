// The car wash in the built station: the bay's states as the attendant works it through the
// joystick, the end of every run whatever the car, two cars queued at the barrier, the washer
// doing it all alone, and the wash customer's coins to the coin.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/autopilot/InvariantMonitor.h"
#include "cars/CarGovde.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Log.h"
#include "service/WashButton.h"
#include "service/WashFixture.h"

namespace fc {
namespace {

using test::WashWorld;

constexpr float kRun = WashButton::kRunSeconds;

// What a player sees of the bay.
struct BayState {
    bool carAtBarrier = false;
    bool confirmShown = false;
    bool carInBay = false;
    bool dolu = false;
    bool buttonShown = false;
    bool running = false;
    int units = 0;

    bool operator==(const BayState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const BayState& s) {
    return os << "{barrier " << s.carAtBarrier << ", confirm " << s.confirmShown << ", bay "
              << s.carInBay << ", dolu " << s.dolu << ", button " << s.buttonShown << ", run "
              << s.running << ", units " << s.units << "}";
}

BayState Read(WashWorld& t) {
    return {t.onay.cm != nullptr, t.ConfirmShown(), t.wash.cm != nullptr, t.wash.dolu,
            t.ButtonShown(),      t.Running(),      t.wash.paramiktari};
}

// Height of the barrier arm's far end above its pivot: 0 closed, its length when open.
float BarrierTip(const WashWorld& t) {
    const GameObject* arm = t.st.wash.barrier;
    const Vec3 tip = arm->transform().TransformPoint(Vec3(-t.st.data.wash.barrier.size.x, 0, 0));
    return tip.y - arm->transform().position().y;
}

// free -> car at barrier -> confirmed -> in bay -> washing -> paid, each step brought about by
// the customer or by the attendant walking into a zone, then read off the bay.
TEST(WashBay, StatesFromFreeToPaidAsTheAttendantWalksThem) {
    WashWorld t;
    CarMovement& car = t.car();
    t.Place(Vec3(-84.0f, 0.0f, -17.0f));
    struct Step {
        const char* name;
        std::function<bool()> act;
        BayState expect;
    };
    const Step steps[] = {
        {"free", [] { return true; }, {}},
        {"car at barrier",
         [&] { return t.AtBarrier(car); },
         {true, true, false, false, false, false, 0}},
        {"confirmed",
         [&] {
             return t.WalkUntil(
                 t.Inside(t.st.wash.confirm), [&] { return !t.ConfirmShown(); }, 10.0f);
         },
         {false, false, false, false, false, false, 0}},
        {"in bay",
         [&] { return t.RunUntil([&] { return t.wash.dolu; }, 15.0f); },
         {false, false, true, true, true, false, 0}},
        {"washing",
         [&] {
             return t.WalkUntil(
                 t.Inside(t.st.wash.button), [&] { return t.Running(); }, 10.0f);
         },
         {false, false, true, true, false, true, 0}},
        {"paid",
         [&] { return t.RunUntil([&] { return t.wash.paramiktari > 0; }, kRun + 15.0f); },
         {false, false, false, false, false, false, 1}},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(s.act()) << s.name << ": never came, bay " << Read(t);
        EXPECT_EQ(Read(t), s.expect) << s.name;
        if (std::string(s.name) == "in bay") {
            // The prompt pulses between 0.05 and 0.04.
            const float scale = t.st.wash.buttonPrompt->transform().localScale.x;
            EXPECT_LE(scale, Wash::kPromptScale + 1e-4f);
            EXPECT_GE(scale, Wash::kPromptPulse - 1e-4f);
        }
        if (std::string(s.name) == "washing") {
            EXPECT_EQ(t.st.wash.machine->currentState(), WashButton::kRunState);
            EXPECT_TRUE(car.kapakParts.display->activeSelf()) << "progress shown during the run";
            EXPECT_TRUE(car.fuelsprite[2]->gameObject()->activeSelf()) << "wash icon shown";
        }
    }
    // The car drove out with its gauge emptied and its display back in its place.
    EXPECT_FALSE(car.hareketsiz);
    EXPECT_EQ(car.fillAmount, 0.0f);
    EXPECT_FALSE(car.kapakParts.display->activeSelf());
    EXPECT_TRUE(t.st.gm->otoyikadi) << "no more guide arrows after the first wash";
}

// The barrier opens when a car is let in and the guide arrows only show before the first wash.
TEST(WashBay, BarrierOpensForTheCarAndArrowsGuideTheFirstWashOnly) {
    WashWorld t({CarModel::hb, CarModel::vosvos}, 45);
    GameObject* arrow2 = t.wash.arrow2;
    GameObject* arrow1 = t.wash.arrow1;
    ASSERT_TRUE(t.AtBarrier(t.car(0)));
    EXPECT_TRUE(arrow2->activeSelf());
    t.Place(t.Inside(t.st.wash.confirm));
    // Up while the car rolls in under it, down again behind it.
    float highest = 0.0f;
    t.RunUntil([] { return false; }, 2.0f * WashOnay::kBarrierSeconds + 0.2f,
               [&] { highest = std::max(highest, BarrierTip(t)); });
    EXPECT_NEAR(highest, t.st.data.wash.barrier.size.x, 0.05f) << "open, arm up";
    EXPECT_NEAR(BarrierTip(t), 0.0f, 0.05f) << "closed behind the car";
    EXPECT_FALSE(arrow2->activeSelf());
    ASSERT_TRUE(t.RunUntil([&] { return t.ButtonShown(); }, 15.0f));
    EXPECT_TRUE(arrow1->activeSelf());
    t.Place(t.Inside(t.st.wash.button));
    EXPECT_FALSE(arrow1->activeSelf());
    t.Place(Vec3(-84.0f, 0.0f, -17.0f));
    ASSERT_TRUE(t.AtBarrier(t.car(1), 90.0f));
    EXPECT_FALSE(arrow2->activeSelf()) << "the second customer comes after the first wash";
}

// Every run ends, for each body model and for a car type the wash has no animation for.
struct RunCase {
    const char* name;
    CarModel model;
    int carturu;  // what the car type is set to before the run; 0 keeps the model's
};

class WashRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(WashRun, EndsAfterItsRunAndTheCarDrivesOut) {
    const RunCase& c = GetParam();
    WashWorld t({c.model});
    CarMovement& car = t.car();
    ASSERT_TRUE(t.AtBarrier(car));
    t.Place(t.Inside(t.st.wash.confirm));
    ASSERT_TRUE(t.RunUntil([&] { return t.ButtonShown(); }, 15.0f));
    if (c.carturu != 0) car.carturu = c.carturu;
    const int type = car.carturu;
    t.w.platform.log.ClearCaptured();
    t.Place(t.Inside(t.st.wash.button));
    ASSERT_TRUE(t.Running());
    const double started = t.w.scene.time();
    ASSERT_TRUE(t.RunUntil([&] { return t.wash.cm == nullptr; }, kRun + 1.0f))
        << "the run of a car of type " << type << " never ended";
    EXPECT_NEAR(t.w.scene.time() - started, kRun, 0.1);
    EXPECT_FALSE(t.Running());
    EXPECT_TRUE(car.hareketlenicek || car.moveSpeed != 0.0f) << "it drives out";
    bool logged = false;
    for (const LogLine& l : t.w.platform.log.lines())
        if (l.level == LogLevel::Info && l.text == std::to_string(type)) logged = true;
    EXPECT_TRUE(logged) << "the run logs the car's type";
    ASSERT_TRUE(t.RunUntil([&] { return t.wash.paramiktari == 1; }, 20.0f));
}

const RunCase kRunCases[] = {
    {"vosvos", CarModel::vosvos, 0},         {"hb", CarModel::hb, 0},
    {"sport", CarModel::sport, 0},           {"suv", CarModel::suv, 0},
    {"cybertruck", CarModel::cybertruck, 0}, {"unknownType", CarModel::vosvos, 5},
};

INSTANTIATE_TEST_SUITE_P(EveryCar, WashRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two wash customers: the second waits behind the first, is not taken for it, and is asked in
// only after the first has gone into the bay and its run has ended.
TEST(WashBay, SecondCarIsConfirmedOnlyAfterTheFirstHasGoneIn) {
    WashWorld t({CarModel::vosvos, CarModel::hb}, 12);
    CarMovement& first = t.car(0);
    CarMovement& second = t.car(1);
    ASSERT_TRUE(t.AtBarrier(first));
    ASSERT_TRUE(t.RunUntil([&] { return t.st.cars[1].root->activeSelf(); }, 30.0f));
    // The second arrives behind: the first stays the registered one.
    ASSERT_TRUE(t.RunUntil([&] { return second.hareketsiz && second.onudolu; }, 60.0f));
    t.w.Run(2.0f);
    EXPECT_EQ(t.onay.cm, &first);
    t.Place(t.Inside(t.st.wash.confirm));
    t.Place(Vec3(-84.0f, 0.0f, -17.0f));
    ASSERT_TRUE(t.RunUntil([&] { return t.wash.dolu; }, 15.0f));
    EXPECT_EQ(t.wash.cm, &first);
    // The second moved up to the barrier but is not asked in while the bay is busy.
    ASSERT_TRUE(t.RunUntil([&] { return t.onay.cm == &second && second.hareketsiz; }, 30.0f))
        << "second: registered " << (t.onay.cm == &second) << " hareketsiz " << second.hareketsiz
        << " speed " << second.moveSpeed << " at " << second.transform().position().z;
    EXPECT_FALSE(t.ConfirmShown());
    t.Place(t.Inside(t.st.wash.button));
    t.Place(Vec3(-84.0f, 0.0f, -25.0f));
    ASSERT_TRUE(t.RunUntil([&] { return t.wash.cm == nullptr; }, kRun + 1.0f));
    EXPECT_TRUE(t.ConfirmShown()) << "the run's end asks the next car in";
    t.Place(t.Inside(t.st.wash.confirm));
    ASSERT_TRUE(t.RunUntil([&] { return t.wash.dolu; }, 15.0f));
    EXPECT_EQ(t.wash.cm, &second);
}

// With the washer hired and the attendant away, wash customers are let in and washed.
TEST(Washer, ConfirmsAndPressesByItself) {
    WashWorld t({CarModel::suv, CarModel::vosvos}, 30, true);
    aiscript* washer = t.onay.ais;
    ASSERT_NE(washer, nullptr);
    ASSERT_TRUE(washer->gameObject()->activeInHierarchy());
    bool confirmed = false, pressed = false;
    const bool paid =
        t.RunUntil([&] { return t.wash.paramiktari >= 2; }, 200.0f,
                   [&] {
                       if (t.wash.cm && t.wash.dolu && !t.ButtonShown() && t.Running())
                           pressed = true;
                       if (t.wash.cm) confirmed = true;
                   });
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(pressed);
    ASSERT_TRUE(paid) << "bay " << Read(t);
    // Released at once: it does not stay for the run.
    EXPECT_EQ(washer->sectigi, nullptr);
}

// The coins of a wash customer: 30 for a content one; an angry one (kept at the barrier past
// both stages of its clock) gives 15 to the balance and 15 to the fund.
TEST(WashCoins, ContentAndAngryCustomersPayTheWashRate) {
    WashWorld t({CarModel::vosvos, CarModel::hb}, 40);
    GameManager& gm = *t.st.gm;
    const MoodTimes mood = t.st.data.washMood;
    int coinGot = 0, fundGot = 0;
    auto serve = [&](CarMovement& car, float waitFirst) {
        ASSERT_TRUE(t.AtBarrier(car, 90.0f));
        t.w.Run(waitFirst);
        t.Place(t.Inside(t.st.wash.confirm));
        ASSERT_TRUE(t.RunUntil([&] { return t.ButtonShown(); }, 15.0f));
        t.Place(t.Inside(t.st.wash.button));
        ASSERT_TRUE(t.RunUntil([&] { return t.wash.paramiktari > 0; }, kRun + 15.0f));
        const int coin = gm.Coin(), fund = gm.Angerpara();
        t.Place(Vec3(-86.0f, 0.0f, -40.0f));
        ASSERT_TRUE(t.WalkUntil(
            t.st.wash.coinSpot->transform().position(), [&] { return t.wash.paramiktari == 0; },
            10.0f));
        t.w.Run(3.0f);  // the coin effect credits a moment later
        coinGot = gm.Coin() - coin;
        fundGot = gm.Angerpara() - fund;
        t.Place(Vec3(-84.0f, 0.0f, -17.0f));
    };
    serve(t.car(0), 1.0f);
    EXPECT_EQ(coinGot, 30);
    EXPECT_EQ(fundGot, 0);
    serve(t.car(1), static_cast<float>(mood.sadtimer + mood.angrytimer) + 1.0f);
    EXPECT_EQ(t.car(1).cg->anger, 0) << "the anger unit was paid";
    EXPECT_EQ(coinGot, 15);
    EXPECT_EQ(fundGot, 15);
}

// A wash customer nobody lets in: once the station has opened the wash, waiting past the bound
// is a violation naming the car and the barrier; before, it is only a queue.
TEST(WashMonitor, CustomerLeftAtTheBarrierOfAnOpenWashIsReported) {
    for (const bool opened : {true, false}) {
        WashWorld t;
        if (!opened)
            t.st.gm->level = t.st.zones[static_cast<size_t>(t.st.wash.zone)].ac->nextlevel - 1;
        InvariantMonitor monitor(t.w.scene, t.st);
        monitor.Baseline();
        CarMovement& car = t.car();
        ASSERT_TRUE(t.AtBarrier(car));
        t.RunUntil([] { return false; }, InvariantMonitor::kServiceWaitLimit + 5.0,
                   [&] { monitor.Check(); });
        std::string found;
        for (const Violation& v : monitor.violations())
            if (v.key.rfind("car-waits-", 0) == 0) found = v.message;
        if (opened) {
            EXPECT_NE(found.find(car.gameObject()->name), std::string::npos) << found;
            EXPECT_NE(found.find("the wash barrier"), std::string::npos) << found;
            EXPECT_GE(monitor.longestServiceWait(), InvariantMonitor::kServiceWaitLimit);
        } else {
            EXPECT_TRUE(found.empty()) << "the wash is not open yet: " << found;
        }
    }
}

}  // namespace
}  // namespace fc
