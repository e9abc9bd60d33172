#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "service/FuelFixture.h"
#include "service/MoodClock.h"
#include "ui/ElasticRope.h"

namespace fc::test {
namespace {

const Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

GameObject* HoseEnd(const TestPump& p) {
    return p.cap().hoseEnd;
}

bool FuelPointOpen(const TestPump& p) {
    return p.parts.fuelPoint->activeSelf();
}

// The zone keeps the fuel point's behaviour it found; it must follow a new fuel point and a
// behaviour added later, and let go when it has none.
TEST(Fuelling, ZoneFollowsItsFuelPointBehaviour) {
    FuelWorld w;
    InteractPomp& zone = w.pump().zone();
    Fuel* original = zone.fuel();
    ASSERT_NE(original, nullptr);
    GameObject* bare = w.scene.CreateObject("Bare fuel point");
    zone.pompatak = bare;
    EXPECT_EQ(zone.fuel(), nullptr);
    Fuel* added = bare->AddComponent<Fuel>();
    EXPECT_EQ(zone.fuel(), added);
    zone.pompatak = w.pump().parts.fuelPoint;
    EXPECT_EQ(zone.fuel(), original);
    zone.pompatak = nullptr;
    EXPECT_EQ(zone.fuel(), nullptr);
}

TEST(Fuelling, AttendantServesACarFromNozzleToHangingBack) {
    FuelWorld w;
    TestPump& p = w.pump();
    CarMovement& car = p.movement();
    w.Arrive();
    EXPECT_TRUE(p.parts.nozzleOnPump->activeSelf());
    EXPECT_FALSE(FuelPointOpen(p));
    EXPECT_TRUE(p.zone().bulunabilir);
    w.Run(0.5f);
    EXPECT_LT(p.parts.zone->transform().localScale.x, 0.35f) << "the zone pulses";

    // Take the nozzle.
    w.Touch(w.player, p.parts.zone);
    EXPECT_FALSE(p.parts.nozzleOnPump->activeSelf());
    EXPECT_TRUE(FuelPointOpen(p));
    EXPECT_FALSE(p.parts.zone->activeSelf());
    EXPECT_EQ(p.parts.zone->transform().localScale, Vec3(0.35f));
    EXPECT_TRUE(p.parts.line->enabled);
    EXPECT_TRUE(p.parts.rope->enabled());
    EXPECT_EQ(p.parts.rope->endPoint, w.player.holder);
    EXPECT_TRUE(w.player.hand->activeSelf());
    EXPECT_TRUE(p.cap().prompt->activeSelf()) << "the car asks for the nozzle";
    EXPECT_TRUE(p.zone().pltakti);
    EXPECT_FALSE(p.zone().aitakti);
    EXPECT_EQ(p.fuel().pompa, car.kapak);
    EXPECT_EQ(p.fuel().sr, p.icon());
    EXPECT_EQ(w.pulses(), 1);

    // Put it into the car and wait there.
    w.Touch(w.player, p.parts.fuelPoint);
    EXPECT_TRUE(p.fuel().takti);
    EXPECT_TRUE(p.cap().nozzle->activeSelf());
    EXPECT_TRUE(p.cap().display->activeSelf());
    EXPECT_FALSE(p.cap().prompt->activeSelf());
    EXPECT_TRUE(p.icon()->gameObject()->activeSelf());
    EXPECT_EQ(p.parts.rope->endPoint, HoseEnd(p));
    EXPECT_FALSE(w.player.hand->activeSelf());
    EXPECT_EQ(w.pulses(), 2);
    w.Run(9.5f);
    EXPECT_TRUE(car.hareketsiz);
    EXPECT_NEAR(car.fillAmount, 0.955f, 0.01f);

    // Standing in the point, the attendant takes the nozzle out once fuelling is done.
    ASSERT_TRUE(w.RunUntil([&] { return !FuelPointOpen(p); }, 1.0f));
    EXPECT_FALSE(car.hareketsiz) << "the car leaves when the nozzle comes out";
    EXPECT_FALSE(car.benzinlikbuldu);
    EXPECT_EQ(p.slot->car, p.car.root) << "but the slot stays taken";
    EXPECT_TRUE(p.slot->dolu);
    EXPECT_TRUE(p.parts.zone->activeSelf());
    EXPECT_FALSE(p.zone().bulunabilir);
    EXPECT_TRUE(p.fuel().takepompa);
    EXPECT_TRUE(w.player.hand->activeSelf());
    EXPECT_EQ(p.parts.rope->endPoint, w.player.holder);
    EXPECT_FALSE(p.cap().nozzle->activeSelf());
    EXPECT_FALSE(p.cap().display->activeSelf());
    EXPECT_FALSE(p.icon()->gameObject()->activeSelf());
    EXPECT_EQ(p.icon()->color, kBlack);
    EXPECT_EQ(car.fillAmount, 0.0f);
    EXPECT_EQ(w.pulses(), 3);
    w.Run(1.0f);
    EXPECT_LT(car.transform().position().z, -5.0f) << "driving off";

    // Hanging it back frees the slot.
    w.Touch(w.player, p.parts.zone);
    EXPECT_TRUE(p.parts.nozzleOnPump->activeSelf());
    EXPECT_FALSE(p.parts.line->enabled);
    EXPECT_FALSE(p.parts.rope->enabled());
    EXPECT_FALSE(w.player.hand->activeSelf());
    EXPECT_EQ(p.slot->car, nullptr);
    EXPECT_FALSE(p.slot->dolu);
    EXPECT_FALSE(p.parts.zone->activeSelf());
    EXPECT_FALSE(p.fuel().takepompa);
    EXPECT_EQ(p.zone().pompa, nullptr);
    EXPECT_EQ(w.pulses(), 4);
}

TEST(Fuelling, GuideArrowShowsOnlyUntilTheAttendantsFirstNozzle) {
    FuelWorld w(2);
    w.Arrive(0);
    EXPECT_TRUE(w.arrow->activeSelf());
    EXPECT_FALSE(w.gm->pompatakti);

    // A worker's nozzle does not count.
    w.worker.worker->uyuyamaz = true;
    w.Touch(w.worker, w.pump(0).parts.zone);
    ASSERT_TRUE(w.pump(0).zone().aitakti);
    EXPECT_TRUE(w.arrow->activeSelf());
    EXPECT_FALSE(w.gm->pompatakti);

    w.Arrive(1);
    w.Touch(w.player, w.pump(1).parts.zone);
    ASSERT_TRUE(w.pump(1).zone().pltakti);
    EXPECT_FALSE(w.arrow->activeSelf());
    EXPECT_TRUE(w.gm->pompatakti);
    EXPECT_EQ(w.scene.tweens().Kill(w.arrow), 0) << "its bobbing was stopped";

    // Later activations of any pump zone leave it hidden.
    w.Touch(w.player, w.pump(1).parts.fuelPoint);
    w.Leave(w.player);
    w.Run(10.2f);
    w.Touch(w.player, w.pump(1).parts.fuelPoint);
    ASSERT_TRUE(w.pump(1).parts.zone->activeSelf());
    w.Touch(w.player, w.pump(1).parts.zone);
    w.Leave(w.player);
    ASSERT_FALSE(w.pump(1).slot->dolu);
    w.pump(1).car.root->SetActive(false);
    w.Arrive(1);
    EXPECT_FALSE(w.arrow->activeSelf());
}

TEST(Fuelling, FuellingNeedsStrictlyMoreThanTenSecondsOfFrameTime) {
    FuelWorld w;
    TestPump& p = w.pump();
    w.Arrive();
    w.Touch(w.player, p.parts.zone);
    p.icon()->color = kBlack;
    // Quarter-second frames, from the one that puts the nozzle in, add up to exactly 10 s.
    const Vec3 point = p.parts.fuelPoint->transform().position();
    w.Place(w.player, point);
    w.scene.Tick(0.25f);
    ASSERT_TRUE(p.fuel().takti);
    w.Place(w.player, w.player.home);
    for (int i = 1; i < 40; ++i) {
        if (i == 20) w.Place(w.player, point);  // back early: the nozzle stays in
        if (i == 22) w.Place(w.player, w.player.home);
        w.scene.Tick(0.25f);
    }
    ASSERT_EQ(p.fuel().fuelledSeconds(), 10.0f);
    EXPECT_EQ(p.movement().fillAmount, 1.0f) << "the gauge is already full";
    EXPECT_TRUE(p.fuel().takti);
    EXPECT_FALSE(p.fuel().takepompa);
    EXPECT_TRUE(p.cap().nozzle->activeSelf());
    EXPECT_TRUE(p.movement().hareketsiz);

    w.scene.Tick(0.25f);
    EXPECT_FALSE(p.fuel().takti);
    EXPECT_TRUE(p.fuel().takepompa);
    EXPECT_TRUE(FuelPointOpen(p)) << "waits for the attendant";
    EXPECT_TRUE(p.movement().hareketsiz);

    // The finished car's icon flashes from its colour to white, over and over.
    w.Run(0.5f);
    const float mid = p.icon()->color.r;
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 1.0f);
    w.Run(0.6f);
    EXPECT_LT(p.icon()->color.r, mid) << "the flash starts again";
    w.Touch(w.player, p.parts.fuelPoint);
    EXPECT_FALSE(FuelPointOpen(p));
    EXPECT_FALSE(p.movement().hareketsiz);
    EXPECT_EQ(p.icon()->color, kBlack);
    w.Run(1.0f);
    EXPECT_EQ(p.icon()->color, kBlack) << "the flashing was stopped";
}

TEST(Fuelling, ACarrierHoldingANozzleCannotTakeAnother) {
    FuelWorld w(2);
    w.Arrive(0);
    w.Arrive(1);
    w.Touch(w.player, w.pump(0).parts.zone);
    ASSERT_TRUE(w.player.hand->activeSelf());
    w.Touch(w.player, w.pump(1).parts.zone);
    EXPECT_TRUE(w.pump(1).parts.nozzleOnPump->activeSelf());
    EXPECT_TRUE(w.pump(1).parts.zone->activeSelf());
    EXPECT_FALSE(w.pump(1).zone().pltakti);
    EXPECT_FALSE(FuelPointOpen(w.pump(1)));
    EXPECT_FALSE(w.pump(1).parts.rope->enabled());

    // With the first nozzle in its car the hands are free again.
    w.Touch(w.player, w.pump(0).parts.fuelPoint);
    w.Touch(w.player, w.pump(1).parts.zone);
    EXPECT_TRUE(w.pump(1).zone().pltakti);
    EXPECT_TRUE(FuelPointOpen(w.pump(1)));
    // And holding that one, the first car's nozzle cannot come out.
    w.Run(10.5f);
    ASSERT_TRUE(w.pump(0).fuel().takepompa);
    w.Touch(w.player, w.pump(0).parts.fuelPoint);
    EXPECT_TRUE(FuelPointOpen(w.pump(0)));
    EXPECT_TRUE(w.pump(0).movement().hareketsiz);
}

TEST(Fuelling, APumpServesOnlyTheCarrierKindThatTookItsNozzle) {
    for (bool workerTakes : {false, true}) {
        SCOPED_TRACE(workerTakes ? "worker takes" : "attendant takes");
        FuelWorld w;
        TestPump& p = w.pump();
        w.worker.worker->uyuyamaz = true;  // no dozing off in this one
        TestCarrier& taker = workerTakes ? w.worker : w.player;
        TestCarrier& other = workerTakes ? w.player : w.worker;
        w.Arrive();
        w.Touch(taker, p.parts.zone);
        ASSERT_TRUE(FuelPointOpen(p));

        w.Touch(other, p.parts.fuelPoint);
        EXPECT_FALSE(p.fuel().takti) << "the other kind cannot put it in";
        w.Leave(other);
        w.Touch(taker, p.parts.fuelPoint);
        ASSERT_TRUE(p.fuel().takti);
        w.Leave(taker);
        w.Run(10.2f);
        ASSERT_TRUE(p.fuel().takepompa);

        w.Touch(other, p.parts.fuelPoint);
        EXPECT_TRUE(FuelPointOpen(p)) << "nor take it out";
        EXPECT_TRUE(p.movement().hareketsiz);
        w.Leave(other);
        w.Touch(taker, p.parts.fuelPoint);
        ASSERT_FALSE(FuelPointOpen(p));
        EXPECT_FALSE(p.movement().hareketsiz);

        w.Touch(other, p.parts.zone);
        EXPECT_TRUE(p.slot->dolu) << "nor hang it back";
        EXPECT_FALSE(p.parts.nozzleOnPump->activeSelf());
        w.Leave(other);
        w.Touch(taker, p.parts.zone);
        EXPECT_FALSE(p.slot->dolu);
        EXPECT_EQ(p.slot->car, nullptr);
        EXPECT_TRUE(p.parts.nozzleOnPump->activeSelf());
    }
}

TEST(Fuelling, WorkerCarriesTheNozzleToTheCarAndBack) {
    FuelWorld w;
    TestPump& p = w.pump();
    fc::aiscript& ai = *w.worker.worker;
    ai.uyuyamaz = true;
    ai.sectigi = &p.parts.zone->transform();
    w.Arrive();
    w.Touch(w.worker, p.parts.zone);
    EXPECT_TRUE(p.zone().aitakti);
    EXPECT_FALSE(p.zone().pltakti);
    EXPECT_TRUE(w.worker.hand->activeSelf());
    EXPECT_EQ(ai.pompaa, p.parts.fuelPoint) << "sent on to the car";
    EXPECT_EQ(p.parts.rope->endPoint, w.worker.holder);
    EXPECT_FALSE(p.cap().prompt->activeSelf()) << "no prompt for a worker";
    EXPECT_EQ(w.pulses(), 0);

    w.Touch(w.worker, p.parts.fuelPoint);
    EXPECT_TRUE(p.fuel().takti);
    EXPECT_TRUE(w.worker.agent->isStopped);
    EXPECT_FALSE(w.worker.hand->activeSelf());
    EXPECT_EQ(p.fuel().ai, w.worker.collider);
    // Staying there it takes the nozzle out when fuelling is done.
    ASSERT_TRUE(w.RunUntil([&] { return !FuelPointOpen(p); }, 10.5f));
    EXPECT_FALSE(w.worker.agent->isStopped);
    EXPECT_TRUE(w.worker.hand->activeSelf());
    EXPECT_EQ(p.parts.rope->endPoint, w.worker.holder);
    EXPECT_FALSE(p.movement().hareketsiz);
    EXPECT_TRUE(p.slot->dolu);

    w.Touch(w.worker, p.parts.zone);
    EXPECT_FALSE(p.slot->dolu);
    EXPECT_EQ(ai.sectigi, nullptr) << "free to choose again";
    EXPECT_FALSE(w.worker.hand->activeSelf());
    EXPECT_EQ(w.pulses(), 0);
}

TEST(Fuelling, AttendantTakingTheNozzleDropsTheWorkersChoiceOfThatPump) {
    FuelWorld w(2);
    fc::aiscript& ai = *w.worker.worker;
    w.Arrive(0);
    w.Arrive(1);
    ai.sectigi = &w.pump(1).parts.zone->transform();
    ai.beklemealanisecti = true;
    w.Touch(w.player, w.pump(0).parts.zone);
    EXPECT_EQ(ai.sectigi, &w.pump(1).parts.zone->transform()) << "another pump: kept";
    EXPECT_TRUE(ai.beklemealanisecti);
    w.Touch(w.player, w.pump(0).parts.fuelPoint);
    w.Touch(w.player, w.pump(1).parts.zone);
    EXPECT_EQ(ai.sectigi, nullptr);
    EXPECT_FALSE(ai.beklemealanisecti);
}

TEST(Fuelling, SleepingWorkerHoldsTheFinishedCarAndKeepsTheCustomerCalm) {
    // Without the sleeping worker the point's clock would turn the customer sad 11 s in.
    FuelWorld w(1, 11, 5);
    TestPump& p = w.pump();
    fc::aiscript& ai = *w.worker.worker;
    ai.uyuyamaz = true;
    w.Arrive();
    w.Touch(w.worker, p.parts.zone);
    w.Touch(w.worker, p.parts.fuelPoint);
    ai.uyudu = true;  // what a lucky sleep draw does
    w.Run(20.0f);
    EXPECT_TRUE(p.fuel().takepompa);
    EXPECT_TRUE(FuelPointOpen(p));
    EXPECT_TRUE(p.movement().hareketsiz);
    EXPECT_EQ(p.fuel().mood.angrylevel, 0);
    EXPECT_FALSE(MoodClock::Bubble(&p.movement())->activeSelf());

    ai.uyudu = false;  // the attendant bumped into it
    w.Run(0.05f);
    EXPECT_FALSE(FuelPointOpen(p));
    EXPECT_FALSE(p.movement().hareketsiz);
}

TEST(Fuelling, SleepDrawFollowsOnlyWhenTheWorkerMaySleep) {
    for (bool mayNotSleep : {false, true}) {
        SCOPED_TRACE(mayNotSleep ? "uyuyamaz" : "may sleep");
        FuelWorld w;
        TestPump& p = w.pump();
        w.worker.worker->uyuyamaz = mayNotSleep;
        w.Arrive();
        w.Touch(w.worker, p.parts.zone);
        w.Touch(w.worker, p.parts.fuelPoint);
        ASSERT_TRUE(p.fuel().takti);
        // The draw comes 5 s after the nozzle went in; nothing else draws meanwhile.
        Random before = w.scene.random();
        w.Run(5.5f);
        EXPECT_EQ(w.scene.random().Next() == before.Next(), mayNotSleep);
    }
}

TEST(Fuelling, OneSleepDrawInThirtyPutsTheWorkerToSleep) {
    FuelWorld w;
    TestPump& p = w.pump();
    p.fuel().ai = w.worker.collider;
    GameObject* bubble = w.worker.root->child(1);
    int sleeps = 0;
    for (int i = 0; i < 3000; ++i) {
        p.fuel().AISleep();
        if (!w.worker.worker->uyudu) continue;
        ++sleeps;
        EXPECT_TRUE(bubble->activeSelf());
        w.worker.worker->uyudu = false;
        bubble->SetActive(false);
    }
    EXPECT_GT(sleeps, 60);
    EXPECT_LT(sleeps, 140);
    p.fuel().ai = nullptr;
    p.fuel().AISleep();  // nobody put a nozzle in: nothing to put to sleep
}

TEST(Fuelling, PumpZoneClockWatchesTheCarWhileItWaitsAndAfterItLeaves) {
    FuelWorld w(1, 2, 30);
    TestPump& p = w.pump();
    CarMovement& car = p.movement();
    GameObject* bubble = MoodClock::Bubble(&car);
    w.Arrive();
    w.Run(2.0f);
    EXPECT_TRUE(bubble->activeSelf()) << "sad while nobody comes";
    EXPECT_EQ(car.pt->material, &w.sad);
    w.Touch(w.player, p.parts.zone);
    EXPECT_FALSE(bubble->activeSelf()) << "cheered up by the nozzle";
    EXPECT_EQ(p.zone().mood.angrylevel, 0);

    w.Touch(w.player, p.parts.fuelPoint);
    ASSERT_TRUE(w.RunUntil([&] { return !FuelPointOpen(p); }, 10.5f));
    // The nozzle waits to be hung back; the zone's clock watches the car that has just left.
    w.Leave(w.player);
    w.Run(2.1f);
    EXPECT_EQ(p.slot->cm, &car);
    EXPECT_EQ(p.zone().mood.angrylevel, 1);
    EXPECT_TRUE(bubble->activeSelf());
    w.Touch(w.player, p.parts.zone);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(car.cg->anger, 0);
}

/// The pump's car goes back to the pool at the end of the road and comes out as a new customer.
void Recycle(TestPump& p) {
    p.car.root->SetActive(false);
    p.car.root->SetActive(true);
}

TEST(Fuelling, ReturnPhaseClockLeavesTheCarsNextCustomerAlone) {
    // The nozzle is never hung back; the zone's clock of the return phase was started for the
    // customer who drove off, not for whoever that pooled car carries next.
    FuelWorld w;
    TestPump& p = w.pump();
    p.zone().mood.sadtimer = 2;
    p.zone().mood.angrytimer = 3;
    CarMovement& car = p.movement();
    GameObject* bubble = MoodClock::Bubble(&car);
    w.Arrive();
    w.Touch(w.player, p.parts.zone);
    w.Touch(w.player, p.parts.fuelPoint);
    ASSERT_TRUE(w.RunUntil([&] { return !FuelPointOpen(p); }, 10.5f));
    ASSERT_TRUE(p.parts.zone->activeSelf()) << "waiting to be hung back";
    w.Leave(w.player);
    w.Run(1.0f);
    Recycle(p);
    ASSERT_EQ(p.slot->cm, &car);
    w.Run(5.0f);  // past the zone's sad and angry times
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(car.cg->anger, 0) << "the new customer would hand half its fare to the fund";
    EXPECT_EQ(p.zone().mood.angrylevel, 0);
    w.Touch(w.player, p.parts.zone);
    EXPECT_FALSE(p.slot->dolu);
    EXPECT_EQ(car.cg->anger, 0);
}

TEST(Fuelling, OneSlowServiceLeavesLaterCustomersAtThatPumpCalm) {
    // Fuel-point clock: sad 12 s after the nozzle comes or goes in, angry 30 s later.
    FuelWorld w(1, 12, 30);
    TestPump& p = w.pump();
    CarMovement& car = p.movement();
    GameObject* bubble = MoodClock::Bubble(&car);
    auto serve = [&](float waitBeforeInsert, float awayWhileFuelling) {
        w.Arrive();
        w.Touch(w.player, p.parts.zone);
        w.Run(waitBeforeInsert);
        w.Touch(w.player, p.parts.fuelPoint);
        if (awayWhileFuelling > 0.0f) {
            w.Leave(w.player);
            w.Run(awayWhileFuelling);
            w.Touch(w.player, p.parts.fuelPoint);
        }
        ASSERT_TRUE(w.RunUntil([&] { return !FuelPointOpen(p); }, 10.5f));
        w.Touch(w.player, p.parts.zone);  // hung back at once
        ASSERT_FALSE(p.slot->dolu);
        w.Leave(w.player);
    };

    // Slow: sad before the nozzle goes in, and sad again while the attendant is away.
    serve(12.1f, 12.2f);
    EXPECT_EQ(p.fuel().mood.angrylevel, 0);
    EXPECT_FALSE(bubble->activeSelf()) << "only sad: the face goes with the service step";
    w.Run(45.0f);
    EXPECT_FALSE(bubble->activeSelf()) << "nothing left pending turns the leaving car sad";
    EXPECT_EQ(car.cg->anger, 0);

    // The next customers are served promptly and leave content.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Recycle(p);
        serve(0.0f, 0.0f);
        w.Run(15.0f);
        EXPECT_FALSE(bubble->activeSelf());
        EXPECT_EQ(car.cg->anger, 0);
        EXPECT_EQ(p.fuel().mood.angrylevel, 0);
    }
}

TEST(Fuelling, PumpRingPulsesOnlyWhileItsZoneIsShown) {
    FuelWorld w;
    TestPump& p = w.pump();
    GameObject* ring = p.parts.ring;
    w.Arrive();
    w.Run(0.5f);
    const float grown = ring->transform().localScale.x;
    EXPECT_GT(grown, 1.05f);
    EXPECT_LT(grown, 1.5f);
    w.Touch(w.player, p.parts.zone);
    EXPECT_EQ(w.scene.tweens().Kill(ring), 0) << "stopped with its zone";
    const Vec3 held = ring->transform().localScale;
    w.Run(0.3f);
    EXPECT_EQ(ring->transform().localScale, held);
    // Shown again for hanging back, it starts over from its rest size.
    w.Touch(w.player, p.parts.fuelPoint);
    ASSERT_TRUE(w.RunUntil([&] { return p.parts.zone->activeSelf(); }, 10.5f));
    EXPECT_LT(ring->transform().localScale.x, 1.01f);
}

}  // namespace
}  // namespace fc::test
