#pragma once
/// The first-time hint: until the first zone is bought, an arrow bobs over that zone and a
/// short line in the player's language says what to do. Both go for good once it is bought.

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class GameManager;
class GameObject;

class FirstZoneHint : public Behaviour {
public:
    /// Height of the arrow's tip over the zone, and how far it bobs.
    static constexpr float kArrowHeight = 3.2f;
    static constexpr float kBob = 0.5f;
    /// Bobs a second.
    static constexpr float kBobRate = 1.6f;

    /// Level 0 while no zone is bought.
    GameManager* gm = nullptr;
    /// The zone the arrow points at.
    GameObject* zone = nullptr;
    /// The arrow over the zone.
    GameObject* arrow = nullptr;
    /// The hint line's panel on the screen.
    GameObject* panel = nullptr;
    /// Screens that cover the game (the popups' dim panel, the loading screen): while one is
    /// up the hint steps aside.
    std::vector<GameObject*> covers;

    void Update(float dt) override;

    /// The hint shows now.
    bool showing() const { return showing_; }

private:
    void Show(bool on);
    bool showing_ = true;
    bool done_ = false;
    float clock_ = 0.0f;
};

}  // namespace fc
