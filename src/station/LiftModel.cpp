#include "station/LiftModel.h"

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/AreaModel.h"
#include "station/BuildHelpers.h"

namespace fc {
namespace {

// Where the car stops on the platform, and the reach of its wheels either side.
constexpr float kCarX = 0.45f;
constexpr float kCarZ = -0.15f;
constexpr float kTrack = 1.9f;
// Runways under the wheels.
constexpr float kRunwayWidth = 1.5f;
constexpr float kRunwayLength = 12.4f;
constexpr float kRunwayDepth = 0.32f;
// Posts at the corners, clear of the wheel stations beside the wheels.
constexpr float kPostX = 3.5f;
constexpr float kPostZ = 6.0f;
constexpr float kPostSide = 0.6f;
constexpr float kPostHeight = 5.6f;
// The railing's height over the runways.
constexpr float kRail = 2.6f;
constexpr float kBar = 0.14f;

// The platform's frame rests with its centre at half the file's thickness; the car's wheels
// stand at the platform's foot (the car rides at the ground), so the runways' tops are there,
// a hair above the ground while the lift is down.
float RunwayTop(float thickness) {
    return -thickness * 0.5f + 0.02f;
}

std::vector<PartShape> Posts() {
    std::vector<PartShape> out;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const Vec3 at(kCarX + sx * kPostX, 0.0f, kCarZ + sz * kPostZ);
            out.push_back({MeshShape::Box, Vec3(kPostSide, kPostHeight, kPostSide), Look::LiftPost,
                           at + Vec3(0.0f, kPostHeight * 0.5f, 0.0f)});
            out.push_back({MeshShape::Box, Vec3(kPostSide + 0.2f, 0.25f, kPostSide + 0.2f),
                           Look::Lift, at + Vec3(0.0f, kPostHeight + 0.12f, 0.0f)});
            out.push_back({MeshShape::Box, Vec3(1.2f, 0.08f, 1.2f), Look::LiftPost,
                           at + Vec3(0.0f, 0.04f, 0.0f)});
        }
    return out;
}

std::vector<PartShape> Platform(float top) {
    std::vector<PartShape> out;
    const float y = top - kRunwayDepth * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = kCarX + side * kTrack;
        out.push_back({MeshShape::Box, Vec3(kRunwayWidth, kRunwayDepth, kRunwayLength),
                       Look::LiftRunway, Vec3(x, y, kCarZ)});
        // Orange lips along the outer edges, so the runways read from above.
        out.push_back({MeshShape::Box, Vec3(0.16f, kRunwayDepth + 0.12f, kRunwayLength), Look::Lift,
                       Vec3(x + side * (kRunwayWidth * 0.5f + 0.08f), y + 0.06f, kCarZ)});
        // The car drives on from the back (+z): ramps there, wheel stops at the front.
        out.push_back({MeshShape::Wedge, Vec3(kRunwayWidth, kRunwayDepth, 1.4f), Look::LiftRunway,
                       Vec3(x, y, kCarZ + kRunwayLength * 0.5f + 0.7f)});
        out.push_back({MeshShape::Box, Vec3(kRunwayWidth, 0.3f, 0.35f), Look::Lift,
                       Vec3(x, top + 0.15f, kCarZ - kRunwayLength * 0.5f + 0.2f)});
    }
    // Cross beams from post to post carry the runways' ends; they end inside the posts and are
    // a little thinner, so no face of theirs lies in a post's face (z-fighting).
    constexpr float kBeam = 0.5f;
    const float inset = kPostSide - 0.1f;
    for (float sz : {-1.0f, 1.0f})
        out.push_back({MeshShape::Box, Vec3(2.0f * kPostX + inset, kBeam, inset), Look::Lift,
                       Vec3(kCarX, top - kRunwayDepth - kBeam * 0.5f, kCarZ + sz * kPostZ)});
    return out;
}

std::vector<PartShape> Railing(float top) {
    std::vector<PartShape> out;
    const float x = kPostX - 0.5f, z = kPostZ - 0.45f;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            out.push_back({MeshShape::Box, Vec3(kBar, kRail, kBar), Look::LiftCage,
                           Vec3(kCarX + sx * x, top + kRail * 0.5f, kCarZ + sz * z)});
    for (float h : {kRail, kRail * 0.5f}) {
        for (float sx : {-1.0f, 1.0f})
            out.push_back({MeshShape::Box, Vec3(kBar, kBar, 2.0f * z), Look::LiftCage,
                           Vec3(kCarX + sx * x, top + h, kCarZ)});
        for (float sz : {-1.0f, 1.0f})
            out.push_back({MeshShape::Box, Vec3(2.0f * x, kBar, kBar), Look::LiftCage,
                           Vec3(kCarX, top + h, kCarZ + sz * z)});
    }
    return out;
}

}  // namespace

LiftModel MakeLiftModel(Scene& scene, AreaParts& area, float thickness) {
    LiftModel m;
    AddAreaShapes(scene, area, "Posts", Vec3(0.0f), Posts());
    const float top = RunwayTop(thickness);
    m.platform =
        AddAreaShapes(scene, area, "Platform", Vec3(0.0f, thickness * 0.5f, 0.0f), Platform(top));
    m.cage = scene.CreateObject("Cage", m.platform, false);
    AddShapes(scene, m.cage, Railing(top));
    AddPart(scene, area.lights, "Lamp", MeshShape::Sphere, Vec3(0.5f), Look::Lift,
            Vec3(kCarX + kPostX, kPostHeight + 0.5f, kCarZ + kPostZ));
    return m;
}

}  // namespace fc
