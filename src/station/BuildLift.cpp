// The lift's tyre job: the lift zone's behaviour, the air machine beside the platform with the
// hose hanging on it and the hose in use, the hose end in the attendant's hand, and one wheel
// station beside each wheel of a car standing on the lift.
//
// Everything is laid out in the platform's frame (the platform lies along the parked car, whose
// front is the platform's -z and whose right side, "sag", is the platform's -x). The car stands
// a little off the platform's centre; the stations sit beside its valves and clear of its body.

#include <string>
#include <vector>

#include "core/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/AirMachine.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/LiftInteract.h"
#include "service/WashSad.h"
#include "service/WheelAir.h"
#include "service/benzin.h"
#include "station/AreaModel.h"
#include "station/BuildHelpers.h"
#include "station/Station.h"
#include "station/StationParts.h"
#include "ui/SelfRotation.h"
#include "ui/SpringMeshStretch.h"

namespace fc::station {

namespace {

/// How far the car and the platform rise.
constexpr float kRaise = 4.0f;
/// The air machine, in the platform's frame: on the car's right, level with its middle.
const Vec3 kMachineAt{-6.2f, 0.0f, 0.0f};
const Vec3 kMachineZone{3.0f, 2.0f, 3.0f};
/// Where the hose leaves the machine, in the machine's frame (on the ground, +x to the car).
const Vec3 kOutlet{0.62f, 1.35f, 0.0f};
/// The fan spins in its ring on top.
constexpr float kFanHeight = 3.2f;
/// The wheel stations by wheel number (right front, left front, right rear, left rear).
const Vec3 kWheelsAt[4] = {
    {-3.8f, 0.0f, -3.3f}, {4.6f, 0.0f, -3.3f}, {-3.8f, 0.0f, 3.6f}, {4.6f, 0.0f, 3.6f}};
const Vec3 kWheelZone{2.2f, 2.0f, 2.2f};
/// The gauge: a bar on a post whose level rises from its foot to the top as the tyre fills.
constexpr float kGaugeTop = 3.0f;
const Vec3 kGaugeRest{0.0f, -1.6f, 0.02f};
const Color kGaugeColor{0.20f, 0.55f, 1.0f, 1.0f};
constexpr float kFanSpeed = 240.0f;
/// The cable mesh is this long at scale 1 (see SpringMeshStretch).
constexpr float kCableLength = 1.0f / SpringMeshStretch::kStretchPerUnit;
/// The hose end in the attendant's hand, in the body model's frame (the other hand from the
/// nozzle).
const Vec3 kHandAt{-0.35f, 1.0f, 0.3f};

void SetMood(MoodClock& clock, const MoodTimes& t, Scene& scene) {
    clock.sadtimer = t.sadtimer;
    clock.angrytimer = t.angrytimer;
    clock.sadmat = LookMaterial(scene, Look::MoodSad);
    clock.angrymat = LookMaterial(scene, Look::MoodAngry);
}

Vec3 InFrame(const StationSlot& s, const Vec3& local) {
    return s.area.root->transform().TransformPoint(local);
}

GameObject* Zone(Scene& scene, const Station& st, GameObject* parent, const std::string& name,
                 const Vec3& at, const Vec3& size) {
    GameObject* zone = PlaceAt(scene, parent, name, at, 0.0f, false);
    zone->layer = st.data.layers.zones;
    AddTrigger(zone, size, Vec3(0.0f, size.y * 0.5f, 0.0f));
    AddShape(scene, zone, MeshShape::Cylinder, Vec3(size.x, 0.05f, size.z), Look::Prompt,
             Vec3(0.0f, 0.05f, 0.0f));
    return zone;
}

// The hose end the attendant carries: shown while the hose is out and not on a wheel.
void BuildHandEnd(Scene& scene, Station& st) {
    GameObject* inHand = scene.CreateObject("AirHoseInHand", st.attendant.model, false);
    inHand->transform().localPosition = kHandAt;
    inHand->AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3(0.12f, 0.4f, 0.12f),
                                       LookMaterial(scene, Look::Nozzle));
    st.lift.handEnd = scene.CreateObject("AirHoseEnd", inHand);
}

// The air tower: a column on a plinth over its red tank, a white head with the cooling fan
// spinning in its ring on top, the gauge on the face towards the car and a tyre sign under it.
std::vector<PartShape> MachineShapes() {
    const Vec3 side(0.0f, 0.0f, 90.0f);  // rings and discs turned to face +x
    return {
        {MeshShape::Box, Vec3(1.5f, 0.16f, 1.5f), Look::LiftPost, Vec3(0.0f, 0.08f, 0.0f)},
        {MeshShape::Cylinder, Vec3(0.75f, 1.7f, 0.75f), Look::AirTank, Vec3(0.05f, 0.55f, 0.0f),
         Vec3(90.0f, 0.0f, 0.0f)},
        {MeshShape::RoundedBox, Vec3(0.9f, 2.5f, 0.8f), Look::AirMachine, Vec3(0.0f, 1.41f, 0.0f)},
        {MeshShape::RoundedBox, Vec3(1.1f, 0.5f, 1.0f), Look::AirGauge, Vec3(0.0f, 2.9f, 0.0f)},
        {MeshShape::Torus, Vec3(1.0f, 0.14f, 1.0f), Look::LiftPost, Vec3(0.0f, 3.2f, 0.0f)},
        {MeshShape::Cylinder, Vec3(0.62f, 0.06f, 0.62f), Look::AirGauge, Vec3(0.47f, 2.2f, 0.0f),
         side},
        {MeshShape::Torus, Vec3(0.7f, 0.09f, 0.7f), Look::LiftPost, Vec3(0.48f, 2.2f, 0.0f), side},
        {MeshShape::Box, Vec3(0.03f, 0.26f, 0.05f), Look::AirNeedle, Vec3(0.51f, 2.24f, 0.05f),
         Vec3(35.0f, 0.0f, 0.0f)},
        {MeshShape::Box, Vec3(0.12f, 0.12f, 0.3f), Look::LiftPost, Vec3(0.5f, 1.62f, 0.0f)},
    };
}

// The hose coiled on its hook: three loops side by side.
void AddCoil(Scene& scene, GameObject* coil) {
    for (int k = 0; k < 3; ++k) {
        const float f = static_cast<float>(k);
        AddShape(scene, coil, MeshShape::Torus, Vec3(0.82f + 0.05f * f, 0.12f, 0.82f + 0.05f * f),
                 Look::Hose, Vec3(0.1f * f, -0.04f * f, 0.0f))
            ->rotation = Euler(Vec3(0.0f, 0.0f, 90.0f));
    }
}

void AddTyreSign(Scene& scene, GameObject* body) {
    GameObject* sign = scene.CreateObject("TyreSign", body);
    sign->transform().localPosition = Vec3(0.58f, 2.9f, 0.0f);        // just before the head's face
    sign->transform().SetLocalEulerAngles(Vec3(0.0f, -90.0f, 0.0f));  // its face looks along +x
    auto* sr = sign->AddComponent<SpriteRenderer>();
    sr->sprite = "wheel";
    sr->faceCamera = false;
    sr->size = Vec2(0.42f);
    sr->color = LookColor(Look::AirMachine);
}

// The machine with its fan, the hose hanging on it, and the hose in use (hidden).
void BuildMachine(Scene& scene, Station& st, StationSlot& s) {
    GameObject* body = AddAreaShapes(scene, s.area, "AirMachine", kMachineAt, MachineShapes());
    st.lift.machine = body;
    GameObject* fan = scene.CreateObject("Fan", body);
    fan->transform().localPosition = Vec3(0.0f, kFanHeight, 0.0f);
    AddShape(scene, fan, MeshShape::Box, Vec3(0.82f, 0.05f, 0.16f), Look::Nozzle);
    AddShape(scene, fan, MeshShape::Box, Vec3(0.16f, 0.05f, 0.82f), Look::Nozzle);
    AddShape(scene, fan, MeshShape::Cylinder, Vec3(0.2f, 0.1f, 0.2f), Look::AirNeedle);
    fan->AddComponent<SelfRotation>()->Speed = kFanSpeed;
    AddTyreSign(scene, body);
    // The coil on the machine's face, towards the car.
    st.lift.hanging = scene.CreateObject("HoseHanging", body);
    st.lift.hanging->transform().localPosition = kOutlet;
    AddCoil(scene, st.lift.hanging);
    GameObject* fixed = scene.CreateObject("HoseOutlet", body);
    fixed->transform().localPosition = kOutlet;
    GameObject* cable = scene.CreateObject("AirHose", body, false);
    cable->transform().localPosition = kOutlet;
    GameObject* mesh = scene.CreateObject("Cable", cable);  // child 0: stretched along its Y
    mesh->transform().localRotation = Euler(Vec3(90.0f, 0.0f, 0.0f));
    mesh->AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3(0.26f, kCableLength, 0.26f),
                                     LookMaterial(scene, Look::Hose),
                                     Vec3(0.0f, kCableLength * 0.5f, 0.0f));
    auto* spring = cable->AddComponent<SpringMeshStretch>();
    spring->fixedPoint = fixed;
    spring->karakterinelindeki = st.lift.handEnd;
    spring->character = st.lift.handEnd;
    st.lift.hose = spring;
}

WheelAir* BuildWheel(Scene& scene, Station& st, StationSlot& s, GameObject* group, int number) {
    const Vec3 at = InFrame(s, kWheelsAt[number - 1]);
    GameObject* zone = Zone(scene, st, group, "WheelAir" + std::to_string(number), at, kWheelZone);
    GameObject* gauge = scene.CreateObject("Gauge", zone);
    gauge->transform().localPosition = Vec3(0.0f, kGaugeTop, 0.0f);
    AddPart(scene, zone, "Post", MeshShape::Cylinder, Vec3(0.5f, kGaugeTop, 0.5f), Look::AirMachine,
            Vec3(0.0f, kGaugeTop * 0.5f, 0.0f));
    GameObject* level = scene.CreateObject("Level", gauge);
    level->transform().localPosition = kGaugeRest;
    auto* sr = level->AddComponent<SpriteRenderer>();
    sr->sprite = "wheel";
    sr->size = Vec2(1.4f, 1.4f);
    sr->color = kGaugeColor;
    auto* wa = zone->AddComponent<WheelAir>();
    wa->sr = sr;
    wa->number = number;
    wa->gaugeRest = kGaugeRest;
    wa->benzin = s.slot;
    wa->am = st.lift.machineZone;
    return wa;
}

void WireLiftZone(Scene& scene, Station& st, StationSlot& s) {
    auto* li = s.interact->AddComponent<LiftInteract>();
    li->benzin = s.slot;
    li->lift = s.equipment;
    li->playerController = st.attendant.controller;
    li->airMachine = st.lift.machineZone;
    li->kafes = s.cage;
    li->mom = st.ui.markers;
    SetMood(li->mood, st.data.liftMood, scene);
    // Cars ride at the ground; the platform rises by as much as the car.
    li->carUp = kRaise;
    li->liftDown = s.equipment->transform().localPosition.y;
    li->liftUp = li->liftDown + kRaise;
    for (const StationSlot& other : st.slots) {
        if (!other.pump) continue;
        li->ip.push_back(other.pump);
        if (Fuel* f = other.pump->fuel()) li->fuel.push_back(f);
    }
    for (GameObject* prompt : {st.wash.confirmPrompt, st.wash.buttonPrompt})
        if (auto* sad = prompt ? prompt->GetComponent<WashSad>() : nullptr)
            li->ws.push_back(&sad->mood);
    for (const StationWorker& w : st.workers)
        if (w.ai) li->ais.push_back(w.ai);
    st.lift.lift = li;
}

}  // namespace

void BuildLift(Scene& scene, Station& st) {
    for (int i = 0; i < kSlotCount; ++i) {
        StationSlot& s = st.slots[static_cast<size_t>(i)];
        if (s.kind != SlotKind::Lift || !s.interact) continue;
        st.lift.slot = i;
        GameObject* group = scene.CreateObject(s.slot->gameObject()->name + ".TyreJob");
        BuildHandEnd(scene, st);
        BuildMachine(scene, st, s);
        GameObject* zone =
            Zone(scene, st, group, "AirMachineZone", InFrame(s, kMachineAt), kMachineZone);
        st.lift.machineZone = zone->AddComponent<AirMachine>();
        for (int n = 1; n <= 4; ++n)
            st.lift.wheels[static_cast<size_t>(n - 1)] = BuildWheel(scene, st, s, group, n);
        for (int n = 0; n < 3; ++n)
            st.lift.wheels[static_cast<size_t>(n)]->wa = st.lift.wheels[static_cast<size_t>(n + 1)];
        WireLiftZone(scene, st, s);
        AirMachine& am = *st.lift.machineZone;
        am.li = st.lift.lift;
        am.wa = st.lift.wheels[0];
        am.kablo1 = st.lift.hose->gameObject();
        am.kablo2 = st.lift.hanging;
        return;  // the station has one lift
    }
}

}  // namespace fc::station
