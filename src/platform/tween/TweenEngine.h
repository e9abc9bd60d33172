#pragma once
/// Creates and advances every tween of a scene.
///
/// Tweens live in the engine until they complete or are killed and are freed at the end of the
/// next Update, so references and callbacks stay valid through the update that ends them. Tweens
/// created during Update (by callbacks) start advancing on the next Update.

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
/// One axis of a position or a scale.
enum class Axis { X, Y, Z };

class TweenEngine {
public:
    /// An engine with no tweens.
    TweenEngine();
    /// Frees every tween without running callbacks.
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// Any float through a getter and a setter. `owner` is the object the value belongs to: it
    /// is the target for Kill, and its destruction or return to a pool ends the tween.
    Tween& Float(GameObject* owner, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration);
    /// World position.
    Tween& Move(GameObject* obj, const Vec3& to, float duration);
    /// World position, one axis.
    Tween& MoveAxis(GameObject* obj, Axis axis, float to, float duration);
    /// Local position.
    Tween& LocalMove(GameObject* obj, const Vec3& to, float duration);
    /// Local position, one axis.
    Tween& LocalMoveAxis(GameObject* obj, Axis axis, float to, float duration);
    /// Local scale.
    Tween& Scale(GameObject* obj, const Vec3& to, float duration);
    /// Local scale, one axis.
    Tween& ScaleAxis(GameObject* obj, Axis axis, float to, float duration);
    /// World rotation to Euler angles in degrees.
    Tween& Rotate(GameObject* obj, const Vec3& euler, float duration,
                  RotateMode mode = RotateMode::Fast);
    /// Local rotation to Euler angles in degrees.
    Tween& LocalRotate(GameObject* obj, const Vec3& euler, float duration,
                       RotateMode mode = RotateMode::Fast);
    /// World rotation the shortest way until forward looks at `point` (seen from where the
    /// object stands when the tween starts).
    Tween& LookAt(GameObject* obj, const Vec3& point, float duration);
    /// A colour field (material, sprite, label, image). `guard`: object whose destruction ends it.
    /// The target for Kill is the field's address unless SetTarget names another.
    Tween& ColorTo(Color& field, const Color& to, float duration, GameObject* guard = nullptr);
    /// Only the alpha of a colour field.
    Tween& Fade(Color& field, float alpha, float duration, GameObject* guard = nullptr);
    /// An empty sequence (linear timeline unless given an ease).
    Sequence& CreateSequence();

    /// Stops every tween whose target is `target` (nested ones included) without completing
    /// it, or completing it with `complete`; returns how many. A null target matches nothing.
    int Kill(const void* target, bool complete = false);
    /// Stops every tween guarded by or targeting `obj` (used when it is destroyed).
    void KillForObject(const GameObject* obj);
    /// Stops, without completing, every tween guarded by or targeting `root` or anything below
    /// it, active or not: what a pooled object must drop before its next use.
    void KillForTree(const GameObject* root);
    /// Stops every tween without completing it.
    void KillAll();
    /// Advances every running tween by dt and runs their callbacks.
    void Update(float dt);
    /// Running top-level tweens and sequences.
    size_t activeCount() const;

private:
    friend class Sequence;
    template <typename T>
    T& Adopt(std::unique_ptr<T> t);
    /// Adopts `t` guarded by `guard` (may be null) with `target` for kill-by-target.
    Tween& Bind(std::unique_ptr<Tween> t, GameObject* guard, const void* target);
    /// A tween that creation failed for (no object): dead, so every option on it is harmless.
    Tween& Dead(float duration);
    /// Takes a top-level tween out of the engine (for a sequence); null if it is not there.
    std::unique_ptr<Tween> Release(Tween& t);
    int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> incoming_;
    bool updating_ = false;
};

}  // namespace fc
