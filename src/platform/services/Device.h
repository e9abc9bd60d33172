#pragma once
/// The phone itself: language, network, links, haptics and the frame-rate request.

#include <string>

namespace fc {

class Device {
public:
    virtual ~Device() = default;
    /// The system language as an English name ("English", "Turkish", ...).
    virtual std::string SystemLanguage() const = 0;
    /// False only when the network is reported as not reachable.
    virtual bool IsNetworkReachable() const = 0;
    /// Opens a link in the browser, the store or the mail app.
    virtual void OpenURL(const std::string& url) = 0;
    /// A short, light vibration.
    virtual void HapticLight() = 0;
    /// A stronger vibration.
    virtual void HapticMedium() = 0;
    /// Asks the display loop for `fps` frames per second.
    virtual void SetTargetFrameRate(int fps) = 0;
};

}  // namespace fc
