#pragma once
/// The loading screen: covers the scene for five seconds while the car picture drives across and
/// pulses, asks for the app-open ad at the start, and at the end goes away, starts the music,
/// flies the camera to the next zone and, when online, shows the app-open ad and asks for the
/// banner and the rewarded ad. Its label is the language's loading text.

#include "platform/scene/Behaviour.h"

namespace fc {

class AdManager;
class GameManager;
class GameObject;

class Loading : public Behaviour {
public:
    /// Seconds the screen covers the scene.
    static constexpr float kSeconds = 5.0f;
    /// Local X the car picture drives to.
    static constexpr float kCarEndX = 150.0f;
    /// The car's pulse: scale, seconds each way, and loops (back and forth).
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseSeconds = 0.4f;
    static constexpr int kPulseLoops = 10;

    /// The car picture that moves.
    GameObject* car = nullptr;
    /// Ads.
    AdManager* adManager = nullptr;
    /// The background music; started when the screen goes.
    GameObject* music = nullptr;
    /// Game state: the camera fly-over.
    GameManager* gameManager = nullptr;

    /// Asks for the app-open ad when online and starts the car's animation.
    void Start() override;
    /// The animation is over: hides the screen, starts the music, flies the camera, and when
    /// online shows the app-open ad and asks for the banner and the rewarded ad.
    void Finish();
};

}  // namespace fc
