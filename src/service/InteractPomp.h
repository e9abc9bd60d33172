#pragma once
/// The pump interaction zone of a fuel slot, shown while its car waits for the nozzle and again
/// while the nozzle waits to be hung back.
///
/// A carrier (the attendant, tag "Player", or a pump worker, tag "aicalisan") who walks in with
/// empty hands takes the nozzle: the hose now runs to their hand and the fuel point beside the
/// car's filler opens. After the car has been fuelled and released, the same kind of carrier
/// walks in again to hang the nozzle back, which frees the slot. The zone also runs the waiting
/// customer's mood clock on the slot's served car.

#include <cstdint>

#include "cars/ComponentMemo.h"
#include "platform/scene/Behaviour.h"
#include "service/MoodClock.h"

namespace fc {

class CarMovement;
class Collider;
class ElasticRope;
class Fuel;
class GameManager;
class GameObject;
class LineRenderer;
class PlayerController;
class Toggle;
class aiscript;
class benzin;

/// Who touched a fuelling zone, found from the tag of their collider.
struct FuelCarrier {
    /// The attendant, for a "Player" collider.
    PlayerController* player = nullptr;
    /// The worker, for an "aicalisan" collider.
    fc::aiscript* worker = nullptr;
    /// The tagged collider's object.
    GameObject* collider = nullptr;
    /// The carrier's nozzle holder (their `pompa`).
    GameObject* holder = nullptr;

    /// The carrier behind a collider; empty when it is neither kind or has no nozzle holder.
    static FuelCarrier Of(Collider& other);
    /// A carrier was found.
    explicit operator bool() const { return holder != nullptr; }
    /// The nozzle-in-hand visual (the holder's parent), or none.
    GameObject* hand() const;
    /// The carrier is holding a nozzle.
    bool holding() const;
};

class InteractPomp : public Behaviour {
public:
    /// The fuel slot this pump serves.
    fc::benzin* benzin = nullptr;
    /// Nozzle-on-pump visual: active while the nozzle hangs on the pump.
    GameObject* ip = nullptr;
    /// The fuel point object, carrying `Fuel`.
    GameObject* pompatak = nullptr;
    /// The hose simulation; its end follows the nozzle.
    ElasticRope* er = nullptr;
    /// Draws the hose.
    LineRenderer* lr = nullptr;
    /// The nozzle holder of the current carrier; none when none.
    GameObject* pompa = nullptr;
    /// A pump worker may choose this pump.
    bool bulunabilir = false;
    /// The pump worker whose choice is dropped when the attendant takes this nozzle.
    fc::aiscript* aiscript = nullptr;
    /// The nozzle was taken by a worker.
    bool aitakti = false;
    /// The nozzle was taken by the attendant.
    bool pltakti = false;
    /// Haptic switch of the settings; pulses only while on.
    Toggle* habtictoggle = nullptr;
    /// Game state: `pompatakti`, `arrow`, `AnimateArrow`.
    GameManager* gm = nullptr;
    /// The waiting customer's mood clock.
    MoodClock mood;

    /// Starts the clock, shows the guide arrow before the first nozzle, pulses, and opens the
    /// zone for taking or for hanging back.
    void OnEnable() override;
    /// Takes or hangs back the nozzle for the carrier that walked in.
    void OnTriggerEnter(Collider& other) override;
    /// Settles the mood clock.
    void OnDisable() override;
    /// Mood clock: the served customer turns sad.
    void Sad();
    /// Mood clock: the served customer turns angry.
    void Angry();

    /// The slot's served car (`cm`), or none.
    CarMovement* servedCar() const;
    /// The fuel point behaviour on `pompatak`, or none.
    Fuel* fuel() const;

private:
    void PlayerTouch(const FuelCarrier& c);
    void WorkerTouch(const FuelCarrier& c);
    bool MayTake(const FuelCarrier& c) const;
    bool MayHangBack(bool takenByThisKind) const;
    void TakeNozzle();
    void HangNozzle(const FuelCarrier& c);
    void ResetZone();
    void Pulse() const;

    // `fuel()` is asked many times a frame: its answer is kept until the fuel point or the
    // scene's objects and components change.
    mutable ComponentMemo<Fuel> fuel_;
};

}  // namespace fc
