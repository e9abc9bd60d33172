#pragma once
/// The waiting customer's mood clock of one service step: sad after `sadtimer` seconds, angry
/// `angrytimer` seconds after that.
///
/// A plain value that a service behaviour embeds (the pump zone, the fuel point, the lift zone,
/// the wash). Both stages are delayed calls of the owning behaviour, so cancelling that
/// behaviour's delayed calls (as the lift does while a car is up) stops the clock too, and a
/// pending stage still runs after the owner has been deactivated.
///
/// Each run is bound to the car it was started for and to that car's trip: cars are pooled, so
/// a stage that comes due after its car has gone back to the pool (or out again as a new
/// customer) is dropped. The level is the stage reached (0, 1 or 2) and every settle cancels
/// what is pending and starts the next customer calm.

#include <cstdint>
#include <functional>

namespace fc {

class Behaviour;
class CarMovement;
class GameObject;
class Material;

class MoodClock {
public:
    /// Mood level: 0 calm, 1 sad, 2 angry.
    int angrylevel = 0;
    /// Face of the mood bubble when sad.
    Material* sadmat = nullptr;
    /// Face of the mood bubble when angry.
    Material* angrymat = nullptr;
    /// Seconds of waiting until the customer turns sad.
    int sadtimer = 0;
    /// Further seconds from sad to angry.
    int angrytimer = 0;

    /// Mood levels.
    static constexpr int kCalm = 0;
    static constexpr int kSad = 1;
    static constexpr int kAngry = 2;

    /// What a deactivation did to the customer's face.
    enum class Settled {
        /// Angry: the angry face stays over the car until it is recycled; it pays at the exit.
        AngryKept,
        /// Sad: the bubble is hidden.
        SadHidden,
        /// Calm: nothing to hide.
        Calm,
    };

    /// Binds the clock to `car`'s current trip and schedules `sad` on the owner after
    /// `sadtimer` seconds (the activation hook's start).
    void Start(Behaviour& owner, CarMovement* car, std::function<void()> sad);
    /// Cancels every delayed call of the owner, then starts again for `car`.
    void Rearm(Behaviour& owner, CarMovement* car, std::function<void()> sad);

    /// The sad stage: the bound car's bubble shows the sad face and `angry` is scheduled after
    /// `angrytimer` seconds. Dropped when the car's trip is over; an angry customer stays angry.
    void Sad(Behaviour& owner, std::function<void()> angry);
    /// The angry stage: angry face, and the car's body will pay an anger unit. Dropped when the
    /// car's trip is over.
    void Angry();

    /// Cancels the owner's delayed calls, hides the bubble of a customer who was only sad, and
    /// resets the level.
    Settled Settle(Behaviour& owner);

    /// Cancels every delayed call of the owner it was last started on (the lift holds the other
    /// customers' clocks while a car is up) and remembers how long the stage that was pending
    /// still had to run. A second pause keeps the first one's remainder.
    void Pause();
    /// Schedules the stage a pause stopped with the time it had left; nothing if none was
    /// pending then, or if the clock has been started, re-armed or settled since.
    void Resume();
    /// A pause is held and has a stage to resume.
    bool paused() const { return paused_ != Stage::None; }

    /// The car the clock was last started for, while it is still on that trip; else none.
    CarMovement* car() const;

    /// Shows `car`'s mood bubble with `face`; nothing without a car.
    static void ShowFace(CarMovement* car, Material* face);
    /// Hides `car`'s mood bubble; nothing without a car.
    static void HideBubble(CarMovement* car);
    /// The bubble object of `car` (parent of its face renderer), or none.
    static GameObject* Bubble(const CarMovement* car);

private:
    enum class Stage { None, Sad, Angry };
    void Schedule(Behaviour& owner, Stage stage, std::function<void()> fn, float seconds);

    CarMovement* car_ = nullptr;
    std::uint32_t trip_ = 0;
    Behaviour* owner_ = nullptr;
    Stage pending_ = Stage::None;
    double due_ = 0.0;
    std::function<void()> stageFn_;
    Stage paused_ = Stage::None;
    double left_ = 0.0;
};

}  // namespace fc
