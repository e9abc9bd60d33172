#pragma once
/// The waiting customer's mood clock of one service step: sad after `sadtimer` seconds, angry
/// `angrytimer` seconds after that.
///
/// A plain value that a service behaviour embeds (the pump zone, the fuel point, the lift zone,
/// the wash). Both stages are delayed calls of the owning behaviour, so cancelling that
/// behaviour's delayed calls (as the lift does while a car is up) stops the clock too, and a
/// pending stage still runs after the owner has been deactivated. The level has no ceiling: a
/// clock re-armed while sad counts on to 2 and 3, and from 3 on deactivation leaves it alone.

#include <functional>

namespace fc {

class Behaviour;
class CarMovement;
class GameObject;
class Material;

class MoodClock {
public:
    /// Mood level: 0 calm, 1 sad, 2 angry; every stage adds one.
    int angrylevel = 0;
    /// Face of the mood bubble when sad.
    Material* sadmat = nullptr;
    /// Face of the mood bubble when angry.
    Material* angrymat = nullptr;
    /// Seconds of waiting until the customer turns sad.
    int sadtimer = 0;
    /// Further seconds from sad to angry.
    int angrytimer = 0;

    /// Which row of the settle table a deactivation took.
    enum class Settled {
        /// Level 2: back to 0, the angry face stays, pending stages stay.
        AngryKept,
        /// Level 1: back to 0, the bubble is hidden, pending stages are cancelled.
        SadHidden,
        /// Level 0: pending stages are cancelled.
        Calm,
        /// Any other level: nothing changes.
        Untouched,
    };

    /// Schedules `sad` on the owner after `sadtimer` seconds (the activation hook's start).
    void Start(Behaviour& owner, std::function<void()> sad) const;
    /// Cancels every delayed call of the owner, then starts again.
    void Rearm(Behaviour& owner, std::function<void()> sad) const;

    /// The sad stage on one car: its bubble shows the sad face, then `CountSad`.
    void Sad(Behaviour& owner, CarMovement* car, std::function<void()> angry);
    /// The angry stage on one car: angry face, its body will pay an anger unit, `CountAngry`.
    void Angry(CarMovement* car);
    /// Counts the sad stage and schedules `angry` on the owner after `angrytimer` seconds.
    void CountSad(Behaviour& owner, std::function<void()> angry);
    /// Counts the angry stage.
    void CountAngry() { ++angrylevel; }

    /// Applies the settle table to the level and the owner's delayed calls.
    Settled Settle(Behaviour& owner);
    /// Settles, and hides `car`'s bubble when the customer was only sad.
    Settled Settle(Behaviour& owner, CarMovement* car);

    /// Shows `car`'s mood bubble with `face`; nothing without a car.
    static void ShowFace(CarMovement* car, Material* face);
    /// Hides `car`'s mood bubble; nothing without a car.
    static void HideBubble(CarMovement* car);
    /// The bubble object of `car` (parent of its face renderer), or none.
    static GameObject* Bubble(const CarMovement* car);
};

}  // namespace fc
