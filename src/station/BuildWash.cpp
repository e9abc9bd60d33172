// The car wash: its lane markers (wash customers only), the bay with its barrier, the
// confirmation and button zones, the coin spot and the tunnel's scenery.

#include "core/Economy.h"
#include "core/takecoin.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/Wash.h"
#include "service/WashOnay.h"
#include "station/AreaModel.h"
#include "station/BuildHelpers.h"
#include "station/Station.h"
#include "station/StationParts.h"

namespace fc::station {

namespace {

GameObject* Prompt(Scene& scene, GameObject* parent, const BoxDef& box, const std::string& name) {
    GameObject* prompt = scene.CreateObject(name, parent, false);
    prompt->AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3(box.size.x, 0.05f, box.size.z),
                                       LookMaterial(scene, Look::Prompt), Vec3(0.0f, 0.05f, 0.0f));
    return prompt;
}

void BuildLane(Scene& scene, Station& st, GameObject* root) {
    const WashDef& w = st.data.wash;
    StationWash& out = st.wash;
    out.yikamabekle = MakeMarker(scene, root, w.yikamabekle, MarkerTag::yikamabekle);
    for (const BoxDef& b : w.yikamabuton)
        out.yikamabuton.push_back(MakeMarker(scene, root, b, MarkerTag::yikamabuton));
    out.yikamaodeme = MakeMarker(scene, root, w.yikamaodeme, MarkerTag::yikamaodeme);
}

void BuildTunnel(Scene& scene, Station& st) {
    const WashDef& w = st.data.wash;
    AreaParts& a = st.wash.area;
    for (const BoxDef& wall : w.walls) {
        // In the tunnel's own frame, which turns with the bay.
        const Vec3 local =
            Euler(Vec3(0.0f, -w.bay.heading, 0.0f)) * (wall.position - w.bay.position);
        GameObject* part =
            AddAreaPart(scene, a, wall.name, MeshShape::Box, wall.size, Look::WashTunnel,
                        local + Vec3(0.0f, wall.size.y * 0.5f, 0.0f));
        part->transform().localRotation = Euler(Vec3(0.0f, wall.heading - w.bay.heading, 0.0f));
        AddSolid(part, wall.size)->center = Vec3(0.0f);
    }
    // Roof and two brushes over the bay.
    const Vec3 bay = w.bay.size;
    AddAreaPart(scene, a, "Roof", MeshShape::Box, Vec3(bay.x + 2.0f, 0.5f, bay.z), Look::WashRoof,
                Vec3(0.0f, 7.0f, 0.0f));
    AddPart(scene, a.lights, "BrushLeft", MeshShape::Cylinder, Vec3(1.2f, 5.0f, 1.2f),
            Look::WashBrush, Vec3(-bay.x * 0.5f + 0.8f, 2.5f, 0.0f));
    AddPart(scene, a.lights, "BrushRight", MeshShape::Cylinder, Vec3(1.2f, 5.0f, 1.2f),
            Look::WashBrush, Vec3(bay.x * 0.5f - 0.8f, 2.5f, 0.0f));
}

void BuildBay(Scene& scene, Station& st, GameObject* root) {
    const WashDef& w = st.data.wash;
    StationWash& out = st.wash;
    out.bay = PlaceBox(scene, root, w.bay);
    AddTrigger(out.bay, w.bay.size, Vec3(0.0f, w.bay.size.y * 0.5f, 0.0f));
    out.wash = out.bay->AddComponent<Wash>();
    out.wash->gm = st.gm;

    out.confirm = PlaceBox(scene, root, w.confirm);
    AddTrigger(out.confirm, w.confirm.size, Vec3(0.0f, w.confirm.size.y * 0.5f, 0.0f));
    out.onay = out.confirm->AddComponent<WashOnay>();
    out.onay->wash = out.wash;
    out.onay->gm = st.gm;
    out.onay->interact = Prompt(scene, out.confirm, w.confirm, "ConfirmPrompt");
    out.wash->wo = out.onay;

    out.button = PlaceBox(scene, root, w.button);
    AddTrigger(out.button, w.button.size, Vec3(0.0f, w.button.size.y * 0.5f, 0.0f));
    Prompt(scene, out.button, w.button, "ButtonPrompt");

    out.barrier = PlaceBox(scene, root, w.barrier);
    AddShape(scene, out.barrier, MeshShape::Box, w.barrier.size, Look::Barrier,
             Vec3(w.barrier.size.x * 0.5f, 1.0f, 0.0f));
    out.onay->bariyer = out.barrier;

    GameObject* arrow = PlaceAt(scene, root, "ConfirmArrow",
                                w.confirm.position + Vec3(0.0f, 4.0f, 0.0f), 0.0f, false);
    arrow
        ->AddComponent<MeshRenderer>(MeshShape::Cone, Vec3(1.2f, 1.6f, 1.2f),
                                     LookMaterial(scene, Look::Arrow))
        ->rotation = Euler(Vec3(180.0f, 0.0f, 0.0f));
    out.wash->arrow2 = arrow;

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

}  // namespace

void BuildWash(Scene& scene, Station& st) {
    GameObject* root = scene.CreateObject("CarWash");
    st.wash.root = root;
    BuildLane(scene, st, root);
    BuildBay(scene, st, root);
    st.wash.area = MakeArea(scene, root, "CarWash.Area", st.data.wash.bay.position,
                            st.data.wash.bay.heading, false);
    BuildTunnel(scene, st);
}

}  // namespace fc::station
