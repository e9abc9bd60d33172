#pragma once
/// A customer car: its motion flags, the per-frame driving (speed ramps, translation, turning at
/// route markers), the search for a free service slot, and the set-up at every release from the
/// pool (service kind from the level and a census of all customers, body model).
///
/// The car reacts to no contact itself. Its body (`CarGovde`, child 0), its front sensor
/// (`Onkisim`), the slot it holds and the service behaviours write the flags below, and the
/// frame tick acts on whatever they hold. Cars drive with negative `moveSpeed` along their own z.

#include <cstdint>
#include <string>
#include <vector>

#include "cars/CarModels.h"
#include "cars/FaceTarget.h"
#include "cars/FuelCapParts.h"
#include "cars/RotationChain.h"
#include "cars/ServiceKind.h"
#include "cars/StraightDrive.h"
#include "cars/WheelSteer.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class benzin;
class CapsuleCollider;
class CarGovde;
class Cloth;
class GameManager;
class GameObject;
class ParticleEffect;
class SpriteRenderer;

class CarMovement : public Behaviour {
public:
    // --- Motion state ---
    /// Signed speed along the car's own z; -10 cruising, positive reverses.
    float moveSpeed = -10.0f;
    /// Not translated; the speed decays toward 0.
    bool hareketsiz = false;
    /// Ramps the speed to cruising and plays the exhaust; clears itself at cruising speed.
    bool hareketlenicek = false;
    /// Something is in front: no turning, exhaust kept running.
    bool onudolu = false;
    /// Slow lane: cruising at -5, creeping toward 0 while unblocked.
    bool yavaslayacak = false;
    /// Heading in degrees the car turns toward.
    float targetRotationY = 0.0f;
    /// The route marker being reacted to; none when not turning at a marker.
    GameObject* aa = nullptr;
    /// Turn factor at road markers (turn rate = moveSpeed x factor degrees per second).
    float rotatespeed = -5.0f;
    /// Turn factor at slot markers.
    float rotatespeed2 = -4.0f;
    /// World position at the start hook; the car is put back there when it leaves.
    Vec3 startpos{0.0f};

    // --- Slot and route ---
    /// Every fuel pump of the station, in scene order (shuffled at each release).
    std::vector<fc::benzin*> benzin;
    /// Every charger of the station, in scene order.
    std::vector<fc::benzin*> elektrikli;
    /// Every lift of the station, in scene order.
    std::vector<fc::benzin*> lift;
    /// The slot this car holds; none at release.
    fc::benzin* hedef = nullptr;
    /// The car holds a slot and is driving to it.
    bool benzinlikbuldu = false;
    /// This car's body.
    CarGovde* cg = nullptr;
    /// Every customer car of the pool, this one included: the census.
    std::vector<CarMovement*> cm;
    /// Index among the siblings: cloth list slot and tie-break between two blocked cars.
    int sira = 0;
    /// Non-zero when released during VIP time: fuel customers get a luxury model.
    int viptime = 0;
    /// Counts releases from the pool: each trip is a new customer, so anything bound to one
    /// customer (a mood clock) can tell that its car has come back as someone else.
    std::uint32_t trip = 0;

    // --- Service and model ---
    /// The service this customer wants; fuel once it has left the road.
    ServiceKind yikaticak = ServiceKind::Fuel;
    /// 2 for the electric body, 1 for the others.
    int carturu = 1;
    /// The beetle body model.
    GameObject* vosvos = nullptr;
    /// The electric body model.
    GameObject* cybertruck = nullptr;
    /// The hatchback body model.
    GameObject* hb = nullptr;
    /// The sports body model (a VIP fuel customer's luxury car).
    GameObject* sport = nullptr;
    /// The SUV body model (a VIP fuel customer's luxury car).
    GameObject* suv = nullptr;
    /// The active model's capsule, registered with the cloths for wash and tyre customers.
    CapsuleCollider* cc = nullptr;
    /// Cloths that must collide with wash and tyre customers.
    std::vector<Cloth*> cloth;
    /// First steered wheel of the active model.
    GameObject* teker1 = nullptr;
    /// Second steered wheel of the active model.
    GameObject* teker2 = nullptr;
    /// The active model's front sensor object.
    GameObject* onkisim = nullptr;
    /// The active model's first exhaust effect, or none.
    ParticleEffect* ps1 = nullptr;
    /// The active model's second exhaust effect; none without the first.
    ParticleEffect* ps2 = nullptr;
    /// Wheel position of the active model: right front.
    GameObject* sagon = nullptr;
    /// Wheel position of the active model: left front.
    GameObject* solon = nullptr;
    /// Wheel position of the active model: right rear.
    GameObject* sagarka = nullptr;
    /// Wheel position of the active model: left rear.
    GameObject* solarka = nullptr;
    /// Fuel cap: children 0 nozzle, 1 charging plug, 2 progress display, 3 nozzle prompt.
    GameObject* kapak = nullptr;
    /// The cap's parts by name.
    FuelCapParts kapakParts;
    /// Service icons above the car: 0 fuel, 1 charge, 2 wash.
    std::vector<SpriteRenderer*> fuelsprite;
    /// Mood bubble face; its parent object is the bubble.
    ParticleEffect* pt = nullptr;
    /// The car the front sensor currently sees.
    GameObject* onundekiaraba = nullptr;

    // --- Progress gauge ---
    /// The gauge object, turned to face `cam` while shown.
    GameObject* slider = nullptr;
    /// The gauge's sprite; its "_FillAmount" carries `fillAmount`.
    SpriteRenderer* srr = nullptr;
    /// The camera the shown gauge turns to face.
    GameObject* cam = nullptr;
    /// Gauge fill 0..1.
    float fillAmount = 0.0f;
    /// Game state, read for `level`.
    GameManager* gm = nullptr;

    /// Takes its order among its siblings as `sira`.
    void OnLoad() override;
    /// Remembers where it stands as `startpos` and empties the gauge.
    void Start() override;
    /// Release from the pool: service kind, body model, reset of the trip.
    void OnEnable() override;
    /// One frame of driving: gauge, stop and creep, translation, ramp, turns, slot search.
    void Update(float dt) override;

    /// At least one customer car wants tyres.
    bool LastikVar() const;
    /// At least two customer cars want the wash.
    bool YikatanVar() const;
    /// Counting up from `count`, true once more than one; i.e. an electric customer exists.
    bool ElektrikliVar(int count) const;
    /// Shuffles slots in place with the scene's generator.
    void ShuffleArray(std::vector<fc::benzin*>& array);
    /// Puts `cc` at index `sira` of every cloth's capsule list.
    void ClothCollider();
    /// Sets up body model `m` (shows it, hides the others, sets the body box and turn factors).
    void SetupModel(CarModel m);
    /// Rebuilds the open fuel pumps.
    void UpdateEnabledScripts();
    /// Rebuilds the open lifts.
    void LiftEnabledScripts();
    /// Rebuilds the open chargers.
    void UpdateElektrikliScripts();

    /// The model object of `m`.
    GameObject* ModelObject(CarModel m) const;

private:
    void UpdateGauge();
    void Ramp(float dt);
    /// The turn the marker `aa` asks for, for a car at one that drives (neither standing nor
    /// blocked); true when the turn ended this frame.
    bool MarkerTurns(float dt);
    bool TurnCase(float factor, bool steerWheels, float dt);
    // Steers the front wheels; `carTurned`: the heading step just before turned the car.
    void SteerWheels(float dt, bool carTurned);
    // Turns the heading toward `targetRotationY` by at most `maxStep` degrees; true when the
    // car's rotation changed.
    bool StepHeading(float maxStep);
    // The world heading (Euler y) now; `carTurned` as for the wheels.
    float WorldHeading(bool carTurned);
    bool SearchSlot();
    ServiceKind DrawKind();
    void ChooseModel();

    std::vector<fc::benzin*> enabledScripts;
    std::vector<fc::benzin*> elektrikliScripts;
    std::vector<fc::benzin*> lifts;
    // Turns the shown gauge to the camera.
    FaceTarget gaugeFacing_;
    // Drives it on.
    StraightDrive drive_;

    // Steers the front wheels.
    WheelSteer steer_;
    // A heading step that changed nothing, and what it was asked of: asked the same again, it
    // would change nothing again, so it is not worked out.
    bool headingRest_ = false;
    Quat restRotation_ = QuatIdentity();
    float restStep_ = 0.0f;
    float restTarget_ = 0.0f;
    // The local heading the last step started from, and where it put it.
    float restFrom_ = 0.0f;
    float restTo_ = 0.0f;
    // The world heading as last worked out, and the rotations it came from.
    RotationChain yawChain_;
    float yaw_ = 0.0f;
};

}  // namespace fc
