/*
 * Dresses a car's painted shell with drawn parts, each a primitive shape placed in the model's
 * local space. AddCarDetails turns the model's body box into the z of its two ends, hands that
 * extent to the helpers for lamps and bumpers, roof and per-kind trim, and last puts a hub on each
 * wheel. Materials are looked up by name in the scene's library, so cars in one scene share them.
 * Nothing looks for parts already there, so a second call on the same model would add a second
 * set.
 */
#include "cars/CarDetails.h"

#include <string>

#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {
namespace {

// A material's library key and its colour. The colour counts only when Mat first creates the
// material, so two finishes must not share a name.
struct Finish {
    const char* name;
    Color color;
};

const Finish kRoof{"Car.Roof", {0.93f, 0.93f, 0.92f, 1.0f}};
const Finish kSteelRoof{"Car.SteelRoof", {0.62f, 0.64f, 0.68f, 1.0f}};
const Finish kHeadlight{"Car.Headlight", {1.0f, 0.97f, 0.82f, 1.0f}};
const Finish kTaillight{"Car.Taillight", {0.90f, 0.08f, 0.08f, 1.0f}};
const Finish kBumper{"Car.Bumper", {0.18f, 0.18f, 0.20f, 1.0f}};
const Finish kHub{"Car.Hub", {0.78f, 0.80f, 0.84f, 1.0f}};
const Finish kChrome{"Car.Chrome", {0.88f, 0.90f, 0.95f, 1.0f}};
const Finish kGold{"Car.Gold", {0.98f, 0.78f, 0.22f, 1.0f}};

// Shell proportions the prefab builds the painted body with.
constexpr float kShellTop = 1.85f;
constexpr float kShellWidth = 4.5f;

Material* Mat(Scene& scene, const Finish& f) {
    MaterialLibrary& lib = MaterialLibrary::Of(scene);
    if (Material* m = lib.Find(f.name)) return m;
    return lib.Create(f.name, f.color);
}

// `at` is relative to `parent`. The renderer is returned so that a caller can still change it, as
// the lamps do with `lit`.
MeshRenderer* Part(Scene& scene, GameObject* parent, const std::string& name, MeshShape shape,
                   const Vec3& size, const Finish& f, const Vec3& at) {
    GameObject* obj = scene.CreateObject(name, parent);
    obj->transform().localPosition = at;
    return obj->AddComponent<MeshRenderer>(shape, size, Mat(scene, f));
}

// Lamps glow: they are drawn in their own colour whatever the light.
void Lamp(Scene& scene, GameObject* model, const std::string& name, const Finish& f,
          const Vec3& at) {
    // The flag sits on this renderer and not on the shared material, so it has to be set for every
    // lamp.
    Part(scene, model, name, MeshShape::Box, Vec3(0.85f, 0.32f, 0.12f), f, at)->lit = false;
}

struct Extent {
    float front, rear, length;  // z of the body's ends (front is -z)
};

// The painted body is taken as 95% of the body box, about the same centre. For vosvos the box is
// 9.44 long at z -0.24, so length is 8.968, front -4.724 and rear 4.244.
Extent BodyOf(CarModel kind) {
    const CarModelDef def = ModelDef(kind);
    const float length = def.size.z * 0.95f;
    return {def.center.z - length * 0.5f, def.center.z + length * 0.5f, length};
}

void AddLampsAndBumpers(Scene& scene, GameObject* model, const Extent& e, bool luxury) {
    const float y = 1.4f;
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the -x side, and its lamps carry the R names.
        const float x = side == 0 ? -1.5f : 1.5f;
        Lamp(scene, model, side == 0 ? "HeadlightR" : "HeadlightL", kHeadlight,
             Vec3(x, y, e.front - 0.05f));
        Lamp(scene, model, side == 0 ? "TaillightR" : "TaillightL", kTaillight,
             Vec3(x, y, e.rear + 0.05f));
    }
    const Finish& bumper = luxury ? kChrome : kBumper;
    // At 4.7 wide against a shell of 4.5, a bumper stands out 0.1 on either side.
    Part(scene, model, "BumperFront", MeshShape::RoundedBox, Vec3(4.7f, 0.4f, 0.5f), bumper,
         Vec3(0.0f, 0.75f, e.front - 0.1f));
    Part(scene, model, "BumperRear", MeshShape::RoundedBox, Vec3(4.7f, 0.4f, 0.5f), bumper,
         Vec3(0.0f, 0.75f, e.rear + 0.1f));
    Part(scene, model, "Grille", MeshShape::Box, Vec3(1.8f, 0.4f, 0.12f),
         luxury ? kChrome : kBumper, Vec3(0.0f, 1.3f, e.front - 0.05f));
}

void AddRoof(Scene& scene, GameObject* model, const Extent& e, float cabin, CarModel kind) {
    const float mid = (e.front + e.rear) * 0.5f;
    const float top = kShellTop + cabin;
    const Finish& roof = kind == CarModel::cybertruck ? kSteelRoof : kRoof;
    // The roof is 0.18 thick and centred 0.05 above the cabin top, so its underside sinks 0.04
    // into the glass and leaves no gap.
    Part(scene, model, "Roof", MeshShape::RoundedBox,
         Vec3(kShellWidth * 0.82f, 0.18f, e.length * 0.47f), roof, Vec3(0.0f, top + 0.05f, mid));
}

void AddKindTrim(Scene& scene, GameObject* model, const Extent& e, float cabin, CarModel kind) {
    const float mid = (e.front + e.rear) * 0.5f;
    const float top = kShellTop + cabin;
    switch (kind) {
        case CarModel::sport:  // a wing on two posts and a gold line round the body
            // The wing's underside is at kShellTop + 0.53. The posts reach from 0.02 below the
            // shell top to 0.58 above it, so they overlap both.
            Part(scene, model, "Wing", MeshShape::Box, Vec3(4.4f, 0.14f, 0.9f), kBumper,
                 Vec3(0.0f, kShellTop + 0.6f, e.rear - 0.6f));
            for (float x : {-1.4f, 1.4f})
                Part(scene, model, "WingPost", MeshShape::Box, Vec3(0.15f, 0.6f, 0.3f), kBumper,
                     Vec3(x, kShellTop + 0.28f, e.rear - 0.6f));
            // 0.08 wider than the shell, so the line shows 0.04 proud of each flank instead of
            // being hidden inside the body.
            Part(scene, model, "GoldLine", MeshShape::Box,
                 Vec3(kShellWidth + 0.08f, 0.14f, e.length * 0.9f), kGold, Vec3(0.0f, 1.45f, mid));
            break;
        case CarModel::suv:  // roof rails and a chrome line
            // The roof's upper face is at top + 0.14, which is where the underside of these 0.2
            // high rails comes to rest. Moving the roof means moving them too.
            for (float x : {-1.5f, 1.5f})
                Part(scene, model, "RoofRail", MeshShape::Box, Vec3(0.14f, 0.2f, e.length * 0.45f),
                     kChrome, Vec3(x, top + 0.24f, mid));
            Part(scene, model, "ChromeLine", MeshShape::Box,
                 Vec3(kShellWidth + 0.08f, 0.14f, e.length * 0.9f), kChrome,
                 Vec3(0.0f, 1.45f, mid));
            break;
        case CarModel::cybertruck:  // a light bar across the whole nose
            // Unlit like the lamps, but built with Part because Lamp has a fixed size.
            Part(scene, model, "LightBar", MeshShape::Box, Vec3(4.2f, 0.12f, 0.1f), kHeadlight,
                 Vec3(0.0f, kShellTop - 0.1f, e.front - 0.08f))
                ->lit = false;
            break;
        case CarModel::vosvos:
        case CarModel::hb:
            break;
    }
}

}  // namespace

void AddCarDetails(Scene& scene, GameObject* model, CarModel kind, float cabinHeight,
                   const std::vector<GameObject*>& wheels) {
    const Extent e = BodyOf(kind);
    AddLampsAndBumpers(scene, model, e, IsLuxury(kind));
    AddRoof(scene, model, e, cabinHeight, kind);
    AddKindTrim(scene, model, e, cabinHeight, kind);
    for (GameObject* wheel : wheels) {
        // The hub is a child of the wheel, so it follows the wheel when that steers.
        GameObject* hub = scene.CreateObject("Hub", wheel);
        auto* r = hub->AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3(0.62f, 0.64f, 0.62f),
                                                  Mat(scene, IsLuxury(kind) ? kGold : kHub));
        // A quarter turn about z lays the cylinder's axis along x, the axle's direction.
        r->rotation = Euler(Vec3(0.0f, 0.0f, 90.0f));
    }
}

}  // namespace fc
