// The nine service slots in save order: the slot behaviour on its trigger volume, its five route
// markers, its coin spot, its interaction zones and the scenery of its area.

#include <string>

#include "core/Economy.h"
#include "core/takecoin.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/PumpPrefab.h"
#include "service/benzin.h"
#include "station/AreaModel.h"
#include "station/BuildHelpers.h"
#include "station/LiftModel.h"
#include "station/Station.h"
#include "station/StationParts.h"

namespace fc::station {

namespace {

const char* CoinTag(SlotKind kind) {
    return economy::CoinSpotOf(SlotService(kind)).tag;
}

void SetMood(MoodClock& clock, const MoodTimes& t, Scene& scene) {
    clock.sadtimer = t.sadtimer;
    clock.angrytimer = t.angrytimer;
    clock.sadmat = LookMaterial(scene, Look::MoodSad);
    clock.angrymat = LookMaterial(scene, Look::MoodAngry);
}

// Slot markers are matched by identity, not by tag; they sit under an unrotated group so that
// their local heading (read at the exit marker) is their world heading.
void BuildRoute(Scene& scene, const SlotDef& def, StationSlot& out) {
    GameObject* route = scene.CreateObject(def.name + ".Route");
    out.girisyeri = MakeMarker(scene, route, def.girisyeri);
    out.pompagiris = MakeMarker(scene, route, def.pompagiris);
    out.pompadonus = MakeMarker(scene, route, def.pompadonus);
    out.pompacikis = MakeMarker(scene, route, def.pompacikis);
    out.yoladonus = MakeMarker(scene, route, def.yoladonus);
}

void BuildCoinSpot(Scene& scene, const SlotDef& def, StationSlot& out) {
    GameObject* spot = PlaceBox(scene, out.root, def.coinSpot);
    spot->tag = CoinTag(def.kind);
    AddTrigger(spot, def.coinSpot.size, Vec3(0.0f, def.coinSpot.size.y * 0.5f, 0.0f));
    AddShape(scene, spot, MeshShape::Plane, Vec3(def.coinSpot.size.x, 0.1f, def.coinSpot.size.z),
             Look::CoinSpot, Vec3(0.0f, 0.03f, 0.0f));
    out.coins = spot->AddComponent<takecoin>();
    out.coins->benzin = out.slot;
    out.coinSpot = spot;
    out.slot->coinalma = spot;
}

// A see-through roof framed by a solid red fascia, so that the camera above sees the cars,
// icons and mood bubbles below it. The fascia wraps round the roof rather than sharing its
// faces: coplanar faces flicker (z-fighting).
GameObject* AddCanopy(Scene& scene, AreaParts& area, const Vec3& at, float width, float depth) {
    GameObject* roof = AddAreaPart(scene, area, "Canopy", MeshShape::Box, Vec3(width, 0.6f, depth),
                                   Look::CanopyRoof, at + Vec3(0.0f, 8.0f, 0.0f));
    constexpr float kBand = 0.35f;   // thickness
    constexpr float kHeight = 0.9f;  // taller than the roof, so both its faces stand clear
    const float x = (width + kBand) * 0.5f;
    const float z = (depth + kBand) * 0.5f;
    const Vec3 alongX(width + 2.0f * kBand, kHeight, kBand);
    const Vec3 alongZ(kBand, kHeight, depth);
    AddPart(scene, roof, "Trim", MeshShape::Box, alongX, Look::CanopyTrim, Vec3(0.0f, -0.1f, z));
    AddPart(scene, roof, "Trim", MeshShape::Box, alongX, Look::CanopyTrim, Vec3(0.0f, -0.1f, -z));
    AddPart(scene, roof, "Trim", MeshShape::Box, alongZ, Look::CanopyTrim, Vec3(x, -0.1f, 0.0f));
    AddPart(scene, roof, "Trim", MeshShape::Box, alongZ, Look::CanopyTrim, Vec3(-x, -0.1f, 0.0f));
    AddAreaPart(scene, area, "Pillar", MeshShape::Cylinder, Vec3(0.6f, 8.0f, 0.6f), Look::Canopy,
                at + Vec3(0.0f, 4.0f, 0.0f));
    return roof;
}

// A white head over the pump and a yellow band round it: it reads as a pump, not a red box.
void AddPumpTrim(Scene& scene, GameObject* pump, const Vec3& body) {
    AddPart(scene, pump, "Head", MeshShape::RoundedBox, Vec3(body.x + 0.2f, 0.45f, body.z + 0.2f),
            Look::PumpHead, Vec3(0.0f, body.y + 0.2f, 0.0f));
    AddPart(scene, pump, "Band", MeshShape::Box, Vec3(body.x + 0.04f, 0.18f, body.z + 0.04f),
            Look::Arrow, Vec3(0.0f, 1.05f, 0.0f));
    AddPart(scene, pump, "Plinth", MeshShape::Box, Vec3(body.x + 0.16f, 0.2f, body.z + 0.16f),
            Look::PumpHead, Vec3(0.0f, 0.1f, 0.0f));
}

// Pump island with its pump, nozzle and hose; the pump zone and the fuel point of the slot.
void BuildPump(Scene& scene, const SlotDef& def, Station& st, StationSlot& out) {
    AreaParts& a = out.area;
    const Vec3 island = def.equipment.size;
    out.equipment = AddAreaPart(scene, a, "Island", MeshShape::Box, island, Look::Island,
                                Vec3(0.0f, island.y * 0.5f, 0.0f));
    AddSolid(out.equipment, island)->center = Vec3(0.0f);
    AddCanopy(scene, a, Vec3(1.5f, 0.0f, 0.0f), 11.0f, 13.0f);
    AddPart(scene, a.lights, "Lamp", MeshShape::Sphere, Vec3(0.4f), Look::Arrow,
            Vec3(0.0f, island.y + 3.3f, 0.0f))
        ->GetComponent<MeshRenderer>()
        ->lit = false;
    // The pump on the island, part of the real area; its ghost is a plain box.
    PumpSettings ps;
    ps.position = def.equipment.position + Vec3(0.0f, island.y, 0.0f);
    ps.heading = def.equipment.heading;
    ps.bodySize = Vec3(1.2f, 2.6f, 1.0f);
    const Quat toPump = Euler(Vec3(0.0f, -def.equipment.heading, 0.0f));
    ps.zoneOffset = toPump * (def.interact.position - ps.position);
    ps.zoneSize = def.interact.size;
    ps.fuelPoint = def.fuelPoint.position;
    ps.fuelPointSize = def.fuelPoint.size;
    ps.hoseMask = st.data.layers.HoseMask();
    PumpParts pump = MakePump(scene, a.body, out.slot, st.gm, st.ui.haptics, nullptr, ps);
    GameObject* twin = scene.CreateObject("Pump", a.ghost);
    twin->transform().localPosition = Vec3(0.0f, island.y + ps.bodySize.y * 0.5f, 0.0f);
    twin->AddComponent<MeshRenderer>(MeshShape::RoundedBox, ps.bodySize, a.ghostMaterial);
    AddPart(scene, pump.root, "Screen", MeshShape::Box, Vec3(0.8f, 0.7f, 0.05f), Look::PumpScreen,
            Vec3(0.0f, 1.9f, -ps.bodySize.z * 0.5f - 0.03f));
    AddPumpTrim(scene, pump.root, ps.bodySize);
    SetMood(pump.interact->mood, st.data.pumpMood, scene);
    SetMood(pump.fuel->mood, st.data.fuelMood, scene);
    out.pump = pump.interact;
    out.interact = pump.zone;
    out.fuelPoint = pump.fuelPoint;
}

// Charger post with its cable hung up (idle) and off the hook (charging).
void BuildCharger(Scene& scene, const SlotDef& def, StationSlot& out) {
    AreaParts& a = out.area;
    const Vec3 base = def.equipment.size;
    out.equipment = AddAreaPart(scene, a, "Base", MeshShape::Box, base, Look::Island,
                                Vec3(0.0f, base.y * 0.5f, 0.0f));
    AddSolid(out.equipment, base)->center = Vec3(0.0f);
    GameObject* post = AddAreaPart(scene, a, "Post", MeshShape::RoundedBox, Vec3(1.2f, 3.2f, 1.0f),
                                   Look::Charger, Vec3(0.0f, base.y + 1.6f, 0.0f));
    AddPart(scene, post, "Screen", MeshShape::Box, Vec3(0.8f, 0.6f, 0.05f), Look::PumpScreen,
            Vec3(0.0f, 0.8f, -0.52f));
    AddPart(scene, a.lights, "Lamp", MeshShape::Sphere, Vec3(0.4f), Look::Charger,
            Vec3(0.0f, base.y + 3.5f, 0.0f));
    GameObject* hung = AddPart(scene, post, "CableHung", MeshShape::Cylinder,
                               Vec3(0.7f, 0.15f, 0.7f), Look::ChargerCable, Vec3(0.7f, 0.2f, 0.0f));
    hung->transform().localRotation = Euler(Vec3(0.0f, 0.0f, 90.0f));
    GameObject* loose = scene.CreateObject("CableOff", post, false);
    loose->transform().localPosition = Vec3(0.7f, 0.2f, 0.0f);
    auto* cable = loose->AddComponent<LineRenderer>();
    cable->width = 0.12f;
    cable->material = LookMaterial(scene, Look::ChargerCable);
    out.slot->kabloluelek = hung;
    out.slot->kablosuzele = loose;
}

// The lift (cars drive onto its platform), its cage, and the lift zone filled in later.
void BuildLift(Scene& scene, const SlotDef& def, StationSlot& out) {
    const LiftModel lift = MakeLiftModel(scene, out.area, def.equipment.size.y);
    out.equipment = lift.platform;
    out.cage = lift.cage;
    GameObject* zone = PlaceBox(scene, out.root, def.interact, false);
    AddTrigger(zone, def.interact.size, Vec3(0.0f, def.interact.size.y * 0.5f, 0.0f));
    AddShape(scene, zone, MeshShape::Cylinder,
             Vec3(def.interact.size.x, 0.05f, def.interact.size.z), Look::Prompt,
             Vec3(0.0f, 0.05f, 0.0f));
    out.interact = zone;
}

void BuildSlot(Scene& scene, Station& st, int index, GameObject* slotsGroup, GameObject* areas) {
    const SlotDef& def = st.data.slots[static_cast<size_t>(index)];
    StationSlot& out = st.slots[static_cast<size_t>(index)];
    out.kind = def.kind;
    out.root = PlaceBox(scene, slotsGroup, def.volume);
    AddTrigger(out.root, def.volume.size, Vec3(0.0f, def.volume.size.y * 0.5f, 0.0f));
    out.slot = out.root->AddComponent<benzin>();
    out.slot->gameManager = st.gm;
    // Closed until its area is bought.
    out.slot->SetEnabled(false);
    BuildRoute(scene, def, out);
    out.slot->girisyeri = out.girisyeri;
    out.slot->pompagiris = out.pompagiris;
    out.slot->pompadonus = out.pompadonus;
    out.slot->pompacikis = out.pompacikis;
    out.slot->yoladonus = out.yoladonus;
    out.area = MakeArea(scene, areas, def.name + ".Area", def.equipment.position,
                        def.equipment.heading, false);
    BuildCoinSpot(scene, def, out);
    switch (def.kind) {
        case SlotKind::Fuel:
            BuildPump(scene, def, st, out);
            break;
        case SlotKind::Charger:
            BuildCharger(scene, def, out);
            break;
        case SlotKind::Lift:
            BuildLift(scene, def, out);
            break;
    }
    out.slot->interact = out.interact;
}

}  // namespace

void BuildSlots(Scene& scene, Station& st) {
    GameObject* slots = scene.CreateObject("Slots");
    GameObject* areas = scene.CreateObject("Areas");
    for (int i = 0; i < kSlotCount; ++i)
        BuildSlot(scene, st, i, slots, areas);
}

}  // namespace fc::station
