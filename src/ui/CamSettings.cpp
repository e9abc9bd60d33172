#include "ui/CamSettings.h"

#include <string>

#include "core/PlayerController.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextLabel.h"

namespace fc {

namespace {

constexpr int kOpenButtonChild = 0;
constexpr int kPanelChild = 1;

void ShowChild(GameObject* obj, int i, bool on) {
    if (obj->childCount() > i) obj->child(i)->SetActive(on);
}

}  // namespace

void CamSettings::OnLoad() {
    Slider* sliders[4] = {slider1, slider2, slider3, slider4};
    for (int i = 0; i < 4; ++i)
        if (sliders[i]) sliders[i]->AddListener([this, i](float v) { Changed(i, v); });
}

std::array<float*, 4> CamSettings::Fields() const {
    PlayerController* pc = playerController;
    if (!pc) return {nullptr, nullptr, nullptr, nullptr};
    return {&pc->kamerayuksekligi, &pc->kamerasagsol, &pc->kamerauzaklik,
            &pc->kameraninbaktigiyukseklik};
}

void CamSettings::OnClick_Button() {
    ShowChild(gameObject(), kPanelChild, true);
    ShowChild(gameObject(), kOpenButtonChild, false);
    // Each set raises the slider's event when the value differs. The label and the controller
    // are then synced in any case: a slider already at the clamped bound raises nothing, yet a
    // controller value outside the range must come back clamped.
    const std::array<float*, 4> f = Fields();
    Slider* sliders[4] = {slider1, slider2, slider3, slider4};
    for (int i = 0; i < 4; ++i) {
        if (!f[i] || !sliders[i]) continue;
        SetSlider(sliders[i], *f[i]);
        Changed(i, sliders[i]->value());
    }
}

void CamSettings::OnClick_X() {
    ShowChild(gameObject(), kPanelChild, false);
    ShowChild(gameObject(), kOpenButtonChild, true);
}

void CamSettings::Changed(int i, float v) {
    Label* labels[4] = {slider1text, slider2text, slider3text, slider4text};
    // The whole part, toward zero: -9.7 reads -9.
    if (labels[i]) labels[i]->text = std::to_string(static_cast<int>(v));
    if (float* field = Fields()[static_cast<size_t>(i)]) *field = v;
}

void CamSettings::OnSlider1ValueChanged(float v) {
    Changed(0, v);
}

void CamSettings::OnSlider2ValueChanged(float v) {
    Changed(1, v);
}

void CamSettings::OnSlider3ValueChanged(float v) {
    Changed(2, v);
}

void CamSettings::OnSlider4ValueChanged(float v) {
    Changed(3, v);
}

void CamSettings::SetSlider(Slider* s, float v) {
    if (s) s->SetValue(v);
}

void CamSettings::Default_Yukseklik() {
    SetSlider(slider1, kDefaultYukseklik);
}

void CamSettings::Default_Sagsol() {
    SetSlider(slider2, kDefaultSagsol);
}

void CamSettings::Default_Uzaklik() {
    SetSlider(slider3, kDefaultUzaklik);
}

void CamSettings::Default_BaktigiYukseklik() {
    SetSlider(slider4, kDefaultBaktigiYukseklik);
}

}  // namespace fc
