#pragma once
/// One pooled coin fly effect: a "+N" label that grows and rises, credits the coins to the game
/// state on the way, fades out and goes back to the pool (its object deactivated).
///
/// The credit is a callback inside an out-quad sequence, so it comes about 0.39 s into the
/// sequence rather than at its unwarped 0.7 s; with the 1-s wait before the sequence the coins
/// reach the counter about 1.4 s after the pick-up.

#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class GameManager;
class GameObject;
class Label;

class CurvedMotionExample : public Behaviour {
public:
    /// Seconds between activation and the start of the effect.
    static constexpr float kStartDelay = 1.0f;

    /// The object that scales and rises: the effect's own object.
    GameObject* animatedObject = nullptr;
    /// Game state the coins are credited to.
    GameManager* manager = nullptr;
    /// The label on the effect's own object; found at activation.
    Label* text = nullptr;
    /// Coins for the counter; set by the pool before activation.
    int coin = 0;
    /// Coins for the penalty fund; set by the pool before activation.
    int angercoin = 0;

    /// Finds the label and schedules `Cagir`.
    void OnEnable() override;
    /// Runs the effect: label text, then the grow, rise, credit and fade sequence.
    void Cagir();

    /// The label of an effect: "+N", with the penalty share in red when there is one.
    static std::string CoinText(int coin, int angercoin);
    /// Adds the amounts to the balance and the fund through their properties, held at the int
    /// limits.
    static void Credit(GameManager& gm, int coin, int angercoin);

private:
    void Finish();
    Color restColor_{};
};

}  // namespace fc
