/*
 * Hands a customer car's body one trigger contact at a time and checks the state it leaves behind.
 * BodyWorld holds one car and one slot, and WashWorld adds a wash bay. A test releases the car,
 * sets the fields the contact depends on, passes in a marker, and reads the heading target, stop
 * flag, sensor, payment counters and coin piles. Turns and payments show right after the contact,
 * while stops and speed changes need frames to run because tweens carry them out.
 */
#include <gtest/gtest.h>

#include <string>

#include "cars/CarFixture.h"
#include "platform/physics/BoxCollider.h"
#include "service/Wash.h"
#include "service/WashOnay.h"

namespace fc::test {
namespace {

// Markers are placed far from the car, so only the contacts a test hands over reach the body.
const Vec3 kAway(1000.0f, 0.0f, 0.0f);

struct BodyWorld {
    CarWorld w;
    CustomerCarParts* car = nullptr;
    benzin* slot = nullptr;

    // The exit and road markers have an empty tag, so the body can tell them only by comparing
    // them with its own marker fields. This constructor leaves those fields alone; tests fill them
    // in where needed.
    BodyWorld() {
        car = &w.AddCar();
        slot = w.Slot("pump");
        slot->pompacikis = w.Marker("exit", "", kAway + Vec3(0, 0, 50));
        slot->yoladonus = w.Marker("road", "", kAway + Vec3(0, 0, 100), 0.0f);
        w.scene.Begin();
    }

    /// Releases the car, then makes it a customer of `kind` in body model `model`.
    CarMovement& Release(int kind, CarModel model = CarModel::vosvos) {
        car->root->SetActive(true);
        car->movement->SetupModel(model);
        // Written after activation and model setup, so the test's kind holds even if one of those
        // steps chooses a kind itself.
        car->movement->yikaticak = ServiceKindOf(kind);
        return *car->movement;
    }

    // Calls the handler directly instead of driving the car into the marker, so the contact
    // happens at once and exactly once. The marker must have a collider, since the result is
    // dereferenced.
    void Enter(GameObject* marker) { car->body->OnTriggerEnter(*marker->GetComponent<Collider>()); }

    GameObject* Tagged(const std::string& tag, float heading = 0.0f) {
        return w.Marker(tag, tag, kAway, heading);
    }
};

// --- Road markers ---

struct EntranceCase {
    const char* name;
    int kind;
    bool stops;
};

class EntranceTest : public ::testing::TestWithParam<EntranceCase> {};

// The two runs add up to 0.6 s, with one check on each side of the 0.5 s tween. The target starts
// at 0 so that the 90 given to stopping customers shows, while a wash customer keeps both its 0
// and its -10 cruising speed.
TEST_P(EntranceTest, StopsEveryCustomerButTheWashCustomer) {
    const EntranceCase& c = GetParam();
    BodyWorld b;
    CarMovement& car = b.Release(c.kind);
    car.targetRotationY = 0.0f;
    GameObject* entrance = b.Tagged("benzingiris");
    b.Enter(entrance);
    b.w.Run(0.4f);
    EXPECT_FALSE(car.hareketsiz) << "the stop comes when the 0.5 s tween ends";
    b.w.Run(0.2f);
    EXPECT_EQ(car.hareketsiz, c.stops);
    EXPECT_EQ(car.aa, c.stops ? entrance : nullptr);
    EXPECT_EQ(car.targetRotationY, c.stops ? 90.0f : 0.0f);
    if (!c.stops) {
        EXPECT_FLOAT_EQ(car.moveSpeed, -10.0f);
    } else {
        // No slot anywhere: it waits with its front sensor off.
        EXPECT_FALSE(car.onkisim->activeSelf());
        EXPECT_EQ(car.hedef, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntranceTest,
                         ::testing::Values(EntranceCase{"fuel", 1, true},
                                           EntranceCase{"tyre", 0, true},
                                           EntranceCase{"electric", 7, true},
                                           EntranceCase{"wash_drives_past", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LeftTurnCase {
    const char* name;
    int kind;
    bool holding;
    // One flag serves two checks because the outcomes go together: either the slot flag stays set
    // and the target stays 180, or the flag ends up false and the target becomes the marker's 270.
    bool keepsHeadingAndSlot;
};

class LeftTurnTest : public ::testing::TestWithParam<LeftTurnCase> {};

TEST_P(LeftTurnTest, ClearsTheSlotFlagExceptForATyreCustomerHoldingALift) {
    const LeftTurnCase& c = GetParam();
    BodyWorld b;
    CarMovement& car = b.Release(c.kind);
    car.benzinlikbuldu = c.holding;
    car.targetRotationY = 180.0f;
    GameObject* left = b.Tagged("soladonus", 270.0f);
    b.Enter(left);
    EXPECT_EQ(car.aa, left);
    EXPECT_EQ(car.benzinlikbuldu, c.keepsHeadingAndSlot);
    EXPECT_NEAR(car.targetRotationY, c.keepsHeadingAndSlot ? 180.0f : 270.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LeftTurnTest,
                         ::testing::Values(LeftTurnCase{"fuel_holding", 1, true, false},
                                           LeftTurnCase{"fuel_free", 2, false, false},
                                           LeftTurnCase{"electric_holding", 7, true, false},
                                           LeftTurnCase{"tyre_holding", 0, true, true},
                                           LeftTurnCase{"tyre_free", 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CarBody, RightTurnAndSpeedUp) {
    BodyWorld b;
    CarMovement& car = b.Release(1);
    GameObject* right = b.Tagged("sagadonus", 90.0f);
    b.Enter(right);
    EXPECT_NEAR(car.targetRotationY, 90.0f, 1e-3f);
    EXPECT_EQ(car.aa, right);
    b.Enter(b.Tagged("hizlan"));
    b.w.Run(1.5f);
    EXPECT_LT(car.moveSpeed, -20.0f);
    b.w.Run(1.6f);
    EXPECT_NEAR(car.moveSpeed, -40.0f, 1e-3f);
}

// The checked state is first moved away from its pooled values so the reset can be seen: the car
// drives for 1 s to leave startpos, its kind is not Fuel, and its body holds a road marker.
TEST(CarBody, FinishPutsTheCarBackIntoThePool) {
    BodyWorld b;
    CarMovement& car = b.Release(0);
    b.w.Run(1.0f);
    ASSERT_NE(car.transform().position(), car.startpos);
    b.car->body->yoladonus = b.slot->yoladonus;
    b.Enter(b.Tagged("Finish"));
    EXPECT_FALSE(b.car->root->activeSelf());
    EXPECT_EQ(car.transform().position(), car.startpos);
    EXPECT_EQ(car.yikaticak, ServiceKind::Fuel);
    EXPECT_EQ(b.car->body->yoladonus, nullptr);
}

TEST(CarBody, ACarBackInThePoolLeavesItsSpeedTweenBehind) {
    BodyWorld b;
    CarMovement& car = b.Release(1);
    b.Enter(b.Tagged("hizlan"));  // 3 s toward -40
    b.w.Run(1.0f);
    ASSERT_LT(car.moveSpeed, -20.0f);
    b.Enter(b.Tagged("Finish"));
    b.w.Run(0.5f);  // in the pool while the speed-up would still run
    // This release comes 1.5 s into the 3 s tween and the next run ends at 2.5 s, so a tween that
    // survived the pool would still be writing moveSpeed and the exact -10 check would fail.
    b.Release(1);
    const Vec3 from = car.transform().position();
    b.w.Run(1.0f);
    EXPECT_EQ(car.moveSpeed, -10.0f) << "the next customer leaves at cruising speed";
    EXPECT_NEAR(glm::length(car.transform().position() - from), 10.0f, 0.2f);
}

// --- Wash markers ---

struct WashWorld : BodyWorld {
    Wash* wash = nullptr;
    WashOnay* onay = nullptr;
    GameObject* prompt = nullptr;
    GameObject* arrow = nullptr;

    // BodyWorld has already begun the scene, so these objects join a running one. The prompt and
    // the arrow start inactive, so finding either active later means that something switched it
    // on.
    WashWorld() {
        wash = w.scene.CreateObject("bay")->AddComponent<Wash>();
        onay = w.scene.CreateObject("onay")->AddComponent<WashOnay>();
        prompt = w.scene.CreateObject("prompt", nullptr, false);
        arrow = w.scene.CreateObject("arrow2", nullptr, false);
        onay->interact = prompt;
        wash->wo = onay;
        wash->gm = w.gm;
        wash->arrow2 = arrow;
        wash->coinalma = w.scene.CreateObject("washCoins");
        car->body->wash = wash;
    }
};

// The markers face 90 and the target starts at 5, so an unwanted turn would show. The 2 s run
// outlasts the queue stop, which takes a wash customer between 1.4 and 1.6 s, so a stop started by
// mistake would show too.
TEST(CarBodyWash, OtherCustomersIgnoreTheWashMarkers) {
    WashWorld b;
    CarMovement& car = b.Release(1);
    car.targetRotationY = 5.0f;
    for (const char* tag : {"yikamabekle", "yikamabuton", "yikamaodeme"})
        b.Enter(b.Tagged(tag, 90.0f));
    b.w.Run(2.0f);
    EXPECT_FALSE(car.hareketsiz);
    EXPECT_FLOAT_EQ(car.moveSpeed, -10.0f);
    EXPECT_EQ(car.targetRotationY, 5.0f);
    EXPECT_EQ(b.wash->paramiktari, 0);
    EXPECT_EQ(b.w.PileCount(), 0);
}

// Covers the four combinations, each in a new world so that nothing shown in one carries over. A
// free bay shows the prompt, and the arrow joins it only while otoyikadi is false; a busy bay
// shows neither.
TEST(CarBodyWash, QueueStopShowsThePromptOnlyWhenTheBayIsFree) {
    for (bool bayBusy : {false, true}) {
        for (bool firstWashDone : {false, true}) {
            WashWorld b;
            CarMovement& car = b.Release(3);
            b.w.gm->otoyikadi = firstWashDone;
            if (bayBusy) b.wash->cm = b.w.AddCar(Vec3(200, 0, 0)).movement;
            b.Enter(b.Tagged("yikamabekle"));
            b.w.Run(1.4f);
            EXPECT_FALSE(car.hareketsiz);
            b.w.Run(0.2f);
            EXPECT_TRUE(car.hareketsiz);
            EXPECT_EQ(b.prompt->activeSelf(), !bayBusy);
            EXPECT_EQ(b.arrow->activeSelf(), !bayBusy && !firstWashDone);
        }
    }
}

TEST(CarBodyWash, ButtonPointTurnsAndPaymentPointPaysAtTheBay) {
    WashWorld b;
    CarMovement& car = b.Release(3);
    GameObject* button = b.Tagged("yikamabuton", 180.0f);
    b.Enter(button);
    EXPECT_NEAR(car.targetRotationY, 180.0f, 1e-3f);
    EXPECT_EQ(car.aa, button);
    b.car->body->anger = 1;
    b.Enter(b.Tagged("yikamaodeme"));
    EXPECT_EQ(b.wash->paramiktari, 1);
    EXPECT_EQ(b.wash->angerparamiktari, 1);
    EXPECT_EQ(b.car->body->anger, 0);
    EXPECT_EQ(b.w.PileCount(), 1);
}

// --- Slot markers ---

TEST(CarBodySlot, EntryMarkersSetHeadingsByKind) {
    struct Case {
        int kind;
        float entryHeading;
        bool sensorOffAtEntry;
    };
    // Tyre customers enter at 90 with the sensor off, electric ones at 0, and fuel kinds at 60.
    // The starting 33 is in no expected result, so the 0 after the first marker must come from the
    // contact.
    for (const Case& c : {Case{0, 90.0f, true}, Case{7, 0.0f, false}, Case{1, 60.0f, false},
                          Case{5, 60.0f, false}}) {
        BodyWorld b;
        CarMovement& car = b.Release(c.kind);
        GameObject* giris = b.w.Marker("giris", "", kAway);
        GameObject* pompagiris = b.w.Marker("pompagiris", "", kAway);
        GameObject* pompadonus = b.w.Marker("pompadonus", "", kAway);
        b.car->body->girisyeri = giris;
        b.car->body->pompagiris = pompagiris;
        b.car->body->pompadonus = pompadonus;
        car.targetRotationY = 33.0f;
        b.Enter(giris);
        EXPECT_EQ(car.targetRotationY, 0.0f);
        EXPECT_EQ(car.aa, giris);
        b.Enter(pompagiris);
        EXPECT_EQ(car.targetRotationY, c.entryHeading) << "kind " << c.kind;
        EXPECT_EQ(car.onkisim->activeSelf(), !c.sensorOffAtEntry) << "kind " << c.kind;
        EXPECT_EQ(car.aa, pompagiris);
        car.hareketlenicek = true;
        b.Enter(pompadonus);
        EXPECT_EQ(car.targetRotationY, 0.0f);
        EXPECT_FALSE(car.hareketlenicek);
        EXPECT_FALSE(car.onkisim->activeSelf());
        EXPECT_EQ(car.aa, pompadonus);
    }
}

// The test leaves the body's marker fields unset and gives the marker an empty tag, so neither a
// null field nor an empty tag may count as a match. The 33 would change if one did.
TEST(CarBodySlot, EmptyMarkerFieldsMatchNothing) {
    BodyWorld b;
    CarMovement& car = b.Release(1);
    car.targetRotationY = 33.0f;
    b.Enter(b.w.Marker("untagged", "", kAway));
    EXPECT_EQ(car.targetRotationY, 33.0f);
    EXPECT_EQ(car.aa, nullptr);
    EXPECT_EQ(b.w.PileCount(), 0);
}

TEST(CarBodySlot, TyreCustomerMeetsTheRoadMarkerBeforeTheExit) {
    BodyWorld b;
    CarMovement& car = b.Release(0);
    car.hedef = b.slot;
    b.car->body->popmacikis = b.slot->pompacikis;
    b.car->body->yoladonus = b.slot->yoladonus;
    b.Enter(b.slot->yoladonus);
    EXPECT_EQ(car.targetRotationY, 180.0f);
    EXPECT_EQ(car.aa, b.slot->yoladonus);
    EXPECT_EQ(b.car->body->popmacikis, b.slot->pompacikis) << "kept until it has paid";
    car.onkisim->SetActive(false);
    b.Enter(b.slot->pompacikis);
    EXPECT_EQ(b.slot->paramiktari, 1);
    EXPECT_TRUE(car.onkisim->activeSelf());
    EXPECT_TRUE(car.hareketlenicek);
    EXPECT_EQ(car.targetRotationY, 180.0f) << "the exit leaves the heading target";
    EXPECT_EQ(b.car->body->yoladonus, nullptr);
    // Dropped: crossing it again changes nothing.
    car.targetRotationY = 12.0f;
    b.Enter(b.slot->yoladonus);
    EXPECT_EQ(car.targetRotationY, 12.0f);
}

// A fuel customer gets heading 0 here, where a tyre customer gets 180, and it gives up its exit
// marker. The later exit contact then matches nothing and adds no payment, so this kind has to
// cross the exit first.
TEST(CarBodySlot, FuelCustomerRoadMarkerDropsTheExit) {
    BodyWorld b;
    CarMovement& car = b.Release(1);
    car.hedef = b.slot;
    b.car->body->popmacikis = b.slot->pompacikis;
    b.car->body->yoladonus = b.slot->yoladonus;
    b.Enter(b.slot->yoladonus);
    EXPECT_EQ(car.targetRotationY, 0.0f);
    EXPECT_EQ(car.aa, b.slot->yoladonus);
    EXPECT_EQ(b.car->body->popmacikis, nullptr);
    b.Enter(b.slot->pompacikis);
    EXPECT_EQ(b.slot->paramiktari, 0);
}

// --- Payment at the slot exit ---

struct PayCase {
    const char* name;
    int kind;
    CarModel model;
    int anger;
    int units;
    int angerUnits;
    float heading;  // heading target after paying
};

class PaymentTest : public ::testing::TestWithParam<PayCase> {};

// The exit faces 45 and the target starts at 10, which separates three results: fuel kinds take
// the marker's 45, electric ones get 60, and tyre customers keep 10. For luxury_angry the counters
// go from 3 and 1 to 5 and 3. The starting 3 is only a counter value, so PileCount sees just the
// two new piles.
TEST_P(PaymentTest, PaysItsUnitsAtTheHeldSlot) {
    const PayCase& c = GetParam();
    BodyWorld b;
    CarMovement& car = b.Release(c.kind, c.model);
    b.slot->pompacikis->transform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
    b.slot->paramiktari = 3;  // piles already waiting
    b.slot->angerparamiktari = 1;
    car.hedef = b.slot;
    car.targetRotationY = 10.0f;
    b.car->body->popmacikis = b.slot->pompacikis;
    b.car->body->anger = c.anger;
    b.Enter(b.slot->pompacikis);
    EXPECT_EQ(b.slot->paramiktari, 3 + c.units);
    EXPECT_EQ(b.slot->angerparamiktari, 1 + c.angerUnits);
    EXPECT_EQ(b.car->body->anger, 0);
    EXPECT_EQ(b.w.PileCount(), c.units);
    EXPECT_NEAR(car.targetRotationY, c.heading, 1e-3f);
    EXPECT_EQ(car.aa, b.slot->pompacikis);
    // Every pile lies at the slot's coin spot.
    for (const auto& r : b.w.scene.roots())
        if (r->tag == "coinplane") {
            // Slot() puts the coin spot 8 units along z from the slot, so a pile laid at the slot
            // itself would fail here.
            EXPECT_NEAR(r->transform().position().z, b.slot->coinalma->transform().position().z,
                        1e-4f);
        }
}

// Kind and model both matter: kinds 2 and 6 in a sport or suv pay two units, but a tyre customer
// in a sport still pays one.
INSTANTIATE_TEST_SUITE_P(
    Table, PaymentTest,
    ::testing::Values(PayCase{"fuel_content", 1, CarModel::vosvos, 0, 1, 0, 45.0f},
                      PayCase{"fuel_angry", 4, CarModel::hb, 1, 1, 1, 45.0f},
                      PayCase{"luxury_content", 2, CarModel::sport, 0, 2, 0, 45.0f},
                      PayCase{"luxury_angry", 6, CarModel::suv, 1, 2, 2, 45.0f},
                      PayCase{"electric_angry", 7, CarModel::cybertruck, 1, 1, 1, 60.0f},
                      PayCase{"electric_content", 7, CarModel::cybertruck, 0, 1, 0, 60.0f},
                      PayCase{"tyre_angry_in_sport_pays_one", 0, CarModel::sport, 1, 1, 1, 10.0f},
                      PayCase{"tyre_content", 0, CarModel::hb, 0, 1, 0, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fc::test
