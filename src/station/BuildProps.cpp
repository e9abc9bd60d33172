// Scenery beyond the road, drawn only: fields to the horizon, a line of trees and street lamps
// along the far kerb, so that the view over the road shows a place rather than empty sky.

#include <cmath>
#include <string>

#include "platform/base/Trig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/BuildHelpers.h"
#include "station/Palette.h"
#include "station/Station.h"
#include "station/StationParts.h"

namespace fc::station {
namespace {

// The far side of the road, in world z, and how far along x the props run.
constexpr float kFieldNear = 25.0f;
constexpr float kFieldDepth = 260.0f;
constexpr float kFieldWidth = 520.0f;
constexpr float kLampZ = 15.0f;
constexpr float kLampSpacing = 40.0f;
constexpr float kTreeSpacing = 15.0f;
constexpr float kRunHalf = 160.0f;

void AddTree(Scene& scene, GameObject* parent, const Vec3& at, float scale) {
    GameObject* tree = scene.CreateObject("Tree", parent);
    tree->transform().localPosition = at;
    tree->transform().localScale = Vec3(scale);
    AddShape(scene, tree, MeshShape::Cylinder, Vec3(0.6f, 2.4f, 0.6f), Look::TreeTrunk,
             Vec3(0.0f, 1.2f, 0.0f));
    AddShape(scene, tree, MeshShape::Cone, Vec3(3.6f, 5.6f, 3.6f), Look::TreeLeaves,
             Vec3(0.0f, 4.9f, 0.0f));
}

void AddLamp(Scene& scene, GameObject* parent, float x) {
    GameObject* lamp = scene.CreateObject("StreetLamp", parent);
    lamp->transform().localPosition = Vec3(x, 0.0f, kLampZ);
    AddShape(scene, lamp, MeshShape::Cylinder, Vec3(0.3f, 7.0f, 0.3f), Look::LampPost,
             Vec3(0.0f, 3.5f, 0.0f));
    AddShape(scene, lamp, MeshShape::Box, Vec3(0.25f, 0.25f, 2.2f), Look::LampPost,
             Vec3(0.0f, 7.0f, -1.0f));
    AddShape(scene, lamp, MeshShape::Box, Vec3(0.7f, 0.2f, 0.9f), Look::Arrow,
             Vec3(0.0f, 6.85f, -2.0f))
        ->lit = false;
}

}  // namespace

void BuildProps(Scene& scene, Station& /*st*/) {
    GameObject* props = scene.CreateObject("Props");
    // Below the station's ground (which ends at the far wall) so the two never share a plane.
    auto* field = AddShape(scene, props, MeshShape::Plane, Vec3(kFieldWidth, 0.1f, kFieldDepth),
                           Look::Grass, Vec3(0.0f, -0.02f, kFieldNear + kFieldDepth * 0.5f - 8.0f));
    field->castShadows = false;
    for (float x = -kRunHalf; x <= kRunHalf; x += kLampSpacing)
        AddLamp(scene, props, x);
    // Two staggered rows; sizes vary in a fixed pattern (no draw from the game's generator).
    int i = 0;
    for (float x = -kRunHalf; x <= kRunHalf; x += kTreeSpacing, ++i) {
        const float wobble = Sin(static_cast<float>(i) * 2.3f);
        AddTree(scene, props, Vec3(x, 0.0f, 22.0f + 2.0f * wobble), 1.0f + 0.2f * wobble);
        AddTree(scene, props, Vec3(x + kTreeSpacing * 0.5f, 0.0f, 34.0f - 3.0f * wobble),
                1.2f - 0.2f * wobble);
    }
}

}  // namespace fc::station
