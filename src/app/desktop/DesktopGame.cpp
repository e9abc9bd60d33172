/*
 * Builds one desktop game in two stages: the constructor sets up the services, and Start makes the
 * scene, station and ad screen, so the accessors for those may be used only after it has returned
 * true.
 */
#include "app/desktop/DesktopGame.h"

#include "app/desktop/DemoAdScreen.h"
#include "platform/scene/Scene.h"
#include "station/Station.h"
#include "station/StationFonts.h"

namespace fc {

DesktopGame::DesktopGame(const AppOptions& options, const std::string& dataFolder)
    : options_(options),
      services_(dataFolder, options.verbose, options.ads, options.notificationDelay) {
    services_.device.forceOffline = options.offline;
    services_.device.languageOverride = options.language;
}

// The scene goes first: its objects may still reach the services while they are freed.
DesktopGame::~DesktopGame() {
    station_.reset();
    scene_.reset();
}

bool DesktopGame::Start(std::string* error) {
    scene_ = std::make_unique<Scene>(services_.services(), options_.seed);
    StationOptions so =
        options_.dataRoot.empty() ? StationOptions{} : StationOptionsAt(options_.dataRoot);
    // An empty language keeps the one StationOptions already holds.
    if (!options_.language.empty()) so.language = options_.language;
    station_ = BuildStation(*scene_, so, error);
    // On failure the scene exists but has not begun, and there is no ad screen.
    if (!station_) return false;
    adScreen_ = BuildDemoAdScreen(*scene_, services_.ads(), StationFonts::Of(*scene_).fonts.latin);
    scene_->Begin();
    return true;
}

}  // namespace fc
