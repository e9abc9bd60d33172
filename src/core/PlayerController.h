#pragma once
/// The attendant: walks from the joystick, keeps the camera, saves the progress.
///
/// The attendant's root carries this behaviour and its rigid body and never turns: child 0 is
/// the body model that faces the walking direction, child 1 the holder of the camera rig, and a
/// child collider is tagged "Player". The camera offsets and the look target are therefore
/// offsets in world axes from the attendant.

#include <functional>
#include <string>
#include <vector>

#include "core/AnimatorFlag.h"
#include "core/CoinPilePrefab.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/time/Routine.h"

namespace fc {

class Animator;
class Camera;
class GameManager;
class GameObject;
class Joystick;
class Label;
class LocalSaveManager;
class Rigidbody;
class Scene;
class Toggle;

/// Builds one coin pile at a place and heading and returns its root.
using CoinPileBuilder = std::function<GameObject*(Scene&, const Vec3&, const Quat&)>;

class PlayerController : public Behaviour {
private:
    /// The on-screen joystick.
    Joystick* joystick = nullptr;
    /// The attendant's rigid body; its velocity is set every physics tick.
    Rigidbody* rb = nullptr;
    /// Walking speed in units per second.
    float speed = 6.0f;
    /// The body model turned to face the walking direction.
    GameObject* child = nullptr;

public:
    /// The game camera.
    Camera* cam = nullptr;
    /// The point the camera turns toward; moved with the joystick.
    GameObject* look = nullptr;
    /// The look target's local Z of the last physics tick.
    float z = 0.0f;

private:
    /// The look target's local Y of the last physics tick.
    float y = 0.0f;

public:
    /// Flight time of picked-up coins.
    float launchDuration = 1.0f;
    /// Builds a coin pile.
    CoinPileBuilder coinPileTemplate = MakeCoinPile;
    /// The point above the attendant that picked-up coins fly to.
    GameObject* tepe = nullptr;
    /// The attendant's animator; bool parameter "run".
    Animator* animator = nullptr;
    /// Base local Y of the look target.
    float kameraninbaktigiyukseklik = 0.0f;
    /// Local Y of `camparent`.
    float kamerayuksekligi = 15.0f;
    /// Local X of `camparent`.
    float kamerasagsol = -10.0f;
    /// Local Z of `camparent`.
    float kamerauzaklik = -25.0f;
    /// The camera's parent, placed at the three offsets every frame.
    GameObject* camparent = nullptr;
    /// Game state.
    GameManager* gm = nullptr;
    /// Camera held still (fly-over or zone preview): the camera does not turn to the look target.
    bool camsabit = false;
    /// The save file.
    LocalSaveManager* savemanager = nullptr;
    /// The attendant's nozzle holder.
    GameObject* pompa = nullptr;
    /// The haptics switch of the settings.
    Toggle* habtictoggle = nullptr;
    /// The frame-rate label; may be absent.
    Label* fpsText = nullptr;
    /// Joystick input of the last physics tick as (horizontal, 0, vertical).
    Vec3 moveDirection{0.0f};

private:
    /// Smoothed frame time for the frame-rate label.
    float deltaTime = 0.0f;

public:
    /// Seconds to the first auto-save, and between auto-saves.
    static constexpr float kAutoSaveSeconds = 30.0f;

    /// Scene set-up of the private references and the walking speed.
    void Wire(Joystick* stick, Rigidbody* body, GameObject* model, float walkSpeed);
    /// Walking speed in units per second.
    float walkSpeed() const { return speed; }

    /// Asks for 60 frames per second, schedules the auto-save and restores the save file.
    void Start() override;
    /// Camera-relative walking from the joystick, and the look target.
    void FixedUpdate(float dt) override;
    /// Frame-rate label and the camera.
    void Update(float dt) override;
    /// Going to the background saves.
    void OnPause(bool paused) override;

    /// Saves now (run every 30 s).
    void AutoSave();
    /// Puts the attendant's body at a world position (used by the restore).
    void PlaceBody(const Vec3& position);
    /// Lays one coin pile at world position `pos`; `paramiktari` is the number of piles already
    /// there. Piles from kMaxVisiblePiles up are not drawn, and a pile laid where one still lies
    /// joins it (its coins become that pile's children), so each spot has one pile trigger.
    void CoinGeldi(const Vec3& pos, int paramiktari);
    /// Walking into a coin pile ("coinplane") flies its coins up to `tepe`, where they vanish.
    void OnTriggerEnter(Collider& other) override;
    /// Flies up the piles laid within `radius` of `at` (on the ground): their coins were
    /// credited from the spot, so none may stay behind on it.
    void CollectPilesNear(const Vec3& at, float radius);

private:
    struct SpotPile {
        Vec3 pos;
        Handle<GameObject> pile;
    };
    GameObject* PileAt(const Vec3& pos);
    void CollectPile(GameObject* pile);
    /// The pile lying at each place piles were laid (the spot's one trigger).
    std::vector<SpotPile> spotPiles_;
    Routine FlyIn(Handle<GameObject> pile, std::vector<Handle<GameObject>> coins);
    Routine ArcMove(Handle<GameObject> coin, Vec3 target, float duration);
    void LaunchCoin(GameObject* coin, float delay);
    bool HapticsOn() const;
    void Walk(float h, float v);
    void UpdateFpsLabel(float dt);
    void FollowWithCamera(float dt);
    void Save();
    std::string PositionText() const;
    // The animator's "run" flag.
    AnimatorFlag run_{"run"};
};

}  // namespace fc
