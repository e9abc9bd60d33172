#pragma once
/// The desktop game loop: window events, input, the scene's frame with measured frame time
/// (capped at 60 frames a second), music, drawing.
///
/// Minimising the window sends the scene to the background (pause hooks with true) and stops
/// its frames; restoring brings it back (false). Closing the window runs the pause hooks with
/// true first, as a phone does before it ends an app, and then ends the loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/SdlWindow.h"

namespace fc {

class Scene;
class Log;
class GlRenderer;
class InputRouter;
class Controllers;
class SdlMusic;
class SdlDevice;

struct DesktopOptions {
    WindowOptions window;
    /// Upper bound of the frame rate (the device's request may lower it).
    int maxFrameRate = 60;
    /// Longest frame time handed to the scene; a stall beyond it is not caught up.
    float maxFrameTime = 0.25f;
    /// Font file for labels whose font names none.
    std::string defaultFontFile;
    /// Opens the audio device for the music.
    bool music = true;
};

class DesktopLoop {
public:
    /// Opens the window and builds the renderer; throws std::runtime_error when it cannot.
    explicit DesktopLoop(const DesktopOptions& options = {}, Log* log = nullptr);
    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    /// Called after every frame with the frame index; return false to stop.
    std::function<bool(uint64_t)> afterFrame;

    /// Takes the device's frame-rate request into account and lets its haptics use the game pads.
    void UseDevice(SdlDevice* device);
    /// Runs frames of measured time until the window closes or `afterFrame` says stop; returns
    /// the frames run.
    uint64_t Run(Scene& scene);
    /// Runs `seconds` of game time in frames of exactly 1/60 s (drawing only the last), then
    /// writes the screen to a PNG. False when the window closed first or the file failed.
    bool RunAndCapture(Scene& scene, double seconds, const std::string& path,
                       std::string* error = nullptr);
    /// One frame of `dt` seconds: events, input, the scene's tick, music, and the drawing when
    /// `draw`. False once the loop is closing. While minimised only events are handled.
    bool Frame(Scene& scene, float dt, bool draw = true);
    /// Handles the pending window and input events; false once the loop is closing.
    bool PumpEvents(Scene& scene);
    /// Draws the scene as it is and writes it to a PNG, then shows it.
    bool WriteScreenshot(Scene& scene, const std::string& path, std::string* error = nullptr);

    /// In the background (minimised) now.
    bool paused() const { return paused_; }
    bool closing() const { return closing_; }
    /// Wall seconds the last frame's work took (before waiting for the cap).
    double lastFrameSeconds() const { return lastFrameSeconds_; }

    SdlWindow& window() { return *window_; }
    GlRenderer& renderer() { return *renderer_; }
    InputRouter& input() { return *input_; }
    Controllers& controllers() { return *controllers_; }
    /// Null when music was not asked for.
    SdlMusic* music() { return music_.get(); }

private:
    void HandleWindowEvent(Scene& scene, int event);
    void SetPaused(Scene& scene, bool paused);
    void Close(Scene& scene);
    void Draw(Scene& scene);
    int FrameRateCap() const;

    DesktopOptions options_;
    Log* log_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<Controllers> controllers_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<SdlMusic> music_;
    SdlDevice* device_ = nullptr;
    bool paused_ = false;
    bool closing_ = false;
    double lastFrameSeconds_ = 0.0;
};

}  // namespace fc
