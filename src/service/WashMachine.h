#pragma once
/// What the wash machine shows of its run: while its animator plays the run state, the gantry
/// travels over the car and back, its brushes and roller turn and water sprays; between runs it
/// stands at the entry end, still. The run's length and end are the animator's.

#include <vector>

#include "platform/scene/Behaviour.h"

namespace fc {

class Animator;
class GameObject;
class ParticleEffect;

class WashMachine : public Behaviour {
public:
    /// The machine's animator (its run state is `WashButton::kRunState`).
    Animator* animator = nullptr;
    /// The frame that travels along the bay; moved along its local z.
    GameObject* gantry = nullptr;
    /// Upright brushes, turning about their own y (alternately one way and the other).
    std::vector<GameObject*> brushes;
    /// The roller over the car, turning about its own x.
    GameObject* roller = nullptr;
    /// The water spray.
    ParticleEffect* spray = nullptr;
    /// Local z of the gantry at rest (the entry end) and at the far end of its travel.
    float restZ = 0.0f;
    float farZ = 0.0f;
    /// Turns per second of brushes and roller during a run.
    float turnsPerSecond = 1.5f;

    /// Poses the machine for the animator's run time.
    void Update(float dt) override;

    /// The animator plays a run now.
    bool Running() const;

private:
    void Spin(float dt);

    float spin_ = 0.0f;
    bool spraying_ = false;
};

}  // namespace fc
