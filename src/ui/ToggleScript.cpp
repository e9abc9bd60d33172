/*
 * Moves a switch's knob between its loaded place and the negated one whenever the toggle reports a
 * change. The place must be read before the first slide, since both ends derive from it.
 */
#include "ui/ToggleScript.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/widgets/RectTransform.h"

namespace fc {

void ToggleScript::OnLoad() {
    toggle = gameObject()->GetComponent<Toggle>();
    if (!toggle || !uihandle) return;
    handlepos = uihandle->anchoredPosition();
    listener_ = toggle->AddListener([this](bool on) { OnSwitch(on); });
    if (toggle->isOn()) OnSwitch(true);
}

void ToggleScript::OnSwitch(bool on) {
    if (!uihandle) return;
    GameObject* knob = uihandle->gameObject();
    // With a loaded place of (-30, 0), on gives (30, 0) and off gives (-30, 0).
    const Vec2 to = on ? -handlepos : handlepos;
    const float z = knob->transform().localPosition.z;
    scene().tweens().Kill(knob);
    scene().tweens().LocalMove(knob, Vec3(to, z), kSlideSeconds).SetEase(Ease::InOutBack);
}

void ToggleScript::OnDestroy() {
    if (toggle) toggle->RemoveListener(listener_);
}

}  // namespace fc
