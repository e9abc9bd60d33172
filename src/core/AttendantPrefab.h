#pragma once
/// Builds the attendant: the root with its controller and dynamic capsule body, the body model
/// (child 0), the camera holder with the camera rig (child 1), the "Player" collider, the look
/// target, the coin target above the head and the nozzle holder.

#include "platform/base/Math.h"

namespace fc {

class Animator;
class Camera;
class CapsuleCollider;
class GameObject;
class Joystick;
class PlayerController;
class Rigidbody;
class Scene;

/// Scene values of the attendant.
struct AttendantSettings {
    /// World position of the root (the feet).
    Vec3 position{0.0f};
    /// Walking speed in units per second.
    float speed = 6.0f;
    /// Radius of the "Player" capsule.
    float capsuleRadius = 0.4f;
    /// Height of the "Player" capsule.
    float capsuleHeight = 1.8f;
    /// Camera offset from the attendant along x.
    float kamerasagsol = -10.0f;
    /// Camera offset from the attendant along y.
    float kamerayuksekligi = 15.0f;
    /// Camera offset from the attendant along z.
    float kamerauzaklik = -25.0f;
    /// Base height of the look target.
    float kameraninbaktigiyukseklik = 0.0f;
    /// The screen the camera renders to, in pixels.
    Vec2 screenSize{540.0f, 960.0f};
    /// Vertical field of view of the camera in degrees.
    float fieldOfView = 40.0f;
};

/// The parts of a built attendant.
struct Attendant {
    /// The attendant object: controller and body.
    GameObject* root = nullptr;
    /// The attendant's behaviour, on the root.
    PlayerController* controller = nullptr;
    /// The dynamic body, rotation frozen.
    Rigidbody* body = nullptr;
    /// Child 0: the body model that turns to the walking direction; carries the animator.
    GameObject* model = nullptr;
    /// The body model's animator (bool parameter "run").
    Animator* animator = nullptr;
    /// Child 1: the holder the camera rig returns to after a fly-over.
    GameObject* cameraHolder = nullptr;
    /// The rig a fly-over detaches (`cameraa` of the game state).
    GameObject* cameraRig = nullptr;
    /// Placed at the camera offsets every frame.
    GameObject* camparent = nullptr;
    /// The game camera, below `camparent`.
    Camera* camera = nullptr;
    /// Child 2: the solid capsule tagged "Player".
    CapsuleCollider* collider = nullptr;
    /// The look target the camera turns toward.
    GameObject* look = nullptr;
    /// The point above the head that picked-up coins fly to.
    GameObject* tepe = nullptr;
    /// The nozzle holder, in the model's hand.
    GameObject* pompa = nullptr;
};

/// Builds the attendant under the scene root; `joystick` may be null (no input).
Attendant MakeAttendant(Scene& scene, Joystick* joystick, const AttendantSettings& settings = {});

}  // namespace fc
