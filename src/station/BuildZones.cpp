// The thirteen expansion zones, children of the game-state object in opening order, each with
// its pad, progress square, price label (child 2), title and camera point (child 4), and the
// areas they open; and the workers, who join the station with their areas.

#include <array>
#include <string>

#include "cars/BenzinlikAc.h"
#include "core/GameManager.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/TextLabel.h"
#include "service/aiscript.h"
#include "service/benzin.h"
#include "station/AreaModel.h"
#include "station/BuildFigure.h"
#include "station/BuildHelpers.h"
#include "station/PadGlow.h"
#include "station/SleepPose.h"
#include "station/Station.h"
#include "station/StationParts.h"
#include "station/WalkCycle.h"

namespace fc::station {

namespace {

// The progress square rises 35.4 / carpan local units per second while the price is paid; for
// the prices of the pacing table that is 61.97 to 62.44 units over the whole payment. The climb
// is a little longer, so that the last coins are paid before the square reaches the top (a zone
// opens as soon as it does, paid or not); once paid off the square climbs on whatever the
// balance. Its parent scales the climb down to a post beside the pad.
constexpr float kSquareTop = -0.2f;
constexpr float kSquareStart = -62.9f;
constexpr float kSquareX = -0.2f;
constexpr float kSquareZ = 0.2f;
constexpr float kProgressScale = 0.1f;
constexpr float kPostHeight = 3.2f;
constexpr int kCoinFlowCount = 4;
// Workers are about the attendant's size and walk a little slower.
constexpr float kWorkerRadius = 0.4f;
// The solid body is as wide as the figure, a little wider than the path the worker keeps: a
// worker dozing at a fuel point may stand partly under the parked car's flank (the mesh does not
// know cars), and the attendant beside the car must still be able to bump it.
constexpr float kWorkerBodyRadius = 0.55f;
constexpr float kWorkerHeight = 1.8f;
constexpr float kWorkerSpeed = 6.0f;
// Over the head of a worker sitting asleep.
const Vec3 kSleepBubbleAt{0.0f, 1.7f, 0.0f};

WorldLabel* ZoneLabel(Scene& scene, GameObject* zone, const std::string& name, const Vec3& local,
                      float size, const Color& c) {
    GameObject* obj = scene.CreateObject(name, zone);
    obj->transform().localPosition = local;
    auto* label = obj->AddComponent<WorldLabel>();
    label->fontSize = size;
    label->color = c;
    return label;
}

// A coin before the price, so that the number reads as coins (standing in the label's plane).
const Vec3 kPriceIconAt{-2.2f, 0.0f, -0.02f};
constexpr float kPriceIconSize = 1.3f;

void AddCoinIcon(Scene& scene, GameObject* label, const Vec3& at, float size) {
    GameObject* icon = scene.CreateObject("CoinIcon", label);
    icon->transform().localPosition = at;
    auto* coin = icon->AddComponent<SpriteRenderer>();
    coin->sprite = "disc";
    coin->faceCamera = false;
    coin->size = Vec2(size);
    coin->color = Color{1.0f, 0.82f, 0.2f, 1.0f};
    GameObject* rim = scene.CreateObject("Rim", icon);
    rim->transform().localPosition = Vec3(0.0f, 0.0f, -0.01f);
    auto* ring = rim->AddComponent<SpriteRenderer>();
    ring->sprite = "ring";
    ring->faceCamera = false;
    ring->size = Vec2(size * 0.8f);
    ring->color = Color{0.85f, 0.55f, 0.05f, 1.0f};
}

// Zone children: 0 pad, 1 progress post, 2 price, 3 title, 4 camera point.
void BuildZoneChildren(Scene& scene, const ZoneDef& def, StationZone& z) {
    const Vec3 pad = def.pad.size;
    GameObject* padObj = AddPart(scene, z.root, "Pad", MeshShape::Plane, Vec3(pad.x, 0.1f, pad.z),
                                 Look::ZonePad, Vec3(0.0f, 0.04f, 0.0f));
    z.root->AddComponent<PadGlow>()->pad = padObj->GetComponent<MeshRenderer>();
    GameObject* post = scene.CreateObject("Progress", z.root);
    post->transform().localPosition = Vec3(0.0f, kPostHeight, pad.z * 0.5f + 0.6f);
    post->transform().localScale = Vec3(kProgressScale);
    GameObject* square = scene.CreateObject("Square", post);
    square->transform().localPosition = Vec3(kSquareX, kSquareStart, kSquareZ);
    square->AddComponent<MeshRenderer>(MeshShape::Box,
                                       Vec3(10.0f, (kSquareTop - kSquareStart), 4.0f),
                                       LookMaterial(scene, Look::ZoneProgress));
    z.ac->sr = square;
    // The labels stand upright, lifted so that the ground does not cut off their lower half.
    z.price = ZoneLabel(scene, z.root, "Price", Vec3(0.0f, 1.1f, 0.0f), 1.6f,
                        Color{1.0f, 0.9f, 0.3f, 1.0f});
    z.price->text = std::to_string(def.price);
    AddCoinIcon(scene, z.price->gameObject(), kPriceIconAt, kPriceIconSize);
    z.title = ZoneLabel(scene, z.root, "Title", Vec3(0.0f, 0.6f, -pad.z * 0.5f - 0.8f), 0.7f,
                        Color{1.0f, 1.0f, 1.0f, 1.0f});
    z.cameraPoint = scene.CreateObject("CameraPoint", z.root);
    z.cameraPoint->transform().SetPosition(def.camera);
    z.ac->parts = {
        {padObj, post, z.price->gameObject(), z.title->gameObject()}, z.price, z.cameraPoint};
}

// One letter "Z" in the bubble's plane, facing the camera (+z, whose right is the bubble's -x):
// two bars and the stroke from top right to bottom left, flat and bright over a dark copy.
void AddLetterZ(Scene& scene, GameObject* letter) {
    for (const bool shadow : {true, false}) {
        const float grow = shadow ? 0.08f : 0.0f;
        const float z = shadow ? -0.05f : 0.0f;
        const Look look = shadow ? Look::SleepShadow : Look::SleepLetter;
        const Vec3 bar(0.6f + grow, 0.14f + grow, 0.05f);
        const PartShape parts[] = {
            {MeshShape::Box, bar, look, Vec3(0.0f, 0.28f, z)},
            {MeshShape::Box, bar, look, Vec3(0.0f, -0.28f, z)},
            {MeshShape::Box, Vec3(0.66f + grow, 0.14f + grow, 0.05f), look, Vec3(0.0f, 0.0f, z),
             Vec3(0.0f, 0.0f, -42.0f)},
        };
        for (const PartShape& p : parts) {
            MeshRenderer* r = AddShape(scene, letter, p.shape, p.size, p.look, p.offset);
            r->rotation = Euler(p.turn);
            r->lit = false;
            r->castShadows = false;
        }
    }
}

// The bubble over a sleeping worker: three letters "Z" that float up in turn. The sleeping
// worker's script turns the bubble to face the camera.
void BuildSleepBubble(Scene& scene, GameObject* worker, SleepPose& pose) {
    GameObject* bubble = scene.CreateObject("SleepBubble", worker, false);  // child 1
    bubble->transform().localPosition = kSleepBubbleAt;
    for (GameObject*& letter : pose.letters) {
        letter = scene.CreateObject("Z", bubble);
        AddLetterZ(scene, letter);
    }
}

// The worker stands in its area's "Opened" part, under an area frame at the world's origin, so
// that its local x and z are its world x and z (its idle timer compares them exactly with its
// waiting spots'). Children: 0 the figure, 1 the sleep bubble, then the nozzle in hand and the
// "aicalisan" trigger. A solid capsule on the worker's own body lets the attendant bump it.
GameObject* BuildWorker(Scene& scene, const WorkerDef& def, AreaParts& area) {
    GameObject* worker = scene.CreateObject(def.name, area.opened);
    worker->transform().SetPosition(def.position);
    // Overalls in one colour and a cap unlike the attendant's tell them apart at a glance.
    const FigureParts figure =
        AddFigure(scene, worker, nullptr,
                  {Look::Worker, Look::Worker, Look::WorkerCap, Look::WorkerStripe});  // child 0
    auto* pose = figure.root->AddComponent<SleepPose>();  // after the walk cycle
    BuildSleepBubble(scene, worker, *pose);
    GameObject* hand = scene.CreateObject("NozzleInHand", worker, false);
    hand->transform().localPosition = Vec3(0.35f, 1.0f, 0.3f);
    AddShape(scene, hand, MeshShape::Box, Vec3(0.2f, 0.2f, 0.5f), Look::Nozzle);
    GameObject* holder = scene.CreateObject("Pompa", hand);
    GameObject* trigger = scene.CreateObject("WorkerCollider", worker);
    trigger->tag = "aicalisan";
    auto* capsule = trigger->AddComponent<CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->radius = kWorkerRadius;
    capsule->height = kWorkerHeight;
    capsule->center = Vec3(0.0f, kWorkerHeight * 0.5f, 0.0f);
    auto* solid = worker->AddComponent<CapsuleCollider>();
    solid->radius = kWorkerBodyRadius;
    solid->height = kWorkerHeight;
    solid->center = Vec3(0.0f, kWorkerHeight * 0.5f, 0.0f);
    worker->AddComponent<Rigidbody>()->isKinematic = true;
    auto* agent = worker->AddComponent<NavAgent>();
    agent->speed = kWorkerSpeed;
    agent->radius = kWorkerRadius;
    auto* ai = worker->AddComponent<aiscript>();
    ai->agent = agent;
    ai->pompa = holder;
    ai->pompaci = def.role == "pompaci";
    ai->yikamaci = def.role == "yikamaci";
    ai->anim = figure.root->AddComponent<Animator>();
    ai->anim->defaultState = "Idle";
    figure.cycle->animator = ai->anim;
    pose->worker = ai;
    pose->figure = figure;
    return worker;
}

// Coins flying into the pad while the price is paid: children 5 and on, each an animator that
// the zone switches on one after another.
void BuildCoinFlow(Scene& scene, StationZone& z) {
    for (int k = 0; k < kCoinFlowCount; ++k) {
        GameObject* flow = scene.CreateObject("CoinFlow" + std::to_string(k), z.root, false);
        flow->transform().localPosition = Vec3(0.0f, 1.0f + 0.4f * static_cast<float>(k), 0.0f);
        AddShape(scene, flow, MeshShape::Cylinder, Vec3(0.6f, 0.1f, 0.6f), Look::ZoneProgress);
        auto* anim = flow->AddComponent<Animator>();
        anim->defaultState = "CoinFlow";
        anim->SetEnabled(false);
        z.ac->animator.push_back(anim);
    }
}

struct AreaRef {
    AreaParts parts;
    fc::benzin* slot = nullptr;
};

AreaRef FindArea(Scene& scene, Station& st, const std::string& name, GameObject* workers) {
    for (size_t i = 0; i < st.data.slots.size(); ++i)
        if (st.data.slots[i].name == name) return {st.slots[i].area, st.slots[i].slot};
    if (name == "wash") return {st.wash.area, nullptr};
    for (const WorkerDef& w : st.data.workers) {
        if (w.name != name) continue;
        AreaParts area = MakeArea(scene, workers, w.name + ".Area", Vec3(0.0f), 0.0f, false);
        GameObject* worker = BuildWorker(scene, w, area);
        GameObject* spot1 = PlaceAt(scene, workers, w.name + ".WaitingArea", w.waitingArea);
        GameObject* spot2 = w.role == "pompaci"
                                ? PlaceAt(scene, workers, w.name + ".WaitingArea2", w.waitingArea2)
                                : nullptr;
        auto* ai = worker->GetComponent<aiscript>();
        ai->waitingArea = &spot1->transform();
        if (spot2) ai->waitingarea2 = &spot2->transform();
        st.workers.push_back(
            {w.name, w.role, worker, worker->GetComponent<aiscript>(), spot1, spot2});
        return {area, nullptr};
    }
    return {};
}

// Gold stars thrown up and out when a zone opens.
ParticleEffect* MakeOpeningBurst(Scene& scene) {
    GameObject* obj = scene.CreateObject("ZoneOpeningBurst");
    auto* fx = obj->AddComponent<ParticleEffect>();
    fx->material = MaterialLibrary::Of(scene).Create("Station.OpeningStar",
                                                     Color{1.0f, 0.85f, 0.25f, 1.0f}, "star");
    fx->loop = false;
    fx->playOnEnable = false;
    fx->duration = 0.35f;
    fx->rate = 70.0f;
    fx->lifetime = 1.1f;
    fx->startSize = 1.3f;
    fx->endSize = 0.3f;
    fx->velocity = Vec3(0.0f, 7.0f, 0.0f);
    fx->spread = 8.0f;
    fx->offset = Vec3(0.0f, 0.5f, 0.0f);
    fx->overlay = true;
    return fx;
}

}  // namespace

void BuildZones(Scene& scene, Station& st) {
    GameObject* workers = scene.CreateObject("Workers");
    ParticleEffect* burst = MakeOpeningBurst(scene);
    GameObject* state = st.gm->gameObject();
    for (size_t i = 0; i < st.data.zones.size(); ++i) {
        const ZoneDef& def = st.data.zones[i];
        StationZone z;
        z.root = PlaceBox(scene, state, def.pad, false);
        AddTrigger(z.root, Vec3(def.pad.size.x, 3.0f, def.pad.size.z), Vec3(0.0f, 1.5f, 0.0f));
        z.ac = z.root->AddComponent<BenzinlikAc>();
        z.ac->totalReduction = def.price;
        z.ac->nextlevel = def.nextlevel;
        z.ac->gameManager = st.gm;
        z.ac->habtictoggle = st.ui.haptics;
        z.ac->burst = burst;
        BuildZoneChildren(scene, def, z);
        BuildCoinFlow(scene, z);
        const AreaRef area = FindArea(scene, st, def.opens, workers);
        z.area = area.parts.root;
        z.slot = area.slot;
        z.ac->benzinlikmesh = area.parts.root;
        // With the ghost's material the zone shows the real area (Mesh) when it opens.
        z.ac->pompamat = area.parts.ghostMaterial;
        z.ac->meshParts = area.parts.showParts();
        z.ac->benzin = area.slot;
        for (StationSlot& slot : st.slots)
            if (slot.slot == area.slot && area.slot) slot.zone = static_cast<int>(i);
        if (def.opens == "wash") st.wash.zone = static_cast<int>(i);
        st.zones.push_back(z);
    }
}

}  // namespace fc::station
