#include "ui/MultiObjectMarker.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Trig.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace fc {

namespace {

constexpr int kInnerChild = 1;

// A point behind the camera projects mirrored, possibly inside the view: it is off-screen too.
bool OffScreen(const Vec3& viewport) {
    return viewport.z < 0.0f || viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f ||
           viewport.y > 1.0f;
}

// Screen point of a target behind the camera: mirrored back to its own side and pushed out to
// that side's edge, so that the marker points the way to turn.
Vec2 BehindToEdge(Vec2 screen, Vec2 size) {
    const Vec2 p = size - screen;
    return {p.x < size.x * 0.5f ? 0.0f : size.x, p.y};
}

}  // namespace

void MultiObjectMarker::Update(float) {
    for (const TargetMarkerPair& pair : targetMarkerPairs) {
        if (pair.targetObject && pair.targetObject->activeInHierarchy() && !liftte)
            UpdateMarker(pair.targetObject, pair.marker);
        else if (pair.marker)
            pair.marker->gameObject()->SetActive(false);
    }
}

void MultiObjectMarker::UpdateMarker(GameObject* targetObject, RectTransform* marker) {
    if (!targetObject || !marker || !mainCamera) return;
    const Vec3 target = targetObject->transform().position();
    GameObject* markerObject = marker->gameObject();
    const bool off = OffScreen(mainCamera->WorldToViewportPoint(target));
    markerObject->SetActive(off);
    if (!off) return;

    const Vec3 screen = mainCamera->WorldToScreenPoint(target);
    const Vec2 size = mainCamera->screenSize;
    const Vec2 p = screen.z < 0.0f ? BehindToEdge(Vec2(screen), size) : Vec2(screen);
    const Vec2 at(std::clamp(p.x, 0.0f, size.x),
                  std::clamp(p.y, kLowest * size.y, kHighest * size.y));
    marker->SetScreenPosition(at, CanvasMetrics::For(size));
    markerObject->transform().localPosition.z = screen.z;

    const Vec3 d = target - mainCamera->transform().position();
    const float angle = glm::degrees(Atan2(d.y, d.x));
    const float turn = angle < kTurnBelow ? 0.0f : 180.0f;
    const Quat q = AngleAxis(glm::radians(turn), Vec3(0.0f, 0.0f, 1.0f));
    markerObject->transform().localRotation = q;
    if (markerObject->childCount() > kInnerChild)
        markerObject->child(kInnerChild)->transform().localRotation = q;
}

}  // namespace fc
