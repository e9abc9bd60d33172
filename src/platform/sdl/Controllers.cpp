/*
 * Keeps a list of open controllers in step with SDL's device events and serves stick and rumble
 * from the first in the list. When that one is unplugged, the next oldest takes its place.
 */
#include "platform/sdl/Controllers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

constexpr float kDeadZone = 0.2f;

// A strength of 0.5 gives 32767; values outside 0 to 1 are clamped before the cast.
Uint16 Strength(float s) {
    return static_cast<Uint16>(std::clamp(s, 0.0f, 1.0f) * 0xFFFF);
}

}  // namespace

Controllers::~Controllers() {
    for (SDL_GameController* c : open_)
        SDL_GameControllerClose(c);
}

bool Controllers::Handle(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device `which` is a device index, but for a removed one it is an instance
        // id, hence the different lookups.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            if (std::find(open_.begin(), open_.end(), c) == open_.end()) open_.push_back(c);
        }
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which);
        auto it = std::find(open_.begin(), open_.end(), c);
        if (it != open_.end()) {
            SDL_GameControllerClose(c);
            open_.erase(it);
        }
        return true;
    }
    return false;
}

Vec2 Controllers::LeftStick() const {
    SDL_GameController* c = first();
    if (!c) return Vec2(0.0f);
    const float x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
    // SDL's stick axis grows downwards, so it is negated to make up positive.
    const float y = -SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
    Vec2 v(std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f));
    const float len = glm::length(v);
    // Also keeps a centred stick from dividing by zero below. A length of 0.6 comes out as (0.6 -
    // 0.2) / 0.8 = 0.5, and a diagonal longer than 1 is capped at 1.
    if (len < kDeadZone) return Vec2(0.0f);
    // Rescale past the dead zone so that a small push starts from zero.
    return v / len * std::min(1.0f, (len - kDeadZone) / (1.0f - kDeadZone));
}

bool Controllers::Rumble(float lowStrength, float highStrength, int milliseconds) const {
    SDL_GameController* c = first();
    if (!c) return false;
    return SDL_GameControllerRumble(c, Strength(lowStrength), Strength(highStrength),
                                    static_cast<Uint32>(std::max(0, milliseconds))) == 0;
}

}  // namespace fc
