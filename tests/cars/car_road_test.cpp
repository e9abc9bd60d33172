#include <gtest/gtest.h>

#include "cars/CarFixture.h"
#include "cars/HeadingStep.h"

namespace fc::test {
namespace {

// A straight road along -z with the station entrance at z = -40; the pump lies off to the -x
// side (cars turn to heading 90 at the entrance), then an exit marker, a marker that turns the
// car back to heading 0, and the end of the road.
struct Road {
    CarWorld w;
    CustomerCarParts* first = nullptr;
    CustomerCarParts* second = nullptr;
    benzin* pump = nullptr;
    GameObject* zone = nullptr;
    GameObject* entrance = nullptr;
    GameObject* otherCar = nullptr;

    Road() {
        first = &w.AddCar(Vec3(0.0f, 0.0f, 0.0f));
        second = &w.AddCar(Vec3(0.0f, 0.0f, 30.0f));
        entrance = w.Marker("entrance", "benzingiris", Vec3(0.0f, 0.0f, -40.0f));
        pump = w.Slot("pump", Vec3(-30.0f, 0.0f, -50.0f), Vec3(16.0f, 6.0f, 40.0f));
        zone = w.scene.CreateObject("pumpZone", nullptr, false);
        pump->interact = zone;
        pump->pompacikis =
            w.Marker("exit", "", Vec3(-60.0f, 0.0f, -40.0f), 90.0f, Vec3(200.0f, 6.0f, 1.0f));
        pump->yoladonus =
            w.Marker("backToRoad", "", Vec3(-80.0f, 0.0f, -40.0f), 0.0f, Vec3(1.0f, 6.0f, 200.0f));
        w.Marker("finish", "Finish", Vec3(-100.0f, 0.0f, -260.0f), 0.0f, Vec3(400.0f, 6.0f, 1.0f));
        otherCar = w.scene.CreateObject("someoneElse");
        for (auto* c : {first, second})
            c->movement->benzin = {pump};
        w.scene.Begin();
    }

    void TakePump() {
        pump->car = otherCar;
        pump->dolu = true;
    }
    void FreePump() {
        pump->car = nullptr;
        pump->dolu = false;
    }
};

TEST(CustomerRoad, OneCustomerFromTheRoadToThePumpAndBackToThePool) {
    Road r;
    CarMovement& a = *r.first->movement;
    r.first->root->SetActive(true);
    ASSERT_TRUE(r.w.RunUntil([&] { return a.hedef != nullptr; }, 8.0f)) << "stops and claims";
    EXPECT_NEAR(a.transform().position().z, -40.0f, 4.0f);
    EXPECT_EQ(r.pump->car, r.first->root);
    ASSERT_TRUE(r.w.RunUntil([&] { return r.zone->activeSelf(); }, 10.0f)) << "stops at the pump";
    EXPECT_TRUE(a.hareketsiz);
    EXPECT_EQ(r.pump->cm, &a);
    EXPECT_TRUE(HeadingReached(a.transform().eulerAngles().y, 90.0f));

    r.pump->Mission();
    ASSERT_TRUE(r.w.RunUntil([&] { return r.pump->paramiktari == 1; }, 10.0f)) << "pays at exit";
    EXPECT_EQ(r.w.PileCount(), 1);
    ASSERT_TRUE(r.w.RunUntil([&] { return !r.first->root->activeSelf(); }, 40.0f));
    EXPECT_EQ(a.transform().position(), Vec3(0.0f));
    EXPECT_EQ(a.yikaticak, ServiceKind::Fuel);
    EXPECT_EQ(r.pump->paramiktari, 1) << "paid once";
}

TEST(CustomerRoad, TheLineBehindTheEntranceIsMadeByTheFrontSensors) {
    Road r;
    CarMovement& a = *r.first->movement;
    CarMovement& b = *r.second->movement;
    r.TakePump();
    r.first->root->SetActive(true);
    r.second->root->SetActive(true);
    // The first waits at the entrance with its sensor off; the second stops behind it.
    ASSERT_TRUE(r.w.RunUntil([&] { return a.aa == r.entrance && b.onudolu; }, 10.0f));
    r.w.Run(2.0f);
    EXPECT_FALSE(a.onkisim->activeSelf());
    EXPECT_EQ(b.onundekiaraba, r.first->root);
    EXPECT_TRUE(b.hareketsiz);
    EXPECT_NE(b.aa, r.entrance);
    EXPECT_GT(b.transform().position().z, a.transform().position().z + 9.0f);

    // The pump frees: the first drives in, the second rolls up to the entrance and waits.
    r.FreePump();
    ASSERT_TRUE(r.w.RunUntil([&] { return b.aa == r.entrance && b.hareketsiz; }, 10.0f));
    EXPECT_EQ(a.hedef, r.pump);
    EXPECT_EQ(b.hedef, nullptr);
    ASSERT_TRUE(r.w.RunUntil([&] { return r.zone->activeSelf(); }, 10.0f));

    // The first leaves, but until the nozzle is hung back the pump stays taken.
    r.pump->Mission();
    r.w.Run(3.0f);
    EXPECT_EQ(b.hedef, nullptr);
    r.FreePump();
    r.w.Run(kFrame);
    EXPECT_EQ(b.hedef, r.pump);
}

}  // namespace
}  // namespace fc::test
