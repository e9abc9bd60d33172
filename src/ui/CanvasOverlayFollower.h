#pragma once
/// Keeps one interface widget over one scene object: every frame the object's screen point is
/// turned into a point of the canvas rectangle and the widget is put there. The widget should be
/// anchored at the canvas's pivot, so that its local position is that point.

#include "platform/scene/Behaviour.h"

namespace fc {

class Camera;
class GameObject;
class RectTransform;

class CanvasOverlayFollower : public Behaviour {
public:
    /// The scene object followed.
    GameObject* targetObject = nullptr;
    /// The widget that follows it.
    RectTransform* canvasObject = nullptr;
    /// The canvas rectangle the widget lies in.
    RectTransform* canvas = nullptr;
    /// The camera that sees the target.
    Camera* mainCamera = nullptr;

    /// Moves the widget over the target; when the screen point cannot be turned into a canvas
    /// point (a canvas scaled to nothing) the widget goes to the canvas's origin.
    void Update(float dt) override;
};

}  // namespace fc
