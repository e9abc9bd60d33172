#pragma once
/// The thumb's visits to the menus, between jobs, as a player pokes at them now and then: it
/// opens the settings with "II", switches the haptics and the music off and on again, closes the
/// settings on the dim panel; it opens the camera panel, drags a slider, resets it and closes
/// the panel; and when the rate-us star shows it rates once, announcing the 100 coins to the
/// invariant monitor. Every press goes through the press routing at the control's screen point,
/// so a popup or dim panel lying over a control would show up as a missed press.

#include <map>
#include <string>

#include "platform/base/Math.h"

namespace fc {

class GameObject;
class InvariantMonitor;
struct Station;

class MenuVisitor {
public:
    /// Game seconds between visits to the settings and the camera panel.
    static constexpr double kVisitEvery = 300.0;
    /// Seconds between the taps of a visit (a popup opens in 0.2 s).
    static constexpr float kTapGap = 0.4f;

    MenuVisitor(Station& station, InvariantMonitor& monitor);

    /// One frame; true while a visit has the thumb.
    bool Step(float dt);
    /// Adds the visits made (and the presses that missed their control) to `out`.
    void Count(std::map<std::string, long>& out) const;

private:
    enum class Visit { None, Settings, Camera, Rate };

    bool Begin();
    bool SettingsStep();
    bool CameraStep();
    bool RateStep();
    void Tap(GameObject* control);
    void Finish(const char* counted);

    Station& st_;
    InvariantMonitor& monitor_;
    Visit visit_ = Visit::None;
    int step_ = 0;
    float wait_ = 0.0f;
    double clock_ = 0.0;
    double nextVisit_ = kVisitEvery;
    bool cameraNext_ = false;
    std::map<std::string, long> counts_;
};

}  // namespace fc
