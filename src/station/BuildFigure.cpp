#include "station/BuildFigure.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/BuildHelpers.h"
#include "station/WalkCycle.h"

namespace fc {
namespace {

constexpr float kHip = 0.9f;
constexpr float kShoulder = 1.62f;

GameObject* Pivot(Scene& scene, GameObject* parent, const char* name, const Vec3& at) {
    GameObject* p = scene.CreateObject(name, parent);
    p->transform().localPosition = at;
    return p;
}

GameObject* Leg(Scene& scene, GameObject* figure, const char* name, float x, Look trousers) {
    GameObject* hip = Pivot(scene, figure, name, Vec3(x, kHip, 0.0f));
    AddPart(scene, hip, "Leg", MeshShape::Box, Vec3(0.3f, 0.82f, 0.32f), trousers,
            Vec3(0.0f, -0.43f, 0.0f));
    AddPart(scene, hip, "Shoe", MeshShape::Box, Vec3(0.32f, 0.14f, 0.46f), Look::Shoe,
            Vec3(0.0f, -0.83f, 0.07f));
    return hip;
}

GameObject* Arm(Scene& scene, GameObject* figure, const char* name, float x, Look uniform) {
    GameObject* shoulder = Pivot(scene, figure, name, Vec3(x, kShoulder, 0.0f));
    AddPart(scene, shoulder, "Sleeve", MeshShape::Box, Vec3(0.22f, 0.7f, 0.26f), uniform,
            Vec3(0.0f, -0.33f, 0.0f));
    AddPart(scene, shoulder, "Hand", MeshShape::Sphere, Vec3(0.2f), Look::Skin,
            Vec3(0.0f, -0.74f, 0.0f));
    return shoulder;
}

}  // namespace

WalkCycle* AddFigure(Scene& scene, GameObject* model, Animator* animator,
                     const FigureLooks& looks) {
    GameObject* figure = scene.CreateObject("Figure", model);
    auto* cycle = figure->AddComponent<WalkCycle>();
    cycle->animator = animator;
    cycle->body = figure;
    cycle->legs = {Leg(scene, figure, "HipL", -0.17f, looks.trousers),
                   Leg(scene, figure, "HipR", 0.17f, looks.trousers)};
    AddPart(scene, figure, "Torso", MeshShape::RoundedBox, Vec3(0.78f, 0.8f, 0.46f), looks.uniform,
            Vec3(0.0f, 1.28f, 0.0f));
    // A light band across the chest reads as the station's uniform.
    AddPart(scene, figure, "Stripe", MeshShape::Box, Vec3(0.84f, 0.1f, 0.52f), Look::UniformStripe,
            Vec3(0.0f, 1.36f, 0.0f));
    cycle->arms = {Arm(scene, figure, "ShoulderL", -0.5f, looks.uniform),
                   Arm(scene, figure, "ShoulderR", 0.5f, looks.uniform)};
    AddPart(scene, figure, "Head", MeshShape::Sphere, Vec3(0.52f), Look::Skin,
            Vec3(0.0f, 1.98f, 0.0f));
    AddPart(scene, figure, "Cap", MeshShape::Cylinder, Vec3(0.56f, 0.2f, 0.56f), looks.cap,
            Vec3(0.0f, 2.2f, 0.0f));
    AddPart(scene, figure, "Peak", MeshShape::Box, Vec3(0.42f, 0.05f, 0.3f), looks.cap,
            Vec3(0.0f, 2.12f, 0.36f));
    return cycle;
}

}  // namespace fc
