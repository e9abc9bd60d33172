/*
 * Runs one released car frame by frame and checks its speed, its turning, its search for a slot
 * and its gauge. No marker contact is involved: the tests write the fields a contact would leave,
 * then let the car's own update act on them. DriveWorld creates the car, the entrance and the
 * pumps before the scene begins. A search test then releases the car, hands it slot lists, puts it
 * in the waiting state and runs frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cars/CarFixture.h"
#include "cars/HeadingStep.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace fc::test {
namespace {

const Vec3 kAway(1000.0f, 0.0f, 0.0f);

struct DriveWorld {
    CarWorld w;
    CustomerCarParts* car = nullptr;
    GameObject* entrance = nullptr;

    explicit DriveWorld(int slots = 0) {
        car = &w.AddCar();
        entrance = w.Marker("entrance", "benzingiris", kAway);
        for (int i = 0; i < slots; ++i)
            pumps.push_back(MakeSlot("pump" + std::to_string(i)));
        w.scene.Begin();
    }

    // The position depends on how many pumps are already stored: the first goes to x = 500, the
    // next to 520. The three markers are the ones a claim later passes to the car's body.
    benzin* MakeSlot(const std::string& name) {
        benzin* s = w.Slot(name, Vec3(500.0f + 20.0f * static_cast<float>(pumps.size()), 0, 0));
        s->girisyeri = w.Marker(name + "giris", "", kAway);
        s->pompagiris = w.Marker(name + "pompagiris", "", kAway);
        s->pompadonus = w.Marker(name + "pompadonus", "", kAway);
        return s;
    }

    CarMovement& Release(int kind) {
        car->root->SetActive(true);
        car->movement->yikaticak = ServiceKindOf(kind);
        return *car->movement;
    }

    /// Puts the car where the entrance tween leaves it: stopped, waiting on the entrance marker.
    void WaitAtEntrance(CarMovement& m) {
        // The search looks for a slot from this state, provided benzinlikbuldu is still false. A
        // test that needs a different value has to set it after this call.
        m.moveSpeed = 0.0f;
        m.hareketsiz = true;
        m.targetRotationY = 90.0f;
        m.aa = entrance;
    }

    std::vector<benzin*> pumps;
};

float Heading(const CarMovement& m) {
    return m.transform().eulerAngles().y;
}

// --- Speed ---

TEST(CarDrive, RampsToCruisingAndClearsTheRamp) {
    // The ramp adds -5 per second, so the car is at -5 after 1 s and reaches -10 after 2 s, just
    // inside the 2.1 s run.
    DriveWorld d;
    CarMovement& m = d.Release(1);
    m.moveSpeed = 0.0f;
    m.hareketlenicek = true;
    d.w.Run(1.0f);
    EXPECT_NEAR(m.moveSpeed, -5.0f, 0.1f);
    EXPECT_TRUE(m.ps1->isPlaying());
    d.w.Run(1.1f);
    EXPECT_FALSE(m.hareketlenicek);
    // The last step may overshoot by one frame's change; after that the speed holds.
    EXPECT_LE(m.moveSpeed, -10.0f);
    EXPECT_GT(m.moveSpeed, -10.0f - 5.0f * kFrame - 1e-4f);
}

TEST(CarDrive, SlowLaneRampEndsAtFiveAgainstTheCreep) {
    DriveWorld d;
    CarMovement& m = d.Release(1);
    m.moveSpeed = 0.0f;
    m.yavaslayacak = true;
    m.hareketlenicek = true;
    // Ramp -5 and creep +4 per second: one unit per second net.
    d.w.Run(2.0f);
    EXPECT_NEAR(m.moveSpeed, -2.0f, 0.1f);
    EXPECT_TRUE(m.hareketlenicek);
    // Reaching -5 takes 5 s at that net rate, 3 s more than already run, so the 4 s limit leaves
    // one to spare.
    ASSERT_TRUE(d.w.RunUntil([&] { return !m.hareketlenicek; }, 4.0f));
    EXPECT_LE(m.moveSpeed, -5.0f);
}

TEST(CarDrive, SlowLaneCreepsTowardZeroOnlyWhileUnblocked) {
    DriveWorld d;
    CarMovement& m = d.Release(1);
    m.yavaslayacak = true;
    // A creep of 4 per second brings -5 to -3 in half a second; with onudolu set, the second half
    // second must change nothing.
    m.moveSpeed = -5.0f;
    d.w.Run(0.5f);
    EXPECT_NEAR(m.moveSpeed, -3.0f, 0.1f);
    m.onudolu = true;
    d.w.Run(0.5f);
    EXPECT_NEAR(m.moveSpeed, -3.0f, 0.1f);
}

TEST(CarDrive, StoppedCarStandsAndItsSpeedDecays) {
    DriveWorld d;
    CarMovement& m = d.Release(1);
    d.w.Run(0.1f);
    const Vec3 at = m.transform().position();
    // The stop flag holds the position while moveSpeed decays from -10 to -5. The speed is then
    // put back to -10 by hand, otherwise the car would not cover the 10 units expected below.
    m.hareketsiz = true;
    d.w.Run(1.0f);
    EXPECT_EQ(m.transform().position(), at);
    EXPECT_NEAR(m.moveSpeed, -5.0f, 0.1f);
    m.hareketsiz = false;
    m.moveSpeed = -10.0f;
    d.w.Run(1.0f);
    EXPECT_NEAR(glm::length(m.transform().position() - at), 10.0f, 0.2f);
    // Heading 0 drives along -z.
    EXPECT_LT(m.transform().position().z, at.z);
}

TEST(CarDrive, BlockedCarKeepsItsExhaustAStoppedOneStopsIt) {
    for (bool blocked : {true, false}) {
        DriveWorld d;
        CarMovement& m = d.Release(1);
        // A short ramp gets the exhaust going. After it both cases have the stop flag set, and
        // only onudolu differs between them.
        m.hareketlenicek = true;
        d.w.Run(0.1f);
        m.hareketlenicek = false;
        m.hareketsiz = true;
        m.onudolu = blocked;
        d.w.Run(2.0f);  // longer than a puff lives
        EXPECT_EQ(m.ps1->isPlaying(), blocked);
        EXPECT_EQ(m.ps2->isPlaying(), blocked);
    }
}

// --- Turning ---

TEST(CarDrive, TurnsAtARoadMarkerUntilTheHeadingIsReached) {
    DriveWorld d;
    CarMovement& m = d.Release(1);
    GameObject* right = d.w.Marker("right", "sagadonus", kAway, 90.0f);
    m.aa = right;
    m.targetRotationY = 90.0f;
    d.w.Run(1.0f);
    // 10 units per second times factor 5: 50 degrees per second.
    EXPECT_NEAR(Heading(m), 50.0f, 1.5f);
    EXPECT_EQ(m.aa, right);
    // The wheels swing toward 150 degrees short of the target (they start at 0).
    const float wheelOff = DeltaAngle(m.teker1->transform().eulerAngles().y, 90.0f - 150.0f);
    EXPECT_LT(std::fabs(wheelOff), 20.0f);
    // Turning 90 degrees at 50 per second takes 1.8 s, so the turn is over within these 2 s. The
    // tight tolerance below checks that it ends on the target without overshoot.
    d.w.Run(1.0f);
    EXPECT_NEAR(Heading(m), 90.0f, 1e-3f);
    EXPECT_EQ(m.aa, nullptr);
}

TEST(CarDrive, ReversingCarTurnsAwayFromTheTarget) {
    DriveWorld d;
    CarMovement& m = d.Release(1);
    m.aa = d.w.Marker("left", "soladonus", kAway, 90.0f);
    m.targetRotationY = 90.0f;
    // A positive speed is reverse. Half a second at 50 degrees per second gives 25 degrees, turned
    // away from 90, hence 335.
    m.moveSpeed = 10.0f;
    d.w.Run(0.5f);
    EXPECT_NEAR(Heading(m), 335.0f, 1.5f);
}

TEST(CarDrive, BlockedOrStoppedCarDoesNotTurn) {
    for (int which = 0; which < 2; ++which) {
        DriveWorld d;
        CarMovement& m = d.Release(1);
        m.aa = d.w.Marker("right", "sagadonus", kAway, 90.0f);
        m.targetRotationY = 90.0f;
        (which == 0 ? m.onudolu : m.hareketsiz) = true;
        d.w.Run(0.5f);
        EXPECT_NEAR(Heading(m), 0.0f, 1e-4f);
    }
}

TEST(CarDrive, SlotMarkerTurnsUseTheSlotFactor) {
    DriveWorld d(1);
    CarMovement& m = d.Release(1);
    // The body must hold the same marker for the slot factor to apply. With the road factor of 5
    // the car would reach 25 instead of 20, outside the tolerance.
    d.car->body->pompagiris = d.pumps[0]->pompagiris;
    m.aa = d.pumps[0]->pompagiris;
    m.targetRotationY = 60.0f;
    d.w.Run(0.5f);
    EXPECT_NEAR(Heading(m), 20.0f, 1.0f);  // 10 x 4 degrees per second
}

// --- Slot search ---

TEST(SlotSearch, TakesTheFirstFreeOpenSlotAndDrivesIn) {
    DriveWorld d(3);
    CarMovement& m = d.Release(1);
    m.benzin = d.pumps;
    d.pumps[0]->SetEnabled(false);  // closed area: never taken even though free
    // Being free is decided by dolu, not by car: this pump still names another object, yet it is
    // taken and the claim replaces that entry.
    d.pumps[1]->car = d.w.scene.CreateObject("otherCar");
    d.pumps[1]->dolu = false;  // assigned once, released since: on offer again
    d.WaitAtEntrance(m);
    d.w.Run(kFrame);
    benzin* s = d.pumps[1];
    EXPECT_EQ(m.hedef, s);
    EXPECT_EQ(s->car, d.car->root);
    EXPECT_TRUE(s->dolu);
    EXPECT_TRUE(m.benzinlikbuldu);
    EXPECT_FALSE(m.hareketsiz);
    EXPECT_TRUE(m.hareketlenicek);
    EXPECT_EQ(m.aa, nullptr);
    EXPECT_TRUE(m.onkisim->activeSelf());
    // The body needs the slot's markers from the claim because they carry no tag and can be
    // recognised only by identity.
    EXPECT_EQ(d.car->body->istasyon, s->gameObject());
    EXPECT_EQ(d.car->body->girisyeri, s->girisyeri);
    EXPECT_EQ(d.car->body->pompagiris, s->pompagiris);
    EXPECT_EQ(d.car->body->pompadonus, s->pompadonus);
    EXPECT_EQ(d.pumps[0]->car, nullptr);
}

TEST(SlotSearch, WaitsWithTheSensorOffWhileEverySlotIsTakenThenTakesTheFreedOne) {
    DriveWorld d(2);
    CarMovement& m = d.Release(1);
    m.benzin = d.pumps;
    GameObject* other = d.w.scene.CreateObject("otherCar");
    for (benzin* s : d.pumps) {
        s->car = other;
        s->dolu = true;
    }
    d.WaitAtEntrance(m);
    d.w.Run(1.0f);
    EXPECT_EQ(m.hedef, nullptr);
    EXPECT_FALSE(m.onkisim->activeSelf());
    EXPECT_EQ(m.aa, d.entrance);
    d.pumps[1]->car = nullptr;  // the nozzle was hung back
    d.pumps[1]->dolu = false;
    d.w.Run(kFrame);
    EXPECT_EQ(m.hedef, d.pumps[1]);
}

TEST(SlotSearch, ASlotOpenedWhileWaitingIsFoundOnTheNextFrame) {
    DriveWorld d(1);
    CarMovement& m = d.Release(1);
    m.benzin = d.pumps;
    d.pumps[0]->SetEnabled(false);
    d.WaitAtEntrance(m);
    d.w.Run(2.0f);
    EXPECT_EQ(m.hedef, nullptr);
    // The waiting car looks at the slots again each frame, so enabling one is enough and nothing
    // has to notify the car.
    d.pumps[0]->SetEnabled(true);
    d.w.Run(kFrame);
    EXPECT_EQ(m.hedef, d.pumps[0]);
}

TEST(SlotSearch, EachKindSearchesOnlyItsOwnList) {
    struct Case {
        int kind;
        int expected;  // 0 pump, 1 charger, 2 lift
    };
    // Each list gets a different pump and all three are free, so only the kind decides; expected
    // is the index into pumps.
    for (const Case& c : {Case{1, 0}, Case{6, 0}, Case{7, 1}, Case{0, 2}}) {
        DriveWorld d(3);
        CarMovement& m = d.Release(c.kind);
        m.benzin = {d.pumps[0]};
        m.elektrikli = {d.pumps[1]};
        m.lift = {d.pumps[2]};
        d.WaitAtEntrance(m);
        d.w.Run(kFrame);
        EXPECT_EQ(m.hedef, d.pumps[static_cast<size_t>(c.expected)]) << "kind " << c.kind;
    }
}

TEST(SlotSearch, AnElectricCustomerWithoutAChargerWaitsForEver) {
    DriveWorld d(1);
    CarMovement& m = d.Release(7);
    m.benzin = d.pumps;  // a free pump is no use to it
    d.WaitAtEntrance(m);
    d.w.Run(3.0f);
    EXPECT_EQ(m.hedef, nullptr);
    EXPECT_FALSE(d.pumps[0]->dolu);
}

TEST(SlotSearch, CarHoldingASlotDoesNotTakeAnother) {
    DriveWorld d(1);
    CarMovement& m = d.Release(1);
    m.benzin = d.pumps;
    d.WaitAtEntrance(m);
    // The rest of the setup would claim the pump within one frame, so this flag alone holds the
    // search back.
    m.benzinlikbuldu = true;
    d.w.Run(kFrame);
    EXPECT_EQ(m.hedef, nullptr);
    EXPECT_FALSE(d.pumps[0]->dolu);
}

TEST(SlotSearch, AfterTheClaimTheCarTurnsTowardTheSlot) {
    DriveWorld d(1);
    CarMovement& m = d.Release(1);
    m.benzin = d.pumps;
    d.WaitAtEntrance(m);
    d.w.Run(kFrame);
    ASSERT_TRUE(m.benzinlikbuldu);
    d.w.Run(1.0f);
    // The target of 90 comes from WaitAtEntrance. Turning scales with speed and the car starts
    // from a standstill, so the first second covers little and the bound is loose.
    EXPECT_GT(Heading(m), 5.0f);
    ASSERT_TRUE(d.w.RunUntil([&] { return HeadingReached(Heading(m), 90.0f); }, 10.0f));
}

// --- Gauge ---

TEST(CarDrive, GaugeCarriesTheFillWhileShown) {
    DriveWorld d;
    CarMovement& m = d.Release(1);
    d.w.Run(kFrame);  // the start hook empties the gauge
    m.fillAmount = 0.25f;
    d.w.Run(kFrame);
    // While the gauge is hidden its renderer gets no fill value; the 0.25 arrives only on the
    // frame after the slider is shown.
    EXPECT_FALSE(m.srr->HasFloat(SpriteRenderer::kFillProperty));
    m.slider->SetActive(true);
    d.w.Run(kFrame);
    EXPECT_FLOAT_EQ(m.srr->fill(), 0.25f);
    m.fillAmount = 0.75f;
    d.w.Run(kFrame);
    EXPECT_FLOAT_EQ(m.srr->fill(), 0.75f);
}

}  // namespace
}  // namespace fc::test
