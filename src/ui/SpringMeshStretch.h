#pragma once
/// The air machine's hose: a cable model stretched from a fixed point to a moving end and
/// turned to face it.
///
/// Child 0 of the cable object is the mesh, modelled 23/11 units long along its local Y from
/// the cable's origin and turned so that its Y runs along the cable's forward axis; scaling its
/// Y by `distance` then makes it reach the end. Showing the cable shows the moving end's parent
/// (the hose end in the carrier's hand), hiding it hides that parent.

#include "platform/scene/Behaviour.h"

namespace fc {

class GameObject;

class SpringMeshStretch : public Behaviour {
public:
    /// Length of the cable mesh at scale 1 over this is the scale per unit of stretch.
    static constexpr float kStretchPerUnit = 11.0f / 23.0f;

    /// The cable's fixed end.
    GameObject* fixedPoint = nullptr;
    /// The moving end the cable follows: a wheel's valve while inflating, else the hand end.
    GameObject* character = nullptr;
    /// The current stretch factor (distance between the ends x 11 / 23).
    float distance = 0.0f;
    /// The hose end in the carrier's hand.
    GameObject* karakterinelindeki = nullptr;

    /// Shows the moving end's parent.
    void OnEnable() override;
    /// Stretches and turns the cable toward the moving end.
    void Update(float dt) override;
    /// Hides the moving end's parent.
    void OnDisable() override;
};

}  // namespace fc
