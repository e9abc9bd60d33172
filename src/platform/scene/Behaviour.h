#pragma once
/// A component with game logic: an enabled flag and the hooks the scene calls at fixed moments.

#include <functional>

#include "platform/scene/Component.h"

namespace fc {

class Collider;
struct Collision;
class Routine;

class Behaviour : public Component {
public:
    /// Once, the first time the object is active in the hierarchy.
    virtual void OnLoad() {}
    /// Once, before the first frame tick this behaviour gets.
    virtual void Start() {}
    /// Each time the behaviour becomes active and enabled (also right after OnLoad).
    virtual void OnEnable() {}
    /// Each time it stops being active and enabled.
    virtual void OnDisable() {}
    /// Frame tick with the frame time. Overrides never call this one: it records that the
    /// behaviour has no frame tick, and the scene stops calling it.
    virtual void Update(float dt);
    /// Physics tick with the fixed step. Overrides never call this one either (as Update).
    virtual void FixedUpdate(float dt);
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every physics step while a trigger overlap lasts. Overrides never call this one: it
    /// records that the behaviour does not listen, and stays are no longer brought to it.
    virtual void OnTriggerStay(Collider& /*other*/) { staysUnheard_ = true; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    /// The app goes to the background (true) or comes back (false).
    virtual void OnPause(bool /*paused*/) {}
    /// The user pressed the interface element that carries this behaviour.
    virtual void OnPress() {}
    /// Right before the object is freed.
    virtual void OnDestroy() {}

    bool enabled() const { return enabled_; }
    /// Switches the behaviour on or off, running OnEnable / OnDisable as its state changes.
    void SetEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Engine use: this behaviour's stay hook is known to be the empty one (it ran once).
    bool staysUnheard() const { return staysUnheard_; }

    /// Runs `fn` after `seconds`; still runs when the object is inactive.
    void Invoke(std::function<void()> fn, float seconds);
    /// Runs `fn` after `first` seconds, then every `interval` seconds.
    void InvokeRepeating(std::function<void()> fn, float first, float interval);
    /// Removes every pending delayed call of this behaviour.
    void CancelInvoke();
    /// True while this behaviour has a pending delayed call.
    bool IsInvoking() const;
    /// Starts a routine owned by this behaviour; it runs to its first wait at once.
    void StartRoutine(Routine routine);
    /// Stops every routine of this behaviour.
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Scene;
    bool enabled_ = true;
    bool loaded_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and no OnDisable since
    bool staysUnheard_ = false;
    bool updateUnheard_ = false;
    bool fixedUpdateUnheard_ = false;
};

}  // namespace fc
