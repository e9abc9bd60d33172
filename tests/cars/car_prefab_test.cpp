// The customer-car prefab hands its parts to the services by name. These checks tie each named
// part to the place in the tree that the services' own layout rules name, so a prefab built in
// another order, or a part wired to the wrong object, is caught here rather than in play.

#include <gtest/gtest.h>

#include <string>

#include "cars/CarFixture.h"
#include "cars/CarModels.h"
#include "cars/CarProperties.h"
#include "platform/render/SpriteRenderer.h"

namespace fc::test {
namespace {

struct CapPart {
    const char* role;
    GameObject* FuelCapParts::*part;
    int child;
};

// Children of the fuel cap as the fuelling, charging and wash layouts count them.
const CapPart kCapParts[] = {
    {"nozzle in the filler", &FuelCapParts::nozzle, 0},
    {"charging plug", &FuelCapParts::plug, 1},
    {"progress display", &FuelCapParts::display, 2},
    {"nozzle prompt", &FuelCapParts::prompt, 3},
};

TEST(CarPrefab, FuelCapPartsAreTheChildrenTheServicesCount) {
    CarWorld w;
    CarMovement& car = *w.AddCar().movement;
    const FuelCapParts& cap = car.kapakParts;
    for (const CapPart& p : kCapParts) {
        SCOPED_TRACE(p.role);
        GameObject* part = cap.*(p.part);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part, car.kapak->child(p.child));
        EXPECT_FALSE(part->activeSelf()) << "shown only while a service uses it";
    }
    // The hose and the cable end at child 0 of the nozzle and of the plug.
    EXPECT_EQ(cap.hoseEnd, cap.nozzle->child(0));
    EXPECT_EQ(cap.cableEnd, cap.plug->child(0));
    // The display is the gauge the car fills and turns to the camera.
    EXPECT_EQ(cap.display, car.slider);
    EXPECT_EQ(car.srr, cap.display->GetComponent<SpriteRenderer>());
    // Every body model puts the nozzle and the prompt in place for its own filler.
    for (CarModel m :
         {CarModel::vosvos, CarModel::hb, CarModel::sport, CarModel::suv, CarModel::cybertruck}) {
        auto* props = car.ModelObject(m)->GetComponent<CarProperties>();
        EXPECT_EQ(props->pompaucu, cap.nozzle);
        EXPECT_EQ(props->yuvarlak, cap.prompt);
    }
}

struct Valve {
    const char* name;
    GameObject* CarMovement::*position;
    bool rightSide;  // the car's right is its -x (it faces -z)
    bool front;
};

const Valve kValves[] = {
    {"sagon", &CarMovement::sagon, true, true},
    {"solon", &CarMovement::solon, false, true},
    {"sagarka", &CarMovement::sagarka, true, false},
    {"solarka", &CarMovement::solarka, false, false},
};

// The tyre service shows and hides "the parent of the wheel position" as that wheel's air
// connector; it must be an object of its own, hidden at rest, beside the right tyre.
TEST(CarPrefab, EachWheelPositionHangsFromItsOwnHiddenAirConnector) {
    CarWorld w;
    CustomerCarParts& parts = w.AddCar();
    CarMovement& car = *parts.movement;
    w.scene.Begin();
    parts.root->SetActive(true);
    for (CarModel m :
         {CarModel::vosvos, CarModel::hb, CarModel::sport, CarModel::suv, CarModel::cybertruck}) {
        car.SetupModel(m);
        GameObject* model = car.ModelObject(m);
        const CarModelDef def = ModelDef(m);
        for (const Valve& v : kValves) {
            SCOPED_TRACE(std::string(v.name) + " of model " + model->name);
            GameObject* position = car.*(v.position);
            ASSERT_NE(position, nullptr);
            GameObject* connector = position->parent();
            ASSERT_NE(connector, model) << "the position needs a connector of its own";
            EXPECT_EQ(connector->parent(), model);
            EXPECT_EQ(connector->childCount(), 1);
            EXPECT_FALSE(connector->activeSelf()) << "hidden until the hose is on";
            const Vec3 local = connector->transform().localPosition;
            EXPECT_EQ(local.x < 0.0f, v.rightSide);
            EXPECT_EQ(local.z < def.center.z, v.front);
            // Putting the hose on and taking it off shows and hides the connector alone.
            connector->SetActive(true);
            EXPECT_TRUE(position->activeInHierarchy());
            connector->SetActive(false);
            EXPECT_TRUE(model->activeInHierarchy());
            EXPECT_TRUE(parts.root->activeInHierarchy());
        }
    }
}

}  // namespace
}  // namespace fc::test
