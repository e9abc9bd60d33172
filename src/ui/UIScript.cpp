#include "ui/UIScript.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PressTarget.h"

namespace fc {

namespace {

void AcceptPresses(GameObject* panel, bool on) {
    if (auto* target = panel->GetComponent<PressTarget>()) target->enabled = on;
}

}  // namespace

void UIScript::UIActi() {
    if (!panel) return;
    Image* image = panel->GetComponent<Image>();
    if (!image) {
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
    if (!panel) return;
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

}  // namespace fc
