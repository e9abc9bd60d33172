#pragma once
/// Menus: the settings panel behind the pause button, the dim panel that every popup shares, the
/// rate-us popup with its one-time 100 coins, the credits and the outward links.
///
/// `panel` is a full-screen image with a `PressTarget` and a `Button`. The press target says
/// whether the panel takes presses at all: it is switched on once the fade-in is done, so a
/// press during the fade reaches nothing. The button is the panel's press trigger: the credits
/// switch it off, so that a press beside them is swallowed and closes nothing. The panel lies
/// below every popup that uses it, so their own controls stay pressable.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/widgets/Toggle.h"
#include "ui/OutwardLinks.h"

namespace fc {

class GameManager;
class GameObject;
class kasa;

class UIScript : public Behaviour {
public:
    /// Seconds of every fade and scale of the menus.
    static constexpr float kFadeSeconds = 0.2f;
    /// Alpha of the dim panel while shown.
    static constexpr float kDimAlpha = 0.5f;
    /// Coins the first rate from the rate-us popup gives.
    static constexpr int kRateReward = 100;

    /// The settings panel (scale 0 closed, 1 open).
    GameObject* pause = nullptr;
    /// The dim panel: image, press target and its press trigger (a button).
    GameObject* panel = nullptr;
    /// Plays the background music while active.
    GameObject* music = nullptr;
    /// The settings' music switch.
    Toggle* musictoogle = nullptr;
    /// The settings' sound switch: off silences the effects and the music alike.
    Toggle* soundtoggle = nullptr;
    /// The rate-us popup: child 0 its own dim image, child 1 the body (scale 0 closed, 1 open).
    GameObject* rateus = nullptr;
    /// The heads-up button that opens the rate-us popup.
    GameObject* rateusbutton = nullptr;
    /// Game state: `oyladi` and the coins.
    GameManager* gm = nullptr;
    /// The credits panel (scale 0 hidden, 1 shown).
    GameObject* credits = nullptr;
    /// The three settings buttons that give way to the credits.
    GameObject* linkedinbutton = nullptr;
    GameObject* creditsbutton = nullptr;
    GameObject* mailbutton = nullptr;
    /// Terms, privacy, store, company and mail links.
    OutwardLinks links;
    /// The cash desks: a press beside an open offer declines it.
    std::vector<kasa*> desks;

    /// Listens to the sound switch and applies its position from the scene.
    void Start() override;
    /// Stops listening to the sound switch.
    void OnDestroy() override;

    /// Pause button: opens the settings panel (the game goes on behind it).
    void OnClick_Pause();
    /// Shows the dim panel: from transparent to half dark, then it takes presses.
    void UIActi();
    /// Hides the dim panel: stops taking presses at once, fades out, then deactivates. While the
    /// settings panel is open the panel stays, since the settings still sit on it.
    void UIKapatti();
    /// A press on the dim panel: declines an open cash-desk offer, else closes the settings panel;
    /// with neither open it just hides the panel, so the screen is never left dimmed.
    void OnClick_Panel();
    /// Music switch listener while the settings panel is open: the music object follows it.
    void OnToggleValueChanged(bool isOn);
    /// Sound switch listener: mutes or unmutes the effects and the music source. It listens
    /// whatever the panel, so a switch set from elsewhere is heard too.
    void OnSoundToggleChanged(bool isOn);
    /// Open the terms and the privacy-policy pages.
    void OnClick_Term();
    void OnClick_Privacy();
    /// Rate: the platform's popup the first time, the store page after; +100 coins when pressed
    /// on the fully open rate-us popup.
    void OnClick_RateUs();
    /// Opens the rate-us popup and hides its heads-up button for the rest of the run.
    void OnClick_RateUsButton();
    /// Closes the rate-us popup without rating.
    void OnClick_Rateusclose();
    /// Shows the credits in place of their three buttons; the dim panel's trigger is off.
    void OnClick_Credits();
    /// Hides the credits again.
    void TapToClose_Credits();
    /// Opens the company page, and the mail app on the contact address.
    void OnClick_Linkedin();
    void OnClick_Mail();
    /// The desktop's Escape key: hides the credits, else closes the settings, else opens them.
    void OnEscape();

    /// True between the pause button and the closing press.
    bool settingsOpen() const { return settingsOpen_; }
    /// True while the credits are shown.
    bool creditsShown() const { return creditsShown_; }

private:
    void CloseSettings();
    void OpenURL(const std::string& url);
    void ShowCreditButtons(bool show);
    kasa* OpenDesk() const;

    bool settingsOpen_ = false;
    bool creditsShown_ = false;
    Toggle::ListenerId musicListener_ = 0;
    Toggle::ListenerId soundListener_ = 0;
};

}  // namespace fc
