/*
 * Takes one service slot through a car's visit: assignment, body contact, the stop a second later,
 * the service, and a release by Mission, Elektrikli or Lastik. SlotWorld builds the slot either as
 * a pump with an interaction zone or as a charger with a cable. It fills in the assignment and
 * calls OnTriggerEnter itself, so no car has to find or reach the slot. Assign must come before
 * BodyContact, or the contact is ignored. Tests then step time and check both the slot's state and
 * the car's.
 */
#include <gtest/gtest.h>

#include "cars/CarFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "service/benzin.h"

namespace fc::test {
namespace {

// Markers are put here, out of the cars' way, so that no car touches one by chance; a test that
// needs a marker to act assigns it to the car by hand.
const Vec3 kAway(1000.0f, 0.0f, 0.0f);

struct SlotWorld {
    CarWorld w;
    CustomerCarParts* car = nullptr;
    CustomerCarParts* next = nullptr;
    benzin* slot = nullptr;
    GameObject* interactZone = nullptr;

    /// A slot with its markers; a charger when `charger`, else a pump with an interaction zone.
    explicit SlotWorld(bool charger) {
        // The address is kept while a second car is added on the next line, so AddCar must leave
        // its earlier cars where they are.
        car = &w.AddCar();
        next = &w.AddCar(Vec3(-50.0f, 0.0f, 0.0f));
        slot = w.Slot("slot");
        slot->girisyeri = w.Marker("giris", "", kAway);
        slot->pompagiris = w.Marker("pompagiris", "", kAway);
        slot->pompadonus = w.Marker("pompadonus", "", kAway);
        slot->pompacikis = w.Marker("exit", "", kAway);
        slot->yoladonus = w.Marker("road", "", kAway);
        if (charger) {
            // The charger starts hung up: this object is active and the off-hook one inactive. The
            // slot swaps the two while it charges and swaps them back at the end.
            slot->kabloluelek = w.scene.CreateObject("hungUp");
            slot->kablosuzele = w.scene.CreateObject("offHook", nullptr, false);
            slot->kablosuzele->AddComponent<LineRenderer>();
        } else {
            interactZone = w.scene.CreateObject("zone", nullptr, false);
            slot->interact = interactZone;
        }
        // Seconds for a full charge: at 10, a run of 2.5 s fills a quarter.
        w.gm->elektriklisure = 10.0f;
        w.scene.Begin();
    }

    /// Releases `c`, assigns it to the slot as the slot search does, and lets its body arrive.
    CarMovement& Arrive(CustomerCarParts& c) {
        c.root->SetActive(true);
        Assign(c);
        BodyContact(c);
        return *c.movement;
    }

    void Assign(CustomerCarParts& c) {
        c.movement->hedef = slot;
        c.movement->benzinlikbuldu = true;
        // Only the three entry markers are handed over here. The exit and road markers are left
        // for the slot to set on release, which is how the tests tell that a release happened.
        c.body->girisyeri = slot->girisyeri;
        c.body->pompagiris = slot->pompagiris;
        c.body->pompadonus = slot->pompadonus;
        slot->car = c.root;
        slot->dolu = true;
    }

    void BodyContact(CustomerCarParts& c) {
        slot->OnTriggerEnter(*c.body->gameObject()->GetComponent<BoxCollider>());
    }
};

TEST(ServiceSlot, OnlyTheAssignedCarsBodyCountsAsArrival) {
    SlotWorld s(false);
    s.car->root->SetActive(true);
    s.next->root->SetActive(true);
    // Nobody assigned: even a body is ignored.
    s.BodyContact(*s.car);
    EXPECT_EQ(s.slot->cm, nullptr);
    s.Assign(*s.car);
    // The assigned car's root and its onkisim carry box colliders too. Neither counts as an
    // arrival, nor does the body of another car.
    s.slot->OnTriggerEnter(*s.car->root->GetComponent<BoxCollider>());
    s.slot->OnTriggerEnter(*s.car->movement->onkisim->GetComponent<BoxCollider>());
    s.BodyContact(*s.next);
    EXPECT_EQ(s.slot->cm, nullptr);
    // Longer than the second a stop takes, so a contact accepted by mistake would show as a
    // stopped car.
    s.w.Run(1.5f);
    EXPECT_FALSE(s.car->movement->hareketsiz);
    s.BodyContact(*s.car);
    EXPECT_EQ(s.slot->cm, s.car->movement);
}

TEST(ServiceSlot, StopsTheCarOverOneSecondThenShowsItsInteraction) {
    SlotWorld s(false);
    CarMovement& m = s.Arrive(*s.car);
    s.w.Run(0.9f);
    EXPECT_FALSE(m.hareketsiz);
    EXPECT_FALSE(s.interactZone->activeSelf());
    // Speed is negative while a car drives in and positive while it backs out, so at 0.9 s this
    // one is still rolling in.
    EXPECT_LT(m.moveSpeed, 0.0f);
    s.w.Run(0.15f);
    EXPECT_TRUE(m.hareketsiz);
    EXPECT_NEAR(m.moveSpeed, 0.0f, 1e-4f);
    EXPECT_TRUE(s.interactZone->activeSelf());
    EXPECT_FALSE(m.kapakParts.plug->activeSelf()) << "a pump does not charge";
}

TEST(ServiceSlot, ChargerChargesLinearlyOverTheTimeReadAtTheStart) {
    SlotWorld s(true);
    CarMovement& m = s.Arrive(*s.car);
    // One frame past the second: the charge has only just begun, so the times below can be counted
    // from here.
    s.w.Run(1.0f + kFrame);
    ASSERT_TRUE(m.hareketsiz);
    EXPECT_FALSE(s.slot->kabloluelek->activeSelf());
    EXPECT_TRUE(s.slot->kablosuzele->activeSelf());
    EXPECT_TRUE(m.kapakParts.plug->activeSelf());
    EXPECT_TRUE(m.kapakParts.display->activeSelf());
    EXPECT_TRUE(m.fuelsprite[1]->gameObject()->activeSelf());
    EXPECT_EQ(s.slot->cableEnd(), m.kapakParts.cableEnd);
    const auto* line = s.slot->kablosuzele->GetComponent<LineRenderer>();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->positions[1], m.kapakParts.cableEnd->transform().position());

    s.w.Run(2.5f);
    EXPECT_NEAR(m.fillAmount, 0.25f, 0.01f);
    s.w.gm->elektriklisure = 100.0f;  // a faster or slower charge is for the next car
    s.w.Run(2.5f);
    // The time is fixed when the charge starts. Read afresh, 2.5 s out of 100 would add only 0.025
    // and leave the fill near 0.275.
    EXPECT_NEAR(m.fillAmount, 0.5f, 0.01f);
    // 2.5 + 2.5 + 4.9 is 9.9 s of 10, so the car is nearly full and still holds the slot.
    s.w.Run(4.9f);
    EXPECT_GT(m.fillAmount, 0.98f);
    EXPECT_EQ(s.slot->car, s.car->root);

    s.w.Run(0.2f);  // the charge ends: Elektrikli
    EXPECT_EQ(m.fillAmount, 0.0f);
    EXPECT_EQ(s.slot->car, nullptr);
    EXPECT_FALSE(s.slot->dolu);
    EXPECT_EQ(s.slot->cm, &m) << "still backing out";
    EXPECT_FALSE(m.kapakParts.plug->activeSelf());
    EXPECT_FALSE(m.kapakParts.display->activeSelf());
    EXPECT_FALSE(m.fuelsprite[1]->gameObject()->activeSelf());
    EXPECT_TRUE(s.slot->kabloluelek->activeSelf());
    EXPECT_FALSE(s.slot->kablosuzele->activeSelf());
    EXPECT_EQ(s.car->body->girisyeri, nullptr);
    EXPECT_EQ(s.car->body->pompagiris, nullptr);
    EXPECT_EQ(s.car->body->pompadonus, nullptr);
    EXPECT_EQ(s.car->body->popmacikis, s.slot->pompacikis);
    EXPECT_FALSE(m.hareketsiz);
    EXPECT_FALSE(m.benzinlikbuldu);
    EXPECT_FALSE(m.hareketlenicek);

    // The charge ended about 0.1 s before this run, so it stops about 1.9 s into the 2 s back-out,
    // just before the car turns forward.
    s.w.Run(1.8f);
    EXPECT_FALSE(m.hareketlenicek);
    EXPECT_GT(m.moveSpeed, 5.0f) << "backing out";
    // Drives forward once it has backed out.
    ASSERT_TRUE(s.w.RunUntil([&] { return m.hareketlenicek; }, 0.4f));
    // The tolerance is one frame's change at 5 a second, the rate that reaches 10 in 2 s.
    EXPECT_NEAR(m.moveSpeed, 10.0f, 5.0f * kFrame + 1e-3f);
    EXPECT_EQ(s.slot->cm, nullptr);
}

TEST(ServiceSlot, LiftReleaseFreesTheSlotAtOnceAndBacksTheCarOff) {
    SlotWorld s(false);
    CarMovement& m = s.Arrive(*s.car);
    s.w.Run(1.1f);
    // Set by hand so that the check below proves Lastik clears it.
    m.onudolu = true;
    s.slot->Lastik();
    EXPECT_EQ(s.slot->car, nullptr);
    EXPECT_FALSE(s.slot->dolu);
    EXPECT_EQ(s.slot->cm, &m);
    EXPECT_FALSE(m.onudolu);
    EXPECT_FALSE(m.benzinlikbuldu);
    EXPECT_FALSE(m.hareketsiz);
    EXPECT_EQ(s.car->body->girisyeri, nullptr);
    EXPECT_EQ(s.car->body->pompagiris, nullptr);
    EXPECT_EQ(s.car->body->pompadonus, nullptr);
    EXPECT_EQ(s.car->body->popmacikis, s.slot->pompacikis);
    EXPECT_EQ(s.car->body->yoladonus, s.slot->yoladonus);
    // Longer than the 2 s back-out, so a forward start on a timer, as after a charge, would show
    // here.
    s.w.Run(2.5f);
    EXPECT_NEAR(m.moveSpeed, 10.0f, 0.1f);
    EXPECT_FALSE(m.hareketlenicek) << "the exit marker starts it forward";
    EXPECT_EQ(s.slot->cm, nullptr);
}

TEST(ServiceSlot, MissionSendsTheCarOnButKeepsTheSlotTaken) {
    SlotWorld s(false);
    CarMovement& m = s.Arrive(*s.car);
    s.w.Run(1.1f);
    // This flag and the switched-off onkisim are the opposite of what Mission must leave behind,
    // so the checks below prove that it resets both.
    m.yavaslayacak = true;
    m.onkisim->SetActive(false);
    s.slot->Mission();
    EXPECT_EQ(s.slot->car, s.car->root);
    EXPECT_TRUE(s.slot->dolu);
    EXPECT_EQ(s.slot->cm, &m);
    EXPECT_EQ(s.car->body->popmacikis, s.slot->pompacikis);
    EXPECT_EQ(s.car->body->yoladonus, s.slot->yoladonus);
    EXPECT_EQ(s.car->body->pompagiris, s.slot->pompagiris) << "entry markers untouched";
    EXPECT_FALSE(m.hareketsiz);
    EXPECT_FALSE(m.benzinlikbuldu);
    EXPECT_TRUE(m.hareketlenicek);
    EXPECT_FALSE(m.yavaslayacak);
    EXPECT_TRUE(m.onkisim->activeSelf());

    // The next fuel customer at the entrance cannot have it until the nozzle is hung back.
    CarMovement& n = *s.next->movement;
    s.next->root->SetActive(true);
    // Puts the second car in the waiting state by hand: a fuel customer standing still at the
    // entrance marker, with this slot as its only choice.
    n.yikaticak = ServiceKind::Fuel;
    n.benzin = {s.slot};
    n.hareketsiz = true;
    n.aa = s.w.Marker("entrance", "benzingiris", kAway);
    s.w.Run(1.0f);
    EXPECT_EQ(n.hedef, nullptr);
    // Frees the slot by hand. A full second brought the waiting car nothing while the slot was
    // taken; now a single frame is enough.
    s.slot->car = nullptr;
    s.slot->dolu = false;
    s.w.Run(kFrame);
    EXPECT_EQ(n.hedef, s.slot);
}

TEST(ServiceSlot, ReleasesWithoutAServedCarAreIgnored) {
    SlotWorld s(true);
    s.car->root->SetActive(true);
    s.Assign(*s.car);
    // The car is assigned but has made no contact, so there is nobody to release. All three calls
    // must leave the assignment, the exit marker and the hung-up cable as they were.
    s.slot->Mission();
    s.slot->Elektrikli();
    s.slot->Lastik();
    EXPECT_EQ(s.slot->car, s.car->root);
    EXPECT_TRUE(s.slot->dolu);
    EXPECT_EQ(s.car->body->popmacikis, nullptr);
    EXPECT_TRUE(s.slot->kabloluelek->activeSelf());
}

TEST(ServiceSlot, CarArrivingWhileThePreviousBacksOutStaysServed) {
    SlotWorld s(true);
    CarMovement& first = s.Arrive(*s.car);
    // One second to stop and 10 to charge make 11, which fits in the 12 allowed.
    ASSERT_TRUE(s.w.RunUntil([&] { return s.slot->car == nullptr; }, 12.0f));
    // The slot is free at once; the next car claims it and arrives within the 2 s back-out.
    CarMovement& second = s.Arrive(*s.next);
    // Runs past the end of the first car's back-out. Finishing it must not make the slot drop the
    // second car, which arrived in the meantime.
    s.w.Run(2.5f);
    EXPECT_TRUE(first.hareketlenicek);
    EXPECT_EQ(s.slot->cm, &second);
    // Its charge then ends normally.
    ASSERT_TRUE(s.w.RunUntil([&] { return s.slot->car == nullptr; }, 12.0f));
    EXPECT_EQ(s.next->body->popmacikis, s.slot->pompacikis);
    EXPECT_FALSE(second.hareketsiz);
}

}  // namespace
}  // namespace fc::test
