// The station file's collision-layer table, and the layers the built station carries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "StationFixture.h"
#include "cars/CarProperties.h"
#include "core/AttendantPrefab.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "station/StationData.h"

namespace fc::test {
namespace {

// Checks the collision layers at three stages: the pair table as loaded from the shipped file, the
// refusal of broken tables, and the layer numbers on the objects of a built station. The stages
// depend on each other, since the table decides which layer numbers meet and has an effect only if
// the colliders carry those numbers. Broken tables are made by replacing the layers section of the
// shipped document, so the rest of the file stays valid.
nlohmann::json ShippedJson() {
    std::ifstream in(FORECOURT_DATA_DIR "/station.json");
    std::ostringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str(), nullptr, true, true);
}

TEST(StationLayersTable, ShippedRulesKeepTheGamesPairsAndDropTheRest) {
    const StationLayers l = ShippedStation().layers;
    struct Rule {
        int a, b;
        bool meet;
    };
    // Cars meet the markers, but their front sensors don't, so a marker responds to the body
    // alone. Cars also meet sensors while ignoring each other's bodies, and solids stop the
    // attendant but not the cars.
    const Rule rules[] = {
        {l.attendant, l.solids, true},     {l.attendant, l.cars, true},
        {l.attendant, l.carSensors, true}, {l.attendant, l.zones, true},
        {l.attendant, l.coinSpots, true},  {l.cars, l.markers, true},
        {l.cars, l.carSensors, true},      {l.cars, l.zones, true},
        {l.cars, l.solids, false},         {l.cars, l.cars, false},
        {l.cars, l.coinSpots, false},      {l.carSensors, l.markers, false},
        {l.carSensors, l.solids, false},   {l.ground, l.attendant, false},
        {l.ground, l.cars, false},         {l.markers, l.zones, false},
    };
    for (const Rule& r : rules)
        EXPECT_EQ(l.matrix.Collide(r.a, r.b), r.meet) << r.a << " / " << r.b;
    // The fuel hose slides off the ground, the pumps and the cars, never its carrier.
    EXPECT_EQ(l.HoseMask(), LayerBit(l.ground) | LayerBit(l.solids) | LayerBit(l.cars));
}

TEST(StationLayersTable, BrokenTablesAreRejectedWithThePlaceNamed) {
    struct Case {
        const char* name;
        const char* layers;
        const char* place;
    };
    // The place points at the exact culprit: in the first case [0][1] is the second name of the
    // first pair. Layer 40 has no bit in a 32-bit mask. The last case shows that pairs is required
    // even when a layer number is given.
    const Case cases[] = {
        {"unknown layer in a pair", R"({"pairs": [["cars", "boats"]]})", "layers.pairs[0][1]"},
        {"pair of one name", R"({"pairs": [["cars"]]})", "layers.pairs[0]"},
        {"layer out of range", R"({"cars": 40, "pairs": []})", "layers.cars"},
        {"no pairs", R"({"cars": 9})", "layers.pairs"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = ShippedJson();
        // Replaces the whole section, so no shipped pair or number remains to cover for what the
        // case leaves out.
        doc["layers"] = nlohmann::json::parse(c.layers);
        StationData d;
        std::string error;
        EXPECT_FALSE(ParseStationData(doc.dump(), d, error)) << c.name;
        EXPECT_NE(error.find(c.place), std::string::npos) << c.name << ": " << error;
    }
}

TEST(StationLayersTable, BuiltStationPutsEachColliderOnItsKindsLayer) {
    StationWorld w(ShippedStation());
    const Station& st = *w.st;
    const StationLayers& l = st.data.layers;
    EXPECT_EQ(st.physics->layerMatrix(), l.matrix);
    EXPECT_EQ(st.attendant.collider->gameObject()->layer, l.attendant);
    const CustomerCarParts& car = st.cars.front();
    EXPECT_EQ(car.root->layer, l.cars);
    EXPECT_EQ(car.body->gameObject()->layer, l.cars);
    // The sensor is part of the car but has a layer of its own, so giving the whole car one layer
    // would break this.
    EXPECT_EQ(car.movement->suv->GetComponent<CarProperties>()->onkisim->layer, l.carSensors);
    EXPECT_EQ(st.traffic.front().root->layer, l.cars);
    EXPECT_EQ(st.entrance->layer, l.markers);
    // One slot spreads over three layers: its root and markers, its interact zone and its coin
    // spot.
    EXPECT_EQ(st.slots[0].root->layer, l.markers);
    EXPECT_EQ(st.slots[0].girisyeri->layer, l.markers);
    EXPECT_EQ(st.slots[0].interact->layer, l.zones);
    EXPECT_EQ(st.slots[0].coinSpot->layer, l.coinSpots);
    EXPECT_EQ(st.zones[0].root->layer, l.zones);
    EXPECT_EQ(st.wash.confirm->layer, l.zones);
    // Workers share the attendant's layer, so a change to that layer's pairs affects them too.
    EXPECT_EQ(st.workers.front().root->layer, l.attendant);
}

}  // namespace
}  // namespace fc::test
