#pragma once
/// Marks a widget that takes presses, with a switch to let presses fall through it.
///
/// A press goes to the topmost active widget under the pointer that has an enabled PressTarget,
/// a Button, a Toggle or a Slider; covering panels get a PressTarget so that nothing below them is
/// pressed.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/widgets/RectTransform.h"

namespace fc {

class GameObject;
class Scene;

class PressTarget : public Component {
public:
    /// When false the widget is ignored by presses.
    bool enabled = true;
};

/// The topmost object that takes a press at a screen point, or nullptr.
GameObject* PressTargetAt(Scene& scene, Vec2 screen, const CanvasMetrics& m);
/// Presses the object: OnPress of its active behaviours, then its Button's and Toggle's Click.
void DeliverPress(GameObject& obj);
/// Finds the target at a screen point and presses it; returns it, or nullptr when none.
GameObject* PressAt(Scene& scene, Vec2 screen, const CanvasMetrics& m);

}  // namespace fc
