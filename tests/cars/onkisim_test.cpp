/*
 * Tests the front sensor of a car, which stops the car for the attendant or another car and lets
 * it go afterwards. The tests call the sensor's trigger methods by hand and read the flags on
 * CarMovement. When two sensors see each other's cars, the car with the higher sira shifts the
 * other's box by 1 along z, and the shift is taken back about two seconds later. Several shifts
 * can be pending at once, so box positions are compared with those noted before the meeting.
 */
#include <gtest/gtest.h>

#include "cars/CarFixture.h"
#include "cars/Onkisim.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEffect.h"

namespace fc::test {
namespace {

// Cars stand 30 units apart and the attendant 500 units off to the other side, so the meetings in
// these tests come from the direct trigger calls, not from where things stand.
struct SensorWorld {
    CarWorld w;
    // Addresses of what AddCar returns by reference, so they rely on the CarWorld keeping earlier
    // cars in place while more are added.
    std::vector<CustomerCarParts*> cars;
    BoxCollider* attendant = nullptr;

    explicit SensorWorld(int count) {
        for (int i = 0; i < count; ++i)
            cars.push_back(&w.AddCar(Vec3(30.0f * static_cast<float>(i), 0.0f, 0.0f)));
        GameObject* a = w.scene.CreateObject("attendantCollider");
        a->tag = "Player";
        a->transform().SetPosition(Vec3(-500.0f, 0.0f, 0.0f));
        attendant = a->AddComponent<BoxCollider>();
        w.scene.Begin();
        for (auto* c : cars)
            c->root->SetActive(true);
        w.Run(kFrame);
    }

    Onkisim& Sensor(int i) { return *cars[i]->movement->onkisim->GetComponent<Onkisim>(); }
    BoxCollider& Box(int i) { return *cars[i]->root->GetComponent<BoxCollider>(); }
    CarMovement& Car(int i) { return *cars[i]->movement; }
    float BoxZ(int i) { return Box(i).center.z; }

    /// Sensors of `a` and `b` meet each other's cars, then each gets one stay step.
    void Meet(int a, int b) {
        // Both enters come before either stay: a push needs both sensors to have noticed the other
        // car. With enter and stay on one side alone no push happens, as
        // NoPushWhenOnlyOneSensorSeesTheOther checks.
        Sensor(a).OnTriggerEnter(Box(b));
        Sensor(b).OnTriggerEnter(Box(a));
        Sensor(a).OnTriggerStay(Box(b));
        Sensor(b).OnTriggerStay(Box(a));
    }
};

// A sensor switched off while the attendant stands in front (a slot's marker does it) gets no
// exit: the car must be let go all the same, not stand there for ever. A car that goes back to
// its pool keeps its flags.
TEST(FrontSensor, SwitchedOffWhileBlockedLetsTheCarGo) {
    SensorWorld s(2);
    CarMovement& m = s.Car(0);
    s.Sensor(0).OnTriggerEnter(*s.attendant);
    ASSERT_TRUE(m.hareketsiz);
    // Only the sensor object goes inactive here, the car itself stays active; that is what
    // separates this half from the pooled car below.
    m.onkisim->SetActive(false);
    EXPECT_FALSE(m.hareketsiz);
    EXPECT_FALSE(m.onudolu);
    EXPECT_TRUE(m.hareketlenicek);
    CarMovement& pooled = s.Car(1);
    s.Sensor(1).OnTriggerEnter(*s.attendant);
    // Cleared by hand, because letting the car go would set it; still false at the end, it shows
    // that the release did not run.
    pooled.hareketlenicek = false;
    s.cars[1]->root->SetActive(false);
    EXPECT_TRUE(pooled.hareketsiz) << "flags kept for the next trip";
    EXPECT_FALSE(pooled.hareketlenicek);
}

TEST(FrontSensor, AttendantInFrontStopsTheCarAndLeavingLetsItAccelerate) {
    SensorWorld s(1);
    CarMovement& m = s.Car(0);
    s.Sensor(0).OnTriggerEnter(*s.attendant);
    EXPECT_TRUE(m.hareketsiz);
    EXPECT_TRUE(m.onudolu);
    // The attendant blocks the way but is not a car, so no car in front is recorded.
    EXPECT_EQ(m.onundekiaraba, nullptr);
    s.w.Run(1.0f);
    EXPECT_NEAR(m.moveSpeed, -5.0f, 0.1f);
    EXPECT_TRUE(m.ps1->isPlaying()) << "a blocked car keeps its exhaust";
    s.Sensor(0).OnTriggerExit(*s.attendant);
    EXPECT_FALSE(m.hareketsiz);
    EXPECT_FALSE(m.onudolu);
    EXPECT_TRUE(m.hareketlenicek);
    s.w.Run(0.5f);
    // From about -5 to -7.5 in half a second: driving speed is negative, and the car gains 5 units
    // per second in each second.
    EXPECT_NEAR(m.moveSpeed, -7.5f, 0.1f);
}

TEST(FrontSensor, IgnoresEverythingButCarsAndTheAttendant) {
    SensorWorld s(2);
    for (const char* tag : {"car", "", "Finish", "aicalisan"}) {
        s.cars[1]->root->tag = tag;
        s.Sensor(0).OnTriggerEnter(s.Box(1));
        s.Sensor(0).OnTriggerStay(s.Box(1));
        EXPECT_FALSE(s.Car(0).hareketsiz) << tag;
        EXPECT_FALSE(s.Car(0).onudolu) << tag;
    }
    // The same box, sent through the same call, now counts: the tag alone decides, and it must be
    // exactly this one, since "car" was passed over above.
    s.cars[1]->root->tag = "cardis";
    s.Sensor(0).OnTriggerEnter(s.Box(1));
    EXPECT_TRUE(s.Car(0).onudolu);
    EXPECT_EQ(s.Car(0).onundekiaraba, s.cars[1]->root);
    s.Sensor(0).OnTriggerExit(s.Box(1));
    EXPECT_EQ(s.Car(0).onundekiaraba, nullptr);
}

TEST(FrontSensor, HigherOrderPushesTheOtherBoxBackOnceForTwoSeconds) {
    SensorWorld s(2);
    // The rest of the test relies on this order: car 1 has the higher sira, so its sensor pushes
    // and the box of car 0 moves.
    ASSERT_LT(s.Car(0).sira, s.Car(1).sira);
    const float z0 = s.BoxZ(0);
    const float z1 = s.BoxZ(1);
    s.Meet(0, 1);
    EXPECT_FLOAT_EQ(s.BoxZ(0), z0 + 1.0f);
    EXPECT_FLOAT_EQ(s.BoxZ(1), z1) << "the lower order never pushes";
    // While the shift is pending, bc keeps the box that has to be moved back; it is null again
    // once that is done.
    EXPECT_EQ(s.Sensor(1).bc, &s.Box(0));
    EXPECT_FALSE(s.Sensor(1).gerial);
    EXPECT_EQ(s.Sensor(1).onundekicm, &s.Car(0));
    // Further stay steps of the same meeting push no more.
    for (int i = 0; i < 10; ++i)
        s.Sensor(1).OnTriggerStay(s.Box(0));
    EXPECT_FLOAT_EQ(s.BoxZ(0), z0 + 1.0f);
    // Two checks bracket the two seconds: at 1.9 s the box is still shifted, at 2.05 s it is back.
    s.w.Run(1.9f);
    EXPECT_FLOAT_EQ(s.BoxZ(0), z0 + 1.0f);
    s.w.Run(0.15f);
    EXPECT_FLOAT_EQ(s.BoxZ(0), z0);
    EXPECT_EQ(s.Sensor(1).bc, nullptr);
}

TEST(FrontSensor, NoPushWhenOnlyOneSensorSeesTheOther) {
    SensorWorld s(2);
    const float z0 = s.BoxZ(0);
    s.Sensor(1).OnTriggerEnter(s.Box(0));
    s.Sensor(1).OnTriggerStay(s.Box(0));
    EXPECT_FLOAT_EQ(s.BoxZ(0), z0);
    EXPECT_TRUE(s.Car(1).hareketsiz);
}

TEST(FrontSensor, OverlappingPushesAreEachTakenBack) {
    SensorWorld s(4);
    float z[4];
    for (int i = 0; i < 4; ++i)
        z[i] = s.BoxZ(i);
    // Car 3 pushes car 0, and a second later, still pending, car 1.
    s.Meet(0, 3);
    s.w.Run(1.0f);
    s.Meet(1, 3);
    EXPECT_FLOAT_EQ(s.BoxZ(0), z[0] + 1.0f);
    EXPECT_FLOAT_EQ(s.BoxZ(1), z[1] + 1.0f);
    // Car 2 pushes car 0 too: that box is shifted twice.
    s.Meet(0, 2);
    EXPECT_FLOAT_EQ(s.BoxZ(0), z[0] + 2.0f);
    // Now 2.05 s after the first push and 1.05 s after the other two. Car 0 has lost the shift
    // from car 3 but keeps the one from car 2, so it stands at +1; the last run brings the
    // remaining two back.
    s.w.Run(1.05f);
    EXPECT_FLOAT_EQ(s.BoxZ(0), z[0] + 1.0f);
    EXPECT_FLOAT_EQ(s.BoxZ(1), z[1] + 1.0f);
    s.w.Run(1.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(s.BoxZ(i), z[i]) << "car " << i;
    EXPECT_EQ(s.Sensor(3).bc, nullptr);
    EXPECT_EQ(s.Sensor(2).bc, nullptr);
    // An extra take-back with nothing pending changes nothing.
    s.Sensor(3).AA();
    EXPECT_FLOAT_EQ(s.BoxZ(0), z[0]);
}

TEST(FrontSensor, ANewMeetingArmsTheSensorAgain) {
    SensorWorld s(2);
    const float z0 = s.BoxZ(0);
    s.Meet(0, 1);
    s.w.Run(2.1f);
    // The exit ends the meeting. Without it the sensor would still count as having pushed, as the
    // repeated stay steps in the test above show.
    s.Sensor(1).OnTriggerExit(s.Box(0));
    s.Meet(0, 1);
    EXPECT_FLOAT_EQ(s.BoxZ(0), z0 + 1.0f);
    s.w.Run(2.1f);
    EXPECT_FLOAT_EQ(s.BoxZ(0), z0);
}

}  // namespace
}  // namespace fc::test
