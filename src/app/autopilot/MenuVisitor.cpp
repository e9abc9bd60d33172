/*
 * Plays short scripted menu visits, one tap at a time. Step runs the clock, lets Begin pick a
 * visit when none is under way, and passes each due tap to that visit's own function, where step_
 * tells which tap comes next. A visit's last call looks at the outcome, and Finish counts it and
 * clears visit_ so that Begin can choose again.
 */
#include "app/autopilot/MenuVisitor.h"

#include "app/autopilot/InvariantMonitor.h"
#include "core/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PressTarget.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "station/Station.h"
#include "ui/CamSettings.h"
#include "ui/UIScript.h"

namespace fc {

namespace {

// The phone screen the headless camera assumes.
CanvasMetrics Metrics(const Station& st) {
    const Vec2 size = st.attendant.camera ? st.attendant.camera->screenSize : Vec2(540, 960);
    return CanvasMetrics::For(size);
}

GameObject* Of(Button* b) {
    return b ? b->gameObject() : nullptr;
}

GameObject* Of(Toggle* t) {
    return t ? t->gameObject() : nullptr;
}

}  // namespace

MenuVisitor::MenuVisitor(Station& station, InvariantMonitor& monitor)
    : st_(station), monitor_(monitor) {}

// A null control is passed over without counting a miss. Otherwise the hit must be this very
// object: a child or an overlay answering at that point counts as missed.
void MenuVisitor::Tap(GameObject* control) {
    if (!control) return;
    const CanvasMetrics m = Metrics(st_);
    const Vec2 at = control->GetComponent<RectTransform>()->ScreenPosition(m);
    GameObject* hit = PressAt(st_.ui.canvas->scene(), at, m);
    if (hit != control) ++counts_["menu-press-missed"];
}

bool MenuVisitor::Step(float dt) {
    clock_ += dt;
    if (visit_ == Visit::None && !Begin()) return false;
    // Begin leaves wait_ at zero, so a visit's first tap falls in the call that started it; later
    // ones wait kTapGap.
    wait_ -= dt;
    if (wait_ > 0.0f) return true;
    wait_ = kTapGap;
    switch (visit_) {
        case Visit::Settings:
            return SettingsStep();
        case Visit::Camera:
            return CameraStep();
        case Visit::Rate:
            return RateStep();
        case Visit::None:
            break;
    }
    return false;
}

bool MenuVisitor::Begin() {
    const GameObject* star = st_.ui.rateUsButton;
    // The star goes before a timed visit, but only once grown to full scale. nextVisit_ stays
    // untouched, so a visit already due follows afterwards.
    if (star && star->activeInHierarchy() && star->transform().localScale.x >= 1.0f) {
        visit_ = Visit::Rate;
    } else if (clock_ >= nextVisit_) {
        visit_ = cameraNext_ ? Visit::Camera : Visit::Settings;
        cameraNext_ = !cameraNext_;
        nextVisit_ = clock_ + kVisitEvery;
    } else {
        return false;
    }
    step_ = 0;
    wait_ = 0.0f;
    return true;
}

void MenuVisitor::Finish(const char* counted) {
    ++counts_[counted];
    visit_ = Visit::None;
}

bool MenuVisitor::SettingsStep() {
    switch (step_++) {
        case 0:
            Tap(Of(st_.ui.pauseButton));
            return true;
        case 1:
        // Two taps on each switch, so that it ends as it began.
        case 2:
            Tap(Of(st_.ui.haptics));
            return true;
        case 3:
        case 4:
            Tap(Of(st_.ui.music));
            return true;
        case 5:
            // Beside the panel: on the dim panel, which closes the settings.
            if (PressAt(st_.ui.canvas->scene(), Vec2(4.0f, 4.0f), Metrics(st_)) != st_.ui.dimPanel)
                ++counts_["menu-press-missed"];
            return true;
        default:
            Finish(st_.ui.ui->settingsOpen() ? "settings-left-open" : "settings-visited");
            return false;
    }
}

bool MenuVisitor::CameraStep() {
    CamSettings* cs = st_.ui.camSettings;
    // Checked before every step, so a missing slider ends the visit even halfway.
    if (!cs || !cs->slider1) {
        Finish("camera-missing");
        return false;
    }
    GameObject* root = cs->gameObject();
    switch (step_++) {
        case 0:
            Tap(root->child(0));
            return true;
        case 1: {
            // A finger down on the height slider and dragged toward its top.
            const CanvasMetrics m = Metrics(st_);
            auto* rt = cs->slider1->gameObject()->GetComponent<RectTransform>();
            const Vec2 mid = rt->ScreenPosition(m);
            cs->slider1->PointerDown(mid, m);
            // From the middle by 0.3 of the width, to about 80% along the slider. The scale turns
            // canvas units into screen ones: a width of 200 at scale 0.5 moves 30.
            cs->slider1->PointerDrag(mid + Vec2(rt->Size(m).x * m.scale * 0.3f, 0.0f), m);
            return true;
        }
        case 2:
            Tap(Of(st_.ui.camDefaults[0]));
            return true;
        case 3:
            Tap(Of(st_.ui.camClose));
            return true;
        default:
            // The match is exact: the reset has to bring back the very default after the drag.
            Finish(cs->slider1->value() == CamSettings::kDefaultYukseklik ? "camera-adjusted"
                                                                          : "camera-not-reset");
            return false;
    }
}

bool MenuVisitor::RateStep() {
    switch (step_++) {
        case 0:
            Tap(st_.ui.rateUsButton);
            return true;
        case 1:
            // Announced before the tap, so the expectation stands before any coins can arrive.
            monitor_.ExpectReward(UIScript::kRateReward, 0, "rate us");
            Tap(Of(st_.ui.rateButton));
            return true;
        default:
            Finish(st_.ui.rateUs && st_.ui.rateUs->activeSelf() ? "rate-not-paid" : "rated");
            return false;
    }
}

// Keeps its own totals, so counting twice into one map doubles them.
void MenuVisitor::Count(std::map<std::string, long>& out) const {
    for (const auto& [k, v] : counts_)
        out[k] += v;
}

}  // namespace fc
