#pragma once
/// The trigger on a service point's coin spot: when the attendant steps on it, every coin unit
/// waiting there is turned into coins and handed to a coin fly effect, and the counters clear.
///
/// The spot's tag names the counters and the rate (the economy table's coin spots): the wash's
/// tag reads the wash, every other tag the slot; half the rate of each anger unit goes to the
/// penalty fund instead of the balance. Anger units are among the coin units, so at most as many
/// as those count.

#include <string>

#include "platform/scene/Behaviour.h"

namespace fc {

class CoinAnimParent;
class CoinFlight;
class Wash;
class benzin;

/// Coins per coin unit collected at a spot with this tag; 0 for any other tag.
int PickUpRate(const std::string& spotTag);

class takecoin : public Behaviour {
public:
    /// The service slot whose counters are read (fuel, charger and lift spots).
    fc::benzin* benzin = nullptr;
    /// The car wash whose counters are read (the wash spot).
    Wash* wash = nullptr;
    /// The pool of coin fly effects that credits the coins.
    CoinAnimParent* coinAnimParent = nullptr;
    /// Shows coins flying to the counter (may be none).
    CoinFlight* flight = nullptr;

    /// The attendant's "Player" collider credits the waiting units.
    void OnTriggerEnter(Collider& other) override;

private:
    void LiftPiles(Collider& player);
};

}  // namespace fc
