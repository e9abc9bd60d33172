/*
 * Builds a demonstration scene that puts many kinds of drawing side by side: solid and see-through
 * meshes, a blob shadow, sprites, particles, a line, flat text and screen widgets. Everything
 * hangs under one root object, which is returned so that the caller can handle the showcase as a
 * whole. The optional extra rows add load by repeating multi-part props, and the ground is
 * lengthened by the same count to stay under them.
 */
#include "platform/sdl/RenderShowcase.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"

namespace fc {
namespace {

// `pos` is relative to the parent and `heading` turns about the vertical axis. The size goes to
// the renderer and not into the transform's scale.
GameObject* Mesh(Scene& scene, GameObject* parent, const char* name, MeshShape shape, Vec3 pos,
                 Vec3 size, Material* mat, float heading = 0.0f) {
    GameObject* obj = scene.CreateObject(name, parent);
    obj->transform().localPosition = pos;
    obj->transform().SetLocalEulerAngles({0, heading, 0});
    obj->AddComponent<MeshRenderer>(shape, size, mat);
    return obj;
}

void Ground(Scene& scene, GameObject* root, MaterialLibrary& lib, int extraRows) {
    // The centre moves with the depth, so the near edge stays at z = -12. Ten rows give a depth of
    // 100, reaching z = 88, while the last row stands at 66. The 6 here must match the row spacing
    // in ExtraRows.
    const float depth = 40.0f + 6.0f * extraRows;
    Mesh(scene, root, "ground", MeshShape::Plane, {0, 0, depth / 2 - 12}, {40, 1, depth},
         lib.Create("grass", {0.45f, 0.68f, 0.38f, 1}));
    // Road and forecourt are thin boxes whose tops, at 0.04 and 0.06, lie above the grass at 0;
    // surfaces at equal height would flicker.
    Mesh(scene, root, "road", MeshShape::Box, {-7, 0.02f, depth / 2 - 12}, {5, 0.04f, depth},
         lib.Create("asphalt", {0.33f, 0.34f, 0.37f, 1}));
    Mesh(scene, root, "forecourt", MeshShape::Box, {1.5f, 0.03f, 3}, {10, 0.06f, 12},
         lib.Create("concrete", {0.82f, 0.82f, 0.78f, 1}));
}

void Props(Scene& scene, GameObject* root, MaterialLibrary& lib, const Font* font) {
    Material* red = lib.Create("red", {0.86f, 0.2f, 0.18f, 1});
    Material* blue = lib.Create("blue", {0.2f, 0.42f, 0.85f, 1});
    Material* yellow = lib.Create("yellow", {0.98f, 0.78f, 0.2f, 1});
    Material* white = lib.Create("white", {0.95f, 0.95f, 0.95f, 1});
    // The solids in this function are placed with y at half their height, so they stand on y = 0.
    Mesh(scene, root, "box", MeshShape::Box, {-2, 1, 2}, {2, 2, 2}, red, 20);
    Mesh(scene, root, "cylinder", MeshShape::Cylinder, {1, 1.5f, 2}, {1.2f, 3, 1.2f}, blue);
    Mesh(scene, root, "cone", MeshShape::Cone, {3.5f, 0.75f, 0}, {1.2f, 1.5f, 1.2f}, yellow);
    Mesh(scene, root, "wedge", MeshShape::Wedge, {4.5f, 0.5f, 4}, {2, 1, 2}, white, -30);
    Mesh(scene, root, "sphere", MeshShape::Sphere, {-1, 0.6f, -1.5f}, {1.2f, 1.2f, 1.2f}, yellow);
    Mesh(scene, root, "rounded", MeshShape::RoundedBox, {-4, 0.6f, 5}, {2.4f, 1.2f, 4}, blue, 10);
    GameObject* person = Mesh(scene, root, "capsule", MeshShape::Capsule, {1.5f, 0.9f, -1},
                              {0.7f, 1.8f, 0.7f}, lib.Create("shirt", {0.15f, 0.6f, 0.55f, 1}));
    auto* shadow = person->AddComponent<BlobShadow>();
    shadow->radius = {0.6f, 0.6f};
    shadow->groundHeight = 0.06f;  // on the forecourt slab
    // The one material here with alpha below 1, so the scene also covers blended meshes.
    Mesh(scene, root, "glass", MeshShape::Box, {4, 1, 7}, {3, 2, 0.2f},
         lib.Create("glass", {0.6f, 0.85f, 1.0f, 0.45f}));

    GameObject* bubble = scene.CreateObject("bubble", root);
    // One unit above the top of the red box, which ends at y = 2.
    bubble->transform().localPosition = {-2, 3, 2};
    bubble->AddComponent<SpriteRenderer>()->sprite = "face_angry";
    GameObject* gauge = scene.CreateObject("gauge", root);
    gauge->transform().localPosition = {1, 3.6f, 2};
    auto* bar = gauge->AddComponent<SpriteRenderer>();
    bar->sprite = "gauge";
    bar->size = {1.6f, 0.8f};
    bar->color = {0.3f, 0.9f, 0.35f, 1};
    // This gauge is filled through a renderer property, while the progress bar in Screen uses
    // fillAmount, so both routes get exercised.
    bar->SetFloat(SpriteRenderer::kFillProperty, 0.6f);

    GameObject* steam = scene.CreateObject("steam", root);
    steam->transform().localPosition = {3.5f, 1.6f, 0};
    auto* puffs = steam->AddComponent<ParticleEffect>();
    puffs->color = {1, 1, 1, 0.8f};

    GameObject* hose = scene.CreateObject("hose", root);
    auto* line = hose->AddComponent<LineRenderer>();
    // The first point lies just in front of the cylinder, whose surface is at z = 1.4 there.
    line->SetPositions({{1, 2.5f, 1.3f}, {1.6f, 1.2f, 0.6f}, {2.4f, 0.8f, 0.2f}, {3, 1.1f, -0.4f}});
    line->width = 0.12f;
    line->color = {0.1f, 0.1f, 0.1f, 1};

    GameObject* title = scene.CreateObject("title", root);
    // Slightly above the forecourt's top at 0.06, so the slab does not hide the text; the turn
    // about x lays it flat.
    title->transform().localPosition = {0, 0.08f, 6.5f};
    title->transform().SetLocalEulerAngles({90, 0, 0});
    auto* label = title->AddComponent<WorldLabel>();
    label->text = "OPEN 24/7";
    label->font = font;
    label->fontSize = 1.0f;
}

// Adds 30 meshes a row, five props of six parts. Shape and size depend on i and k but not on r, so
// further rows add objects to draw without asking for new mesh sizes.
void ExtraRows(Scene& scene, GameObject* root, MaterialLibrary& lib, int rows) {
    Material* mats[3] = {lib.Create("row a", {0.8f, 0.5f, 0.3f, 1}),
                         lib.Create("row b", {0.4f, 0.5f, 0.8f, 1}),
                         lib.Create("row c", {0.7f, 0.7f, 0.7f, 1})};
    static const MeshShape shapes[] = {MeshShape::Box,   MeshShape::Cylinder, MeshShape::RoundedBox,
                                       MeshShape::Wedge, MeshShape::Sphere,   MeshShape::Capsule};
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < 5; ++i) {
            // A prop of six parts, like a pump island: base, body, top, two posts and a sign.
            GameObject* prop = scene.CreateObject("prop", root);
            // Places the props at x = -8, -4, 0, 4 and 8; the parts below are positioned relative
            // to the prop.
            prop->transform().localPosition = {-8.0f + 4.0f * i, 0, 12.0f + 6.0f * r};
            for (int k = 0; k < 6; ++k) {
                // Parts get narrower and taller on the way up: 1.0 by 0.5 at the bottom, 0.5 by
                // 1.0 at the top.
                const Vec3 size(1.0f - 0.1f * k, 0.5f + 0.1f * k, 0.8f);
                // The offset i starts each prop of a row on a different shape, and six steps of k
                // then go through the whole list once.
                Mesh(scene, prop, "part", shapes[(i + k) % 6], {0, 0.3f + 0.6f * k, 0}, size,
                     mats[(r + k) % 3]);
            }
        }
}

// `anchor` is a fraction of the parent, with {0.5, 1} the middle of its top edge, and `pos` is the
// offset from there. Up is positive, so widgets at the top have a negative y.
RectTransform* Widget(Scene& scene, GameObject* parent, const char* name, Vec2 anchor, Vec2 pos,
                      Vec2 size) {
    GameObject* obj = scene.CreateObject(name, parent);
    auto* rt = obj->AddComponent<RectTransform>();
    rt->SetAnchor(anchor);
    rt->SetAnchoredPosition(pos);
    rt->sizeDelta = size;
    return rt;
}

void Screen(Scene& scene, GameObject* root, const Font* font) {
    RectTransform* panel = Widget(scene, root, "top bar", {0.5f, 1}, {0, -90}, {1000, 150});
    auto* back = panel->gameObject()->AddComponent<Image>();
    back->sprite = "rounded";
    back->color = {0, 0, 0, 0.45f};
    RectTransform* text =
        Widget(scene, panel->gameObject(), "balance", {0.5f, 0.5f}, {0, 0}, {960, 120});
    // The label sits on a child of the panel, centred and 40 narrower, which keeps the text off
    // the rounded ends. The text mixes a hex colour with a named one to cover both forms of the
    // tag.
    auto* label = text->gameObject()->AddComponent<Label>();
    label->text = "Balance <color=#FFD23F>1250</color>  <color=red>-50</color>";
    label->font = font;
    label->fontSize = 64;
    RectTransform* bar = Widget(scene, root, "progress", {0.5f, 1}, {0, -230}, {600, 50});
    auto* fill = bar->gameObject()->AddComponent<Image>();
    fill->sprite = "gauge";
    fill->color = {0.95f, 0.6f, 0.15f, 1};
    fill->fillAmount = 0.35f;
    // Anchored to the bottom right corner, so the offset goes left and up to bring the button into
    // view.
    RectTransform* button = Widget(scene, root, "button", {1, 0}, {-170, 170}, {220, 220});
    button->gameObject()->AddComponent<Button>();
    // The visible picture is a child smaller than the button, 150 inside 220, so the button's
    // rectangle extends past its icon.
    auto* icon = Widget(scene, button->gameObject(), "icon", {0.5f, 0.5f}, {0, 0}, {150, 150})
                     ->gameObject()
                     ->AddComponent<Image>();
    icon->sprite = "bolt";
    icon->color = {0.95f, 0.75f, 0.1f, 1};
    scene.CreateObject("joystick", root)->AddComponent<Joystick>();
}

}  // namespace

GameObject* BuildRenderShowcase(Scene& scene, const ShowcaseOptions& options) {
    MaterialLibrary& lib = MaterialLibrary::Of(scene);
    GameObject* root = scene.CreateObject("showcase");
    GameObject* cam = scene.CreateObject("camera", root);
    cam->transform().localPosition = {0, 9, -10};
    // The position has to be set first, since the direction to the target is worked out from it.
    cam->transform().LookAt({0, 0, 3});
    cam->AddComponent<Camera>()->fieldOfView = 60;
    // Ground and ExtraRows must get the same row count, or the props would run past the ground or
    // leave it empty.
    Ground(scene, root, lib, options.extraRows);
    Props(scene, root, lib, options.font);
    ExtraRows(scene, root, lib, options.extraRows);
    Screen(scene, root, options.font);
    return root;
}

}  // namespace fc
