#pragma once
/// What a behaviour learns about the start of a solid contact.

#include "platform/base/Math.h"

namespace fc {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The rigid body the other collider belongs to, if any.
    Rigidbody* rigidbody = nullptr;
    /// A world point of the contact (between the two surfaces).
    Vec3 point{0.0f};
    /// Unit world normal pointing from the other collider toward the receiving one.
    Vec3 normal{0.0f};
};

}  // namespace fc
