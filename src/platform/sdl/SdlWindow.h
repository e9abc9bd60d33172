#pragma once
/// The desktop window with its OpenGL ES 3.0 context.

#include <cstdint>
#include <string>

#include "platform/base/Math.h"

struct SDL_Window;

namespace fc {

struct WindowOptions {
    /// Size in window points; portrait like a phone.
    int width = 540;
    int height = 960;
    std::string title = "Forecourt";
    bool resizable = true;
    /// Waits for the display's refresh at every swap (the loop caps the rate as well).
    bool vsync = true;
    /// Never shown (screenshots, tests); the offscreen video driver needs no display at all.
    bool hidden = false;
};

class SdlWindow {
public:
    /// Opens the window and its context; throws std::runtime_error with SDL's reason on failure.
    explicit SdlWindow(const WindowOptions& options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    /// SDL's id of the window, as window events name it.
    uint32_t id() const;
    /// Size of the drawable area in pixels (larger than the window on high-DPI screens).
    Vec2 drawableSize() const;
    /// Size of the window in points, as mouse events measure it.
    Vec2 windowSize() const;
    /// Shows the frame just drawn.
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace fc
