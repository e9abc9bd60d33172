// The heads-up menu buttons ("II", the rate-us star, the camera button) and the camera-settings
// panel: four rows of a name, a slider, its whole-number value and a reset button.

#include <array>
#include <string>

#include "core/PlayerController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextLabel.h"
#include "station/InterfaceWidgets.h"
#include "station/MenuParts.h"
#include "station/Station.h"
#include "ui/CamSettings.h"

namespace fc::station {

namespace {

/// One slider row: its name, its range and what its default button runs.
struct CameraRow {
    const char* name;
    float lo;
    float hi;
    void (CamSettings::*reset)();
};

// Ranges that keep the attendant in view: above the ground, beside or behind it, and the look
// point near its head.
constexpr std::array<CameraRow, 4> kRows{{
    {"HEIGHT", 3.0f, 40.0f, &CamSettings::Default_Yukseklik},
    {"SIDE", -30.0f, 30.0f, &CamSettings::Default_Sagsol},
    {"DISTANCE", -60.0f, -5.0f, &CamSettings::Default_Uzaklik},
    {"LOOK AT", -10.0f, 10.0f, &CamSettings::Default_BaktigiYukseklik},
}};
const Vec2 kPanelSize{1040.0f, 720.0f};
constexpr float kRowTop = 190.0f;
constexpr float kRowStep = 130.0f;
const Color kReset{0.25f, 0.45f, 0.85f, 1.0f};

GameObject* HudButton(Scene& scene, StationInterface& ui, const std::string& name, Vec2 anchor,
                      Vec2 pos, const Color& c, const std::string& sprite) {
    GameObject* obj = Widget(scene, ui.canvas, name, anchor, pos, Vec2(110.0f, 110.0f));
    Panel(obj, c, sprite);
    obj->AddComponent<Button>();
    return obj;
}

Button* BuildRow(Scene& scene, GameObject* panel, CamSettings& cs, int i) {
    const CameraRow& row = kRows[static_cast<size_t>(i)];
    const float y = kRowTop - kRowStep * static_cast<float>(i);
    Text(scene, panel, std::string("Name") + std::to_string(i + 1), Vec2(-370.0f, y),
         Vec2(240.0f, 90.0f), 36.0f)
        ->text = row.name;
    GameObject* s = Widget(scene, panel, "Slider" + std::to_string(i + 1), Vec2(0.5f),
                           Vec2(20.0f, y), Vec2(460.0f, 70.0f));
    auto* slider = s->AddComponent<Slider>();
    slider->SetRange(row.lo, row.hi);
    Label* value = Text(scene, panel, "Value" + std::to_string(i + 1), Vec2(320.0f, y),
                        Vec2(120.0f, 90.0f), 44.0f, kGold);
    GameObject* reset = Widget(scene, panel, "Default" + std::to_string(i + 1), Vec2(0.5f),
                               Vec2(445.0f, y), Vec2(100.0f, 100.0f));
    Panel(reset, kReset, "disc");
    auto* button = reset->AddComponent<Button>();
    button->onClick.push_back([&cs, fn = row.reset] { (cs.*fn)(); });
    Text(scene, reset, "Glyph", Vec2(0.0f), Vec2(90.0f, 90.0f), 52.0f)->text = "\u21ba";
    Slider** sliders[4] = {&cs.slider1, &cs.slider2, &cs.slider3, &cs.slider4};
    Label** labels[4] = {&cs.slider1text, &cs.slider2text, &cs.slider3text, &cs.slider4text};
    *sliders[i] = slider;
    *labels[i] = value;
    return button;
}

void BuildCamSettings(Scene& scene, StationInterface& ui) {
    GameObject* root = Stretch(scene, ui.canvas, "CamSettings");
    // Child 0: the open button; child 1: the panel, over the lower part of the screen so that
    // the attendant stays in view above it.
    auto* cs = root->AddComponent<CamSettings>();
    GameObject* open = Widget(scene, root, "CamButton", Vec2(1.0f, 1.0f), Vec2(-80.0f, -360.0f),
                              Vec2(110.0f, 110.0f));
    Panel(open, kPanel, "rounded");
    open->AddComponent<Button>()->onClick.push_back([cs] { cs->OnClick_Button(); });
    Panel(Widget(scene, open, "Lens", Vec2(0.5f), Vec2(0.0f), Vec2(60.0f, 60.0f)), kWhite, "ring");
    GameObject* panel =
        Widget(scene, root, "CamPanel", Vec2(0.5f, 0.0f), Vec2(0.0f, 420.0f), kPanelSize, false);
    Panel(panel, kPanel, "rounded");
    panel->AddComponent<PressTarget>();  // drags on the panel do not walk the attendant
    GameObject* close =
        Widget(scene, panel, "Close", Vec2(1.0f, 1.0f), Vec2(-60.0f, -55.0f), Vec2(90.0f, 90.0f));
    Panel(close, Color{0.75f, 0.2f, 0.2f, 1.0f}, "disc");
    ui.camClose = close->AddComponent<Button>();
    ui.camClose->onClick.push_back([cs] { cs->OnClick_X(); });
    Text(scene, close, "Glyph", Vec2(0.0f), Vec2(80.0f, 80.0f), 48.0f)->text = "X";
    for (int i = 0; i < 4; ++i)
        ui.camDefaults[static_cast<size_t>(i)] = BuildRow(scene, panel, *cs, i);
    ui.camSettings = cs;
}

}  // namespace

void BuildMenuButtons(Scene& scene, StationInterface& ui) {
    GameObject* pause = HudButton(scene, ui, "PauseButton", Vec2(1.0f, 1.0f), Vec2(-80.0f, -230.0f),
                                  kPanel, "rounded");
    Text(scene, pause, "Glyph", Vec2(0.0f), Vec2(110.0f, 110.0f), 60.0f)->text = "II";
    ui.pauseButton = pause->GetComponent<Button>();
    GameObject* rate = HudButton(scene, ui, "RateUsButton", Vec2(0.0f, 1.0f), Vec2(90.0f, -230.0f),
                                 Color{0.95f, 0.70f, 0.15f, 1.0f}, "star");
    rate->transform().localScale = Vec3(0.0f);
    ui.rateUsButton = rate;
    BuildCamSettings(scene, ui);
}

void WireCamSettings(Station& st) {
    if (st.ui.camSettings) st.ui.camSettings->playerController = st.attendant.controller;
}

}  // namespace fc::station
