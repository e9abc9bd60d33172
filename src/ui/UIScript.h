#pragma once
/// Menus and popups; for now the dim panel that every popup shares.
///
/// `panel` is a full-screen image (`Image`) with a `PressTarget`: it is faded in behind a popup
/// and only takes presses once fully shown, so a press during the fade reaches nothing.

#include "platform/scene/Behaviour.h"

namespace fc {

class GameObject;

class UIScript : public Behaviour {
public:
    /// Seconds of every fade and scale of the menus.
    static constexpr float kFadeSeconds = 0.2f;
    /// Alpha of the dim panel while shown.
    static constexpr float kDimAlpha = 0.5f;

    /// The dim panel: image and press target.
    GameObject* panel = nullptr;

    /// Shows the dim panel: from transparent to half dark, then it takes presses.
    void UIActi();
    /// Hides the dim panel: stops taking presses at once, fades out, then deactivates.
    void UIKapatti();
};

}  // namespace fc
