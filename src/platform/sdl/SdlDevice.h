#pragma once
/// The desktop's device services: the preferred language, links through the system's opener,
/// haptics as game-pad rumble, network reachability from the network interfaces, the frame-rate
/// request and the app's data folder.

#include <string>

#include "platform/services/Device.h"

namespace fc {

class Controllers;
class Log;

class SdlDevice : public Device {
public:
    explicit SdlDevice(Log* log = nullptr) : log_(log) {}

    /// Reports the network as unreachable whatever the interfaces say.
    bool forceOffline = false;
    /// Answers SystemLanguage instead of the system's preference when not empty.
    std::string languageOverride;

    std::string SystemLanguage() const override;
    bool IsNetworkReachable() const override;
    void OpenURL(const std::string& url) override;
    void HapticLight() override;
    void HapticMedium() override;
    void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }

    /// The frame rate asked for (0: none yet).
    int targetFrameRate() const { return targetFrameRate_; }
    /// Game pads to rumble (none: haptics do nothing).
    void UseControllers(Controllers* controllers) { controllers_ = controllers; }
    /// Pulses sent to a game pad so far.
    int rumblesSent() const { return rumbles_; }

    /// True when some network interface is up, not loopback and has an address.
    static bool AnyInterfaceUp();
    /// The app's persistent data folder: `override` when not empty, else SDL's per-user folder
    /// for this organisation and app (created when missing); empty when neither is available.
    static std::string DataFolder(const std::string& organisation, const std::string& app,
                                  const std::string& override = {});

private:
    void Rumble(float low, float high, int ms);
    Log* log_;
    Controllers* controllers_ = nullptr;
    int targetFrameRate_ = 0;
    int rumbles_ = 0;
};

}  // namespace fc
