#pragma once
/// What the desktop's demonstration ad network "plays": while it shows a full-screen ad, a
/// covering placeholder that says plainly it is not a real advertisement, with a close control;
/// while a banner is live, a strip at the bottom saying the same. Nothing is fetched or paid.
///
/// A full-screen ad ends, with its reward earned, when the close control is pressed or after
/// `kWatchSeconds` of game time, as if watched to the end.

#include "platform/scene/Behaviour.h"

namespace fc {

class GameObject;
class ScriptedAds;
class Scene;
struct Font;

class DemoAdScreen : public Behaviour {
public:
    /// Game seconds a full-screen demonstration ad stays up when nobody closes it.
    static constexpr float kWatchSeconds = 5.0f;

    /// The network whose ads this shows.
    ScriptedAds* ads = nullptr;
    /// The covering placeholder and the banner strip (children of this object).
    GameObject* fullScreen = nullptr;
    GameObject* banner = nullptr;

    /// Follows the network: shows or hides the placeholder and the strip, ends a long show.
    void Update(float dt) override;
    /// Ends the ad being shown, with its reward earned.
    void Close();

private:
    float shownFor_ = 0.0f;
};

/// Builds the placeholder as a screen widget on top of everything built so far (call after the
/// rest of the interface, before `Scene::Begin`); `font` writes its labels.
DemoAdScreen* BuildDemoAdScreen(Scene& scene, ScriptedAds& ads, const Font* font);

}  // namespace fc
