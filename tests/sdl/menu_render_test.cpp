// The menus on the desktop, drawn off-screen at both portrait sizes the game ships for: the "II"
// button clicked with the mouse opens the settings, a finger switches the music, the camera
// panel's slider is dragged by a finger, and an edge marker is drawn for a customer waiting
// off-screen. With FORECOURT_SCREENSHOT_DIR set, each view is also written there as a PNG.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "SdlTestSupport.h"
#include "core/PlayerController.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/FribidiShaper.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "station/Station.h"
#include "station/StationFonts.h"
#include "ui/CamSettings.h"
#include "ui/MultiObjectMarker.h"
#include "ui/UIScript.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

struct Size {
    int w;
    int h;
};

// Each test runs once per window size, so positions are worked out from the canvas metrics or
// GetParam and not written as fixed pixels.
class MenuRender : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        const Size s = GetParam();
        loop = test::MakeLoop(s.w, s.h);
        // The width and the process id are both in the name, so the two sizes and separate test
        // processes do not share a save folder.
        dir = fs::path(::testing::TempDir()) /
              ("menu_render-" + std::to_string(s.w) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform = std::make_unique<HeadlessPlatform>(dir.string());
        platform->shaper = &shaper;
        platform->device.networkReachable = false;
        scene = std::make_unique<Scene>(platform->services(), 7);
        station = BuildStation(*scene, StationOptions{});
        ASSERT_NE(station, nullptr);
        const Font* latin = StationFonts::Of(*scene).fonts.latin;
        ASSERT_NE(latin, nullptr);
        loop->renderer().SetDefaultFontFile(latin->file);
        scene->Begin();
        // Past the 5-s loading screen (it takes every tap) and the camera's fly-over after it.
        Frames(8 * 60 + 30);
    }
    // The station and scene go first, while the platform and its folder still exist. The
    // error_code form of remove_all keeps a failed clean-up from throwing out of the teardown.
    void TearDown() override {
        station.reset();
        scene.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Each step is 1/60 s of simulated time: the 8 * 60 + 30 = 510 frames of SetUp are 8.5 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            loop->Frame(*scene, 1.0f / 60, false);
    }
    // The metrics are taken from the current drawable size on each call, and the result is in
    // pixels with y up, the same space FramePixels is read in.
    Vec2 ScreenOf(GameObject* obj) const {
        const CanvasMetrics m = CanvasMetrics::For(loop->window().drawableSize());
        return obj->GetComponent<RectTransform>()->ScreenPosition(m);
    }
    // Window points are y down; screen points y up. The offscreen window has no high-DPI scale.
    void Click(GameObject* obj) {
        const Vec2 p = ScreenOf(obj);
        const int h = GetParam().h;
        // Press and release are queued together and handled in the single frame below, unlike Tap,
        // which gives each its own frame.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = loop->window().id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            // Turns the y-up screen point into a y-down window point: in the 960-high window, 900
            // from the bottom is 60 from the top.
            e.button.y = h - static_cast<int>(p.y);
            // ASSERT leaves only this helper when it fails; the test is marked as failed but
            // carries on after the call.
            ASSERT_EQ(SDL_PushEvent(&e), 1);
        }
        Frames(1);
    }
    void Finger(Uint32 type, Vec2 screen) {
        const Size s = GetParam();
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 3;
        // SDL gives finger positions as fractions of the window with y down. At 540 x 960 the
        // screen point (135, 720) becomes 0.25 across and 1 - 0.75 = 0.25 down.
        e.tfinger.x = screen.x / static_cast<float>(s.w);
        e.tfinger.y = 1.0f - screen.y / static_cast<float>(s.h);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Frames(1);
    }
    // The position is looked up again for the release, since the frame run after the press may
    // have moved the object.
    void Tap(GameObject* obj) {
        Finger(SDL_FINGERDOWN, ScreenOf(obj));
        Finger(SDL_FINGERUP, ScreenOf(obj));
    }
    // Draws a frame; writes it out when screenshots are asked for.
    FramePixels Draw(const std::string& name) {
        // Read and saved before Swap, after which the back buffer's contents are undefined.
        loop->renderer().Render(*scene, loop->window().drawableSize());
        FramePixels f = ReadFramePixels();
        if (const char* out = std::getenv("FORECOURT_SCREENSHOT_DIR"); out && *out) {
            // The size is part of the file name, so the two runs do not overwrite each other:
            // "hud" gives hud-540x960.png and hud-1080x1920.png.
            const std::string path = std::string(out) + "/" + name + "-" +
                                     std::to_string(GetParam().w) + "x" +
                                     std::to_string(GetParam().h) + ".png";
            std::string error;
            EXPECT_TRUE(WriteScreenshot(path, &error)) << error;
        }
        loop->window().Swap();
        return f;
    }
    // Sum of the three channels, 0 to 765, or -1 for a point outside the frame, which no real
    // pixel can give.
    static int Brightness(const FramePixels& f, Vec2 p) {
        const uint8_t* px = f.At(static_cast<int>(p.x), static_cast<int>(p.y));
        return px ? px[0] + px[1] + px[2] : -1;
    }

    // Destruction runs from the bottom up. The platform holds a pointer to the shaper and the
    // scene uses the platform's services, so each must stay declared after what it depends on.
    std::unique_ptr<DesktopLoop> loop;
    fs::path dir;
    FribidiShaper shaper;
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Station> station;
};

TEST_P(MenuRender, SettingsOpenWithTheMouseAndTheMusicSwitchWorksByTouch) {
    StationInterface& ui = station->ui;
    // Four pixels in from the bottom left. It serves twice: as the sample for the dimming and, at
    // the end, as the place to tap beside the panel.
    const Vec2 corner(4.0f, 4.0f);
    // The brightness has to be read before the click, as it is the value the dimmed frame is
    // compared with.
    const int before = Brightness(Draw("hud"), corner);
    Click(ui.pauseButton->gameObject());
    // A third of a second for the panel to open before its state and its picture are checked.
    Frames(20);
    ASSERT_TRUE(ui.ui->settingsOpen());
    const FramePixels open = Draw("settings");
    EXPECT_LT(Brightness(open, corner), before) << "the game behind is dimmed";
    Tap(ui.music->gameObject());
    EXPECT_FALSE(station->music->activeSelf()) << "a finger switched the music off";
    Tap(ui.creditsButton->gameObject());
    Frames(20);
    Draw("credits");
    Tap(ui.credits);
    Frames(20);
    // Pressing the dimmed backdrop is what closes the settings here; it comes after the tap on the
    // credits, with frames in between for that to take effect.
    Finger(SDL_FINGERDOWN, corner);
    Finger(SDL_FINGERUP, corner);
    Frames(20);
    EXPECT_FALSE(ui.ui->settingsOpen());
}

TEST_P(MenuRender, CameraSliderDraggedByAFingerMovesTheCamera) {
    CamSettings& cs = *station->ui.camSettings;
    // The panel's parts are found by index: tapping child 0 must switch on child 1. Reordering the
    // children breaks this test.
    Tap(cs.gameObject()->child(0));
    ASSERT_TRUE(cs.gameObject()->child(1)->activeSelf());
    GameObject* slider = cs.slider1->gameObject();
    const Vec2 mid = ScreenOf(slider);
    // Half of the slider's width in pixels: its size is in canvas units, so it is multiplied by
    // the canvas scale.
    const float half = slider->GetComponent<RectTransform>()
                           ->Size(CanvasMetrics::For(loop->window().drawableSize()))
                           .x *
                       CanvasMetrics::For(loop->window().drawableSize()).scale * 0.5f;
    Finger(SDL_FINGERDOWN, mid);
    // The press is at the middle, 0.5 of the range. Moving right by 0.6 of the half-width adds
    // 0.3, which gives the 0.8 used for the expected value below.
    Finger(SDL_FINGERMOTION, mid + Vec2(half * 0.6f, 0.0f));
    Finger(SDL_FINGERUP, mid + Vec2(half * 0.6f, 0.0f));
    const float expect =
        cs.slider1->minValue() + 0.8f * (cs.slider1->maxValue() - cs.slider1->minValue());
    // Checks the controller's value and not the slider's, so the test covers the whole way from
    // the finger to the camera setting.
    EXPECT_NEAR(station->attendant.controller->kamerayuksekligi, expect, 0.5f);
    Frames(30);
    Draw("camera");
}

TEST_P(MenuRender, AnEdgeMarkerPointsAtACustomerWaitingOffScreen) {
    // Switches on each pump's zone together with all of its parents, because an active object
    // under an inactive parent still does not take part in the scene.
    for (const StationSlot& s : station->slots)
        if (s.pump)
            for (GameObject* o = s.interact; o; o = o->parent())
                o->SetActive(true);
    // Moves the attendant away from the pumps, then gives the camera and the markers 120 frames, 2
    // s, to follow.
    station->attendant.body->SetPosition(station->data.cat);
    Frames(120);
    RectTransform* shown = nullptr;
    // If several markers are showing, the last one is kept; any of them will do for the check.
    for (const TargetMarkerPair& p : station->ui.markers->targetMarkerPairs)
        if (p.marker->gameObject()->activeSelf()) shown = p.marker;
    ASSERT_NE(shown, nullptr);
    const FramePixels f = Draw("marker");
    // The badge and the arrow are orange: count such pixels around the marker's pivot.
    const float scale = CanvasMetrics::For(loop->window().drawableSize()).scale;
    const Vec2 at = ScreenOf(shown->gameObject());
    // 170 canvas units each way, in pixels. The reference canvas is 1080 x 1920, so this is 85
    // pixels in the small window and 170 in the large one.
    const int half = static_cast<int>(170.0f * scale);
    int orange = 0;
    for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
        for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x)
            if (const uint8_t* px = f.At(x, y); px && px[0] > 200 && px[2] < 90) ++orange;
    // An area grows with the square of the scale: at least 40 x 40 canvas units must be orange,
    // which is over 400 pixels at scale 0.5 and over 1600 at scale 1.
    EXPECT_GT(orange, static_cast<int>(40 * 40 * scale * scale)) << "the marker is drawn";
}

INSTANTIATE_TEST_SUITE_P(Portrait, MenuRender, ::testing::Values(Size{540, 960}, Size{1080, 1920}),
                         [](const auto& info) {
                             // Names the runs by size, as "540x960". A test name may hold only
                             // letters, digits and underscores, so the separator cannot be a dash
                             // or a space.
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace fc
