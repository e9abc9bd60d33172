#pragma once
/// The game controllers plugged in, opened as they arrive and closed as they leave.

#include <vector>

#include "platform/base/Math.h"

typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace fc {

class Controllers {
public:
    Controllers() = default;
    ~Controllers();
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    /// Opens and closes controllers on device events; true when the event was one.
    bool Handle(const SDL_Event& e);
    /// The first controller plugged in, or nullptr.
    SDL_GameController* first() const { return open_.empty() ? nullptr : open_.front(); }
    /// The first controller's left stick, x right and y up, with a dead zone; zero without one.
    Vec2 LeftStick() const;
    /// Rumbles the first controller; false when there is none or it cannot rumble.
    bool Rumble(float lowStrength, float highStrength, int milliseconds) const;

private:
    std::vector<SDL_GameController*> open_;
};

}  // namespace fc
