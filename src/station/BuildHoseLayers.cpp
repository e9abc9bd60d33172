// The layers the fuel hose slides off. Everything solid of the station (walls, buildings, pump
// bodies, islands, posts) stays on layer 0; the cars' bodies go on their own layer, which the
// hose also slides off, and the people (the attendant, the workers) on another, which it does
// not: the hose ends in a carrier's hand, inside the carrier's own collider.

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "service/InteractPomp.h"
#include "station/Station.h"
#include "station/StationParts.h"
#include "ui/ElasticRope.h"

namespace fc::station {

namespace {

constexpr int kSolidsLayer = 0;
constexpr int kPeopleLayer = 8;
constexpr int kCarsLayer = 9;

void SetBelow(GameObject* obj, int layer) {
    if (!obj) return;
    obj->layer = layer;
    for (int i = 0; i < obj->childCount(); ++i)
        SetBelow(obj->child(i), layer);
}

}  // namespace

void AssignHoseLayers(Station& st) {
    for (const CustomerCarParts& car : st.cars)
        SetBelow(car.root, kCarsLayer);
    for (const PassingCarParts& car : st.traffic)
        SetBelow(car.root, kCarsLayer);
    SetBelow(st.attendant.root, kPeopleLayer);
    for (const StationWorker& w : st.workers)
        SetBelow(w.root, kPeopleLayer);
    const uint32_t hose = LayerBit(kSolidsLayer) | LayerBit(kCarsLayer);
    for (const StationSlot& s : st.slots)
        if (s.pump && s.pump->er) s.pump->er->collisionMask = hose;
}

}  // namespace fc::station
