// The first-time hint: an arrow over the first zone and a line at the foot of the screen.

#include "core/GameManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"
#include "station/Palette.h"
#include "station/Station.h"
#include "station/StationParts.h"
#include "ui/FirstZoneHint.h"
#include "ui/LanguageManager.h"

namespace fc::station {
namespace {

// Canvas units: above the joystick's usual reach, clear of the popups' buttons.
const Vec2 kPanelAt{0.0f, 300.0f};
const Vec2 kPanelSize{920.0f, 150.0f};
constexpr float kHintFont = 46.0f;

GameObject* HintPanel(Scene& scene, Station& st) {
    GameObject* panel = scene.CreateObject("HintPanel", st.ui.canvas);
    auto* rt = panel->AddComponent<RectTransform>();
    rt->SetAnchor(Vec2(0.5f, 0.0f));
    rt->sizeDelta = kPanelSize;
    rt->SetAnchoredPosition(kPanelAt);
    auto* plate = panel->AddComponent<Image>();
    plate->color = Color{0.08f, 0.10f, 0.16f, 0.82f};
    plate->sprite = "rounded";
    GameObject* line = scene.CreateObject("HintText", panel);
    auto* lrt = line->AddComponent<RectTransform>();
    lrt->SetAnchor(Vec2(0.5f));
    lrt->sizeDelta = kPanelSize - Vec2(60.0f, 20.0f);
    lrt->SetAnchoredPosition(Vec2(0.0f));
    auto* label = line->AddComponent<Label>();
    label->fontSize = kHintFont;
    label->color = Color{1.0f, 0.92f, 0.45f, 1.0f};
    if (st.language) st.language->hint = label;
    return panel;
}

GameObject* HintArrow(Scene& scene) {
    GameObject* arrow = scene.CreateObject("HintArrow");
    auto* cone = arrow->AddComponent<MeshRenderer>(MeshShape::Cone, Vec3(1.4f, 1.8f, 1.4f),
                                                   LookMaterial(scene, Look::Arrow));
    cone->rotation = Euler(Vec3(180.0f, 0.0f, 0.0f));  // the tip points down at the zone
    cone->offset = Vec3(0.0f, 0.9f, 0.0f);
    return arrow;
}

}  // namespace

void BuildHints(Scene& scene, Station& st) {
    if (!st.gm || !st.ui.canvas) return;
    GameObject* obj = scene.CreateObject("FirstZoneHint");
    auto* hint = obj->AddComponent<FirstZoneHint>();
    hint->gm = st.gm;
    hint->zone = st.gm->zone(0);
    hint->arrow = HintArrow(scene);
    hint->panel = HintPanel(scene, st);
}

}  // namespace fc::station
