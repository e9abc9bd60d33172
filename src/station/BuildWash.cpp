// The car wash: its lane markers (wash customers only), the bay with its machine and mood
// bubble, the barrier, the confirmation and button zones with their prompts, mood clocks and
// guide arrows, the coin spot, and the tunnel's scenery (walls, roof, the travelling gantry with
// its brushes and roller, the button post).

#include <algorithm>

#include "core/Economy.h"
#include "core/takecoin.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/Wash.h"
#include "service/WashButton.h"
#include "service/WashMachine.h"
#include "service/WashOnay.h"
#include "service/WashSad.h"
#include "station/AreaModel.h"
#include "station/BuildHelpers.h"
#include "station/Station.h"
#include "station/StationParts.h"

namespace fc::station {

namespace {

constexpr float kArrowHeight = 4.0f;
constexpr float kBubbleHeight = 9.0f;
constexpr float kGantryHeight = 4.6f;
constexpr float kRoofHeight = 7.0f;
constexpr float kBrushHeight = 3.6f;
constexpr float kBrushWidth = 1.2f;
// Brushes stand this far beside the car's flank (cars are 5 wide).
constexpr float kBrushGap = 3.3f;
// The gantry stops this far inside the tunnel's ends.
constexpr float kTravelMargin = 2.0f;

// A flat ring on the ground, built at `scale` with a mesh that makes it as large as `box`, so
// that a pulse of its scale reads as a pulse of the ring.
GameObject* Prompt(Scene& scene, GameObject* parent, const BoxDef& box, const std::string& name,
                   float scale = 1.0f) {
    GameObject* prompt = scene.CreateObject(name, parent, false);
    prompt->transform().localScale = Vec3(scale);
    const float k = 1.0f / scale;
    prompt->AddComponent<MeshRenderer>(
        MeshShape::Cylinder, Vec3(box.size.x * k, 0.05f * k, box.size.z * k),
        LookMaterial(scene, Look::Prompt), Vec3(0.0f, 0.05f * k, 0.0f));
    return prompt;
}

GameObject* GuideArrow(Scene& scene, GameObject* root, const std::string& name, const Vec3& over) {
    GameObject* arrow =
        PlaceAt(scene, root, name, over + Vec3(0.0f, kArrowHeight, 0.0f), 0.0f, false);
    arrow
        ->AddComponent<MeshRenderer>(MeshShape::Cone, Vec3(1.2f, 1.6f, 1.2f),
                                     LookMaterial(scene, Look::Arrow))
        ->rotation = Euler(Vec3(180.0f, 0.0f, 0.0f));
    return arrow;
}

WashSad* MoodOn(Scene& scene, GameObject* prompt, const Station& st, int wawo) {
    auto* sad = prompt->AddComponent<WashSad>();
    sad->wawo = wawo;
    sad->wash = st.wash.wash;
    sad->onay = st.wash.onay;
    sad->mood.sadtimer = st.data.washMood.sadtimer;
    sad->mood.angrytimer = st.data.washMood.angrytimer;
    sad->mood.sadmat = LookMaterial(scene, Look::MoodSad);
    sad->mood.angrymat = LookMaterial(scene, Look::MoodAngry);
    return sad;
}

void BuildLane(Scene& scene, Station& st, GameObject* root) {
    const WashDef& w = st.data.wash;
    StationWash& out = st.wash;
    out.yikamabekle = MakeMarker(scene, root, w.yikamabekle, MarkerTag::yikamabekle);
    for (const BoxDef& b : w.yikamabuton)
        out.yikamabuton.push_back(MakeMarker(scene, root, b, MarkerTag::yikamabuton));
    out.yikamaodeme = MakeMarker(scene, root, w.yikamaodeme, MarkerTag::yikamaodeme);
}

// The bay's trigger, its behaviour, the machine's animator and the bay's own mood bubble.
void BuildBay(Scene& scene, Station& st, GameObject* root) {
    const WashDef& w = st.data.wash;
    StationWash& out = st.wash;
    out.bay = PlaceBox(scene, root, w.bay);
    AddTrigger(out.bay, w.bay.size, Vec3(0.0f, w.bay.size.y * 0.5f, 0.0f));
    out.wash = out.bay->AddComponent<Wash>();
    out.wash->gm = st.gm;
    out.machine = out.bay->AddComponent<Animator>();
    out.machine->SetStateLength(WashButton::kRunState, WashButton::kRunSeconds);
    out.machine->SetEnabled(false);
    GameObject* bubble = scene.CreateObject("BayMood", out.bay, false);
    bubble->transform().localPosition = Vec3(0.0f, kBubbleHeight, 0.0f);
    auto* face = bubble->AddComponent<ParticleEffect>();
    face->velocity = Vec3(0.0f, 0.3f, 0.0f);
    face->startSize = 2.0f;
    face->endSize = 2.0f;
    face->rate = 2.0f;
    out.bayMood = face;
}

void BuildConfirm(Scene& scene, Station& st, GameObject* root) {
    const WashDef& w = st.data.wash;
    StationWash& out = st.wash;
    out.confirm = PlaceBox(scene, root, w.confirm);
    AddTrigger(out.confirm, w.confirm.size, Vec3(0.0f, w.confirm.size.y * 0.5f, 0.0f));
    out.onay = out.confirm->AddComponent<WashOnay>();
    out.onay->wash = out.wash;
    out.onay->gm = st.gm;
    out.confirmPrompt = Prompt(scene, out.confirm, w.confirm, "ConfirmPrompt");
    out.onay->interact = out.confirmPrompt;
    out.wash->wo = out.onay;
    MoodOn(scene, out.confirmPrompt, st, WashSad::kBarrier);
    out.wash->arrow2 = GuideArrow(scene, root, "ConfirmArrow", w.confirm.position);
}

void BuildButton(Scene& scene, Station& st, GameObject* root) {
    const WashDef& w = st.data.wash;
    StationWash& out = st.wash;
    out.button = PlaceBox(scene, root, w.button);
    AddTrigger(out.button, w.button.size, Vec3(0.0f, w.button.size.y * 0.5f, 0.0f));
    // Built at the scale its pulse swings to (0.04 and back to 0.05).
    out.buttonPrompt = Prompt(scene, out.button, w.button, "ButtonPrompt", Wash::kPromptScale);
    out.wash->interact = &out.buttonPrompt->transform();
    WashSad* sad = MoodOn(scene, out.buttonPrompt, st, WashSad::kBay);
    sad->pt = out.bayMood;
    out.wash->ws = sad;
    out.wash->arrow1 = GuideArrow(scene, root, "ButtonArrow", w.button.position);
    out.buttonZone = out.button->AddComponent<WashButton>();
    out.buttonZone->wash = out.wash;
    out.buttonZone->animator = out.machine;
}

// The arm swings up about its pivot on the lane's east side, over the post.
void BuildBarrier(Scene& scene, Station& st, GameObject* root) {
    const WashDef& w = st.data.wash;
    StationWash& out = st.wash;
    GameObject* post = PlaceAt(scene, root, "BarrierPost", w.barrier.position, w.barrier.heading);
    AddShape(scene, post, MeshShape::Box, Vec3(0.6f, 1.3f, 0.6f), Look::WashTunnel,
             Vec3(0.0f, 0.65f, 0.0f));
    out.barrier = PlaceBox(scene, root, w.barrier);
    out.barrier->transform().localPosition.y = 1.1f;
    AddShape(scene, out.barrier, MeshShape::Box, w.barrier.size, Look::Barrier,
             Vec3(-w.barrier.size.x * 0.5f, 0.0f, 0.0f));
    out.onay->bariyer = out.barrier;
}

void BuildCoinSpot(Scene& scene, Station& st, GameObject* root) {
    const WashDef& w = st.data.wash;
    StationWash& out = st.wash;
    out.coinSpot = PlaceBox(scene, root, w.coinSpot);
    out.coinSpot->tag = economy::CoinSpotOf(ServiceKind::Wash).tag;
    AddTrigger(out.coinSpot, w.coinSpot.size, Vec3(0.0f, w.coinSpot.size.y * 0.5f, 0.0f));
    AddShape(scene, out.coinSpot, MeshShape::Plane,
             Vec3(w.coinSpot.size.x, 0.1f, w.coinSpot.size.z), Look::CoinSpot,
             Vec3(0.0f, 0.03f, 0.0f));
    out.coins = out.coinSpot->AddComponent<takecoin>();
    out.coins->wash = out.wash;
    out.wash->coinalma = out.coinSpot;
}

// A point of the station in the tunnel's own frame, which turns with the bay.
Vec3 InTunnel(const WashDef& w, const Vec3& world) {
    return Euler(Vec3(0.0f, -w.bay.heading, 0.0f)) * (world - w.bay.position);
}

// The travelling frame over the bay: a beam across, two brushes hanging beside the car, a roller
// over it and the spray. Between runs it waits at the entry end.
void BuildGantry(Scene& scene, Station& st, float northEnd, float southEnd) {
    const Vec3 bay = st.data.wash.bay.size;
    AreaParts& a = st.wash.area;
    auto* machine = st.wash.bay->AddComponent<WashMachine>();
    machine->animator = st.wash.machine;
    machine->restZ = northEnd - kTravelMargin;
    machine->farZ = southEnd + kTravelMargin;
    GameObject* gantry =
        AddAreaPart(scene, a, "Gantry", MeshShape::Box, Vec3(bay.x + 1.0f, 0.5f, 0.8f),
                    Look::WashTunnel, Vec3(0.0f, kGantryHeight, machine->restZ));
    machine->gantry = gantry;
    for (float side : {-1.0f, 1.0f})
        AddPart(scene, gantry, side < 0 ? "LegLeft" : "LegRight", MeshShape::Box,
                Vec3(0.4f, kGantryHeight, 0.6f), Look::WashTunnel,
                Vec3(side * (bay.x * 0.5f + 0.3f), -kGantryHeight * 0.5f, 0.0f));
    for (float side : {-1.0f, 1.0f}) {
        GameObject* brush =
            AddPart(scene, gantry, side < 0 ? "BrushLeft" : "BrushRight", MeshShape::Cylinder,
                    Vec3(kBrushWidth, kBrushHeight, kBrushWidth), Look::WashBrush,
                    Vec3(side * kBrushGap, kBrushHeight * 0.5f - kGantryHeight + 0.3f, 0.0f));
        // A stripe, so that the turning shows.
        AddPart(scene, brush, "Stripe", MeshShape::Box,
                Vec3(0.2f, kBrushHeight, kBrushWidth + 0.1f), Look::Barrier, Vec3(0.0f));
        machine->brushes.push_back(brush);
    }
    GameObject* roller = AddPart(scene, gantry, "Roller", MeshShape::Cylinder,
                                 Vec3(kBrushWidth, bay.x - 2.0f * kBrushWidth, kBrushWidth),
                                 Look::WashBrush, Vec3(0.0f, -0.8f, 0.0f));
    AddPart(scene, roller, "Stripe", MeshShape::Box,
            Vec3(kBrushWidth + 0.1f, bay.x - 2.0f * kBrushWidth, 0.2f), Look::Barrier, Vec3(0.0f));
    machine->roller = roller;
    GameObject* nozzles = scene.CreateObject("Spray", gantry);
    nozzles->transform().localPosition = Vec3(0.0f, -0.4f, 0.0f);
    auto* spray = nozzles->AddComponent<ParticleEffect>();
    spray->playOnEnable = false;
    spray->velocity = Vec3(0.0f, -3.0f, 0.0f);
    spray->spread = 2.5f;
    spray->rate = 30.0f;
    spray->startSize = 0.4f;
    spray->endSize = 1.2f;
    spray->lifetime = 1.0f;
    spray->material = LookMaterial(scene, Look::WashRoof);
    machine->spray = spray;
}

void BuildTunnel(Scene& scene, Station& st) {
    const WashDef& w = st.data.wash;
    AreaParts& a = st.wash.area;
    float northEnd = w.bay.size.z * 0.5f;
    float southEnd = -w.bay.size.z * 0.5f;
    for (const BoxDef& wall : w.walls) {
        const Vec3 local = InTunnel(w, wall.position);
        GameObject* part =
            AddAreaPart(scene, a, wall.name, MeshShape::Box, wall.size, Look::WashTunnel,
                        local + Vec3(0.0f, wall.size.y * 0.5f, 0.0f));
        part->transform().localRotation = Euler(Vec3(0.0f, wall.heading - w.bay.heading, 0.0f));
        AddSolid(part, wall.size)->center = Vec3(0.0f);
        northEnd = std::max(northEnd, local.z + wall.size.z * 0.5f);
        southEnd = std::min(southEnd, local.z - wall.size.z * 0.5f);
        // The kerb walls are low, so that the car and the machine show; pillars at their ends
        // carry the roof.
        for (float end : {-0.5f, 0.5f})
            AddAreaPart(scene, a, wall.name + ".Pillar", MeshShape::Box,
                        Vec3(0.6f, kRoofHeight, 0.6f), Look::WashTunnel,
                        local + Vec3(0.0f, kRoofHeight * 0.5f, end * (wall.size.z - 0.6f)));
    }
    const Vec3 bay = w.bay.size;
    AddAreaPart(scene, a, "Roof", MeshShape::Box, Vec3(bay.x + 3.0f, 0.5f, northEnd - southEnd),
                Look::WashRoof, Vec3(0.0f, kRoofHeight, (northEnd + southEnd) * 0.5f));
    BuildGantry(scene, st, northEnd, southEnd);
    // The button post beside its zone.
    const Vec3 button = InTunnel(w, w.button.position);
    GameObject* post = AddAreaPart(scene, a, "ButtonPost", MeshShape::Box, Vec3(0.5f, 1.2f, 0.5f),
                                   Look::WashTunnel, button + Vec3(1.6f, 0.6f, 0.0f));
    AddPart(scene, post, "Knob", MeshShape::Cylinder, Vec3(0.45f, 0.2f, 0.45f), Look::Barrier,
            Vec3(0.0f, 0.7f, 0.0f));
}

}  // namespace

void BuildWash(Scene& scene, Station& st) {
    GameObject* root = scene.CreateObject("CarWash");
    st.wash.root = root;
    BuildLane(scene, st, root);
    BuildBay(scene, st, root);
    BuildConfirm(scene, st, root);
    BuildButton(scene, st, root);
    BuildBarrier(scene, st, root);
    BuildCoinSpot(scene, st, root);
    st.wash.area = MakeArea(scene, root, "CarWash.Area", st.data.wash.bay.position,
                            st.data.wash.bay.heading, false);
    BuildTunnel(scene, st);
}

}  // namespace fc::station
