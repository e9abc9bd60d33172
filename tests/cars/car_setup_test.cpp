/*
 * Checks how a customer car is made ready each time it leaves the pool: which service it wants,
 * which model it shows, and what is reset or kept from its last trip. Most release tests build a
 * CarWorld, add cars, call Begin on the scene, then switch a car's root on and read the result at
 * once, since the set-up happens inside SetActive(true). Switching the root off makes the car
 * ready for another release. Random choices are covered by releasing one car many times and
 * collecting what came up. The census tests at the top need only a list of cars.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "cars/CarFixture.h"
#include "cars/CarModels.h"
#include "cars/CarProperties.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Cloth.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace fc::test {
namespace {

// --- Census ---

struct CensusCase {
    const char* name;
    // Each number goes through ServiceKindOf. By the table below, 0 counts for tyres, 3 for
    // washing and 7 for electric, while 1, 2 and 5 count for none of the three.
    std::vector<int> kinds;
    bool tyre;
    bool wash;
    bool electric;
};

class CensusTest : public ::testing::TestWithParam<CensusCase> {};

// The three questions have different thresholds: one tyre car is enough, washing needs two, and
// one electric car is enough when the count starts at 1. ElektrikliVar(2) must still say false for
// a pool with no electric car, so a high starting count cannot give a yes by itself.
TEST_P(CensusTest, CountsEveryCarOfThePool) {
    const CensusCase& c = GetParam();
    Scene scene;
    std::vector<CarMovement*> all;
    for (int kind : c.kinds) {
        // Inactive cars count too: the census sees the whole pool.
        auto* car = scene.CreateObject("car", nullptr, false)->AddComponent<CarMovement>();
        car->yikaticak = ServiceKindOf(kind);
        all.push_back(car);
    }
    // The asker belongs to no scene and is not in its own list, so the answers here come from the
    // cars in cm alone.
    CarMovement asker;
    asker.cm = all;
    EXPECT_EQ(asker.LastikVar(), c.tyre);
    EXPECT_EQ(asker.YikatanVar(), c.wash);
    EXPECT_EQ(asker.ElektrikliVar(1), c.electric);
    EXPECT_EQ(asker.ElektrikliVar(2), c.electric);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CensusTest,
    ::testing::Values(CensusCase{"empty_pool", {}, false, false, false},
                      CensusCase{"all_left_the_road", {1, 1, 1}, false, false, false},
                      CensusCase{"one_tyre", {1, 0, 2}, true, false, false},
                      CensusCase{"one_washer_is_not_enough", {3, 1}, false, false, false},
                      CensusCase{"two_washers", {3, 5, 3}, false, true, false},
                      CensusCase{"one_electric", {7, 1}, false, false, true},
                      CensusCase{"everything", {0, 3, 3, 7, 7}, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The argument is a head start for the count. With one electric car, a start of 0 reaches 1 and is
// not enough, while a start of 1 reaches 2 and is.
TEST(Census, ElektrikliVarCountsFromItsArgument) {
    Scene scene;
    auto* a = scene.CreateObject("a")->AddComponent<CarMovement>();
    a->yikaticak = ServiceKind::Electric;
    CarMovement asker;
    asker.cm = {a};
    EXPECT_FALSE(asker.ElektrikliVar(0));
    EXPECT_TRUE(asker.ElektrikliVar(1));
}

// --- Release from the pool ---

struct Release {
    ServiceKind kind;
    GameObject* model;
};

// Releases the car `times` times and reports each trip's kind and model.
std::vector<Release> ReleaseRepeatedly(CustomerCarParts& car, int times) {
    std::vector<Release> out;
    for (int i = 0; i < times; ++i) {
        car.root->SetActive(true);
        // Kind and model have to be read while the car is still out, because the next two steps
        // put it away and overwrite its kind.
        out.push_back({car.movement->yikaticak, ActiveModel(*car.movement)});
        car.root->SetActive(false);
        car.movement->yikaticak = ServiceKind::Fuel;  // as the "Finish" marker leaves it
    }
    return out;
}

// Compares a released car with the ModelDef entry for m, which must be the model now shown. The
// car is reused between trips, so these checks also catch a collider, wheel or particle reference
// left over from the model shown before.
void ExpectModelSetUp(const CustomerCarParts& car, CarModel m) {
    const CarModelDef entry = ModelDef(m);
    const auto* box = car.root->GetComponent<BoxCollider>();
    EXPECT_EQ(box->center, entry.center);
    EXPECT_EQ(box->size, entry.size);
    EXPECT_EQ(car.movement->carturu, entry.carturu);
    // The scale is the same for all models and sits on the root's first child, so the order of the
    // root's children matters here.
    EXPECT_EQ(car.root->child(0)->transform().localScale, Vec3(5.0f, 1.0f, 7.5f));
    // Together with the activeSelf check on m, a count of 1 proves that the model of the previous
    // trip was hidden.
    EXPECT_EQ(ActiveModelCount(*car.movement), 1);
    GameObject* model = car.movement->ModelObject(m);
    EXPECT_TRUE(model->activeSelf());
    // The shown model handed its own parts over.
    const auto* props = model->GetComponent<CarProperties>();
    EXPECT_EQ(car.movement->onkisim, props->onkisim);
    EXPECT_EQ(car.movement->teker1, props->teker[0]);
    EXPECT_EQ(car.movement->teker2, props->teker[1]);
    EXPECT_EQ(car.movement->sagarka, props->sagarka);
    EXPECT_EQ(car.movement->ps1, props->ps1);
    EXPECT_EQ(car.movement->cc, model->GetComponent<CapsuleCollider>());
}

// Finds the model by comparing object pointers. If none matches, it records a failure without
// stopping the test and returns vosvos only to have a value, so later failures in the same pass
// may just follow from this one.
CarModel ModelOf(const CarMovement& car, GameObject* obj) {
    for (CarModel m :
         {CarModel::vosvos, CarModel::hb, CarModel::sport, CarModel::suv, CarModel::cybertruck})
        if (car.ModelObject(m) == obj) return m;
    ADD_FAILURE() << "no model shown";
    return CarModel::vosvos;
}

TEST(CarRelease, VipFuelCustomersGetOnlyLuxuryModels) {
    CarWorld w;
    auto& car = w.AddCar();
    w.scene.Begin();
    w.gm->level = 0;
    car.movement->viptime = 1;
    std::set<GameObject*> seen;
    for (int i = 0; i < 60; ++i) {
        car.root->SetActive(true);
        // An ASSERT, because the model and speed rules below hold for fuel customers only.
        ASSERT_EQ(car.movement->yikaticak, ServiceKind::Fuel);
        GameObject* m = ActiveModel(*car.movement);
        seen.insert(m);
        const CarModel model = ModelOf(*car.movement, m);
        ExpectModelSetUp(car, model);
        // The suv has its own turning speeds, while the sport car must have -5 and -4. With one
        // car reused for all 60 trips, a sport trip after an suv trip would show any luxury speed
        // that was not put back.
        if (model == CarModel::suv) {
            EXPECT_EQ(car.movement->rotatespeed, kLuxurySuvRotatespeed);
            EXPECT_EQ(car.movement->rotatespeed2, kLuxurySuvRotatespeed2);
        } else {
            EXPECT_EQ(car.movement->rotatespeed, -5.0f);
            EXPECT_EQ(car.movement->rotatespeed2, -4.0f);
        }
        car.root->SetActive(false);
    }
    EXPECT_EQ(seen, (std::set<GameObject*>{car.movement->sport, car.movement->suv}));
}

TEST(CarRelease, OrdinaryFuelCustomersGetTheSmallModels) {
    CarWorld w;
    auto& car = w.AddCar();
    w.scene.Begin();
    std::set<GameObject*> seen;
    for (const Release& r : ReleaseRepeatedly(car, 40))
        seen.insert(r.model);
    // Comparing whole sets demands two things: no other model was ever shown, and both small ones
    // came up within the 40 releases.
    EXPECT_EQ(seen, (std::set<GameObject*>{car.movement->vosvos, car.movement->hb}));
}

TEST(CarRelease, ElectricAlwaysCybertruckAndWashOrTyreAnyModel) {
    CarWorld w(3);
    auto& car = w.AddCar();
    auto& tyreHolder = w.AddCar();  // keeps a tyre customer in the census
    // The holder is never released, yet it counts in the census as an inactive car. A pool without
    // a tyre customer can make the next car one, as the census test at level 6 shows, so the
    // holder leaves room for the other kinds to come up.
    tyreHolder.movement->yikaticak = ServiceKind::Tyre;
    w.scene.Begin();
    w.gm->level = 9;
    std::set<GameObject*> washOrTyreModels;
    int electric = 0;
    for (int i = 0; i < 300; ++i) {
        car.root->SetActive(true);
        const ServiceKind kind = car.movement->yikaticak;
        GameObject* m = ActiveModel(*car.movement);
        ExpectModelSetUp(car, ModelOf(*car.movement, m));
        if (kind == ServiceKind::Electric) {
            ++electric;
            EXPECT_EQ(m, car.movement->cybertruck);
            EXPECT_EQ(car.movement->carturu, 2);
        }
        if (kind == ServiceKind::Wash || kind == ServiceKind::Tyre) washOrTyreModels.insert(m);
        if (kind == ServiceKind::Wash && m == car.movement->cybertruck) {
            EXPECT_EQ(car.movement->carturu, 2);
        }
        car.root->SetActive(false);
        car.movement->yikaticak = ServiceKind::Fuel;
    }
    EXPECT_GT(electric, 0);
    // Five is the number of models ModelOf knows. Wash and tyre trips are pooled in one set, so
    // this does not show that each kind alone reaches all five.
    EXPECT_EQ(washOrTyreModels.size(), 5u);
}

TEST(CarRelease, KindFollowsLevelAndCensusOfThePool) {
    CarWorld w;
    auto& a = w.AddCar();
    auto& b = w.AddCar();
    w.scene.Begin();
    w.gm->level = 6;
    // No tyre customer anywhere: the next car wants tyres, the one after it does not.
    a.root->SetActive(true);
    EXPECT_EQ(a.movement->yikaticak, ServiceKind::Tyre);
    b.root->SetActive(true);
    EXPECT_NE(b.movement->yikaticak, ServiceKind::Tyre);
    // The tyre customer leaves the road: it counts as fuel again.
    a.movement->yikaticak = ServiceKind::Fuel;
    // Switching the car off would not be enough to free the tyre place, since inactive cars are
    // counted too. Its kind had to change first, and b must be released after that.
    a.root->SetActive(false);
    b.root->SetActive(false);
    b.root->SetActive(true);
    EXPECT_EQ(b.movement->yikaticak, ServiceKind::Tyre);
}

TEST(CarRelease, ResetsTheTripButNotTheDrivingFlags) {
    CarWorld w;
    auto& car = w.AddCar();
    benzin* slot = w.Slot("pump");
    GameObject* someMarker = w.scene.CreateObject("m");
    w.scene.Begin();
    // The fields are given leftovers of an earlier trip before the release, so that a value that
    // is reset can be told from one that was never touched.
    CarMovement& m = *car.movement;
    m.hedef = slot;
    m.benzinlikbuldu = true;
    m.moveSpeed = 3.0f;
    m.hareketsiz = true;
    m.aa = someMarker;
    m.targetRotationY = 42.0f;
    car.body->popmacikis = someMarker;
    car.body->anger = 1;  // set late by a mood clock after the last customer paid
    m.pt->gameObject()->parent()->SetActive(true);
    car.root->SetActive(true);
    EXPECT_EQ(m.moveSpeed, -10.0f);
    EXPECT_EQ(m.hedef, nullptr);
    EXPECT_FALSE(m.benzinlikbuldu);
    EXPECT_EQ(car.body->popmacikis, nullptr);
    EXPECT_EQ(car.body->anger, 0);
    EXPECT_FALSE(m.pt->gameObject()->parent()->activeSelf());
    // Left as the car had them when it left the road.
    EXPECT_TRUE(m.hareketsiz);
    EXPECT_EQ(m.aa, someMarker);
    EXPECT_EQ(m.targetRotationY, 42.0f);
}

TEST(CarRelease, ShufflesThePumpsDeterministically) {
    auto order = [](uint64_t seed) {
        // Each call builds a whole new world, so the seed is the only thing that differs between
        // runs. Names are returned because pump pointers from two worlds could not be compared.
        CarWorld w(seed);
        auto& car = w.AddCar();
        std::vector<benzin*> pumps;
        for (int i = 0; i < 6; ++i)
            pumps.push_back(w.Slot("p" + std::to_string(i)));
        car.movement->benzin = pumps;
        w.scene.Begin();
        car.root->SetActive(true);
        std::vector<std::string> names;
        for (benzin* p : car.movement->benzin)
            names.push_back(p->gameObject()->name);
        return names;
    };
    const auto first = order(5);
    EXPECT_EQ(first, order(5));
    // Sorting shows that the shuffle only reorders: no pump is lost or listed twice.
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4", "p5"}));
    bool anyOtherOrder = false;
    // A single other seed might give the same order of six pumps by chance, so up to 19 seeds are
    // tried and the first different order ends the search.
    for (uint64_t seed = 1; seed < 20 && !anyOtherOrder; ++seed)
        anyOtherOrder = order(seed) != first;
    EXPECT_TRUE(anyOtherOrder);
}

TEST(CarRelease, OnlyWashAndTyreCustomersRegisterWithTheCloths) {
    CarWorld w(11);
    auto& first = w.AddCar();
    auto& car = w.AddCar();
    auto* cloth = w.scene.CreateObject("curtain")->AddComponent<Cloth>();
    car.movement->cloth = {cloth};
    first.movement->cloth = {cloth};
    w.scene.Begin();
    w.gm->level = 3;
    // Draw until a wash customer comes: its capsule takes index sira.
    for (int i = 0; i < 100 && car.movement->yikaticak != ServiceKind::Wash; ++i) {
        car.root->SetActive(false);
        car.movement->yikaticak = ServiceKind::Fuel;
        car.root->SetActive(true);
    }
    ASSERT_EQ(car.movement->yikaticak, ServiceKind::Wash);
    ASSERT_EQ(car.movement->sira, 3);  // after the game state, the attendant and the first car
    // The list has grown to sira + 1 = 4 entries. The car fills index 3, and index 0 is checked to
    // be an empty slot.
    ASSERT_EQ(cloth->capsuleColliders.size(), 4u);
    // Kept in a local because cc follows the shown model and may point to another capsule after
    // the next release.
    CapsuleCollider* washEntry = car.movement->cc;
    EXPECT_EQ(cloth->capsuleColliders[3], washEntry);
    EXPECT_EQ(cloth->capsuleColliders[0], nullptr);
    // A fuel trip of the same car leaves its entry as it was.
    w.gm->level = 0;
    car.root->SetActive(false);
    car.root->SetActive(true);
    EXPECT_EQ(cloth->capsuleColliders[3], washEntry);
    EXPECT_EQ(cloth->capsuleColliders.size(), 4u);
}

TEST(CarRelease, EmptyPaintListKeepsTheMaterial) {
    CarWorld w;
    auto& car = w.AddCar();
    w.scene.Begin();
    // An ordinary fuel release may draw either small model, so both paint lists are emptied to
    // leave nothing to pick from.
    for (GameObject* m : {car.movement->vosvos, car.movement->hb})
        m->GetComponent<CarProperties>()->mats.clear();
    Material* before = car.movement->vosvos->GetComponent<CarProperties>()->mr->material;
    for (int i = 0; i < 10; ++i) {
        car.root->SetActive(true);
        car.root->SetActive(false);
    }
    EXPECT_EQ(car.movement->vosvos->GetComponent<CarProperties>()->mr->material, before);
}

}  // namespace
}  // namespace fc::test
