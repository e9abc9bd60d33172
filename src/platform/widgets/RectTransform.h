#pragma once
/// Placement of a screen widget on the interface canvas.
///
/// The canvas is authored at a reference size (portrait 1080 x 1920 units) and scaled to the
/// screen so that the whole reference area fits ("expand"): one canvas unit is `scale` pixels,
/// and the canvas grows past the reference along the screen's longer side. Screen points are
/// pixels from the bottom-left corner, y up, as the camera's screen projection gives them.
///
/// A widget's pivot sits at its anchor point in the parent rectangle plus its anchored position,
/// which is the object's local position (x, y) in canvas units, so position tweens move widgets.
/// The object's local rotation (about z) and local scale turn and scale it about its pivot. The
/// parent rectangle is the parent object's RectTransform, or the canvas for a widget without one.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fc {

class Scene;

/// The size the interface is authored for.
inline constexpr Vec2 kReferenceCanvas{1080.0f, 1920.0f};

/// How the reference canvas maps onto a screen of a given size.
struct CanvasMetrics {
    Vec2 screenSize{kReferenceCanvas};
    /// Screen pixels per canvas unit.
    float scale = 1.0f;
    /// The screen measured in canvas units.
    Vec2 canvasSize{kReferenceCanvas};
    /// Metrics for a screen of `screenSize` pixels.
    static CanvasMetrics For(Vec2 screenSize, Vec2 reference = kReferenceCanvas);
};

class RectTransform : public Component {
public:
    /// Anchor corners in the parent rectangle, 0..1; equal corners pin a point, different ones
    /// stretch the widget with the parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// Point of the widget that sits at the anchor, 0..1 of its own size.
    Vec2 pivot{0.5f, 0.5f};
    /// Size in canvas units, added to the stretch of the anchors.
    Vec2 sizeDelta{100.0f, 100.0f};

    /// Pins both anchor corners to one point of the parent.
    void SetAnchor(Vec2 a) { anchorMin = anchorMax = a; }
    /// Offset of the pivot from the anchor point: the local position's x and y.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    /// Width and height in canvas units (before scale).
    Vec2 Size(const CanvasMetrics& m) const;
    /// The 2D affine map from this widget's own space (origin at the pivot, canvas units) to
    /// screen pixels.
    glm::mat3 LocalToScreen(const CanvasMetrics& m) const;
    /// Screen corners: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> ScreenCorners(const CanvasMetrics& m) const;
    /// The screen point in this widget's own space (origin at the pivot); false when the widget
    /// is scaled to nothing.
    bool ScreenToLocal(Vec2 screen, const CanvasMetrics& m, Vec2& local) const;
    /// True when the screen point falls inside the widget's rectangle.
    bool Contains(Vec2 screen, const CanvasMetrics& m) const;
    /// Screen position of the pivot.
    Vec2 ScreenPosition(const CanvasMetrics& m) const;
    /// Moves the widget so that its pivot lands on a screen point.
    void SetScreenPosition(Vec2 screen, const CanvasMetrics& m);

private:
    /// What one widget of a chain gives the map to the screen.
    struct Inputs {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    /// The inverse of `LocalToScreen` and the widget's size, and what they were worked out from:
    /// the scene's lineage version (so the chain of parent widgets is the same), the metrics and
    /// each widget's inputs from this one up, bit for bit.
    struct ScreenMemo {
        uint64_t lineage = 0;
        CanvasMetrics metrics;
        std::vector<Inputs> chain;
        bool invertible = false;
        glm::mat3 inverse{1.0f};
        Vec2 size{0.0f};
    };

    /// The parent object's widget, looked up again only when the scene's lineage changes.
    const RectTransform* parentRect() const;
    /// Pivot position in the parent's own space.
    Vec2 PivotInParent(const CanvasMetrics& m) const;
    /// The same for a parent widget `p` (or none: the canvas) of the size given.
    Vec2 PivotIn(const RectTransform* p, Vec2 parentSize) const;
    /// Brings the memo up to the chain and metrics as they are now.
    void KeepMemo(const CanvasMetrics& m) const;
    Inputs TakeInputs() const;
    /// True when the memo was worked out from the chain and metrics as they are now.
    bool MemoHolds(const CanvasMetrics& m) const;

    mutable uint64_t parentAt_ = 0;  // lineage version `parent_` was found at (0: never)
    mutable const RectTransform* parent_ = nullptr;
    mutable ScreenMemo memo_;
};

/// Widgets of the active objects in drawing order (scene pre-order: later ones lie on top).
std::vector<RectTransform*> CanvasOrder(Scene& scene);

}  // namespace fc
