#include "ui/MultiObjectMarker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Trig.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "ui/EdgeSpread.h"

namespace fc {

namespace {

constexpr int kArrowChild = 0;
constexpr int kInnerChild = 1;

// A marker is turned by one of two angles about the screen's axis, and its arrow most often by
// none: each turn worked out once, by the same call, rather than for every marker every frame.
const Vec3 kScreenAxis(0.0f, 0.0f, 1.0f);
const Quat kUpright = AngleAxis(glm::radians(0.0f), kScreenAxis);
const Quat kUpsideDown = AngleAxis(glm::radians(180.0f), kScreenAxis);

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

// std::remainder(x, 360): an angle already within a half turn either way is its own remainder
// (zeros keep their sign), and most tilts are; others (and NaN) take the library's way.
float WrapDegrees(float x) {
    return std::fabs(x) < 180.0f ? x : std::remainder(x, 360.0f);
}

// The marker's turn for a target in direction (x, y) from the camera: 0 below the turning
// angle, else 180. With x or y above zero the angle is at least -90 degrees, above the turning
// angle whatever the rounding: only the lower left quarter needs the angle itself.
float TurnToward(float y, float x) {
    if (x > 0.0f || y > 0.0f) return 180.0f;
    const float angle = glm::degrees(Atan2(y, x));
    return angle < MultiObjectMarker::kTurnBelow ? 0.0f : 180.0f;
}

enum class Edge { Left, Right, Bottom, Top };

// The edge a placed marker lies on: the sides first, since a marker clamped into a corner
// still points sideways.
Edge EdgeOf(Vec2 at, Vec2 size) {
    if (at.x <= 0.0f) return Edge::Left;
    if (at.x >= size.x) return Edge::Right;
    return at.y < size.y * 0.5f ? Edge::Bottom : Edge::Top;
}

}  // namespace

MultiObjectMarker::Frame MultiObjectMarker::TakeFrame() {
    if (!mainCamera) return {};
    // The camera's place is read once, for its view and for the markers' turns.
    const Transform& t = mainCamera->transform();
    const Vec3 at = t.position();
    const ViewProjection view{Camera::ViewMatrixAt(at, t.rotation()), lens_.Of(*mainCamera),
                              mainCamera->screenSize};
    return {view, at, CanvasMetrics::For(mainCamera->screenSize)};
}

void MultiObjectMarker::Update(float) {
    std::vector<std::pair<RectTransform*, Spot>>& shown = shown_;
    shown.clear();
    // Taken when the first target needs it: often every target is hidden.
    std::optional<Frame> frame;
    for (const TargetMarkerPair& pair : targetMarkerPairs) {
        if (pair.targetObject && pair.targetObject->activeInHierarchy() && !liftte) {
            if (!frame) frame = TakeFrame();
            if (auto spot = Show(*frame, pair.targetObject, pair.marker))
                shown.emplace_back(pair.marker, *spot);
        } else if (pair.marker) {
            // Most targets are pooled cars off the road: their markers are hidden already.
            GameObject* markerObject = pair.marker->gameObject();
            if (markerObject->activeSelf()) markerObject->SetActive(false);
        }
    }
    if (shown.size() > 1) Spread(*frame, shown);
    for (const auto& [marker, spot] : shown)
        Aim(marker, spot);
}

void MultiObjectMarker::UpdateMarker(GameObject* targetObject, RectTransform* marker) {
    if (auto spot = Show(TakeFrame(), targetObject, marker)) Aim(marker, *spot);
}

// The arrow points out of the marker: to the left at turn 0, to the right at 180. It turns
// from there toward the target's projection.
void MultiObjectMarker::Aim(RectTransform* marker, const Spot& spot) {
    GameObject* obj = marker->gameObject();
    if (obj->childCount() <= kArrowChild) return;
    float tilt = 0.0f;
    const Vec2 d = spot.raw - spot.at;
    if (!spot.behind && glm::dot(d, d) > 1.0f) {
        const float out = spot.turn == 0.0f ? 180.0f : 0.0f;
        tilt = WrapDegrees(glm::degrees(Atan2(d.y, d.x)) - out);
        tilt = std::clamp(tilt, -kMostTilt, kMostTilt);
    }
    // +0 only: a tilt of -0 turns by its own bits.
    const bool level = tilt == 0.0f && !std::signbit(tilt);
    obj->child(kArrowChild)->transform().localRotation =
        level ? kUpright : AngleAxis(glm::radians(tilt), kScreenAxis);
}

// Each edge on its own: along the sides the markers keep the middle band of the height, along
// the top and bottom the whole width. A marker keeps the edge it was placed on: spreading along
// one edge never moves a marker onto a later one.
void MultiObjectMarker::Spread(const Frame& frame,
                               std::vector<std::pair<RectTransform*, Spot>>& shown) {
    const Vec2 size = frame.view.screenSize;
    const CanvasMetrics& m = frame.canvas;
    int perEdge[4] = {0, 0, 0, 0};
    edges_.clear();
    for (const auto& entry : shown) {
        const int edge = static_cast<int>(EdgeOf(entry.second.at, size));
        edges_.push_back(edge);
        ++perEdge[edge];
    }
    for (Edge edge : {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top}) {
        if (perEdge[static_cast<int>(edge)] < 2) continue;
        const bool side = edge == Edge::Left || edge == Edge::Right;
        const int axis = side ? 1 : 0;
        on_.clear();
        items_.clear();
        for (size_t i = 0; i < shown.size(); ++i) {
            if (edges_[i] != static_cast<int>(edge)) continue;
            const auto& [marker, spot] = shown[i];
            on_.push_back(i);
            items_.push_back({spot.at[axis], spot.raw[axis], marker->Size(m)[axis] * m.scale});
        }
        const float lo = side ? kLowest * size.y : 0.0f;
        const float hi = side ? kHighest * size.y : size.x;
        const std::vector<float>& places = spreader_.Spread(items_, lo, hi);
        for (size_t k = 0; k < on_.size(); ++k) {
            auto& [marker, spot] = shown[on_[k]];
            if (places[k] == spot.at[axis]) continue;
            spot.at[axis] = places[k];
            marker->SetScreenPosition(spot.at, m);
        }
    }
}

std::optional<MultiObjectMarker::Spot> MultiObjectMarker::Show(const Frame& frame,
                                                               GameObject* targetObject,
                                                               RectTransform* marker) {
    if (!targetObject || !marker || !mainCamera) return std::nullopt;
    const Vec3 target = targetObject->transform().position();
    GameObject* markerObject = marker->gameObject();
    const Vec3 viewport = frame.view.Viewport(target);
    const bool off = OffScreen(viewport);
    markerObject->SetActive(off);
    if (!off) return std::nullopt;

    const Vec3 screen = frame.view.ScreenFromViewport(viewport);
    const Vec2 size = frame.view.screenSize;
    const Vec2 p = screen.z < 0.0f ? BehindToEdge(Vec2(screen), size) : Vec2(screen);
    const Vec2 at(std::clamp(p.x, 0.0f, size.x),
                  std::clamp(p.y, kLowest * size.y, kHighest * size.y));
    marker->SetScreenPosition(at, frame.canvas);
    markerObject->transform().localPosition.z = screen.z;

    const Vec3 d = target - frame.cameraAt;
    const float turn = TurnToward(d.y, d.x);
    const Quat& q = turn == 0.0f ? kUpright : kUpsideDown;
    markerObject->transform().localRotation = q;
    if (markerObject->childCount() > kInnerChild)
        markerObject->child(kInnerChild)->transform().localRotation = q;
    return Spot{at, p, turn, screen.z < 0.0f};
}

}  // namespace fc
