#pragma once
/// A puff emitter (smoke, steam, a bubble over an object). Puffs are not simulated: each one is a
/// pure function of its emission time, so the state is just when the effect played and stopped, and
/// a headless run keeps nothing but those times.

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Renderer.h"

namespace fc {

/// One visible puff, in world space.
struct Puff {
    Vec3 position{0.0f};
    float size = 0.0f;
    /// 0..1, multiplied with the renderer's colour.
    float alpha = 0.0f;
};

class ParticleEffect : public Renderer {
public:
    /// Puffs per second while emitting.
    float rate = 8.0f;
    /// Seconds a puff lives.
    float lifetime = 1.0f;
    /// Diameter at birth and at death, in world units.
    float startSize = 0.3f;
    float endSize = 0.8f;
    /// Drift of every puff in the object's local space, units per second.
    Vec3 velocity{0.0f, 1.0f, 0.0f};
    /// Largest sideways speed added to each puff (a fixed pattern, not the game's random).
    float spread = 0.3f;
    /// Emission point in the object's local space.
    Vec3 offset{0.0f};
    /// Emits forever; otherwise for `duration` seconds after Play.
    bool loop = true;
    float duration = 1.0f;
    /// Plays each time the object becomes active.
    bool playOnEnable = true;

    /// Starts emitting; does nothing while already playing.
    void Play();
    /// Stops emitting; puffs in the air live out their time.
    void Stop();
    /// Removes the puffs in the air.
    void Clear();
    /// Emitting, or puffs still alive.
    bool isPlaying() const;
    /// Puffs alive at scene time `now`.
    std::vector<Puff> LivePuffs(double now) const;

    void OnHierarchyActiveChanged(bool active) override;

private:
    double Now() const;
    bool Emitting(double now) const;
    double EmitEnd(double now) const;
    bool playing_ = false;
    double playStart_ = 0.0;
    double stopTime_ = 0.0;
    bool stopped_ = false;
    double clearedAt_ = -1.0;
};

}  // namespace fc
