#pragma once
/// One desktop game: the desktop services on a data folder, and the station scene with the
/// demonstration ad screen on top of its interface. The window and its loop are the caller's.
///
///   DesktopGame game(options, folder);
///   if (!game.Start(&error)) ...;
///   loop.Run(game.scene());

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/desktop/DesktopServices.h"

namespace fc {

class Scene;
class DemoAdScreen;
struct Station;

class DesktopGame {
public:
    /// Services on `dataFolder`, set up as `options` says (offline, language, log).
    DesktopGame(const AppOptions& options, const std::string& dataFolder);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    /// Builds the station and starts the scene; false with `error` set when it cannot be built.
    bool Start(std::string* error);

    DesktopServices& services() { return services_; }
    Scene& scene() { return *scene_; }
    Station& station() { return *station_; }
    DemoAdScreen& adScreen() { return *adScreen_; }

private:
    AppOptions options_;
    DesktopServices services_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Station> station_;
    DemoAdScreen* adScreen_ = nullptr;
};

}  // namespace fc
