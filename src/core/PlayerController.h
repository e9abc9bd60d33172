#pragma once
/// The attendant: walks from the joystick, keeps the camera, saves the progress.

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace fc {

class GameManager;
class LocalSaveManager;

class PlayerController : public Behaviour {
public:
    /// Camera held still (fly-over or zone preview): the camera does not turn to the look target.
    bool camsabit = false;
    GameManager* gm = nullptr;
    LocalSaveManager* savemanager = nullptr;

    /// Puts the attendant's body at a world position (used by the restore).
    void PlaceBody(const Vec3& position);
};

}  // namespace fc
