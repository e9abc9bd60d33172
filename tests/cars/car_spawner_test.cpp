/*
 * Tests when the spawner lets cars out of its pool and how passing traffic cars run their trips.
 * SpawnWorld puts a CarSpawner on a trigger box and fills its pool with simple cars that write
 * their release time into one shared list, from which the tests work out the gaps. Pools must be
 * filled before Begin, because the first pass already runs in the start hook. Tests of VIP time
 * put real customer cars in the pool instead, and the last tests drive a passing car without a
 * spawner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "cars/CarFixture.h"
#include "cars/CarSpawner.h"
#include "cars/NpcCarMovement.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace fc::test {
namespace {

/// A stand-in pooled car: a kinematic body with a "car" collider that notes when it is
/// released, and either stays on the spawn point or leaves it at once.
class PoolCar : public Behaviour {
public:
    // Borrowed from SpawnWorld and shared by its pool cars. It must be set before the car is first
    // enabled, as OnEnable uses it without a check.
    std::vector<double>* releases = nullptr;
    bool leaves = true;
    void OnEnable() override {
        releases->push_back(scene().time());
        // The size already includes this release, so the cars go to z = -1050, -1100 and so on,
        // clear of the spawn point and 50 units apart.
        if (leaves) transform().SetPosition(Vec3(0.0f, 0.0f, -1000.0f - 50.0f * releases->size()));
    }
};

// The pool cars keep a pointer to the releases member, so a SpawnWorld must stay where it is once
// AddPoolCars has run.
struct SpawnWorld {
    CarWorld w;
    CarSpawner* spawner = nullptr;
    std::vector<double> releases;
    std::vector<GameObject*> pool;

    SpawnWorld(bool customer, int interval, int level) {
        GameObject* point = w.scene.CreateObject("spawnPoint");
        auto* box = point->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vec3(6.0f, 4.0f, 14.0f);
        spawner = point->AddComponent<CarSpawner>();
        // The flag true gives the customer timing based on interval and level; false gives the
        // traffic timing.
        spawner->npc = customer;
        spawner->spawnInterval = interval;
        spawner->gm = w.gm;
        w.gm->level = level;
    }

    void AddPoolCars(int n, bool leave) {
        for (int i = 0; i < n; ++i) {
            // Created inactive so that OnEnable cannot run before releases and leaves are set
            // below.
            GameObject* car = w.scene.CreateObject("pooled", nullptr, false);
            car->tag = "car";
            car->AddComponent<Rigidbody>()->isKinematic = true;
            car->AddComponent<BoxCollider>()->size = Vec3(4.0f, 2.0f, 8.0f);
            auto* rec = car->AddComponent<PoolCar>();
            rec->releases = &releases;
            rec->leaves = leave;
            pool.push_back(car);
        }
        spawner->pool = pool;
    }
};

// Seconds between consecutive releases.
std::vector<double> Gaps(const std::vector<double>& t) {
    std::vector<double> g;
    for (size_t i = 1; i < t.size(); ++i)
        g.push_back(t[i] - t[i - 1]);
    return g;
}

// The wait is 10 - 4 = 6 seconds, so releases fall at 0, 6, 12 and 18. That makes four in 19
// seconds, with the fifth car still in the pool.
TEST(CarSpawner, CustomerIntervalIsTheBaseLessTheLevel) {
    SpawnWorld s(true, 10, 4);
    s.AddPoolCars(5, true);
    s.w.scene.Begin();
    s.w.Run(19.0f);
    ASSERT_EQ(s.releases.size(), 4u);
    EXPECT_NEAR(s.releases[0], 0.0, 1e-9) << "the first pass runs at the start hook";
    for (double g : Gaps(s.releases))
        EXPECT_NEAR(g, 6.0, kFrame);
}

TEST(CarSpawner, FromTheBaseLevelOnItTriesEveryFrame) {
    // The wait works out as 10 - 10 = 0 and 10 - 13 = -3. Neither may stop the spawner, and six
    // cars must be out within nine frames.
    for (int level : {10, 13}) {
        SpawnWorld s(true, 10, level);
        s.AddPoolCars(6, true);
        s.w.scene.Begin();
        s.w.Run(9 * kFrame);
        EXPECT_EQ(s.releases.size(), 6u) << "level " << level;
        for (double g : Gaps(s.releases))
            EXPECT_LE(g, 2 * kFrame + 1e-6);
    }
}

TEST(CarSpawner, ACarOnTheSpawnPointHoldsBackEveryRelease) {
    SpawnWorld s(true, 10, 10);
    s.AddPoolCars(3, false);
    s.w.scene.Begin();
    // Released at the start hook; no second car may appear on top of it before a physics step
    // has seen the first.
    s.w.Run(3.0f);
    ASSERT_EQ(s.releases.size(), 1u);
    EXPECT_TRUE(s.spawner->dolu);
    s.pool[0]->transform().SetPosition(Vec3(0.0f, 0.0f, -500.0f));  // it drives off at last
    s.w.Run(0.1f);
    EXPECT_EQ(s.releases.size(), 2u);
}

// The wait is 10 - 5 = 5 seconds. The point clears at second 2, yet at second 4 there is still one
// release; the second car comes at 5, when the running wait ends.
TEST(CarSpawner, OccupiedPointSkipsThePassButTheWaitRuns) {
    SpawnWorld s(true, 10, 5);
    s.AddPoolCars(3, false);
    s.w.scene.Begin();
    s.w.Run(2.0f);
    s.pool[0]->transform().SetPosition(Vec3(0.0f, 0.0f, -500.0f));
    s.w.Run(2.0f);
    EXPECT_EQ(s.releases.size(), 1u) << "no extra pass when the point clears";
    s.w.Run(1.1f);
    EXPECT_EQ(s.releases.size(), 2u);
    EXPECT_NEAR(s.releases[1], 5.0, kFrame);
}

TEST(CarSpawner, ExhaustedPoolReleasesNothing) {
    SpawnWorld s(true, 1, 0);
    s.AddPoolCars(2, true);
    s.w.scene.Begin();
    s.w.Run(3.0f);
    EXPECT_EQ(s.releases.size(), 2u);
    // Being inactive is what marks a car as free. With both cars out there is nothing to hand
    // over, and the answer is null until one is switched off.
    EXPECT_EQ(s.spawner->GetObject(), nullptr);
    s.pool[1]->SetActive(false);  // back to the pool
    EXPECT_EQ(s.spawner->GetObject(), s.pool[1]);
}

TEST(CarSpawner, TrafficEveryThreeToFiveSeconds) {
    SpawnWorld s(false, 10, 13);
    // With gaps of at least 3 seconds, at most 34 cars leave in 100 seconds, so 40 keep the pool
    // from running dry and stretching a gap.
    s.AddPoolCars(40, true);
    s.w.scene.Begin();
    s.w.Run(100.0f);
    std::set<int> gaps;
    for (double g : Gaps(s.releases)) {
        const double rounded = std::round(g);
        EXPECT_NEAR(g, rounded, kFrame);
        gaps.insert(static_cast<int>(rounded));
    }
    // At level 13 and interval 10 a customer spawner would try every frame, so these gaps also
    // show that traffic ignores the level.
    EXPECT_EQ(gaps, (std::set<int>{3, 4, 5}));
}

TEST(CarSpawner, VipTimeGoesWithTheCarsReleasedDuringIt) {
    SpawnWorld s(true, 3, 0);
    std::vector<CarMovement*> cars;
    for (int i = 0; i < 3; ++i) {
        auto& c = s.w.AddCar(Vec3(0.0f));
        cars.push_back(c.movement);
        s.spawner->pool.push_back(c.root);
    }
    s.w.scene.Begin();
    EXPECT_EQ(s.spawner->viptime, 0);
    ASSERT_TRUE(cars[0]->isActiveAndEnabled());
    EXPECT_EQ(cars[0]->viptime, 0);
    s.spawner->viptime = 1;  // the reward
    // The wait is 3 - 0 = 3 seconds; the extra frame makes sure the pass at second 3 falls inside
    // this run.
    s.w.Run(3.0f + kFrame);
    ASSERT_TRUE(cars[1]->isActiveAndEnabled());
    EXPECT_EQ(cars[1]->viptime, 1);
    EXPECT_TRUE(ActiveModel(*cars[1]) == cars[1]->sport || ActiveModel(*cars[1]) == cars[1]->suv);
    s.spawner->viptime = 0;  // sixty seconds later
    s.w.Run(3.0f);
    ASSERT_TRUE(cars[2]->isActiveAndEnabled());
    EXPECT_EQ(cars[2]->viptime, 0);
    EXPECT_EQ(cars[1]->viptime, 1) << "cars on the road keep theirs";
}

TEST(CarSpawner, TrafficSpawnerHandsOnNoVipTime) {
    SpawnWorld s(false, 3, 0);
    auto& c = s.w.AddCar(Vec3(0.0f));
    s.spawner->pool.push_back(c.root);
    c.movement->viptime = 0;
    s.w.scene.Begin();
    s.spawner->viptime = 1;
    s.w.Run(kFrame);
    ASSERT_TRUE(c.root->activeSelf());
    EXPECT_EQ(c.movement->viptime, 0);
}

// --- Passing cars ---

TEST(PassingCar, RunsFlatOutToTheFinishAndBackIntoThePool) {
    CarWorld w(21);
    PassingCarParts car = MakePassingCar(w.scene, nullptr, Vec3(0.0f), 0.0f);
    w.Marker("finish", "Finish", Vec3(0.0f, 0.0f, -100.0f), 0.0f, Vec3(40.0f, 6.0f, 1.0f));
    w.scene.Begin();
    std::set<int> models;
    for (int trip = 0; trip < 12; ++trip) {
        car.root->SetActive(true);
        NpcCarMovement& n = *car.movement;
        models.insert(n.carturu);
        // The order matters: carturu is used as the index, from 0 for vosvos to 4 for hb.
        GameObject* shown[5] = {n.vosvos, n.cybertruck, n.sport, n.suv, n.hb};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(shown[i]->activeSelf(), i == n.carturu);
        EXPECT_EQ(n.moveSpeed, -40.0f);
        // The cybertruck has no renderer to check, so its place is null and the paint check is
        // skipped.
        MeshRenderer* painted[5] = {n.mr, nullptr, n.sportmr, n.suvmr, n.hbmr};
        if (painted[n.carturu]) {
            const auto& choices = n.mats;
            EXPECT_NE(std::find(choices.begin(), choices.end(), painted[n.carturu]->material),
                      choices.end());
        }
        w.Run(1.0f);
        EXPECT_NEAR(car.root->transform().position().z, -40.0f, 1.0f);
        // At 40 units a second the marker 100 units away is reached after about 2.5 seconds. One
        // second has passed, so 3 more are ample.
        ASSERT_TRUE(w.RunUntil([&] { return !car.root->activeSelf(); }, 3.0f));
        EXPECT_EQ(car.root->transform().position(), Vec3(0.0f));
    }
    EXPECT_GE(models.size(), 4u);
}

TEST(PassingCar, EmptyPaintListLeavesTheModelUnpainted) {
    CarWorld w;
    PassingCarParts car = MakePassingCar(w.scene, nullptr, Vec3(0.0f), 0.0f);
    NpcCarMovement& n = *car.movement;
    // All four lists are emptied before the first release, so whichever model is drawn finds no
    // paint to choose.
    n.mats.clear();
    n.sportmats.clear();
    n.suvmats.clear();
    n.hbmats.clear();
    w.scene.Begin();
    for (int trip = 0; trip < 10; ++trip) {
        car.root->SetActive(true);
        car.root->SetActive(false);
    }
    EXPECT_EQ(n.mr->material, nullptr);
    EXPECT_EQ(n.hbmr->material, nullptr);
}

}  // namespace
}  // namespace fc::test
