// The screen interface on the 1080 x 1920 reference canvas: the heads-up labels, the countdown
// button, the popups that carry the 27 localised labels, the dim panel, the joystick and the
// pool of coin fly effects. Popups start closed (scale 0) or hidden; their own behaviours open
// them.

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "station/InterfaceWidgets.h"
#include "station/MenuParts.h"
#include "station/Station.h"
#include "station/StationParts.h"
#include "ui/CoinAnimParent.h"
#include "ui/CurvedMotionExample.h"
#include "ui/SoundCues.h"
#include "ui/UIScript.h"

namespace fc::station {

namespace {

constexpr int kScreenLabels = 27;

void BuildHud(Scene& scene, StationInterface& ui) {
    GameObject* coinBox = Widget(scene, ui.canvas, "CoinPanel", Vec2(0.0f, 1.0f),
                                 Vec2(200.0f, -90.0f), Vec2(340.0f, 110.0f));
    Panel(coinBox, kPanel, "rounded");
    ui.coins =
        Text(scene, coinBox, "CoinText", Vec2(30.0f, 0.0f), Vec2(240.0f, 90.0f), 60.0f, kGold);
    // A coin beside the number, so that the balance reads as money.
    GameObject* coinIcon =
        Widget(scene, coinBox, "CoinIcon", Vec2(0.5f), Vec2(-115.0f, 0.0f), Vec2(70.0f, 70.0f));
    Panel(coinIcon, kGold, "disc");
    ui.coinIcon = coinIcon->GetComponent<RectTransform>();
    // Penalty-fund panel > its box > the label: the panel is the label's grandparent.
    GameObject* fundPanel = Widget(scene, ui.canvas, "FundPanel", Vec2(1.0f, 1.0f),
                                   Vec2(-200.0f, -90.0f), Vec2(340.0f, 110.0f), false);
    GameObject* fundBox =
        Widget(scene, fundPanel, "FundBox", Vec2(0.5f), Vec2(0.0f), Vec2(340.0f, 110.0f));
    Panel(fundBox, Color{0.55f, 0.10f, 0.10f, 0.9f}, "rounded");
    ui.fundOpen = fundBox->AddComponent<Button>();
    ui.fund = Text(scene, fundBox, "FundText", Vec2(30.0f, 0.0f), Vec2(240.0f, 90.0f), 56.0f);
    // The fund is coins too.
    Panel(Widget(scene, fundBox, "FundIcon", Vec2(0.5f), Vec2(-115.0f, 0.0f), Vec2(70.0f, 70.0f)),
          kGold, "disc");
}

void BuildFundPopup(Scene& scene, StationInterface& ui) {
    GameObject* root = Stretch(scene, ui.canvas, "FundPopupRoot");
    // Child 0 of the popup's parent is its own dim image.
    GameObject* dim = Stretch(scene, root, "FundDim", false);
    Panel(dim, kDim);
    ui.fundClose = dim->AddComponent<Button>();
    GameObject* fon = Popup(scene, root, "FundPopup", Vec2(900.0f, 900.0f));
    ui.fundPopup = fon;
    Line(scene, ui, fon, 19, 340.0f, 64.0f);
    Line(scene, ui, fon, 20, 110.0f, 38.0f, 5);
    ui.fundAmount =
        Text(scene, fon, "Amount", Vec2(0.0f, -80.0f), Vec2(700.0f, 100.0f), 56.0f, kGold);
    // The countdown button: its label shows the time left, then the collect word.
    GameObject* collect = Widget(scene, fon, "CountdownButton", Vec2(0.5f), Vec2(0.0f, -240.0f),
                                 Vec2(520.0f, 130.0f));
    Panel(collect, Color{0.20f, 0.70f, 0.30f, 1.0f}, "rounded");
    ui.countdownButton = collect->AddComponent<Button>();
    ui.countdown = Text(scene, collect, "CountdownText", Vec2(0.0f), Vec2(480.0f, 110.0f), 56.0f);
    Line(scene, ui, collect, 21, 90.0f, 36.0f);
    Line(scene, ui, fon, 22, -380.0f, 32.0f);
}

// An offer popup with its badge, title, line, watch control and close hint; returns the popup.
GameObject* BuildOffer(Scene& scene, StationInterface& ui, const std::string& name, int first,
                       int close, Button** watchOut = nullptr) {
    GameObject* popup = Popup(scene, ui.canvas, name, Vec2(900.0f, 820.0f));
    Line(scene, ui, popup, first, 320.0f, 44.0f);
    Line(scene, ui, popup, first + 1, 180.0f, 72.0f);
    Line(scene, ui, popup, first + 2, 20.0f, 40.0f, 3);
    GameObject* watch =
        Widget(scene, popup, "Watch", Vec2(0.5f), Vec2(0.0f, -180.0f), Vec2(480.0f, 130.0f));
    Panel(watch, Color{0.20f, 0.70f, 0.30f, 1.0f}, "rounded");
    Button* button = watch->AddComponent<Button>();
    if (watchOut) *watchOut = button;
    // Watching is shown by the play sign, the same in every language.
    Panel(Widget(scene, watch, "Play", Vec2(0.5f), Vec2(0.0f), Vec2(80.0f, 80.0f)), kWhite, "play");
    Line(scene, ui, popup, close, -340.0f, 32.0f);
    return popup;
}

// Covers everything at start; its behaviour drives the car across and then hides it. It takes
// the presses meant for what lies below while it shows.
void BuildLoading(Scene& scene, StationInterface& ui) {
    GameObject* loading = Stretch(scene, ui.canvas, "Loading");
    Panel(loading, Color{0.95f, 0.55f, 0.15f, 1.0f});
    loading->AddComponent<PressTarget>();
    ui.texts[0] = Text(scene, loading, "Text0", Vec2(0.0f, -300.0f), Vec2(800.0f, 120.0f), 64.0f);
    // The road the car crosses, and the car: from the left edge to local x 150.
    Panel(Widget(scene, loading, "Road", Vec2(0.5f), Vec2(0.0f, -120.0f), Vec2(900.0f, 16.0f)),
          Color{0.35f, 0.20f, 0.08f, 1.0f}, "rounded");
    GameObject* car =
        Widget(scene, loading, "Car", Vec2(0.5f), Vec2(-300.0f, -20.0f), Vec2(260.0f, 180.0f));
    Panel(car, kWhite, "car");
    ui.loading = loading;
    ui.loadingCar = car;
}

// Heads-up buttons of the VIP-time and fast-charge offers, below the coin panel; their
// behaviour shows them while an ad can pay for the offer.
void BuildRewardButtons(Scene& scene, StationInterface& ui) {
    auto button = [&](const std::string& name, float y, const Color& c, const std::string& icon,
                      Button** out) {
        GameObject* b = Widget(scene, ui.canvas, name, Vec2(0.0f, 1.0f), Vec2(90.0f, y),
                               Vec2(130.0f, 130.0f), false);
        Panel(b, c, "rounded");
        *out = b->AddComponent<Button>();
        Panel(Widget(scene, b, "Icon", Vec2(0.5f), Vec2(0.0f, 8.0f), Vec2(80.0f, 80.0f)), kWhite,
              icon);
        Text(scene, b, "Tag", Vec2(0.0f, -48.0f), Vec2(130.0f, 40.0f), 26.0f)->text = "AD";
        return b;
    };
    ui.vipButton =
        button("VipButton", -400.0f, Color{0.55f, 0.25f, 0.80f, 1.0f}, "star", &ui.vipOpen);
    ui.fastChargeButton = button("FastChargeButton", -550.0f, Color{0.15f, 0.55f, 0.90f, 1.0f},
                                 "bolt", &ui.fastChargeOpen);
}

void BuildCoinEffects(Scene& scene, StationInterface& ui, int count) {
    GameObject* pool = Widget(scene, ui.canvas, "CoinEffects", Vec2(0.0f, 1.0f),
                              Vec2(200.0f, -260.0f), Vec2(10.0f, 10.0f));
    ui.coinEffects = pool->AddComponent<CoinAnimParent>();
    for (int i = 0; i < count; ++i) {
        GameObject* fx = Widget(scene, pool, "CoinEffect" + std::to_string(i), Vec2(0.5f),
                                Vec2(0.0f), Vec2(520.0f, 110.0f), false);
        // Large and gold, so that the gain reads as coins (the fund's share shows in red).
        auto* label = fx->AddComponent<Label>();
        label->fontSize = 84.0f;
        label->color = kGold;
        auto* effect = fx->AddComponent<CurvedMotionExample>();
        effect->animatedObject = fx;
        fx->transform().localScale = Vec3(0.0f);
    }
}

// Every button of the interface clicks when pressed.
void AddClickSounds(Scene& scene, GameObject* obj) {
    if (auto* button = obj->GetComponent<Button>())
        button->onClick.push_back([&scene] { PlayCue(scene, Cue::Click); });
    for (const auto& child : obj->children())
        AddClickSounds(scene, child.get());
}

}  // namespace

void BuildInterface(Scene& scene, Station& st) {
    StationInterface& ui = st.ui;
    ui.texts.assign(kScreenLabels, nullptr);
    ui.canvas = Stretch(scene, nullptr, "Canvas");
    GameObject* stick = Stretch(scene, ui.canvas, "Joystick");
    ui.joystick = stick->AddComponent<Joystick>();
    BuildMarkers(scene, st);
    BuildHud(scene, ui);
    BuildRewardButtons(scene, ui);
    BuildFundPopup(scene, ui);
    BuildMenuButtons(scene, ui);
    // Below every popup that uses it, so that their own controls stay pressable.
    BuildDimPanel(scene, ui);
    ui.earnMoney = BuildOffer(scene, ui, "EarnMoney", 7, 16, &ui.watchReward);
    ui.rewardAmount =
        Text(scene, ui.earnMoney, "Amount", Vec2(0.0f, -60.0f), Vec2(600.0f, 100.0f), 64.0f, kGold);
    ui.vipOffer = BuildOffer(scene, ui, "VipTime", 10, 17, &ui.vipWatch);
    ui.fastChargeOffer = BuildOffer(scene, ui, "FastCharge", 13, 18, &ui.fastChargeWatch);
    BuildSettings(scene, ui);
    BuildRateUs(scene, ui);
    BuildCoinEffects(scene, ui, st.data.coinEffects);
    BuildLoading(scene, ui);
    AddClickSounds(scene, ui.canvas);
}

}  // namespace fc::station
