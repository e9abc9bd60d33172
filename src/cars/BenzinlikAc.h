#pragma once
/// An expansion zone: while the attendant stands in it, coins flow from the balance into the zone
/// five at a time and its progress square rises; when the square reaches the top the area opens
/// (scenery shown with a flash and a bounce, its slot enabled) and the level becomes `nextlevel`.
///
/// Layout: the zone object carries a box trigger; child 2 holds the price label (a world label),
/// children 0 to 3 are the zone's visuals and child 4 is the point the camera flies to. Children
/// of `benzinlikmesh`: 0 the main mesh (it bounces), 0/0/0 shown when the bounce ends, 1 the
/// ghost (hidden when the bounce ends), 4 shown when the area opens.

#include <array>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"

namespace fc {

class Animator;
class GameManager;
class GameObject;
class Material;
class ParticleEffect;
class Toggle;
class WorldLabel;
class benzin;

/// The parts of an expansion zone that the zone and the game state reach. The builder keeps them
/// as the zone's children in the layout above and hands them over here by name.
struct ZoneParts {
    /// Children 0 to 3: the visuals, hidden when the first area opens.
    std::array<GameObject*, 4> visuals{};
    /// Child 2: the label that shows the remaining price.
    WorldLabel* price = nullptr;
    /// Child 4: where the camera flies when the zone is revealed.
    GameObject* cameraPoint = nullptr;
};

/// The parts of the area's scenery (`benzinlikmesh`) that the zone shows and hides when the area
/// opens, in the layout above.
struct AreaShowParts {
    /// Child 0: the main mesh, which bounces.
    GameObject* mesh = nullptr;
    /// Child 0 of child 0 of the mesh: shown when the bounce ends.
    GameObject* lights = nullptr;
    /// Child 1: the ghost, hidden when the bounce ends.
    GameObject* ghost = nullptr;
    /// Child 4: shown when the area opens.
    GameObject* opened = nullptr;
};

class BenzinlikAc : public Behaviour {
public:
    /// Price still to pay, in coins; shown on the zone's price label (child 2).
    int totalReduction = 0;

private:
    /// Coins taken per payment step.
    int reductionPerStep = 5;

public:
    /// Payment pacing: a step each time `stepTimer` reaches half of it; set from the price table.
    float stepInterval = 0.1f;
    /// Seconds since the last payment step.
    float stepTimer = 0.0f;
    /// Square pacing: the square rises 35.4 / `carpan` local units per second.
    float carpan = 1.0f;
    /// The level the station reaches when this zone opens.
    int nextlevel = 0;
    /// The progress square; its local y rises to -0.2 as the price is paid.
    GameObject* sr = nullptr;

private:
    /// The square's local position read at the start of the current contact step.
    Vec3 currentPosition{0.0f};

public:
    /// Coin-flow animations over the zone, started one by one while paying.
    std::vector<Animator*> animator;

private:
    /// Index of the next coin-flow animation to start.
    int i = 0;

public:
    /// Seconds since the last coin-flow animation started.
    float animationtimer = 0.0f;
    /// Seconds between two coin-flow animation starts.
    float animationinterval = 0.2f;
    /// The area's scenery, shown as a ghost while locked and for real once open.
    GameObject* benzinlikmesh = nullptr;
    /// The parts of `benzinlikmesh` by name.
    AreaShowParts meshParts;
    /// The area's ghost material (may be none); see-through while the zone is locked.
    Material* pompamat = nullptr;
    /// The area's service slot (none for areas without one); disabled until the area opens.
    fc::benzin* benzin = nullptr;
    /// Game state: coins, level, camera, rating flag.
    GameManager* gameManager = nullptr;
    /// The haptics switch; on: each coin-flow animation start gives a light pulse.
    Toggle* habtictoggle = nullptr;
    /// A burst of sparks played where the zone opens (shared by the zones; may be none).
    ParticleEffect* burst = nullptr;
    /// The rate-us button, shown when the third area opens.
    GameObject* rateusbutton = nullptr;
    /// The zone's own parts by name.
    ZoneParts parts;

    /// Ghost alpha, pacing from the price table.
    void OnLoad() override;
    /// Shows the ghost of the area.
    void OnEnable() override;
    /// The attendant steps in: the coin-flow animations restart from the first.
    void OnTriggerEnter(Collider& other) override;
    /// The attendant stands in the zone: pays in, and opens the area once the square is at the top.
    void OnTriggerStay(Collider& other) override;
    /// The attendant leaves: progress stays where it is, the animations stop.
    void OnTriggerExit(Collider& other) override;

    /// Shows the bought area in its opened state and opens its slot; safe to call at restore.
    void Acildi();
    /// Disables every coin-flow animation and hides its object.
    void AnimatorStop();
    /// Starts `WaitForCar`.
    void CarLook();
    /// Hands the camera back to the attendant.
    void CameraSabit();
    /// First area only: waits for the first car on the new slot and turns the camera to it.
    Routine WaitForCar();

private:
    void ApplyLoadSettings();
    void PayStep(float dt);
    void StartNextAnimation();
    void Open();
    void ShowPrice() const;
    void FlashAndBounce();
    void Bounce(GameObject* mesh);
    GameObject* Rig() const;
    bool IsPlayer(const Collider& other) const;

    bool loaded_ = false;     // load-hook settings applied (also by an Acildi at restore)
    bool opened_ = false;     // Acildi has run: its effects never repeat
    bool rigTurned_ = false;  // WaitForCar turned the camera rig; CameraSabit turns it back
    Quat rigRotation_ = QuatIdentity();
};

}  // namespace fc
