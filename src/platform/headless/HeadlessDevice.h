#pragma once
/// A scripted phone: language and network are set by the test; links, haptics and the frame-rate
/// request are recorded.

#include <string>
#include <vector>

#include "platform/services/Device.h"

namespace fc {

class HeadlessDevice : public Device {
public:
    /// Reported as the system language.
    std::string language = "English";
    /// Reported network reachability.
    bool networkReachable = true;

    std::string SystemLanguage() const override { return language; }
    bool IsNetworkReachable() const override { return networkReachable; }
    void OpenURL(const std::string& url) override { urls_.push_back(url); }
    void HapticLight() override { ++light_; }
    void HapticMedium() override { ++medium_; }
    void SetTargetFrameRate(int fps) override { frameRate_ = fps; }

    /// Every URL opened, in order.
    const std::vector<std::string>& openedUrls() const { return urls_; }
    /// Light haptic pulses so far.
    int lightHaptics() const { return light_; }
    /// Medium haptic pulses so far.
    int mediumHaptics() const { return medium_; }
    /// The last requested frame rate; 0 when none was requested.
    int targetFrameRate() const { return frameRate_; }

private:
    std::vector<std::string> urls_;
    int light_ = 0;
    int medium_ = 0;
    int frameRate_ = 0;
};

}  // namespace fc
