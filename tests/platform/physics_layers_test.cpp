// The layer matrix: pairs it forbids never meet (no events, no push), allowed ones do, and a
// change of layer or of the matrix counts from the next step. Ray casts ignore the matrix.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/LayerMatrix.h"

namespace fc::physics_test {
namespace {

using Kinds = std::vector<std::string>;

// The two must differ, and kZones must not be 0: the cases below count on walkers still meeting
// walkers and layer 0.
constexpr int kWalkers = 3;
constexpr int kZones = 4;

// Starts from the default matrix, in which layers meet, and clears only the pair 3 and 4; layer 3
// still meets itself and layer 0.
LayerMatrix ZonesMeetNoWalkers() {
    LayerMatrix m;
    m.Set(kWalkers, kZones, false);
    return m;
}

TEST(LayerMatrix, IsSymmetricAndTreatsLayersOutsideTheRangeAsMeetingEverything) {
    LayerMatrix m;
    EXPECT_TRUE(m.Collide(1, 2));
    m.Set(1, 2, false);
    EXPECT_FALSE(m.Collide(1, 2));
    EXPECT_FALSE(m.Collide(2, 1));
    EXPECT_TRUE(m.Collide(1, 1));
    // SetRow replaces the whole row: layer 5 now meets 6 alone, so its pairs with 7 and with
    // itself are gone too.
    m.SetRow(5, LayerBit(6));
    EXPECT_TRUE(m.Collide(6, 5));
    EXPECT_FALSE(m.Collide(7, 5));
    EXPECT_FALSE(m.Collide(5, 5));
    EXPECT_EQ(m.Row(7) & LayerBit(5), 0u);  // the other rows follow
    EXPECT_TRUE(m.Collide(40, 5));
    EXPECT_TRUE(m.Collide(-1, 1));
}

// Runs a walker at a zone or wall under a matrix that forbids only 3 with 4, and expects both
// sides to hear something or neither.
TEST(PhysicsLayers, ForbiddenPairsHearNothingAndAllowedOnesDo) {
    struct Case {
        const char* name;
        int walkerLayer;
        int zoneLayer;
        bool trigger;
        bool meet;
    };
    const Case cases[] = {
        {"trigger on a forbidden layer", kWalkers, kZones, true, false},
        {"trigger, forbidden the other way round", kZones, kWalkers, true, false},
        {"trigger on an allowed layer", kWalkers, kWalkers, true, true},
        {"wall on a forbidden layer", kWalkers, kZones, false, false},
        {"wall on an allowed layer", kWalkers, 0, false, true},
        {"walker outside 0..31", 40, kZones, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.world->SetLayerMatrix(ZonesMeetNoWalkers());
        GameObject* zone = s.Zone("zone", {0, 0, 0}, Vec3(2.0f), c.trigger);
        zone->layer = c.zoneLayer;
        // At 0.1 a step, 60 steps would carry it from -3.03 to about 2.97, right across the zone.
        // A solid of half width 1 stops it near -1.5 instead, so the sign of x tells the two
        // outcomes apart.
        GameObject* walker = s.Walker("walker", {-3.03f, 0, 0}, {5.0f, 0, 0});
        walker->layer = c.walkerLayer;
        s.scene.Begin();
        s.Step(60);
        const ContactLog& log = PhysicsScene::Log(walker);
        EXPECT_EQ(!log.heard.empty(), c.meet);
        EXPECT_EQ(!PhysicsScene::Log(zone).heard.empty(), c.meet);
        // A wall stops the walker only when they meet.
        if (!c.trigger) {
            EXPECT_EQ(walker->transform().position().x < 0.0f, c.meet);
        }
    }
}

TEST(PhysicsLayers, ChangingTheLayerOrTheMatrixCountsFromTheNextStep) {
    PhysicsScene s;
    GameObject* zone = s.Zone("zone", {0, 0, 0}, Vec3(4.0f));
    zone->layer = kZones;
    GameObject* walker = s.Walker("walker", {0, 0, 0});
    walker->layer = kWalkers;
    s.scene.Begin();
    s.Step(2);
    ContactLog& log = PhysicsScene::Log(walker);
    ASSERT_EQ(log.Kinds(), (Kinds{"enter", "stay"}));

    // Neither object moves from here on, so the exit can come only from the new matrix.
    s.world->SetLayerMatrix(ZonesMeetNoWalkers());
    s.Step();
    EXPECT_EQ(log.Kinds().back(), "exit");
    EXPECT_FALSE(
        s.world->Touching(*walker->GetComponent<Collider>(), *zone->GetComponent<Collider>()));
    s.Step(3);
    EXPECT_EQ(log.Count("exit"), 1);
    EXPECT_EQ(log.heard.size(), 3u);

    walker->layer = kZones;  // a layer that meets zones
    s.Step();
    EXPECT_EQ(log.Kinds().back(), "enter");
    walker->layer = kWalkers;
    s.Step();
    EXPECT_EQ(log.Kinds().back(), "exit");
}

TEST(PhysicsLayers, RayCastsSeeCollidersWhateverTheMatrixSays) {
    PhysicsScene s;
    LayerMatrix none;
    for (int layer = 0; layer < 32; ++layer)
        none.SetRow(layer, 0);
    // With every row at 0, no pair of layers in 0..31 meets, so a hit below owes nothing to the
    // matrix.
    s.world->SetLayerMatrix(none);
    GameObject* wall = s.Zone("wall", {5, 0, 0}, Vec3(2.0f), false);
    wall->layer = kZones;
    s.scene.Begin();
    s.Step();
    RaycastHit hit;
    ASSERT_TRUE(s.world->Raycast({0, 0, 0}, {1, 0, 0}, 10.0f, LayerBit(kZones), hit));
    EXPECT_FLOAT_EQ(hit.point.x, 4.0f);
    // The mask passed to the cast is the filter that does count: with no bits set the same ray
    // misses.
    EXPECT_FALSE(s.world->Raycast({0, 0, 0}, {1, 0, 0}, 10.0f, 0u, hit));
}

}  // namespace
}  // namespace fc::physics_test
