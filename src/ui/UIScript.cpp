/*
 * Opens and closes the menu layers by scaling popups between 0 and 1 and fading a dim image behind
 * them. Popups share one panel through `UIActi` and `UIKapatti`, and `settingsOpen_` decides
 * whether a closing request may take it away. Before a scale or fade starts, the earlier one on
 * the same target is killed, so the newest request wins. Toggle listeners are kept by id: sound
 * from `Start` to `OnDestroy`, music only while the settings are open.
 */
#include "ui/UIScript.h"

#include "core/GameManager.h"
#include "core/kasa.h"
#include "platform/render/MusicSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/AudioService.h"
#include "platform/services/Device.h"
#include "platform/services/RatingService.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PressTarget.h"

namespace fc {

namespace {

// Callers check the panel for null first; one without a `PressTarget` is left as it is.
void AcceptPresses(GameObject* panel, bool on) {
    if (auto* target = panel->GetComponent<PressTarget>()) target->enabled = on;
}

// The dim panel's press trigger (the credits switch it off).
void SetTrigger(GameObject* panel, bool on) {
    if (!panel) return;
    if (auto* button = panel->GetComponent<Button>()) button->interactable = on;
}

// Scales a popup to `to`, replacing any scale still under way.
void ScaleTo(Scene& scene, GameObject* obj, float to) {
    if (!obj) return;
    scene.tweens().Kill(obj);
    scene.tweens().Scale(obj, Vec3(to), UIScript::kFadeSeconds);
}

// Gives null for a missing object or too few children: with one child, index 1 is null.
GameObject* ChildOf(GameObject* obj, int i) {
    return obj && obj->childCount() > i ? obj->child(i) : nullptr;
}

}  // namespace

void UIScript::UIActi() {
    if (!panel) return;
    Image* image = panel->GetComponent<Image>();
    if (!image) {
        // Without an image there is nothing to fade, so presses are accepted at once.
        panel->SetActive(true);
        AcceptPresses(panel, true);
        return;
    }
    // A close still fading would otherwise deactivate the panel under the popup just opened.
    scene().tweens().Kill(&image->color);
    image->color.a = 0.0f;
    panel->SetActive(true);
    scene().tweens().Fade(image->color, kDimAlpha, kFadeSeconds, panel).OnComplete([p = panel] {
        AcceptPresses(p, true);
    });
}

void UIScript::UIKapatti() {
    // A popup closed over the open settings ends here and leaves the panel to them.
    if (!panel || settingsOpen_) return;
    AcceptPresses(panel, false);
    Image* image = panel->GetComponent<Image>();
    if (!image) {
        panel->SetActive(false);
        return;
    }
    // Likewise an opening fade must not make the closed panel take presses again.
    scene().tweens().Kill(&image->color);
    scene().tweens().Fade(image->color, 0.0f, kFadeSeconds, panel).OnComplete([p = panel] {
        p->SetActive(false);
    });
}

void UIScript::Start() {
    if (!soundtoggle) return;
    soundListener_ = soundtoggle->AddListener([this](bool on) { OnSoundToggleChanged(on); });
    // The listener hears later changes, so the starting position is applied by hand.
    OnSoundToggleChanged(soundtoggle->isOn());
}

void UIScript::OnDestroy() {
    if (soundtoggle && soundListener_) soundtoggle->RemoveListener(soundListener_);
    soundListener_ = 0;
}

void UIScript::OnSoundToggleChanged(bool isOn) {
    if (AudioService* audio = scene().services().audio) audio->SetMuted(!isOn);
    // Sound mutes the source while the music switch activates its object, so neither setting
    // overwrites the other.
    if (auto* source = music ? music->GetComponent<MusicSource>() : nullptr) source->mute = !isOn;
}

void UIScript::OnClick_Pause() {
    if (settingsOpen_) return;  // Escape and the button may both ask; attach the listener once
    if (pause) {
        // Starting from 0 makes the panel grow from nothing even if an earlier close was still
        // shrinking it.
        pause->transform().localScale = Vec3(0.0f);
        ScaleTo(scene(), pause, 1.0f);
    }
    if (musictoogle)
        musicListener_ = musictoogle->AddListener([this](bool on) { OnToggleValueChanged(on); });
    UIActi();
    settingsOpen_ = true;
}

void UIScript::CloseSettings() {
    // Must be cleared before `UIKapatti`, which returns without hiding anything while it is set.
    settingsOpen_ = false;
    UIKapatti();
    if (musictoogle) musictoogle->RemoveListener(musicListener_);
    musicListener_ = 0;
    ScaleTo(scene(), pause, 0.0f);
}

// Returns the first listed desk that is active, has `durdu` set and shows its popup at a scale
// above 0, even one still growing. Null entries are skipped.
kasa* UIScript::OpenDesk() const {
    for (kasa* k : desks)
        if (k && k->gameObject()->activeInHierarchy() && k->durdu && k->earnmoneyui &&
            k->earnmoneyui->transform().localScale.x > 0.0f)
            return k;
    return nullptr;
}

void UIScript::OnClick_Panel() {
    // Desks are asked before the settings, and the return keeps one press from closing both.
    if (kasa* desk = OpenDesk()) {
        desk->OnPress();  // declines: the desk hides, its popup closes, a new desk comes later
        return;
    }
    if (settingsOpen_) {
        CloseSettings();
        return;
    }
    UIKapatti();
}

void UIScript::OnToggleValueChanged(bool isOn) {
    if (music) music->SetActive(isOn);
}

void UIScript::OpenURL(const std::string& url) {
    if (Device* device = scene().services().device) device->OpenURL(url);
}

void UIScript::OnClick_Term() {
    OpenURL(links.terms);
}

void UIScript::OnClick_Privacy() {
    OpenURL(links.privacy);
}

void UIScript::OnClick_Linkedin() {
    OpenURL(links.company);
}

void UIScript::OnClick_Mail() {
    OpenURL(links.mail);
}

void UIScript::OnClick_RateUs() {
    if (!gm) return;
    // `oyladi` chooses only between the review request and the store page; the coins depend on the
    // popup's state below.
    if (gm->oyladi) {
        OpenURL(links.store);
    } else {
        if (RatingService* rating = scene().services().rating) rating->RequestReview();
        gm->oyladi = true;
    }
    // Only a fully open popup pays: a press while it still grows, or from the settings entry
    // with the popup closed, gives nothing.
    GameObject* body = ChildOf(rateus, 1);
    if (!body || !rateus->activeInHierarchy() || body->transform().localScale.x != 1.0f) return;
    scene().tweens().Kill(body);
    body->transform().localScale = Vec3(0.0f);
    // With the popup inactive and its body at 0, a second press fails the check above and is not
    // paid again.
    rateus->SetActive(false);
    gm->Coin(gm->Coin() + kRateReward);
}

void UIScript::OnClick_RateUsButton() {
    // This popup dims with its own child image, so the shared panel and its press handling stay
    // untouched.
    if (GameObject* dim = ChildOf(rateus, 0)) {
        dim->SetActive(true);
        if (auto* image = dim->GetComponent<Image>()) {
            scene().tweens().Kill(&image->color);
            scene().tweens().Fade(image->color, kDimAlpha, kFadeSeconds, dim);
        }
    }
    ScaleTo(scene(), ChildOf(rateus, 1), 1.0f);
    if (rateusbutton) rateusbutton->SetActive(false);
}

void UIScript::OnClick_Rateusclose() {
    GameObject* dim = ChildOf(rateus, 0);
    if (dim)
        if (auto* image = dim->GetComponent<Image>()) {
            scene().tweens().Kill(&image->color);
            scene().tweens().Fade(image->color, 0.0f, kFadeSeconds, dim);
        }
    GameObject* body = ChildOf(rateus, 1);
    if (!body) return;
    scene().tweens().Kill(body);
    // The dim child is deactivated only after the body has shrunk. Reopening kills this scale
    // first, so its completion does not switch off the dim under the reopened popup.
    scene().tweens().Scale(body, Vec3(0.0f), kFadeSeconds).OnComplete([d = dim] {
        if (d) d->SetActive(false);
    });
}

void UIScript::ShowCreditButtons(bool show) {
    for (GameObject* b : {creditsbutton, linkedinbutton, mailbutton})
        ScaleTo(scene(), b, show ? 1.0f : 0.0f);
}

void UIScript::OnClick_Credits() {
    // With the trigger off, a press beside the credits cannot reach the settings behind them.
    SetTrigger(panel, false);
    ScaleTo(scene(), credits, 1.0f);
    ShowCreditButtons(false);
    creditsShown_ = true;
}

void UIScript::TapToClose_Credits() {
    SetTrigger(panel, true);
    ScaleTo(scene(), credits, 0.0f);
    ShowCreditButtons(true);
    creditsShown_ = false;
}

void UIScript::OnEscape() {
    // One layer goes per key press: with credits over the settings, the first press hides the
    // credits, the second closes the settings and a third opens them again.
    if (creditsShown_)
        TapToClose_Credits();
    else if (settingsOpen_)
        CloseSettings();
    else
        OnClick_Pause();
}

}  // namespace fc
