/*
 * Drives a scene in a desktop window: each frame handles events, updates input, ticks the scene
 * and then draws it. Run paces frames by the real clock, while RunAndCapture steps a fixed time
 * without drawing and then saves a picture. Window and application events lead to two shared
 * flags: paused_ stops ticking and drawing but keeps events flowing, and closing_ ends the loops.
 * Closing goes through the pause first, so the scene is told before its last frame is over.
 */
#include "platform/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/Controllers.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/SceneWalk.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlMusic.h"

namespace fc {
namespace {

using Clock = std::chrono::steady_clock;
// The step for Run's first frame, which has no earlier one to measure, and for each frame of
// RunAndCapture.
constexpr float kFixedFrame = 1.0f / 60.0f;

}  // namespace

DesktopLoop::DesktopLoop(const DesktopOptions& options, Log* log)
    : options_(options), log_(log), window_(std::make_unique<SdlWindow>(options.window)) {
    // The window already exists here, made in the initializer list; the renderer needs its GL
    // context.
    renderer_ = std::make_unique<GlRenderer>(log);
    renderer_->SetDefaultFontFile(options.defaultFontFile);
    controllers_ = std::make_unique<Controllers>();
    input_ = std::make_unique<InputRouter>(*controllers_);
    input_->screenSize = window_->drawableSize();
    if (options.music) music_ = std::make_unique<SdlMusic>(log);
}

// The renderer's GL objects go before the window's context.
DesktopLoop::~DesktopLoop() {
    music_.reset();
    // The input router was built on the controllers, so it goes before them.
    input_.reset();
    controllers_.reset();
    renderer_.reset();
}

void DesktopLoop::UseDevice(SdlDevice* device) {
    device_ = device;
    if (device) device->UseControllers(controllers_.get());
}

// With an option of 60, a device target of 30 gives 30, and a target of 0 leaves 60. The floor of
// 1 keeps Run from dividing by zero.
int DesktopLoop::FrameRateCap() const {
    int cap = std::max(1, options_.maxFrameRate);
    if (device_ && device_->targetFrameRate() > 0) cap = std::min(cap, device_->targetFrameRate());
    return cap;
}

void DesktopLoop::SetPaused(Scene& scene, bool paused) {
    // Several events can report the same change, such as a minimise followed by a close; the scene
    // hears of it once.
    if (paused_ == paused) return;
    paused_ = paused;
    // A phone cancels the touches of an app it sends away; no finger-up may ever come.
    if (paused) input_->ReleasePointers();
    scene.SendPause(paused);
}

void DesktopLoop::Close(Scene& scene) {
    if (closing_) return;
    SetPaused(scene, true);  // progress is saved as on a phone leaving the app
    // From here PumpEvents stops polling, so a restore event still in the queue cannot resume the
    // scene.
    closing_ = true;
}

void DesktopLoop::HandleWindowEvent(Scene& scene, int event) {
    switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(scene, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(scene, false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Close(scene);
            break;
        default:
            break;
    }
}

bool DesktopLoop::PumpEvents(Scene& scene) {
    const PointerSpace space{window_->windowSize(), window_->drawableSize()};
    SDL_Event e;
    while (!closing_ && SDL_PollEvent(&e)) {
        // Device events end here and do not reach the input router.
        if (controllers_->Handle(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                Close(scene);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(scene, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(scene, false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.windowID == window_->id()) HandleWindowEvent(scene, e.window.event);
                break;
            default:
                input_->Handle(e, scene, space);
                break;
        }
    }
    return !closing_;
}

void DesktopLoop::Draw(Scene& scene) {
    renderer_->Render(scene, window_->drawableSize());
}

bool DesktopLoop::Frame(Scene& scene, float dt, bool draw) {
    if (!PumpEvents(scene)) return false;
    // A paused frame counts as a success, so callers keep looping and can see the event that
    // resumes the scene.
    if (paused_) {
        if (music_) music_->Update(scene, true);
        return true;
    }
    // Read afresh each frame, so after a resize the input and the cameras have the new size before
    // input is handled and the scene ticks.
    const Vec2 screen = window_->drawableSize();
    input_->screenSize = screen;
    ForEachActive<Camera>(scene, [&](Camera& c) {
        c.screenSize = screen;
        return true;
    });
    input_->Update(scene);
    scene.Tick(dt);
    if (music_) music_->Update(scene, false);
    if (draw) {
        Draw(scene);
        window_->Swap();
    }
    return !closing_;
}

uint64_t DesktopLoop::Run(Scene& scene) {
    uint64_t frames = 0;
    float dt = kFixedFrame;
    auto last = Clock::now();
    while (!closing_) {
        const auto start = Clock::now();
        if (!Frame(scene, dt)) break;
        // Measures the work of the frame only, before any waiting.
        lastFrameSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
        if (afterFrame && !afterFrame(frames++)) break;
        if (paused_) {
            // With no event to fill, SDL leaves the event in the queue for the next PumpEvents,
            // and its arrival ends the wait early.
            SDL_WaitEventTimeout(nullptr, 100);  // idle in the background
        } else {
            // Counted from the start of the frame, so work uses up part of the wait: at a cap of
            // 60, 5 ms of work leaves about 11.7 ms. A frame that overran does not wait.
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(1.0 / FrameRateCap()));
        }
        const auto now = Clock::now();
        // Includes the wait. The limit keeps a long stall from reaching the scene as one huge
        // step; `last` also moves on while paused, so time away does not add up.
        dt = std::min(options_.maxFrameTime, std::chrono::duration<float>(now - last).count());
        last = now;
    }
    return frames;
}

bool DesktopLoop::RunAndCapture(Scene& scene, double seconds, const std::string& path,
                                std::string* error) {
    // 2.5 seconds make 150 frames. A negative time makes none, and the scene is captured as it
    // stands.
    const auto frames = static_cast<uint64_t>(std::llround(std::max(0.0, seconds) * 60.0));
    for (uint64_t i = 0; i < frames; ++i) {
        if (!Frame(scene, kFixedFrame, false)) {
            if (error) *error = "the window closed before the capture";
            return false;
        }
    }
    return WriteScreenshot(scene, path, error);
}

bool DesktopLoop::WriteScreenshot(Scene& scene, const std::string& path, std::string* error) {
    // Drawn and saved before the swap, since a swap leaves the content of the back buffer
    // undefined.
    Draw(scene);
    // The `fc::` is needed because this method hides the free function of the same name.
    const bool ok = fc::WriteScreenshot(path, error);
    window_->Swap();
    return ok;
}

}  // namespace fc
