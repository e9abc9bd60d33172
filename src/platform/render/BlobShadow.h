#pragma once
/// A soft dark disc on the ground under the object: a cheap contact shadow.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace fc {

class BlobShadow : public Component {
public:
    /// Half-extents of the disc along the object's local X and Z, in world units.
    Vec2 radius{0.5f, 0.5f};
    /// Darkness at the centre, 0..1.
    float opacity = 0.35f;
    /// World height of the ground the disc lies on.
    float groundHeight = 0.0f;
    /// Drawn only while true.
    bool enabled = true;
};

}  // namespace fc
