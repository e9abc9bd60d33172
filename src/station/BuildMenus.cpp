// The settings panel behind the "II" button (switches, entries, credit buttons and the credits),
// the shared dim panel and the rate-us popup, on the 1080 x 1920 reference canvas, and the wiring
// of their controls to the menus' behaviour.

#include <functional>
#include <string>
#include <utility>

#include "core/GameReward.h"
#include "core/kasa.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "station/InterfaceWidgets.h"
#include "station/MenuParts.h"
#include "station/Station.h"
#include "ui/ToggleScript.h"
#include "ui/UIScript.h"

namespace fc::station {

namespace {

const Color kEntry{0.25f, 0.45f, 0.85f, 1.0f};
const Color kTrack{0.3f, 0.3f, 0.35f, 1.0f};
const Vec2 kSettingsSize{880.0f, 1250.0f};
// Heights are measured from the middle of the settings panel, which reaches from 625 down to -625.
// With a step of 150 the switches sit at 470, 320 and 170, and the entries at 40, -110 and -260,
// which leaves the round buttons at -460 clear of the last entry.
constexpr float kToggleTop = 470.0f;
constexpr float kEntryTop = 40.0f;
constexpr float kRowStep = 150.0f;
constexpr float kCreditButtonsY = -460.0f;
// The knob is 70 wide on a track of 160, so at -40 its left edge is at -75, 5 units inside the end
// of the track.
constexpr float kKnobOff = -40.0f;

// Position is relative to the parent's centre. The Button is returned rather than the object, so
// callers reach the plate through gameObject() when they hang a label on it.
Button* Plate(Scene& scene, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
              const Color& c, const std::string& sprite = "rounded") {
    GameObject* obj = Widget(scene, parent, name, Vec2(0.5f), pos, size);
    Panel(obj, c, sprite);
    return obj->AddComponent<Button>();
}

// Sound, music and haptics: a track with a knob that ToggleScript slides.
void BuildSwitches(Scene& scene, StationInterface& ui, GameObject* settings) {
    // Pointers to the interface's own fields, so the loop fills them directly. Their order must
    // match labels 1 to 3, because row i takes label i + 1.
    Toggle** toggles[3] = {&ui.sound, &ui.music, &ui.haptics};
    for (int i = 0; i < 3; ++i) {
        const float y = kToggleTop - kRowStep * static_cast<float>(i);
        GameObject* row = Widget(scene, settings, "Toggle" + std::to_string(i + 1), Vec2(0.5f),
                                 Vec2(230.0f, y), Vec2(160.0f, 80.0f));
        Panel(row, kTrack, "rounded");
        *toggles[i] = row->AddComponent<Toggle>();
        (*toggles[i])->SetIsOnWithoutNotify(true);
        GameObject* knob =
            Widget(scene, row, "Knob", Vec2(0.5f), Vec2(kKnobOff, 0.0f), Vec2(70.0f, 70.0f));
        Panel(knob, kWhite, "disc");
        row->AddComponent<ToggleScript>()->uihandle = knob->GetComponent<RectTransform>();
        Line(scene, ui, settings, i + 1, y, 44.0f);
        // Line has to run first, as it fills this entry of ui.texts. The label is then moved left
        // and narrowed to make room for the switch: 420 wide around -150 it ends at 60, while the
        // track, 160 wide around 230, starts at 150.
        ui.texts[static_cast<size_t>(i + 1)]->transform().localPosition = Vec3(-150.0f, y, 0.0f);
        ui.texts[static_cast<size_t>(i + 1)]
            ->gameObject()
            ->GetComponent<RectTransform>()
            ->sizeDelta = Vec2(420.0f, 120.0f);
    }
}

void BuildEntries(Scene& scene, StationInterface& ui, GameObject* settings) {
    Button** entries[3] = {&ui.rateEntry, &ui.privacyEntry, &ui.termsEntry};
    // The loop counts in label numbers, 4 to 6, and i - 4 gives the row and the field: label 5 is
    // row 1, at y -110, and goes to privacyEntry. The label is a child of its button, hence its
    // own y of 0.
    for (int i = 4; i <= 6; ++i) {
        const float y = kEntryTop - kRowStep * static_cast<float>(i - 4);
        Button* b = Plate(scene, settings, "Entry" + std::to_string(i), Vec2(0.0f, y),
                          Vec2(700.0f, 110.0f), kEntry);
        *entries[i - 4] = b;
        Line(scene, ui, b->gameObject(), i, 0.0f, 40.0f);
    }
}

// Three round buttons with a glyph each; the credits panel takes their place.
void BuildCredits(Scene& scene, StationInterface& ui, GameObject* settings) {
    // The three arrays run in parallel, so a change of order in one has to be made in all of them.
    // The buttons land at x -250, 0 and 250.
    const char* glyphs[3] = {"i", "in", "@"};
    Button** buttons[3] = {&ui.creditsButton, &ui.linkedinButton, &ui.mailButton};
    const char* names[3] = {"CreditsButton", "LinkedinButton", "MailButton"};
    for (int i = 0; i < 3; ++i) {
        Button* b = Plate(scene, settings, names[i],
                          Vec2(-250.0f + 250.0f * static_cast<float>(i), kCreditButtonsY),
                          Vec2(130.0f, 130.0f), kEntry, "disc");
        *buttons[i] = b;
        // Glyphs are set as plain text and take no number in ui.texts, so they stay outside the
        // numbered labels.
        Text(scene, b->gameObject(), "Glyph", Vec2(0.0f), Vec2(120.0f, 120.0f), 56.0f)->text =
            glyphs[i];
    }
    // Centred at -225 and 720 high, the panel spans 135 to -585. That covers the entries, whose
    // top edge is at 95, and the round buttons, whose bottom edge is at -525. Moving either group
    // means checking this span again.
    GameObject* credits =
        Widget(scene, settings, "Credits", Vec2(0.5f), Vec2(0.0f, -225.0f), Vec2(840.0f, 720.0f));
    Panel(credits, Color{0.16f, 0.18f, 0.24f, 1.0f}, "rounded");
    credits->AddComponent<Button>();  // a tap anywhere on it closes it
    // Closed here means scale 0.
    credits->transform().localScale = Vec3(0.0f);
    Text(scene, credits, "Title", Vec2(0.0f, 200.0f), Vec2(760.0f, 110.0f), 72.0f, kGold)->text =
        "FORECOURT";
    Text(scene, credits, "Maker", Vec2(0.0f, 70.0f), Vec2(760.0f, 80.0f), 44.0f)->text =
        "Forecourt Games";
    Text(scene, credits, "Site", Vec2(0.0f, -30.0f), Vec2(760.0f, 70.0f), 36.0f)->text =
        "www.forecourt-games.com";
    Text(scene, credits, "Year", Vec2(0.0f, -200.0f), Vec2(760.0f, 70.0f), 36.0f)->text =
        "(c) 2026";
    ui.credits = credits;
}

}  // namespace

// Also creates the UIScript, on the canvas, so this has to run before WireMenus, which
// dereferences it. The canvas must exist already.
void BuildDimPanel(Scene& scene, StationInterface& ui) {
    ui.dimPanel = Stretch(scene, ui.canvas, "DimPanel", false);
    Panel(ui.dimPanel, kDim);
    ui.dimPanel->AddComponent<PressTarget>()->enabled = false;
    ui.dimPanel->AddComponent<Button>();  // its press trigger
    ui.ui = ui.canvas->AddComponent<UIScript>();
    ui.ui->panel = ui.dimPanel;
}

// The credits come last so that they lie over the entries and round buttons they cover.
void BuildSettings(Scene& scene, StationInterface& ui) {
    GameObject* settings = Popup(scene, ui.canvas, "Settings", kSettingsSize);
    settings->AddComponent<PressTarget>();  // a press on the panel itself closes nothing
    ui.settings = settings;
    BuildSwitches(scene, ui, settings);
    BuildEntries(scene, ui, settings);
    BuildCredits(scene, ui, settings);
}

// This popup has a dim image of its own instead of the shared panel. The dim is built before the
// body and so lies below it: a press beside the body closes the popup, while one on the body is
// taken by its PressTarget.
void BuildRateUs(Scene& scene, StationInterface& ui) {
    GameObject* rate = Stretch(scene, ui.canvas, "RateUs");
    GameObject* dim = Stretch(scene, rate, "RateDim", false);
    Panel(dim, kDim);
    ui.rateClose = dim->AddComponent<Button>();
    GameObject* body = Popup(scene, rate, "RateBody", Vec2(880.0f, 760.0f));
    body->AddComponent<PressTarget>();
    Line(scene, ui, body, 23, 260.0f, 64.0f);
    Line(scene, ui, body, 24, 80.0f, 40.0f);
    ui.rateButton = Plate(scene, body, "Rate", Vec2(0.0f, -120.0f), Vec2(420.0f, 130.0f),
                          Color{0.95f, 0.70f, 0.15f, 1.0f});
    Line(scene, ui, ui.rateButton->gameObject(), 25, 0.0f, 48.0f);
    Line(scene, ui, body, 26, -300.0f, 32.0f);
    // Label 26 exists only once the Line call above has made it, and it is the last index of the
    // 27 labels.
    GameObject* hint = ui.texts[26]->gameObject();
    Panel(hint, kDim);  // a clear plate, so that the hint takes presses without showing one
    ui.rateHint = hint->AddComponent<Button>();
    ui.rateUs = rate;
}

namespace {

// Adds to the button's handlers and replaces none, so a click sound added earlier still runs.
// Binding the same action twice would run it twice per press. A null button is skipped.
void Bind(Button* b, std::function<void()> fn) {
    if (b) b->onClick.push_back(std::move(fn));
}

GameObject* ObjectOf(Button* b) {
    return b ? b->gameObject() : nullptr;
}

// The handlers hold the UIScript by reference, so it has to outlive each button bound here. The
// dim panel must have been built, as its Button is looked up without a null check.
void WireSettings(Station& st, UIScript& u) {
    StationInterface& ui = st.ui;
    u.pause = ui.settings;
    u.musictoogle = ui.music;
    u.soundtoggle = ui.sound;
    u.gm = st.gm;
    u.rateus = ui.rateUs;
    // Already an object, unlike the credit buttons below, which are stored as Button and go
    // through ObjectOf.
    u.rateusbutton = ui.rateUsButton;
    u.credits = ui.credits;
    u.creditsbutton = ObjectOf(ui.creditsButton);
    u.linkedinbutton = ObjectOf(ui.linkedinButton);
    u.mailbutton = ObjectOf(ui.mailButton);
    u.links = OutwardLinks::OfBuild();
    Bind(ui.pauseButton, [&u] { u.OnClick_Pause(); });
    Bind(ui.dimPanel->GetComponent<Button>(), [&u] { u.OnClick_Panel(); });
    Bind(ui.rateEntry, [&u] { u.OnClick_RateUs(); });
    Bind(ui.privacyEntry, [&u] { u.OnClick_Privacy(); });
    Bind(ui.termsEntry, [&u] { u.OnClick_Term(); });
    Bind(ui.creditsButton, [&u] { u.OnClick_Credits(); });
    Bind(ui.linkedinButton, [&u] { u.OnClick_Linkedin(); });
    Bind(ui.mailButton, [&u] { u.OnClick_Mail(); });
    if (ui.credits) Bind(ui.credits->GetComponent<Button>(), [&u] { u.TapToClose_Credits(); });
    // The settings entry and the popup's own button share OnClick_RateUs; the separate
    // rateUsButton has its own handler, OnClick_RateUsButton.
    Bind(ui.rateButton, [&u] { u.OnClick_RateUs(); });
    Bind(ui.rateClose, [&u] { u.OnClick_Rateusclose(); });
    Bind(ui.rateHint, [&u] { u.OnClick_Rateusclose(); });
    if (ui.rateUsButton)
        Bind(ui.rateUsButton->GetComponent<Button>(), [&u] { u.OnClick_RateUsButton(); });
}

}  // namespace

// Call once, after the whole interface is built: a second call would add each handler and each
// desk again.
void WireMenus(Station& st) {
    UIScript& u = *st.ui.ui;
    WireSettings(st, u);
    u.music = st.music;
    // Children without a kasa are passed over, and the desks are kept in child order. With no
    // desks object the list is left as it was.
    if (st.cashDesks)
        for (const auto& desk : st.cashDesks->gameObject()->children())
            if (auto* k = desk->GetComponent<kasa>()) u.desks.push_back(k);
    WireCamSettings(st);
    WireMarkers(st);
}

}  // namespace fc::station
