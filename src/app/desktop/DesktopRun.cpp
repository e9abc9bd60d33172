#include "app/desktop/DesktopRun.h"

#include <cstdio>

#ifdef FORECOURT_HAVE_SDL

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "app/DataFolder.h"
#include "app/desktop/DesktopGame.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"
#include "station/Station.h"
#include "ui/GameFonts.h"
#include "ui/UIScript.h"

namespace fc {

namespace {

// Escape opens and closes the settings panel, as the "II" button and the dim panel do.
class EscapeKey {
public:
    explicit EscapeKey(UIScript& menus) : menus_(menus) {
        SDL_AddEventWatch(&EscapeKey::Watch, this);
    }
    ~EscapeKey() { SDL_DelEventWatch(&EscapeKey::Watch, this); }
    EscapeKey(const EscapeKey&) = delete;
    EscapeKey& operator=(const EscapeKey&) = delete;

private:
    // Event watches run inside the loop's own event polling, on the main thread.
    static int Watch(void* self, SDL_Event* e) {
        if (e->type == SDL_KEYDOWN && !e->key.repeat && e->key.keysym.sym == SDLK_ESCAPE)
            static_cast<EscapeKey*>(self)->menus_.OnEscape();
        return 0;
    }
    UIScript& menus_;
};

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// A capture needs no display: without one (and without a driver chosen by the caller), SDL's
// offscreen driver draws through Mesa with no X server at all.
void PreferOffscreen() {
    if (!HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// With no display that works, SDL falls back to its offscreen driver by itself: a window there
// shows nothing, and a game in it could never be seen or closed. A driver the caller chose is
// the caller's business.
bool ShowsNothing() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

int NoDisplay() {
    std::fprintf(stderr,
                 "forecourt: no display to show the window on; use --headless, or --screenshot "
                 "FILE to draw off-screen\n");
    return kExitNoWindow;
}

int CheckWindow() {
    try {
        WindowOptions w;
        w.hidden = true;
        SdlWindow window(w);
        return ShowsNothing() ? NoDisplay() : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forecourt: no window: %s\n", e.what());
        return kExitNoWindow;
    }
}

std::string DataFolderOf(const AppOptions& options) {
    // No organisation: the same folder as the headless run's default.
    std::string folder = SdlDevice::DataFolder("", "forecourt", options.dataDir);
    return folder.empty() ? DefaultDataFolder() : folder;
}

DesktopOptions LoopOptions(const DesktopRunOptions& d, bool capture, const GameFonts& fonts) {
    DesktopOptions o;
    o.window.width = d.width;
    o.window.height = d.height;
    o.window.hidden = capture;
    o.window.vsync = !capture;
    o.music = !capture;
    o.defaultFontFile = fonts.latin->file;
    return o;
}

// The player is told once, at the start, that nothing will be kept and where it would have
// been; the game plays on. A capture has nobody to click the box away: it only prints.
void WarnIfUnsavable(DesktopGame& game, bool capture) {
    const auto problem = game.services().storage.Unusable();
    if (!problem) return;
    const std::string text = UnsavableMessage(game.services().storage.folder(), *problem);
    std::fprintf(stderr, "forecourt: %s\n", text.c_str());
    if (capture) return;
    const std::string box = text + "\n\nYou can play on, but nothing will be kept.";
    // No parent: the game window is not shown yet, and the box must not wait for it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Forecourt", box.c_str(), nullptr);
}

int Play(DesktopLoop& loop, DesktopGame& game, const DesktopRunOptions& d) {
    std::string error;
    if (!game.Start(&error)) {
        std::fprintf(stderr, "forecourt: the station could not be built: %s\n", error.c_str());
        return kExitFailed;
    }
    if (!d.screenshot.empty()) {
        if (!loop.RunAndCapture(game.scene(), d.after, d.screenshot, &error)) {
            std::fprintf(stderr, "forecourt: no screenshot: %s\n", error.c_str());
            return kExitFailed;
        }
        std::printf("forecourt: wrote %s after %.1f s of game time\n", d.screenshot.c_str(),
                    d.after);
        return 0;
    }
    EscapeKey escape(*game.station().ui.ui);
    game.services().log.Info("Desktop: the ads are a local demonstration, not a real ad network");
    loop.Run(game.scene());  // closing has sent the scene to the background, which saved
    return 0;
}

}  // namespace

int RunDesktop(const AppOptions& options, const DesktopRunOptions& desktop) {
    if (desktop.hasWindow) return CheckWindow();
    const bool capture = !desktop.screenshot.empty();
    if (capture) PreferOffscreen();
    FontLibrary fontLibrary;
    GameFonts fonts;
    std::string missing;
    if (!LoadGameFonts(fontLibrary, fonts, missing)) {
        std::fprintf(stderr, "forecourt: a font of the game is missing:\n%s\n", missing.c_str());
        return kExitNoFont;
    }
    DesktopGame game(options, DataFolderOf(options));
    std::unique_ptr<DesktopLoop> loop;
    try {
        loop = std::make_unique<DesktopLoop>(LoopOptions(desktop, capture, fonts),
                                             &game.services().log);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forecourt: no window: %s\n", e.what());
        return kExitNoWindow;
    }
    if (!capture && ShowsNothing()) return NoDisplay();
    WarnIfUnsavable(game, capture);
    loop->UseDevice(&game.services().device);
    return Play(*loop, game, desktop);
}

}  // namespace fc

#else  // a build without the desktop backend

namespace fc {

int RunDesktop(const AppOptions&, const DesktopRunOptions&) {
    std::fprintf(stderr, "forecourt: this build has no desktop backend (SDL2); use --headless\n");
    return kExitNoWindow;
}

}  // namespace fc

#endif
