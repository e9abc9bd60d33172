// The tyre job on the shipped station: a tyre customer drives onto the lift, and the attendant
// (put into each zone as a player would walk into it) raises the lift, takes the air hose,
// fills the four tyres in turn, hangs the hose back and lowers the lift.

#include <gtest/gtest.h>

#include <array>

#include "cars/CarModels.h"
#include "core/PlayerController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "service/AirMachine.h"
#include "service/InteractPomp.h"
#include "service/LiftInteract.h"
#include "service/WashSad.h"
#include "service/WheelAir.h"
#include "service/aiscript.h"
#include "station/StationFixture.h"
#include "ui/MultiObjectMarker.h"
#include "ui/SpringMeshStretch.h"

namespace fc::test {
namespace {

constexpr int kLiftSlot = 8;

// One tyre customer standing on the lift of an open station, its zone shown.
struct TyreJob : ::testing::Test {
    StationWorld w{OpenStation()};
    Station& st = *w.st;
    StationSlot& slot = st.slots[kLiftSlot];
    StationLift& job = st.lift;
    CarMovement* car = nullptr;
    Vec3 away{10.0f, 0.0f, -40.0f};

    void Park(CarModel model) {
        w.OnlySlots({kLiftSlot});
        w.scene.Begin();
        car = st.cars[0].movement;
        ForceKind(*car, 0, model);
        ASSERT_TRUE(w.RunUntil([&] { return slot.interact->activeSelf(); }, 60.0f))
            << "the car never stood on the lift";
    }
    void StepInto(const GameObject* zone) {
        st.attendant.body->SetPosition(zone->transform().position());
        w.Run(0.1f);
    }
    void StepOut() {
        st.attendant.body->SetPosition(away);
        w.Run(0.1f);
    }
    void StepIntoAndOut(const GameObject* zone) {
        StepInto(zone);
        StepOut();
    }
    PlayerController& pc() { return *st.attendant.controller; }
    CameraOffsets Camera() {
        return {pc().kamerasagsol, pc().kamerayuksekligi, pc().kamerauzaklik};
    }
    GameObject* Connector(int number) {
        GameObject* valves[4] = {car->sagon, car->solon, car->sagarka, car->solarka};
        return valves[number - 1]->parent();
    }
    int ConnectorsShown() {
        int n = 0;
        for (int k = 1; k <= 4; ++k)
            n += Connector(k)->activeSelf() ? 1 : 0;
        return n;
    }
    bool Active(const WheelAir* w) const { return w->gameObject()->activeSelf(); }
    void Raise() {
        StepIntoAndOut(slot.interact);
        w.Run(LiftInteract::kRaiseSeconds);
    }
    void FillAll() {
        StepIntoAndOut(job.machineZone->gameObject());
        for (WheelAir* wheel : job.wheels) {
            StepInto(wheel->gameObject());
            StepOut();
            w.Run(WheelAir::kFillSeconds + 0.1f);
            StepIntoAndOut(wheel->gameObject());
        }
        StepIntoAndOut(job.machineZone->gameObject());
    }
};

// The camera moves to its lift view and comes back to what the player had before the raise,
// not to fixed values; the car rises with the platform and comes down to its own ride height,
// then backs off the lift with the slot freed.
TEST_F(TyreJob, RaiseAndLowerMoveCarPlatformAndCameraAndGiveTheCameraBack) {
    Park(CarModel::vosvos);
    GameObject* carObj = car->gameObject();
    const float ride = carObj->transform().localPosition.y;
    const float platformDown = slot.equipment->transform().localPosition.y;
    // A player who set the camera differently from the station's start values.
    pc().kamerasagsol = -13.0f;
    pc().kamerayuksekligi = 18.0f;
    pc().kamerauzaklik = -31.0f;
    auto* markers = w.scene.CreateObject("Markers")->AddComponent<MultiObjectMarker>();
    job.lift->mom = markers;

    StepIntoAndOut(slot.interact);
    EXPECT_TRUE(job.lift->mission);
    EXPECT_TRUE(markers->liftte) << "markers hide while the car is up";
    EXPECT_FALSE(slot.interact->activeSelf()) << "one touch cannot raise and lower";
    EXPECT_TRUE(slot.cage->activeSelf());
    EXPECT_TRUE(job.machineZone->gameObject()->activeSelf());
    w.Run(LiftInteract::kRaiseSeconds);
    EXPECT_FLOAT_EQ(carObj->transform().localPosition.y, job.lift->carUp);
    EXPECT_FLOAT_EQ(slot.equipment->transform().localPosition.y, job.lift->liftUp);
    EXPECT_FLOAT_EQ(Camera().kamerasagsol, LiftInteract::kLiftView.kamerasagsol);
    EXPECT_FLOAT_EQ(Camera().kamerayuksekligi, LiftInteract::kLiftView.kamerayuksekligi);
    EXPECT_FLOAT_EQ(Camera().kamerauzaklik, LiftInteract::kLiftView.kamerauzaklik);

    FillAll();
    ASSERT_TRUE(slot.interact->activeSelf()) << "the hose hung back shows the lift zone again";
    StepIntoAndOut(slot.interact);
    EXPECT_FALSE(job.lift->mission);
    EXPECT_FALSE(markers->liftte);
    EXPECT_FALSE(slot.cage->activeSelf());
    EXPECT_TRUE(slot.slot->dolu) << "the slot is held until the car is down";
    w.Run(LiftInteract::kRaiseSeconds);
    EXPECT_FLOAT_EQ(carObj->transform().localPosition.y, ride) << "no car drives off floating";
    EXPECT_FLOAT_EQ(slot.equipment->transform().localPosition.y, platformDown);
    EXPECT_FLOAT_EQ(Camera().kamerasagsol, -13.0f);
    EXPECT_FLOAT_EQ(Camera().kamerayuksekligi, 18.0f);
    EXPECT_FLOAT_EQ(Camera().kamerauzaklik, -31.0f);
    EXPECT_FALSE(slot.slot->dolu) << "Lastik frees the slot";
    EXPECT_EQ(slot.slot->car, nullptr);
    EXPECT_GT(car->moveSpeed, 0.0f) << "the car backs off the lift";
}

// The machine hands the hose out only once the car is up, and only to the attendant.
TEST_F(TyreJob, HoseIsRefusedWhileTheCarIsDownAndToAnyoneButTheAttendant) {
    Park(CarModel::hb);
    StepIntoAndOut(job.machine);
    EXPECT_FALSE(job.machineZone->mission);
    EXPECT_FALSE(job.hose->gameObject()->activeSelf());
    EXPECT_TRUE(job.hanging->activeSelf());
    for (const WheelAir* wheel : job.wheels)
        EXPECT_FALSE(Active(wheel));

    Raise();
    GameObject* worker = st.workers.front().root;
    worker->transform().SetPosition(job.machineZone->transform().position());
    w.Run(0.2f);
    EXPECT_FALSE(job.machineZone->mission) << "a worker walking through takes no hose";
    EXPECT_TRUE(job.machineZone->gameObject()->activeSelf());
    worker->transform().SetPosition(away + Vec3(0.0f, 0.0f, -10.0f));
    w.Run(0.2f);

    StepIntoAndOut(job.machineZone->gameObject());
    EXPECT_TRUE(job.machineZone->mission);
    EXPECT_TRUE(job.hose->gameObject()->activeSelf());
    EXPECT_FALSE(job.hanging->activeSelf());
    EXPECT_TRUE(job.handEnd->parent()->activeSelf()) << "the hose end is in the hand";
    EXPECT_TRUE(Active(job.wheels[0]));
}

// Wheels are worked in their chain order; the hose goes on at the first step in, cannot come off
// while the tyre fills (a step out and in again then does nothing), and comes off at the next
// step in once more than three seconds have passed.
TEST_F(TyreJob, FourWheelsInOrderEachAfterItsTyreIsFull) {
    Park(CarModel::suv);
    Raise();
    StepIntoAndOut(job.machineZone->gameObject());
    for (int n = 1; n <= 4; ++n) {
        WheelAir& wheel = *job.wheels[static_cast<size_t>(n - 1)];
        SCOPED_TRACE(n);
        ASSERT_TRUE(Active(&wheel));
        EXPECT_EQ(wheel.number, n);
        for (const WheelAir* later : job.wheels)
            if (later->number > n) {
                EXPECT_FALSE(Active(later));
            }
        const Vec3 rest = wheel.sr->gameObject()->transform().localPosition;

        StepIntoAndOut(wheel.gameObject());
        EXPECT_TRUE(wheel.takti);
        EXPECT_TRUE(Connector(n)->activeSelf());
        EXPECT_EQ(ConnectorsShown(), 1);
        EXPECT_EQ(job.hose->character, wheel.Valve());
        EXPECT_FALSE(job.handEnd->parent()->activeSelf());

        w.Run(1.0f);
        StepIntoAndOut(wheel.gameObject());  // left early: still filling
        EXPECT_TRUE(wheel.takti);
        EXPECT_TRUE(Active(&wheel));
        EXPECT_TRUE(Connector(n)->activeSelf());

        w.Run(WheelAir::kFillSeconds);
        EXPECT_TRUE(wheel.takepompa);
        EXPECT_FLOAT_EQ(wheel.sr->gameObject()->transform().localPosition.y, 0.0f)
            << "the gauge has risen";
        const Color flashing = wheel.sr->color;
        w.Run(0.3f);
        EXPECT_NE(wheel.sr->color.r, flashing.r) << "the full gauge flashes";

        StepIntoAndOut(wheel.gameObject());
        EXPECT_FALSE(Active(&wheel));
        EXPECT_EQ(ConnectorsShown(), 0);
        EXPECT_EQ(job.hose->character, job.handEnd);
        EXPECT_TRUE(job.handEnd->parent()->activeSelf());
        EXPECT_EQ(wheel.sr->gameObject()->transform().localPosition, rest);
        EXPECT_EQ(wheel.sr->color, wheel.Color) << "the gauge's colour comes back";
    }
    EXPECT_TRUE(job.machineZone->gameObject()->activeSelf()) << "after the last wheel";
    StepIntoAndOut(job.machineZone->gameObject());
    EXPECT_FALSE(job.machineZone->mission);
    EXPECT_FALSE(job.hose->gameObject()->activeSelf());
    EXPECT_FALSE(job.handEnd->parent()->activeSelf());
    EXPECT_TRUE(job.hanging->activeSelf());
    EXPECT_TRUE(slot.interact->activeSelf());
}

// While the car is up a waiting pump customer's clock stands still; lowering lets it run on with
// the time it had left; the wash's clocks are held too. (The workers are away: one would serve
// that pump.)
TEST_F(TyreJob, CarUpHoldsAPumpCustomersClockUntilItIsLowered) {
    for (const StationWorker& worker : st.workers)
        worker.root->SetActive(false);
    Park(CarModel::vosvos);
    InteractPomp& pump = *st.slots[0].pump;
    st.slots[0].slot->SetEnabled(true);
    st.slots[0].interact->SetActive(true);   // a pump customer waits for the nozzle
    st.wash.confirmPrompt->SetActive(true);  // and a wash customer at the barrier
    const MoodClock& wash = st.wash.confirmPrompt->GetComponent<WashSad>()->mood;
    const float sad = static_cast<float>(pump.mood.sadtimer);

    w.Run(5.0f);
    Raise();  // about 4.5 s more
    EXPECT_TRUE(pump.mood.paused());
    EXPECT_TRUE(wash.paused());
    FillAll();
    w.Run(sad);  // far past the moment it would have turned sad
    EXPECT_EQ(pump.mood.angrylevel, MoodClock::kCalm) << "the clock stood still";

    StepIntoAndOut(slot.interact);
    // About 5.1 s had run before the hold; the rest runs from the lower.
    w.Run(sad - 5.5f);
    EXPECT_EQ(pump.mood.angrylevel, MoodClock::kCalm);
    w.Run(1.0f);
    EXPECT_EQ(pump.mood.angrylevel, MoodClock::kSad) << "and ran on after the lower";
}

// A dozing worker is woken by the raise and may not doze again until the car is down.
TEST_F(TyreJob, CarUpWakesTheWorkersAndKeepsThemAwakeUntilItIsLowered) {
    for (size_t i = 1; i < st.workers.size(); ++i)
        st.workers[i].root->SetActive(false);
    Park(CarModel::vosvos);
    aiscript& worker = *st.workers.front().ai;
    worker.uyudu = true;
    worker.sleepBubble()->SetActive(true);
    worker.time = 3.0f;

    StepInto(slot.interact);
    EXPECT_TRUE(worker.uyuyamaz);
    EXPECT_FALSE(worker.uyudu);
    EXPECT_FALSE(worker.sleepBubble()->activeSelf());
    EXPECT_LT(worker.time, 0.2f) << "its idle time starts again";
    StepOut();
    w.Run(LiftInteract::kRaiseSeconds);
    FillAll();
    w.Run(30.0f);
    EXPECT_TRUE(worker.uyuyamaz);
    EXPECT_FALSE(worker.uyudu);

    StepIntoAndOut(slot.interact);
    EXPECT_FALSE(worker.uyuyamaz);
}

// A car of either length parks with each wheel station beside the wheel its number names.
struct WheelPlaces : TyreJob, ::testing::WithParamInterface<CarModel> {};

TEST_P(WheelPlaces, EachStationStandsBesideTheWheelItNames) {
    Park(GetParam());
    for (const WheelAir* wheel : job.wheels) {
        const Vec3 at = wheel->transform().position();
        GameObject* nearest = nullptr;
        float best = 1e9f;
        for (GameObject* valve : {car->sagon, car->solon, car->sagarka, car->solarka}) {
            const Vec3 d = valve->transform().position() - at;
            const float flat = glm::length(Vec2(d.x, d.z));
            if (flat < best) {
                best = flat;
                nearest = valve;
            }
        }
        EXPECT_EQ(nearest, wheel->Valve()) << "station " << wheel->number;
        EXPECT_LT(best, 3.0f) << "station " << wheel->number << " stands beside its wheel";
    }
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, WheelPlaces,
                         ::testing::Values(CarModel::vosvos, CarModel::suv), [](const auto& info) {
                             return info.param == CarModel::vosvos ? "Short" : "Long";
                         });

}  // namespace
}  // namespace fc::test
