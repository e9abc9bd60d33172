/*
 * Assembles a person as a small tree of pivots, each drawn by shapes offset from its joint. The
 * legs hang from the figure's root, while the arms and neck hang from the waist, so leaning the
 * waist carries the upper body and leaves the legs alone. Heights above the feet become waist
 * heights by subtracting the hip height. The finished pivots go both to the walk cycle and back to
 * the caller.
 */
#include "station/BuildFigure.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/BuildHelpers.h"
#include "station/WalkCycle.h"

namespace fc {
namespace {

// The leg pivots and the waist share this height, and the leg shapes are sized to match it.
// Changing it alone would lift the shoes off the ground or sink them into it.
constexpr float kHip = 0.9f;
// Shoulders and neck in the waist's frame (the waist sits at the hips).
constexpr float kShoulder = 1.62f - kHip;
constexpr float kNeck = 1.76f - kHip;

GameObject* Pivot(Scene& scene, GameObject* parent, const char* name, const Vec3& at) {
    GameObject* p = scene.CreateObject(name, parent);
    p->transform().localPosition = at;
    return p;
}

GameObject* Leg(Scene& scene, GameObject* figure, const char* name, float x, Look trousers) {
    GameObject* hip = Pivot(scene, figure, name, Vec3(x, kHip, 0.0f));
    AddShape(scene, hip, MeshShape::Box, Vec3(0.3f, 0.82f, 0.32f), trousers,
             Vec3(0.0f, -0.43f, 0.0f));
    // The sole meets the ground: the shoe's centre is 0.83 below the hip and half its height is
    // 0.07, which together make the 0.9 of the hip height.
    AddShape(scene, hip, MeshShape::Box, Vec3(0.32f, 0.14f, 0.46f), Look::Shoe,
             Vec3(0.0f, -0.83f, 0.07f));
    return hip;
}

GameObject* Arm(Scene& scene, GameObject* waist, const char* name, float x, Look uniform) {
    GameObject* shoulder = Pivot(scene, waist, name, Vec3(x, kShoulder, 0.0f));
    AddShape(scene, shoulder, MeshShape::Box, Vec3(0.22f, 0.7f, 0.26f), uniform,
             Vec3(0.0f, -0.33f, 0.0f));
    AddShape(scene, shoulder, MeshShape::Sphere, Vec3(0.2f), Look::Skin, Vec3(0.0f, -0.74f, 0.0f));
    return shoulder;
}

GameObject* Head(Scene& scene, GameObject* waist, Look cap) {
    GameObject* neck = Pivot(scene, waist, "Neck", Vec3(0.0f, kNeck, 0.0f));
    AddShape(scene, neck, MeshShape::Sphere, Vec3(0.52f), Look::Skin, Vec3(0.0f, 0.22f, 0.0f));
    AddShape(scene, neck, MeshShape::Cylinder, Vec3(0.56f, 0.2f, 0.56f), cap,
             Vec3(0.0f, 0.44f, 0.0f));
    AddShape(scene, neck, MeshShape::Box, Vec3(0.42f, 0.05f, 0.3f), cap, Vec3(0.0f, 0.36f, 0.36f));
    return neck;
}

}  // namespace

FigureParts AddFigure(Scene& scene, GameObject* model, Animator* animator,
                      const FigureLooks& looks) {
    FigureParts f;
    f.root = scene.CreateObject("Figure", model);
    f.cycle = f.root->AddComponent<WalkCycle>();
    f.legs = {Leg(scene, f.root, "HipL", -0.17f, looks.trousers),
              Leg(scene, f.root, "HipR", 0.17f, looks.trousers)};
    f.waist = Pivot(scene, f.root, "Waist", Vec3(0.0f, kHip, 0.0f));
    AddShape(scene, f.waist, MeshShape::RoundedBox, Vec3(0.78f, 0.8f, 0.46f), looks.uniform,
             Vec3(0.0f, 1.28f - kHip, 0.0f));
    // A band across the chest reads as the station's uniform.
    AddShape(scene, f.waist, MeshShape::Box, Vec3(0.84f, 0.1f, 0.52f), looks.stripe,
             Vec3(0.0f, 1.36f - kHip, 0.0f));
    // At 0.5 from the middle with a sleeve 0.22 wide, each arm's inner side lies at 0.39, exactly
    // half the torso's 0.78 width, so the arms touch the body without sinking into it.
    f.arms = {Arm(scene, f.waist, "ShoulderL", -0.5f, looks.uniform),
              Arm(scene, f.waist, "ShoulderR", 0.5f, looks.uniform)};
    f.neck = Head(scene, f.waist, looks.cap);
    f.cycle->animator = animator;
    f.cycle->body = f.root;
    f.cycle->legs = f.legs;
    f.cycle->arms = f.arms;
    return f;
}

}  // namespace fc
