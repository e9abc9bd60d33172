/*
 * Finds the canvas object under a screen point and delivers a press to it: hooks first, then
 * button and toggle clicks.
 */
#include "platform/widgets/PressTarget.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace fc {
namespace {

bool TakesPresses(const GameObject& obj) {
    // A PressTarget decides alone: when disabled, it blocks presses even if the object also has a
    // Button.
    if (auto* t = obj.GetComponent<PressTarget>()) return t->enabled;
    return obj.GetComponent<Button>() || obj.GetComponent<Toggle>() || obj.GetComponent<Slider>();
}

}  // namespace

GameObject* PressTargetAt(Scene& scene, Vec2 screen, const CanvasMetrics& m) {
    const std::vector<RectTransform*> order = CanvasOrder(scene);
    // Walks the canvas order backwards, so where objects overlap the later one wins.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* obj = (*it)->gameObject();
        if (TakesPresses(*obj) && (*it)->Contains(screen, m)) return obj;
    }
    return nullptr;
}

void DeliverPress(GameObject& obj) {
    // Snapshot: a press hook may add components (objects are only freed at the end of a frame).
    std::vector<Behaviour*> behaviours;
    for (const auto& c : obj.components())
        if (Behaviour* b = c->asBehaviour()) behaviours.push_back(b);
    // State is checked just before each call, so a hook that disables a later behaviour also
    // prevents its OnPress.
    for (Behaviour* b : behaviours)
        if (b->isActiveAndEnabled()) b->OnPress();
    if (auto* button = obj.GetComponent<Button>()) button->Click();
    if (auto* toggle = obj.GetComponent<Toggle>()) toggle->Click();
}

GameObject* PressAt(Scene& scene, Vec2 screen, const CanvasMetrics& m) {
    GameObject* target = PressTargetAt(scene, screen, m);
    if (target) DeliverPress(*target);
    return target;
}

}  // namespace fc
