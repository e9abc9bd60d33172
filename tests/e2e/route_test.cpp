// End to end on the shipped station: every service slot's route driven by a real customer car,
// the queue at the entrance, and the attendant stepping in front of a car.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cars/CarModels.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "service/Wash.h"
#include "station/StationFixture.h"

namespace fc::test {
namespace {

struct RouteCase {
    const char* name;
    int slot;
    int kind;
    CarModel model;
    bool luxury;
    /// Seconds from the release at the spawn point to the car being back in the pool.
    float bound;
};

// Times measured on this layout: about 33 s for any pump (the road through the station is as
// long for all of them), 41 s for the lift, 44 s plus the charge for a charger.
const RouteCase kRoutes[] = {
    {"Pump1", 0, 1, CarModel::vosvos, false, 40.0f},
    {"Pump2", 1, 2, CarModel::hb, false, 40.0f},
    {"Pump3", 2, 4, CarModel::vosvos, false, 40.0f},
    {"Pump4", 3, 5, CarModel::hb, false, 40.0f},
    {"Pump5", 4, 6, CarModel::vosvos, false, 40.0f},
    {"Pump6", 5, 1, CarModel::hb, false, 40.0f},
    {"Pump1Luxury", 0, 1, CarModel::suv, true, 40.0f},
    {"Pump6Luxury", 5, 2, CarModel::sport, true, 40.0f},
    {"Charger1", 6, 7, CarModel::cybertruck, false, 50.0f},
    {"Charger2", 7, 7, CarModel::cybertruck, false, 50.0f},
    {"LiftShort", 8, 0, CarModel::vosvos, false, 45.0f},
    {"LiftLong", 8, 0, CarModel::suv, false, 45.0f},
};

class Route : public ::testing::TestWithParam<RouteCase> {};

// The service ends as its own behaviour would end it: the nozzle taken out (the pump zone
// shown again; the slot freed once the nozzle is hung back), the lift lowered, or the charge
// running out by itself.
void EndService(StationWorld& w, StationSlot& slot) {
    if (slot.kind == SlotKind::Fuel) {
        slot.slot->Mission();
        return;
    }
    if (slot.kind == SlotKind::Lift) {
        slot.interact->SetActive(false);
        slot.slot->Lastik();
    }
    (void)w;
}

TEST_P(Route, CustomerDrivesInIsServedPaysAndLeaves) {
    const RouteCase c = GetParam();
    StationWorld w(OpenStation());
    Station& st = *w.st;
    w.OnlySlots({c.slot});
    StationSlot& slot = st.slots[static_cast<size_t>(c.slot)];
    CustomerCarParts& car = st.cars[0];
    CarMovement& m = *car.movement;
    w.scene.Begin();
    ASSERT_TRUE(car.root->activeSelf()) << "the spawner releases the first car at once";
    ForceKind(m, c.kind, c.model);
    if (c.luxury) {
        m.rotatespeed = kLuxurySuvRotatespeed;
        m.rotatespeed2 = kLuxurySuvRotatespeed2;
    }
    const Vec3 spawn = st.data.customerSpawn.position;
    EXPECT_NEAR(glm::distance(car.root->transform().position(), spawn), 0.0f, 0.5f);
    const double released = w.scene.time();

    RouteWatch watch(st, car);
    bool waitedAtEntrance = false;
    auto each = [&] {
        watch.Check(w.scene.time());
        if (m.aa == st.entrance && m.hareketsiz) waitedAtEntrance = true;
    };
    auto parked = [&] { return slot.slot->cm == &m && m.hareketsiz && m.moveSpeed == 0.0f; };
    ASSERT_TRUE(w.RunUntil(parked, 120.0f, each)) << "the car never stopped on " << c.name;
    EXPECT_TRUE(waitedAtEntrance) << "the car must stop at the entrance before taking a slot";
    EXPECT_EQ(m.hedef, slot.slot);
    EXPECT_TRUE(st.physics->Touching(*car.root->child(0)->GetComponent<BoxCollider>(),
                                     *slot.root->GetComponent<BoxCollider>()))
        << "the car stands on its slot";
    if (slot.interact) {
        EXPECT_TRUE(slot.interact->activeSelf()) << "the slot shows its interaction zone";
    }

    if (slot.kind != SlotKind::Charger) w.Run(1.0f);
    EndService(w, slot);
    const int units = c.luxury ? 2 : 1;
    auto paid = [&] { return slot.slot->paramiktari >= units; };
    ASSERT_TRUE(w.RunUntil(paid, st.data.elektriklisure + 30.0f, each)) << "no payment";
    // A fuel slot stays taken until the nozzle is hung back.
    if (slot.kind == SlotKind::Fuel) {
        slot.interact->SetActive(false);
        slot.slot->car = nullptr;
        slot.slot->dolu = false;
    }
    auto home = [&] { return !car.root->activeSelf(); };
    ASSERT_TRUE(w.RunUntil(home, 120.0f, each)) << "the car never reached the end of the road";
    const double took = w.scene.time() - released;
    const float bound = c.bound + (slot.kind == SlotKind::Charger ? st.data.elektriklisure : 0.0f);
    EXPECT_LE(took, bound) << c.name << " took " << took << " s";
    ::testing::Test::RecordProperty(std::string(c.name) + "_seconds", std::to_string(took));

    EXPECT_TRUE(watch.faults.empty()) << watch.faults.front();
    EXPECT_EQ(slot.slot->paramiktari, units);
    EXPECT_EQ(slot.slot->angerparamiktari, 0);
    EXPECT_EQ(PilesNear(w.scene, slot.coinSpot->transform().position()), units)
        << "one coin pile per unit at the slot's coin spot";
    for (const StationSlot& other : st.slots) {
        if (&other == &slot) continue;
        EXPECT_EQ(other.slot->paramiktari, 0) << "only this slot was paid";
    }
    EXPECT_EQ(st.wash.wash->paramiktari, 0);
    EXPECT_NEAR(glm::distance(car.root->transform().position(), spawn), 0.0f, 0.01f)
        << "back in the pool at the spawn point";
    EXPECT_EQ(m.yikaticak, ServiceKind::Fuel);
    EXPECT_FALSE(slot.slot->dolu && slot.slot->car == car.root) << "the slot let the car go";
}

INSTANTIATE_TEST_SUITE_P(EverySlot, Route, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// A wash customer passes the entrance, turns off into the wash lane and waits at the barrier.
TEST(WashLane, WashCustomerPassesTheEntranceAndWaitsAtTheBarrier) {
    StationWorld w(OpenStation());
    Station& st = *w.st;
    w.OnlySlots({0});
    CustomerCarParts& car = st.cars[0];
    CarMovement& m = *car.movement;
    w.scene.Begin();
    ForceKind(m, 3, CarModel::suv);
    RouteWatch watch(st, car);
    bool stoppedAtEntrance = false;
    auto each = [&] {
        watch.Check(w.scene.time());
        if (m.aa == st.entrance) stoppedAtEntrance = true;
    };
    auto waiting = [&] { return m.hareketsiz && m.moveSpeed == 0.0f; };
    ASSERT_TRUE(w.RunUntil(waiting, 60.0f, each));
    EXPECT_FALSE(stoppedAtEntrance) << "a wash customer does not stop at the entrance";
    EXPECT_EQ(m.hedef, nullptr);
    EXPECT_TRUE(watch.faults.empty()) << watch.faults.front();
    // It stands in the confirmation zone with its nose short of the bay, behind the barrier.
    EXPECT_TRUE(st.physics->Touching(*car.root->GetComponent<BoxCollider>(),
                                     *st.wash.confirm->GetComponent<BoxCollider>()));
    EXPECT_FALSE(st.physics->Touching(*car.root->GetComponent<BoxCollider>(),
                                      *st.wash.bay->GetComponent<BoxCollider>()));
    const float nose = car.root->transform().TransformPoint(Vec3(0.0f, 0.0f, -4.97f)).z;
    EXPECT_GT(nose, st.wash.barrier->transform().position().z);
    EXPECT_LT(nose - st.wash.barrier->transform().position().z, 2.0f);
}

// The route checks themselves: a wall across the road and a missing road are noticed.
TEST(RouteWatch, NoticesAWallInTheWayAndARoadThatIsNotThere) {
    StationData d = OpenStation();
    BoxDef wall;
    wall.name = "Roadblock";
    wall.position = Vec3(100.0f, 0.0f, 0.0f);
    wall.size = Vec3(1.0f, 1.0f, 8.0f);
    d.walls.push_back(wall);
    d.surfaces.erase(std::remove_if(d.surfaces.begin(), d.surfaces.end(),
                                    [](const SurfaceDef& s) { return s.name == "Forecourt"; }),
                     d.surfaces.end());
    StationWorld w(d);
    w.OnlySlots({0});
    w.scene.Begin();
    ForceKind(*w.st->cars[0].movement, 1, CarModel::vosvos);
    RouteWatch watch(*w.st, w.st->cars[0]);
    w.RunUntil([] { return false; }, 20.0f, [&] { watch.Check(w.scene.time()); });
    auto has = [&](const std::string& what) {
        return std::any_of(watch.faults.begin(), watch.faults.end(),
                           [&](const std::string& f) { return f.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(has("touches Roadblock"));
    EXPECT_TRUE(has("leaves the road"));
}

// Three fuel customers and one open pump: they queue on their front sensors behind the
// entrance and are served in the order they came.
TEST(Queue, ThreeFuelCustomersQueueAndAreServedInOrder) {
    StationData d = ShippedStation();
    d.startLevel = 1;  // the first pump is open; every customer wants fuel
    d.customerCars = 3;
    d.spawnInterval = 3;  // a car every 2 s while the spawn point is clear
    StationWorld w(d);
    Station& st = *w.st;
    StationSlot& pump = st.slots[0];
    w.scene.Begin();

    std::vector<GameObject*> served;
    bool queued = false;
    double parkedAt = -1.0;
    CarMovement* leaving = nullptr;
    int paidBefore = 0;
    auto each = [&] {
        fc::benzin* s = pump.slot;
        if (s->car && (served.empty() || served.back() != s->car)) served.push_back(s->car);
        // The first waits at the entrance with its sensor off, the others stand on theirs.
        int onSensor = 0;
        bool someoneWaits = false;
        for (const CustomerCarParts& c : st.cars) {
            if (!c.root->activeSelf()) continue;
            if (c.movement->onudolu && c.movement->hareketsiz) ++onSensor;
            if (c.movement->aa == st.entrance && c.movement->hareketsiz) someoneWaits = true;
        }
        if (someoneWaits && onSensor >= 1 && s->car) queued = true;
        // Serve: the nozzle comes out a second after the car stands, and is hung back once the
        // car has paid on its way out.
        if (!leaving && s->cm && s->car == s->cm->gameObject() && s->cm->hareketsiz &&
            s->cm->moveSpeed == 0.0f) {
            if (parkedAt < 0) parkedAt = w.scene.time();
            if (w.scene.time() > parkedAt + 1.0) {
                leaving = s->cm;
                paidBefore = s->paramiktari;
                s->Mission();
                parkedAt = -1.0;
            }
        }
        if (leaving && s->paramiktari > paidBefore) {
            pump.interact->SetActive(false);
            s->car = nullptr;
            s->dolu = false;
            leaving = nullptr;
        }
    };
    auto allHome = [&] { return pump.slot->paramiktari == 3; };
    ASSERT_TRUE(w.RunUntil(allHome, 240.0f, each)) << "served " << pump.slot->paramiktari;
    EXPECT_TRUE(queued) << "a line must form behind the car waiting at the entrance";
    ASSERT_EQ(served.size(), 3u);
    EXPECT_EQ(served[0], st.cars[0].root);
    EXPECT_EQ(served[1], st.cars[1].root);
    EXPECT_EQ(served[2], st.cars[2].root);
}

// At level 0 there is no slot yet: customers drive to the entrance and line up behind it.
TEST(Queue, AtLevelZeroCarsLineUpAtTheEntrance) {
    StationData d = ShippedStation();
    d.startLevel = 0;
    d.spawnInterval = 3;
    StationWorld w(d);
    Station& st = *w.st;
    w.scene.Begin();
    w.Run(60.0f);
    std::vector<const CustomerCarParts*> out;
    for (const CustomerCarParts& c : st.cars)
        if (c.root->activeSelf()) out.push_back(&c);
    ASSERT_GE(out.size(), 4u) << "the spawner keeps releasing until the line reaches it";
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
        return a->root->transform().position().x < b->root->transform().position().x;
    });
    const float entranceX = st.entrance->transform().position().x;
    EXPECT_EQ(out[0]->movement->aa, st.entrance) << "the first car waits at the entrance";
    EXPECT_TRUE(out[0]->movement->hareketsiz);
    EXPECT_GT(out[0]->root->transform().position().x, entranceX - 1.0f);
    for (size_t i = 1; i < out.size(); ++i) {
        const CarMovement& m = *out[i]->movement;
        if (out[i]->root->transform().position().x > st.data.customerSpawn.position.x - 8.0f)
            continue;  // just released, still rolling off the spawn point
        EXPECT_TRUE(m.hareketsiz && m.onudolu) << "car " << i << " stands on its front sensor";
        const float gap =
            out[i]->root->transform().position().x - out[i - 1]->root->transform().position().x;
        EXPECT_GT(gap, 9.0f) << "cars keep a car's length apart";
    }
    for (const CustomerCarParts& c : st.cars) {
        EXPECT_FALSE(c.movement->benzinlikbuldu);
        EXPECT_EQ(c.movement->hedef, nullptr);
    }
}

// The attendant standing in front of a moving car stops it; stepping away lets it go again.
TEST(Queue, AttendantInFrontStopsACarAndSteppingAwayReleasesIt) {
    StationData d = ShippedStation();
    d.startLevel = 0;
    d.spawnInterval = 1000;
    StationWorld w(d);
    Station& st = *w.st;
    w.scene.Begin();
    CustomerCarParts& car = st.cars[0];
    CarMovement& m = *car.movement;
    ASSERT_TRUE(car.root->activeSelf());
    w.Run(1.0f);
    // Stand on the road 15 units ahead of the car.
    const Vec3 ahead = car.root->transform().position() + Vec3(-15.0f, 0.0f, 0.0f);
    st.attendant.body->SetPosition(ahead);
    ASSERT_TRUE(w.RunUntil([&] { return m.hareketsiz && m.onudolu; }, 5.0f))
        << "the car did not stop";
    const float stoppedX = car.root->transform().position().x;
    EXPECT_GT(stoppedX, ahead.x + 4.0f) << "it stops short of the attendant";
    w.Run(2.0f);
    EXPECT_FLOAT_EQ(car.root->transform().position().x, stoppedX) << "and stays stopped";
    st.attendant.body->SetPosition(ahead + Vec3(0.0f, 0.0f, -20.0f));
    ASSERT_TRUE(w.RunUntil([&] { return !m.hareketsiz; }, 1.0f)) << "stepping away releases it";
    const float speedAtRelease = m.moveSpeed;
    w.Run(1.0f);
    EXPECT_NEAR(m.moveSpeed, std::max(speedAtRelease - 5.0f, -10.0f), 0.3f)
        << "it accelerates at 5 units per second per second";
    EXPECT_LT(car.root->transform().position().x, stoppedX - 1.0f);
}

}  // namespace
}  // namespace fc::test
