/*
 * Gives bounds-checked access to the line's points and converts them to world space on reading.
 */
#include "platform/render/LineRenderer.h"

#include "platform/scene/Transform.h"

namespace fc {

void LineRenderer::SetPosition(int i, const Vec3& p) {
    // Never grows the list, so SetPositionCount must come first.
    if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::WorldPosition(int i) const {
    if (i < 0 || i >= positionCount()) return Vec3(0.0f);
    const Vec3& p = positions[static_cast<size_t>(i)];
    return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace fc
