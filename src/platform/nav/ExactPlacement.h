#pragma once
/// Putting an object on a world point so that its world position reads back that point exactly.
///
/// Under a placed, turned parent, `Transform::SetPosition` goes through the parent's inverse and
/// the read-back through the parent again, which may miss by a float step or two. Game code
/// compares arrived positions exactly, so arrival uses this instead.

#include "platform/base/Math.h"

namespace fc {

class Transform;

/// Sets `t`'s local position so that `t.position()` equals `world` bit for bit, solving the
/// parent chain link by link from the root. Exact for points near their parent (a worker in
/// its area); float transforms cannot express every point far from a turned parent, and there
/// it takes the nearest it finds. Returns true when the read-back is exact.
bool PlaceExactly(Transform& t, const Vec3& world);

}  // namespace fc
