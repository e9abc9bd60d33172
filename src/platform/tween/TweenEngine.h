#pragma once
/// Creates and advances every tween of a scene.

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace fc {

class GameObject;

/// Rotation tweens: the shortest way, or through the full Euler angles (beyond 360 degrees).
enum class RotateMode { Fast, FastBeyond360 };
enum class Axis { X, Y, Z };

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// Any float through a getter and a setter.
    Tween& Float(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    /// World position.
    Tween& Move(GameObject* obj, const Vec3& to, float duration);
    /// World position, one axis.
    Tween& MoveAxis(GameObject* obj, Axis axis, float to, float duration);
    Tween& LocalMove(GameObject* obj, const Vec3& to, float duration);
    Tween& LocalMoveAxis(GameObject* obj, Axis axis, float to, float duration);
    Tween& Scale(GameObject* obj, const Vec3& to, float duration);
    /// World rotation to Euler angles in degrees.
    Tween& Rotate(GameObject* obj, const Vec3& euler, float duration, RotateMode mode = RotateMode::Fast);
    Tween& LocalRotate(GameObject* obj, const Vec3& euler, float duration,
                       RotateMode mode = RotateMode::Fast);
    /// A colour field (material, sprite, label, image). `guard`: object whose destruction ends it.
    /// The target for Kill is the field's address unless SetTarget names another.
    Tween& ColorTo(Color& field, const Color& to, float duration, GameObject* guard = nullptr);
    /// Only the alpha of a colour field.
    Tween& Fade(Color& field, float alpha, float duration, GameObject* guard = nullptr);
    /// An empty sequence (linear timeline unless given an ease).
    Sequence& CreateSequence();

    /// Stops every tween whose target is `target` without completing it; returns how many.
    int Kill(const void* target, bool complete = false);
    /// Stops every tween guarded by or targeting `obj` (used when it is destroyed).
    void KillForObject(const GameObject* obj);
    void KillAll();
    /// Advances every running tween by dt and runs their callbacks.
    void Update(float dt);
    /// Running top-level tweens and sequences.
    size_t activeCount() const;

private:
    template <typename T>
    T& Adopt(std::unique_ptr<T> t);
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> incoming_;
    bool updating_ = false;
};

}  // namespace fc
