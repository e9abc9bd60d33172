// Ground, walls, buildings, road markers and the navigation mesh of the station.

#include <algorithm>
#include <string>

#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshFile.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/BuildHelpers.h"
#include "station/Station.h"
#include "station/StationParts.h"

namespace fc::station {

namespace {

constexpr float kGroundThickness = 0.1f;
// Dashes of the lane markings along a road surface.
constexpr float kDashLength = 3.0f;
constexpr float kDashGap = 4.0f;
constexpr float kDashWidth = 0.3f;

Look SurfaceLook(SurfaceKind k) {
    switch (k) {
        case SurfaceKind::Road:
            return Look::Asphalt;
        case SurfaceKind::Pavement:
            return Look::Pavement;
        case SurfaceKind::Grass:
            return Look::Grass;
    }
    return Look::Asphalt;
}

// Surfaces are drawn in file order a hair apart, so that later ones lie on top.
void BuildSurface(Scene& scene, GameObject* parent, const SurfaceDef& s, int order) {
    const float top = 0.001f * static_cast<float>(order);
    GameObject* obj = PlaceAt(scene, parent, s.name, Vec3(s.center.x, top, s.center.y), s.heading);
    AddShape(scene, obj, MeshShape::Plane, Vec3(s.size.x, kGroundThickness, s.size.y),
             SurfaceLook(s.kind));
    if (!s.dashed) return;
    // A dashed line along the middle of the longer side.
    const bool alongZ = s.size.y >= s.size.x;
    const float length = alongZ ? s.size.y : s.size.x;
    for (float at = -length * 0.5f + kDashGap; at + kDashLength < length * 0.5f;
         at += kDashLength + kDashGap) {
        const Vec3 local = alongZ ? Vec3(0.0f, 0.02f, at + kDashLength * 0.5f)
                                  : Vec3(at + kDashLength * 0.5f, 0.02f, 0.0f);
        const Vec3 size =
            alongZ ? Vec3(kDashWidth, 0.01f, kDashLength) : Vec3(kDashLength, 0.01f, kDashWidth);
        AddPart(scene, obj, "Dash", MeshShape::Plane, size, Look::LaneMark, local);
    }
}

NavBox ToNav(const BoxDef& b) {
    NavBox n;
    n.center = b.position + Vec3(0.0f, b.size.y * 0.5f, 0.0f);
    n.size = b.size;
    n.yaw = b.heading;
    return n;
}

// Walkers only need to find their way between islands, pumps and zones; a 0.3 cell keeps the
// gaps between islands open while building the whole forecourt in a fraction of the time and
// memory a finer grid takes.
constexpr float kNavCellSize = 0.3f;

// One thin solid under every surface, on its own layer: only the hose's rays meet it.
void BuildGroundSolid(Scene& scene, GameObject* parent, const Station& st) {
    Vec2 lo(1e30f), hi(-1e30f);
    for (const SurfaceDef& s : st.data.surfaces) {
        NavBox box;
        box.center = Vec3(s.center.x, 0.0f, s.center.y);
        box.size = Vec3(s.size.x, 0.0f, s.size.y);
        box.yaw = s.heading;
        for (const Vec3& c : NavBoxFootprint(box, 0.0f)) {
            lo = glm::min(lo, Vec2(c.x, c.z));
            hi = glm::max(hi, Vec2(c.x, c.z));
        }
    }
    if (lo.x > hi.x) return;
    GameObject* obj = scene.CreateObject("GroundSolid", parent);
    obj->layer = st.data.layers.ground;
    obj->transform().localPosition = Vec3((lo.x + hi.x) * 0.5f, 0.0f, (lo.y + hi.y) * 0.5f);
    AddSolid(obj, Vec3(hi.x - lo.x, kGroundThickness, hi.y - lo.y))->center =
        Vec3(0.0f, -kGroundThickness * 0.5f, 0.0f);
}

}  // namespace

NavMeshBuilder StationNavInputs(const StationData& data) {
    NavMeshSettings settings;
    settings.cellSize = kNavCellSize;
    NavMeshBuilder nav(settings);
    for (const SurfaceDef& s : data.surfaces) {
        NavBox ground;
        ground.center = Vec3(s.center.x, -kGroundThickness * 0.5f, s.center.y);
        ground.size = Vec3(s.size.x, kGroundThickness, s.size.y);
        ground.yaw = s.heading;
        nav.AddGround(ground);
    }
    for (const BoxDef& w : data.walls)
        nav.AddObstacle(ToNav(w));
    for (const BoxDef& b : data.buildings)
        nav.AddObstacle(ToNav(b));
    for (const SlotDef& slot : data.slots)
        nav.AddObstacle(ToNav(slot.equipment));
    for (const BoxDef& w : data.wash.walls)
        nav.AddObstacle(ToNav(w));
    return nav;
}

namespace {

// The mesh baked with the data when it was baked from this station; otherwise built now.
void BuildNavigation(Scene& scene, Station& st, const std::string& bakedPath) {
    const NavMeshBuilder nav = StationNavInputs(st.data);
    std::string why;
    std::unique_ptr<NavMesh> mesh = LoadNavMesh(bakedPath, nav, &why);
    if (!mesh) {
        scene.services().log->Warning("Station navigation mesh built at load: " + why);
        std::string error;
        mesh = nav.Build(&error);
        if (!mesh) scene.services().log->Error("Station navigation mesh: " + error);
    }
    // Every walker of the station is a worker: the crowd gets a slot for each and no more (the
    // crowd walks all its slots every frame, used or not).
    const int walkers = std::max(1, static_cast<int>(st.data.workers.size()));
    st.nav = scene.AddSystem(std::make_unique<NavSystem>(std::move(mesh), walkers));
}

}  // namespace

void BuildGround(Scene& scene, Station& st, const StationOptions& options) {
    GameObject* ground = scene.CreateObject("Ground");
    int order = 0;
    for (const SurfaceDef& s : st.data.surfaces)
        BuildSurface(scene, ground, s, ++order);
    BuildGroundSolid(scene, ground, st);
    GameObject* walls = scene.CreateObject("Walls");
    for (const BoxDef& w : st.data.walls) {
        GameObject* obj = PlaceBox(scene, walls, w);
        AddSolid(obj, w.size);
        AddShape(scene, obj, MeshShape::Box, w.size, Look::Kerb, Vec3(0.0f, w.size.y * 0.5f, 0.0f));
        st.walls.push_back(obj);
    }
    GameObject* buildings = scene.CreateObject("Buildings");
    for (const BoxDef& b : st.data.buildings) {
        GameObject* obj = PlaceBox(scene, buildings, b);
        AddSolid(obj, b.size);
        AddShape(scene, obj, MeshShape::Box, b.size, Look::Shop, Vec3(0.0f, b.size.y * 0.5f, 0.0f));
        // A glass front and a red band just under the roof line (a band flush with the roof
        // would share its top face and flicker).
        AddPart(scene, obj, "Windows", MeshShape::Box, Vec3(b.size.x * 0.8f, b.size.y * 0.4f, 0.1f),
                Look::ShopGlass, Vec3(0.0f, b.size.y * 0.45f, -b.size.z * 0.5f - 0.05f));
        AddPart(scene, obj, "Band", MeshShape::Box, Vec3(b.size.x + 0.2f, 0.5f, b.size.z + 0.2f),
                Look::CanopyTrim, Vec3(0.0f, b.size.y - 0.35f, 0.0f));
        st.walls.push_back(obj);
    }
    BuildNavigation(scene, st, options.navMeshPath);
}

void BuildRoadMarkers(Scene& scene, Station& st) {
    GameObject* road = scene.CreateObject("RoadMarkers");
    for (const MarkerDef& m : st.data.roadMarkers) {
        GameObject* marker = MakeMarker(scene, road, m.box, m.tag);
        st.roadMarkers.push_back(marker);
        if (m.tag == MarkerTag::benzingiris && !st.entrance) st.entrance = marker;
        if (m.tag == MarkerTag::Finish && m.box.name == "Finish") st.finish = marker;
    }
}

}  // namespace fc::station
