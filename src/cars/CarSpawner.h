#pragma once
/// Releases pooled cars onto the road at its spawn point, one at a time on a timer, never while a
/// car ("car" collider) still stands on the spawn point.
///
/// `npc` true: the customer-car spawner; its interval is `spawnInterval` - `level` seconds, so it
/// quickens as the station grows, and it hands on the VIP time. `npc` false: the traffic spawner,
/// every 3 to 5 seconds.

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"

namespace fc {

class GameManager;
class GameObject;

/// Puts a car back into its pool at `startpos`, inactive, and stops everything still animating
/// it or its parts: a speed tween left running would carry into the car's next trip.
void ReturnToPool(GameObject* car, const Vec3& startpos);

class CarSpawner : public Behaviour {
public:
    /// The spawner's cars, in a fixed order; inactive ones are free.
    std::vector<GameObject*> pool;
    /// True for the customer-car spawner, false for the traffic spawner.
    bool npc = false;
    /// Base interval of the customer spawner, seconds.
    int spawnInterval = 10;
    /// Game state, read for `level`.
    GameManager* gm = nullptr;
    /// A "car" collider is inside the spawn point.
    bool dolu = false;
    /// 1 during VIP time; copied into every customer car released.
    int viptime = 0;

    /// Starts the spawn routine; VIP time starts off.
    void Start() override;
    /// Counts physics steps.
    void FixedUpdate(float dt) override;
    /// A car arriving on the spawn point holds back the releases.
    void OnTriggerEnter(Collider& other) override;
    /// A car still on the spawn point holds back the releases.
    void OnTriggerStay(Collider& other) override;
    /// A car leaving the spawn point clears it.
    void OnTriggerExit(Collider& other) override;

    /// Releases the first free car of the pool; returns it, or none when all are out.
    GameObject* GetObject();
    /// The spawn routine: a release when the spawn point is clear, then the wait.
    Routine SpawnCars();
    /// Seconds until the next pass (0 or less: the next frame).
    int SpawnWait();

private:
    // Physics steps seen, so a release is not repeated before the spawn point had a step to
    // notice the car just released.
    uint64_t fixedSteps_ = 0;
};

}  // namespace fc
