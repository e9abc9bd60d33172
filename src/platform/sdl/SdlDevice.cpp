/*
 * Answers device questions from SDL and the network interfaces, and passes haptic requests on to
 * the game pads. The public fields languageOverride and forceOffline are checked before the system
 * is asked. Both haptic strengths go through Rumble, which does nothing without controllers.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/sdl/Controllers.h"
#include "platform/sdl/LanguageNames.h"
#include "platform/services/Log.h"

namespace fc {

std::string SdlDevice::SystemLanguage() const {
    if (!languageOverride.empty()) return languageOverride;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "Unknown";
    // Only the first, most preferred locale counts; the name is built before the list that holds
    // its code is freed.
    std::string name = locales[0].language ? LanguageNameOf(locales[0].language) : "Unknown";
    SDL_free(locales);
    return name;
}

bool SdlDevice::AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // The null check comes first because an interface can be listed without an address, and
        // the family is read from it.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

bool SdlDevice::IsNetworkReachable() const {
    return !forceOffline && AnyInterfaceUp();
}

void SdlDevice::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0 && log_)
        log_->Warning("could not open " + url + ": " + SDL_GetError());
}

void SdlDevice::Rumble(float low, float high, int ms) {
    if (controllers_ && controllers_->Rumble(low, high, ms)) ++rumbles_;
}

void SdlDevice::HapticLight() {
    Rumble(0.15f, 0.35f, 40);
}

void SdlDevice::HapticMedium() {
    Rumble(0.4f, 0.6f, 70);
}

std::string SdlDevice::DataFolder(const std::string& organisation, const std::string& app,
                                  const std::string& override) {
    if (!override.empty()) return override;
    // SDL allocates this path, so it is copied and then freed.
    char* path = SDL_GetPrefPath(organisation.c_str(), app.c_str());
    if (!path) return {};
    std::string folder = path;
    SDL_free(path);
    return folder;
}

}  // namespace fc
