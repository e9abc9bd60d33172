#include "platform/scene/Behaviour.h"

#include "platform/scene/Scene.h"

namespace fc {

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    GameObject* go = gameObject();
    if (!go || !go->scene().begun() || !go->activeInHierarchy()) return;
    if (on && !live_) {
        live_ = true;
        if (!started_) go->scene().pendingStart_.push_back(this);
        OnEnable();
    } else if (!on && live_) {
        live_ = false;
        OnDisable();
    }
    go->scene().MarkOrderDirty();
}

void Behaviour::Invoke(std::function<void()> fn, float seconds) {
    scene().timers().Add(this, std::move(fn), scene().time(), seconds, 0.0);
}

void Behaviour::InvokeRepeating(std::function<void()> fn, float first, float interval) {
    // A non-positive interval would spin forever in one frame; treat it as one frame.
    const double step = interval > 0 ? interval : 1e-3;
    scene().timers().Add(this, std::move(fn), scene().time(), first, step);
}

void Behaviour::CancelInvoke() { scene().timers().Cancel(this); }

bool Behaviour::IsInvoking() const { return scene().timers().HasPending(this); }

void Behaviour::Update(float /*dt*/) {
    updateUnheard_ = true;
    scene().MarkTickListsStale();
}

void Behaviour::FixedUpdate(float /*dt*/) {
    fixedUpdateUnheard_ = true;
    scene().MarkTickListsStale();
}

void Behaviour::StartRoutine(Routine routine) {
    // A routine cannot run on an inactive object; like the frame ticks it simply never starts.
    if (!gameObject()->activeInHierarchy()) return;
    // Inside a frame a NextFrame wait ends in the following one; between frames (scene start,
    // pause hooks) it ends in the frame about to run.
    Scene& s = scene();
    const uint64_t nextFrame = s.frameCount() + (s.ticking_ ? 1 : 0);
    s.routines().Start(this, std::move(routine), s.time(), nextFrame);
}

void Behaviour::StopAllRoutines() { scene().routines().Stop(this); }

}  // namespace fc
