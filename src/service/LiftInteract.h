#pragma once
/// The lift's interaction zone, shown once a tyre customer stands on the lift and again once the
/// air hose is back on its machine.
///
/// The first step into it raises the car and the platform, shows the safety cage, moves the
/// camera to its lift view and opens the air machine; meanwhile every other customer's mood
/// clock is held and the workers are kept awake (`Cancel`). The second step lowers the car to
/// the height it rode at, puts the camera back where it was before the raise, lets the clocks
/// run on from where they were held and the workers sleep again (`Continue`), and sends the car
/// off the lift (`Lastik` of the slot) once it is down.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "service/MoodClock.h"

namespace fc {

class AirMachine;
class CarMovement;
class Collider;
class Fuel;
class GameObject;
class InteractPomp;
class MultiObjectMarker;
class PlayerController;
class aiscript;
class benzin;

/// The three camera offsets of the attendant that a lift job moves.
struct CameraOffsets {
    float kamerasagsol = 0.0f;
    float kamerayuksekligi = 0.0f;
    float kamerauzaklik = 0.0f;
};

class LiftInteract : public Behaviour {
public:
    /// Seconds the car and the platform take to go up or down.
    static constexpr float kRaiseSeconds = 4.0f;
    /// Seconds the camera takes to its lift view and back.
    static constexpr float kCameraSeconds = 2.0f;
    /// The camera's lift view: from the side of the lift, looking at the attendant.
    static constexpr CameraOffsets kLiftView{-22.5f, 15.0f, 6.5f};

    /// The lift slot; its `car` is the car being served, its `cm` carries the mood bubble.
    fc::benzin* benzin = nullptr;
    /// The lift platform.
    GameObject* lift = nullptr;
    /// The attendant; its camera offsets are moved.
    PlayerController* playerController = nullptr;
    /// Opened once the car is up.
    AirMachine* airMachine = nullptr;
    /// The car is up: the next step lowers it.
    bool mission = false;
    /// The safety cage, shown while the car is up.
    GameObject* kafes = nullptr;
    /// The off-screen markers; hidden while the car is up. May be none.
    MultiObjectMarker* mom = nullptr;
    /// The waiting customer's mood clock, on the slot's served car.
    MoodClock mood;
    /// The wash's mood clocks, held while a car is up.
    std::vector<MoodClock*> ws;
    /// Every fuel point, held while a car is up.
    std::vector<Fuel*> fuel;
    /// Every pump zone, held while a car is up.
    std::vector<InteractPomp*> ip;
    /// Every worker, kept awake while a car is up.
    std::vector<aiscript*> ais;

    /// Local Y of the car when it is up.
    float carUp = 4.0f;
    /// Local Y of the platform when it is up and when it is down.
    float liftUp = 1.68f;
    float liftDown = 0.0f;

    /// Starts the mood clock.
    void OnEnable() override;
    /// The attendant raises or lowers the lift.
    void OnTriggerEnter(Collider& other) override;
    /// Settles the mood clock.
    void OnDisable() override;
    /// Holds every other customer's mood clock and keeps the workers awake.
    void Cancel();
    /// Lets the held clocks run on with the time they had left, and the workers sleep again.
    void Continue();
    /// Mood clock: the customer on the lift turns sad.
    void Sad();
    /// Mood clock: the customer on the lift turns angry.
    void Angry();

    /// The camera offsets held at the raise (put back at the lower).
    const CameraOffsets& heldView() const { return heldView_; }
    /// The car's local Y held at the raise (it comes back down to it).
    float rideHeight() const { return rideHeight_; }

private:
    void Raise();
    void Lower();
    void MoveCamera(const CameraOffsets& to);
    void Pulse() const;
    CarMovement* ServedCar() const;

    CameraOffsets heldView_;
    float rideHeight_ = 0.0f;
    GameObject* raised_ = nullptr;
};

}  // namespace fc
