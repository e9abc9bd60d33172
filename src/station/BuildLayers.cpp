// Collision layers of the built station: every collider's object gets the layer of its kind
// from the station file's table, and the physics world gets the table's matrix, so that pairs
// no rule needs (a car against a wall, a sensor against a coin spot) are never tested.

#include <vector>

#include "cars/CarMovement.h"
#include "cars/CarProperties.h"
#include "cars/CarSpawner.h"
#include "core/GameReward.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "service/benzin.h"
#include "station/Station.h"
#include "station/StationParts.h"

namespace fc::station {

namespace {

// Null is skipped, so callers can pass optional parts unchecked. Only the object itself changes;
// its children keep the layer they had.
void Set(GameObject* obj, int layer) {
    if (obj) obj->layer = layer;
}

// Recurses through the whole subtree and overwrites each layer in it, so a part that needs its own
// layer must be set after this has run on its parent.
void SetBelow(GameObject* obj, int layer) {
    if (!obj) return;
    obj->layer = layer;
    for (int i = 0; i < obj->childCount(); ++i)
        SetBelow(obj->child(i), layer);
}

// The body pass comes first because it would overwrite the sensor layer on anything below the
// root. The car must already have its movement component, which is read without a check.
void CarLayers(const CustomerCarParts& car, const StationLayers& l) {
    SetBelow(car.root, l.cars);
    const CarMovement& m = *car.movement;
    for (GameObject* model : {m.vosvos, m.hb, m.sport, m.suv, m.cybertruck}) {
        // A model that is missing or has no CarProperties gets no sensor layer and is simply
        // passed over.
        const auto* props = model ? model->GetComponent<CarProperties>() : nullptr;
        if (props) SetBelow(props->onkisim, l.carSensors);
    }
}

void SlotLayers(const StationSlot& s, const StationLayers& l) {
    for (GameObject* marker :
         {s.root, s.girisyeri, s.pompagiris, s.pompadonus, s.pompacikis, s.yoladonus})
        Set(marker, l.markers);
    Set(s.coinSpot, l.coinSpots);
    Set(s.interact, l.zones);
    Set(s.fuelPoint, l.zones);
}

void WashLayers(const StationWash& w, const StationLayers& l) {
    for (GameObject* zone : {w.bay, w.confirm, w.button})
        Set(zone, l.zones);
    Set(w.yikamabekle, l.markers);
    Set(w.yikamaodeme, l.markers);
    for (GameObject* marker : w.yikamabuton)
        Set(marker, l.markers);
    Set(w.coinSpot, l.coinSpots);
}

}  // namespace

// Runs on a station that is already built, since an object added later keeps whatever layer it was
// created with. The physics world must exist by then.
void AssignLayers(Station& st) {
    const StationLayers& l = st.data.layers;
    for (const CustomerCarParts& car : st.cars)
        CarLayers(car, l);
    for (const PassingCarParts& car : st.traffic)
        SetBelow(car.root, l.cars);
    SetBelow(st.attendant.root, l.attendant);
    for (const StationWorker& w : st.workers)
        SetBelow(w.root, l.attendant);
    for (GameObject* marker : st.roadMarkers)
        Set(marker, l.markers);
    for (const CarSpawner* spawner : {st.customerSpawner, st.trafficSpawner})
        if (spawner) Set(spawner->gameObject(), l.markers);
    for (const StationSlot& s : st.slots)
        SlotLayers(s, l);
    WashLayers(st.wash, l);
    for (const StationZone& z : st.zones)
        Set(z.root, l.zones);
    // The direct children of the desks' object become zones; the group object itself keeps its
    // layer.
    if (st.cashDesks) {
        GameObject* group = st.cashDesks->gameObject();
        for (int i = 0; i < group->childCount(); ++i)
            Set(group->child(i), l.zones);
    }
    // The matrix comes from the same table as the layer numbers assigned above, so the two must be
    // edited together.
    st.physics->SetLayerMatrix(l.matrix);
}

}  // namespace fc::station
