/*
 * Assembles one pump as a small object tree and wires its behaviours to each other and to the fuel
 * slot. MakePump places the root, then runs the four build steps, which pass their results along
 * in PumpParts. Their order matters: it fixes the child indices, and the hose needs the nozzle
 * that the body step creates. References between the zone and the fuel point are filled in last,
 * once both exist.
 */
#include "service/PumpPrefab.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/benzin.h"
#include "service/pompayuvarlak.h"
#include "ui/ElasticRope.h"

namespace fc {

namespace {

/// The zone rests at this scale and pulses below it; its collider is sized for it.
constexpr float kZoneRestScale = 0.35f;
const Color kPumpColor{0.85f, 0.15f, 0.12f, 1.0f};
const Color kHoseColor{0.08f, 0.08f, 0.08f, 1.0f};
const Color kRingColor{1.0f, 0.85f, 0.2f, 1.0f};

// Looks the material up by name first, so pumps in a scene share one; `color` counts only when the
// name is not in the library yet.
Material* Mat(Scene& scene, const char* name, const Color& color) {
    MaterialLibrary& lib = MaterialLibrary::Of(scene);
    if (Material* m = lib.Find(name)) return m;
    return lib.Create(name, color);
}

BoxCollider* Trigger(GameObject* obj, const Vec3& size) {
    auto* box = obj->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Raised by half the height so that the box stands on the object's origin: a height of 3 gives
    // a centre at 1.5 and a span from 0 to 3.
    box->center = Vec3(0.0f, size.y * 0.5f, 0.0f);
    return box;
}

void BuildBody(Scene& scene, PumpParts& p, const PumpSettings& s) {
    auto* solid = p.root->AddComponent<BoxCollider>();
    solid->size = s.bodySize;
    solid->center = Vec3(0.0f, s.bodySize.y * 0.5f, 0.0f);
    p.root->AddComponent<MeshRenderer>(MeshShape::RoundedBox, s.bodySize,
                                       Mat(scene, "Pump.Body", kPumpColor),
                                       Vec3(0.0f, s.bodySize.y * 0.5f, 0.0f));
    p.nozzleOnPump = scene.CreateObject("NozzleOnPump", p.root);  // child 0
    p.nozzleOnPump->transform().localPosition = s.nozzleOffset;
    p.nozzleOnPump->AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3(0.15f, 0.5f, 0.15f),
                                               Mat(scene, "Pump.Nozzle", kHoseColor));
}

void BuildHose(Scene& scene, PumpParts& p, const PumpSettings& s) {
    p.hose = scene.CreateObject("Hose", p.root);  // child 1
    p.hose->transform().localPosition = s.nozzleOffset;
    p.line = p.hose->AddComponent<LineRenderer>();
    p.line->width = s.hoseWidth;
    p.line->material = Mat(scene, "Pump.Hose", kHoseColor);
    p.line->enabled = false;
    p.rope = p.hose->AddComponent<ElasticRope>();
    p.rope->startPoint = p.hose;
    // The rope starts out ending at the hanging nozzle, which BuildBody must already have created.
    p.rope->endPoint = p.nozzleOnPump;
    p.rope->ropeRenderer = p.line;
    p.rope->collisionMask = s.hoseMask;
    p.rope->SetEnabled(false);
}

void BuildZone(Scene& scene, PumpParts& p, const PumpSettings& s) {
    p.zone = scene.CreateObject("PumpZone", p.root, false);  // child 2
    p.zone->transform().localPosition = s.zoneOffset;
    p.zone->transform().localScale = Vec3(kZoneRestScale);
    // The zone's scale shrinks its collider, so the size is divided by it first: 2.5 / 0.35 is
    // about 7.14, which scales back to 2.5.
    Trigger(p.zone, s.zoneSize / kZoneRestScale);
    p.interact = p.zone->AddComponent<InteractPomp>();
    p.ring = scene.CreateObject("Ring", p.zone);
    p.ring->transform().localPosition = Vec3(0.0f, 0.05f, 0.0f);
    // A quarter turn about X lays the sprite flat; `faceCamera` is off below so that it stays that
    // way.
    p.ring->transform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    auto* ring = p.ring->AddComponent<SpriteRenderer>();
    ring->sprite = "ring";
    ring->faceCamera = false;
    // The flat ring covers the zone's X and Z extent. As a child of the zone it inherits the 0.35
    // scale, hence the same division as for the collider.
    ring->size = Vec2(s.zoneSize.x, s.zoneSize.z) / kZoneRestScale;
    ring->material = Mat(scene, "Pump.Ring", kRingColor);
    p.ring->AddComponent<pompayuvarlak>();
}

void BuildFuelPoint(Scene& scene, PumpParts& p, const PumpSettings& s) {
    p.fuelPoint = scene.CreateObject("FuelPoint", p.root, false);  // child 3
    // Set in world space, unlike the other children's local offsets, so the pump's position and
    // heading do not shift it. The object's own scale is left alone, so the trigger size needs no
    // division.
    p.fuelPoint->transform().SetPosition(s.fuelPoint);
    Trigger(p.fuelPoint, s.fuelPointSize);
    p.fuel = p.fuelPoint->AddComponent<Fuel>();
}

}  // namespace

PumpParts MakePump(Scene& scene, GameObject* parent, fc::benzin* slot, GameManager* gm,
                   Toggle* haptics, fc::aiscript* worker, const PumpSettings& s) {
    PumpParts p;
    p.root = scene.CreateObject("Pump", parent);
    // The root is placed before any child is built: moving it afterwards would carry the fuel
    // point away from its world position.
    p.root->transform().SetPosition(s.position);
    p.root->transform().SetEulerAngles(Vec3(0.0f, s.heading, 0.0f));
    BuildBody(scene, p, s);
    BuildHose(scene, p, s);
    BuildZone(scene, p, s);
    BuildFuelPoint(scene, p, s);

    InteractPomp& zone = *p.interact;
    zone.benzin = slot;
    zone.ip = p.nozzleOnPump;
    zone.pompatak = p.fuelPoint;
    zone.er = p.rope;
    zone.lr = p.line;
    zone.aiscript = worker;
    zone.habtictoggle = haptics;
    zone.gm = gm;
    // MoodClock is a plain value, so the zone and the fuel point each get a copy and run separate
    // clocks with the same timers and faces.
    zone.mood = s.mood;
    Fuel& point = *p.fuel;
    point.ip = p.interact;
    point.habtictoggle = haptics;
    point.mood = s.mood;
    // A pump can be built without a slot; then no slot learns of the zone.
    if (slot) slot->interact = p.zone;
    return p;
}

}  // namespace fc
