#pragma once
/// Where to stand to be inside an object's trigger box: the point of the box nearest to the
/// attendant, kept a margin inside its walls. Zones that cover a parked car are entered from the
/// attendant's side this way, without walking into the car.

#include "platform/base/Math.h"

namespace fc {

class BoxCollider;
class GameObject;

/// The enabled trigger box on `obj` or on one of its children; nullptr when there is none.
const BoxCollider* TriggerOf(const GameObject* obj);

/// A trigger box as it lies in the world: its rotation, centre and half sizes.
struct PlacedBox {
    Quat rotation = QuatIdentity();
    Vec3 centre{0.0f};
    Vec3 half{0.0f};
};

/// Where `box` lies in the world now.
PlacedBox Place(const BoxCollider& box);

/// The point of the placed box nearest to `from` on the ground, at least `margin` inside each
/// wall (as `StandPoint`).
Vec3 StandPointIn(const PlacedBox& box, const Vec3& from, float margin);

/// The point of `obj`'s trigger box nearest to `from` on the ground, at least `margin` inside
/// each wall (the centre line where the box is narrower than that); `obj`'s own position when
/// it has no trigger box.
Vec3 StandPoint(const GameObject* obj, const Vec3& from, float margin);

/// `p` lies inside `obj`'s trigger box seen from above; false without one.
bool InsideTrigger(const GameObject* obj, const Vec3& p);

/// Largest half size of `obj`'s trigger box on the ground; 0 without one.
float TriggerReach(const GameObject* obj);

}  // namespace fc
