#pragma once
/// Coins that fly from where they were picked up to the coin counter: a few gold discs on the
/// screen, one after another, gone when they arrive. Only a show: the pick-up credits the coins.

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class Camera;
class GameObject;
class RectTransform;

class CoinFlight : public Behaviour {
public:
    /// Discs a pick-up sends, seconds each flies, and seconds between two.
    static constexpr int kCoinsPerPickUp = 6;
    static constexpr float kFlightSeconds = 0.55f;
    static constexpr float kGapSeconds = 0.06f;

    /// The pooled discs, children of the canvas anchored at its centre (inactive while idle).
    std::vector<GameObject*> coins;
    /// The view the pick-up is seen through.
    Camera* camera = nullptr;
    /// Where the coins go (the counter's coin).
    RectTransform* target = nullptr;

    /// Sends coins from world point `from` to the counter (as many as are idle).
    void Launch(const Vec3& from);
    void Update(float dt) override;

    /// Discs in the air now.
    int flying() const { return static_cast<int>(flights_.size()); }

private:
    struct Flight {
        GameObject* coin;
        Vec2 from, to;
        float t;  // seconds since its start; below 0 while it waits its turn
    };
    GameObject* IdleCoin() const;
    std::vector<Flight> flights_;
};

}  // namespace fc
