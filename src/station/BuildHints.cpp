// Guidance and feedback built once the station stands: the first-time hint (an arrow over the
// first zone and a line at the foot of the screen) and the coins that fly to the counter.

#include <string>

#include "core/GameManager.h"
#include "core/takecoin.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"
#include "station/Palette.h"
#include "station/Station.h"
#include "station/StationParts.h"
#include "ui/CoinFlight.h"
#include "ui/FirstZoneHint.h"
#include "ui/LanguageManager.h"

namespace fc::station {
namespace {

// Canvas units: above the joystick's usual reach, clear of the popups' buttons.
const Vec2 kPanelAt{0.0f, 300.0f};
const Vec2 kPanelSize{920.0f, 150.0f};
constexpr float kHintFont = 46.0f;

// Anchored to the middle of the canvas's bottom edge and raised from there, so the panel keeps its
// distance from the foot of the screen whatever the canvas height.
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
    // Leaves a margin inside the plate: 920 by 150 becomes 860 by 130 for the text.
    lrt->sizeDelta = kPanelSize - Vec2(60.0f, 20.0f);
    lrt->SetAnchoredPosition(Vec2(0.0f));
    auto* label = line->AddComponent<Label>();
    label->fontSize = kHintFont;
    label->color = Color{1.0f, 0.92f, 0.45f, 1.0f};
    // No text is set here; the language manager gets the label instead. Without a language manager
    // the panel is still built, but its label is left as created.
    if (st.language) st.language->hint = label;
    return panel;
}

GameObject* HintArrow(Scene& scene) {
    GameObject* arrow = scene.CreateObject("HintArrow");
    auto* cone = arrow->AddComponent<MeshRenderer>(MeshShape::Cone, Vec3(1.4f, 1.8f, 1.4f),
                                                   LookMaterial(scene, Look::Arrow));
    cone->rotation = Euler(Vec3(180.0f, 0.0f, 0.0f));  // the tip points down at the zone
    // Half the cone's height of 1.8, so that one end of the cone, not its middle, sits at the
    // object's origin.
    cone->offset = Vec3(0.0f, 0.9f, 0.0f);
    return arrow;
}

constexpr int kFlyingCoins = 24;
const Vec2 kFlyingCoinSize{56.0f, 56.0f};

GameObject* FlyingCoin(Scene& scene, GameObject* canvas, int index) {
    // Created inactive, so a coin stays hidden until it is switched on for a flight.
    GameObject* coin = scene.CreateObject("FlyingCoin" + std::to_string(index), canvas, false);
    auto* rt = coin->AddComponent<RectTransform>();
    rt->SetAnchor(Vec2(0.5f));
    rt->sizeDelta = kFlyingCoinSize;
    auto* disc = coin->AddComponent<Image>();
    disc->sprite = "disc";
    disc->color = Color{1.0f, 0.84f, 0.22f, 1.0f};
    return coin;
}

// One flight component and its 24 coins serve every coin pile of the station, slots and wash
// alike. The attendant's camera, the coin icon and the piles must exist before this runs, because
// their pointers are copied here once; a pile added later would have no flight. Slots without a
// pile are skipped.
void BuildCoinFlight(Scene& scene, Station& st) {
    auto* flight = st.ui.canvas->AddComponent<CoinFlight>();
    flight->camera = st.attendant.camera;
    flight->target = st.ui.coinIcon;
    for (int i = 0; i < kFlyingCoins; ++i)
        flight->coins.push_back(FlyingCoin(scene, st.ui.canvas, i));
    for (StationSlot& slot : st.slots)
        if (slot.coins) slot.coins->flight = flight;
    if (st.wash.coins) st.wash.coins->flight = flight;
}

}  // namespace

void BuildHints(Scene& scene, Station& st) {
    // Both the panel and the flying coins live on the canvas, so without one nothing is built, not
    // even the arrow.
    if (!st.gm || !st.ui.canvas) return;
    GameObject* obj = scene.CreateObject("FirstZoneHint");
    auto* hint = obj->AddComponent<FirstZoneHint>();
    hint->gm = st.gm;
    // The zone is looked up once, at build time, so the game manager must already know its zones
    // when this runs.
    hint->zone = st.gm->zone(0);
    hint->arrow = HintArrow(scene);
    hint->panel = HintPanel(scene, st);
    hint->covers = {st.ui.dimPanel, st.ui.loading};
    BuildCoinFlight(scene, st);
}

}  // namespace fc::station
