#pragma once
/// Off-screen markers: for each target outside the camera's view a marker is shown at the edge
/// region of the screen (clamped across the width and to the middle 60 % of the height), turned
/// to 0 or 180 degrees by the direction to the target; markers of visible targets are hidden,
/// and every marker is hidden while the attendant works a lift (`liftte`). A target behind the
/// camera counts as off-screen, its marker at the edge of the side it lies on. Markers that
/// would cover one another on the same edge are spread along it, in the order of their targets.
///
/// The markers lie on the interface canvas, which is measured in reference units, so their
/// screen place is converted through the canvas metrics of the camera's screen.

#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/widgets/RectTransform.h"
#include "ui/EdgeSpread.h"
#include "ui/ViewProjection.h"

namespace fc {

class Camera;
class GameObject;
class RectTransform;

/// One target and the marker that points at it.
struct TargetMarkerPair {
    /// The scene object pointed at.
    GameObject* targetObject = nullptr;
    /// Its marker; child 1 is the inner part, kept upright.
    RectTransform* marker = nullptr;
};

class MultiObjectMarker : public Behaviour {
public:
    /// Lowest and highest screen height of a marker, as parts of the screen height.
    static constexpr float kLowest = 0.2f;
    static constexpr float kHighest = 0.8f;
    /// Direction angles below this turn the marker to 0 degrees, others to 180.
    static constexpr float kTurnBelow = -100.0f;
    /// The arrow (child 0) turns within its marker toward the target's place on the screen, by
    /// at most this many degrees either way, so that a marker moved along the edge still
    /// points at its own target.
    static constexpr float kMostTilt = 70.0f;

    /// Targets and markers, in the order they are updated.
    std::vector<TargetMarkerPair> targetMarkerPairs;
    /// The game camera.
    Camera* mainCamera = nullptr;
    /// Set by the lift while the attendant works it: every marker hides.
    bool liftte = false;

    /// Places or hides every marker.
    void Update(float dt) override;
    /// Shows the marker at the screen edge when the target is off-screen, hides it otherwise.
    void UpdateMarker(GameObject* targetObject, RectTransform* marker);

private:
    /// Where a shown marker was put, in screen pixels, where its target projects, the marker's
    /// turn, and whether the target is behind the camera (its projection then means nothing).
    struct Spot {
        Vec2 at{0.0f};
        Vec2 raw{0.0f};
        float turn = 0.0f;
        bool behind = false;
    };
    /// The camera as this frame sees it: taken once for every marker.
    struct Frame {
        ViewProjection view;
        Vec3 cameraAt{0.0f};
        CanvasMetrics canvas;  // of the camera's screen
    };
    Frame TakeFrame();
    std::optional<Spot> Show(const Frame& frame, GameObject* targetObject, RectTransform* marker);
    void Spread(const Frame& frame, std::vector<std::pair<RectTransform*, Spot>>& shown);
    /// The markers shown this frame (kept to spare an allocation a frame).
    std::vector<std::pair<RectTransform*, Spot>> shown_;
    /// Spreading's scratch: each shown marker's edge, and the markers and items of one edge.
    std::vector<int> edges_;
    std::vector<size_t> on_;
    std::vector<EdgeItem> items_;
    EdgeSpreader spreader_;
    ProjectionMemo lens_;
    static void Aim(RectTransform* marker, const Spot& spot);
};

}  // namespace fc
