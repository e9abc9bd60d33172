/*
 * Each frame, projects the target to the screen, converts that point into the canvas's local space
 * and overwrites the widget's local position with it; a missing reference leaves the widget
 * untouched.
 */
#include "ui/CanvasOverlayFollower.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace fc {

void CanvasOverlayFollower::Update(float) {
    if (!targetObject || !canvas || !canvasObject || !mainCamera) return;
    const Vec3 screen = mainCamera->WorldToScreenPoint(targetObject->transform().position());
    Vec2 local(0.0f);
    if (!canvas->ScreenToLocal(Vec2(screen), CanvasMetrics::For(mainCamera->screenSize), local))
        local = Vec2(0.0f);
    canvasObject->transform().localPosition = Vec3(local, 0.0f);
}

}  // namespace fc
