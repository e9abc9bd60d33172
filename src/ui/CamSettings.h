#pragma once
/// The camera-settings panel: four sliders place the follow camera (height, sideways offset,
/// distance, height of the point it looks at) while the user drags, each with a number label and
/// a button that restores its default. Child 0 of the object is the open button, child 1 the
/// panel. Nothing is saved: every start begins with the controller's scene values.

#include <array>

#include "platform/scene/Behaviour.h"

namespace fc {

class Label;
class PlayerController;
class Slider;

class CamSettings : public Behaviour {
public:
    /// Values the default buttons restore.
    static constexpr float kDefaultYukseklik = 15.0f;
    static constexpr float kDefaultSagsol = -10.0f;
    static constexpr float kDefaultUzaklik = -25.0f;
    static constexpr float kDefaultBaktigiYukseklik = 0.0f;

    /// The attendant's controller whose camera fields the sliders drive.
    PlayerController* playerController = nullptr;
    /// Height, sideways offset, distance and look-at height.
    Slider* slider1 = nullptr;
    Slider* slider2 = nullptr;
    Slider* slider3 = nullptr;
    Slider* slider4 = nullptr;
    /// Their number labels.
    Label* slider1text = nullptr;
    Label* slider2text = nullptr;
    Label* slider3text = nullptr;
    Label* slider4text = nullptr;

    /// Listens to the four sliders.
    void OnLoad() override;
    /// Open button: shows the panel and sets the sliders from the controller.
    void OnClick_Button();
    /// Close button: hides the panel.
    void OnClick_X();
    /// Value changes: the label shows the whole part, the controller takes the value.
    void OnSlider1ValueChanged(float v);
    void OnSlider2ValueChanged(float v);
    void OnSlider3ValueChanged(float v);
    void OnSlider4ValueChanged(float v);
    /// Default buttons.
    void Default_Yukseklik();
    void Default_Sagsol();
    void Default_Uzaklik();
    void Default_BaktigiYukseklik();

private:
    /// The controller field each slider drives, or nullptr without a controller.
    std::array<float*, 4> Fields() const;
    void Changed(int i, float v);
    static void SetSlider(Slider* s, float v);
};

}  // namespace fc
