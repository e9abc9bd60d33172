// The two spawners and their pools: customer cars wired to the slots, the census, the game state,
// the attendant and the wash; passing cars on the far lane.

#include <string>

#include "cars/CarGovde.h"
#include "cars/CarMovement.h"
#include "cars/CarPrefab.h"
#include "cars/CarProperties.h"
#include "cars/CarSpawner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/BuildHelpers.h"
#include "station/Station.h"
#include "station/StationParts.h"

namespace fc::station {

namespace {

CarSpawner* MakeSpawner(Scene& scene, const BoxDef& spawn, bool customers, Station& st) {
    GameObject* obj = PlaceBox(scene, nullptr, spawn);
    AddTrigger(obj, spawn.size, Vec3(0.0f, spawn.size.y * 0.5f, 0.0f));
    auto* spawner = obj->AddComponent<CarSpawner>();
    spawner->npc = customers;
    spawner->spawnInterval = st.data.spawnInterval;
    spawner->gm = st.gm;
    return spawner;
}

// Front sensors as wide as the car: a car turning into a lane just ahead of another one is then
// seen before the two touch, not only once it is straight in front.
void WidenSensors(CarMovement& m, float width) {
    for (GameObject* model : {m.vosvos, m.hb, m.sport, m.suv, m.cybertruck}) {
        auto* props = model ? model->GetComponent<CarProperties>() : nullptr;
        GameObject* sensor = props ? props->onkisim : nullptr;
        if (auto* box = sensor ? sensor->GetComponent<BoxCollider>() : nullptr) box->size.x = width;
    }
}

void WireCustomer(CustomerCarParts& car, Station& st) {
    CarMovement& m = *car.movement;
    m.gm = st.gm;
    m.benzin = st.SlotsOf(SlotKind::Fuel);
    m.elektrikli = st.SlotsOf(SlotKind::Charger);
    m.lift = st.SlotsOf(SlotKind::Lift);
    if (st.attendant.camera) m.cam = st.attendant.camera->gameObject();
    car.body->playerController = st.attendant.controller;
    car.body->wash = st.wash.wash;
    WidenSensors(m, st.data.frontSensorWidth);
}

}  // namespace

void BuildCars(Scene& scene, Station& st) {
    const StationData& d = st.data;
    st.customerSpawner = MakeSpawner(scene, d.customerSpawn, true, st);
    // Pooled cars wait at the spawn point under an unrotated parent, so that a car's local
    // heading is its world heading.
    GameObject* pool = scene.CreateObject("CustomerCars");
    for (int i = 0; i < d.customerCars; ++i) {
        st.cars.push_back(MakeCustomerCar(scene, pool, d.customerSpawn.position,
                                          d.customerSpawn.heading, "Customer" + std::to_string(i)));
        st.customerSpawner->pool.push_back(st.cars.back().root);
    }
    std::vector<CarMovement*> census;
    for (CustomerCarParts& car : st.cars)
        census.push_back(car.movement);
    for (CustomerCarParts& car : st.cars) {
        WireCustomer(car, st);
        car.movement->cm = census;
    }

    st.trafficSpawner = MakeSpawner(scene, d.trafficSpawn, false, st);
    GameObject* traffic = scene.CreateObject("PassingCars");
    for (int i = 0; i < d.passingCars; ++i) {
        st.traffic.push_back(MakePassingCar(scene, traffic, d.trafficSpawn.position,
                                            d.trafficSpawn.heading, "Passing" + std::to_string(i)));
        st.trafficSpawner->pool.push_back(st.traffic.back().root);
    }
}

}  // namespace fc::station
