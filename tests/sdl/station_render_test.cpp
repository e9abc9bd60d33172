// The whole station drawn off-screen: the frame is not blank, and known objects (a pump, the
// attendant, the zone on sale with its price, the coin label) land where the camera and the
// canvas say. Each object is drawn once with and once without its render data; the pixels that
// change must lie at its projected place, and the far side of the screen must not change.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "app/desktop/DesktopRun.h"
#include "core/SaveData.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/FribidiShaper.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"
#include "station/Station.h"
#include "station/StationFonts.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// One folder per test process: ctest runs these tests side by side.
std::string FreshFolder(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir = fs::path(::testing::TempDir()) / (name + "-" + (test ? test->name() : "") +
                                                           "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// Fraction of the pixels in a square around `centre` that differ clearly between two frames.
double ChangedAround(const FramePixels& a, const FramePixels& b, Vec2 centre, int half) {
    int changed = 0, total = 0;
    for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
        for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half;
             ++x) {
            const uint8_t* pa = a.At(x, y);
            const uint8_t* pb = b.At(x, y);
            if (!pa || !pb) continue;
            ++total;
            const int d =
                std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]);
            if (d > 40) ++changed;
        }
    return total == 0 ? 0.0 : static_cast<double>(changed) / total;
}

class StationRender : public ::testing::Test {
protected:
    // A station with the first area bought (a pump stands) and the attendant beside slot 0.
    void SetUp() override {
        loop = test::MakeLoop(kWidth, kHeight);
        platform = std::make_unique<HeadlessPlatform>(FreshFolder("station_render"));
        platform->shaper = &shaper;
        platform->device.networkReachable = false;
        StationData data;
        std::string error;
        ASSERT_TRUE(LoadStationData(StationOptions{}.dataPath, data, error)) << error;
        SaveData save;
        save.coin = 100;
        save.level = 1;
        const Vec3 at = data.slots[0].coinSpot.position;
        save.positionX = at.x;
        save.positionY = data.attendant.position.y;
        save.positionZ = at.z;
        save.totalreduc = data.zones[1].price;
        ASSERT_TRUE(platform->storage.Write("saveData.json", ToJson(save)).ok);
        scene = std::make_unique<Scene>(platform->services(), 7);
        station = BuildStation(*scene, data, StationOptions{});
        ASSERT_NE(station, nullptr);
        // As the desktop run does: labels that name no font are written in the Latin one.
        const Font* latin = StationFonts::Of(*scene).fonts.latin;
        ASSERT_NE(latin, nullptr) << StationFonts::Of(*scene).error;
        loop->renderer().SetDefaultFontFile(latin->file);
        scene->Begin();
        // Past the 5-s loading screen and the camera's fly-over to the zone that follows it
        // (out 1 s, back from 2 s to 3 s), so the camera is the attendant's again.
        for (int i = 0; i < 8 * 60 + 30; ++i)
            loop->Frame(*scene, test::kFrame, false);
        camera = station->attendant.camera;
        ASSERT_NE(camera, nullptr);
    }

    FramePixels Draw() {
        loop->renderer().Render(*scene, loop->window().drawableSize());
        FramePixels f = ReadFramePixels();
        loop->window().Swap();
        return f;
    }

    // The frame with and without `hide` having hidden something (and `show` putting it back).
    std::pair<FramePixels, FramePixels> WithAndWithout(const std::function<void()>& hide,
                                                       const std::function<void()>& show) {
        FramePixels with = Draw();
        hide();
        FramePixels without = Draw();
        show();
        return {std::move(with), std::move(without)};
    }

    // Hides every mesh and sprite below `obj` while the frame without it is drawn.
    std::pair<FramePixels, FramePixels> WithAndWithoutMeshes(GameObject* obj) {
        std::vector<MeshRenderer*> meshes;
        obj->GetComponentsInChildren(meshes);
        EXPECT_FALSE(meshes.empty()) << obj->name << " draws nothing";
        auto set = [meshes](bool on) {
            for (MeshRenderer* m : meshes)
                m->enabled = on;
        };
        return WithAndWithout([&] { set(false); }, [&] { set(true); });
    }

    // Puts the attendant (and so the camera that follows it) at a place, and lets it settle.
    void StandAt(const Vec3& p) {
        station->attendant.body->SetPosition(p);
        for (int i = 0; i < 10; ++i)
            loop->Frame(*scene, test::kFrame, false);
        ASSERT_LT(glm::distance(station->attendant.root->transform().position(), p), 0.2f);
    }

    Vec2 Project(const Vec3& world) const {
        const Vec3 p = camera->WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0.0f) << "behind the camera";
        return Vec2(p.x, p.y);
    }

    // The object changes the frame at its projected place and nowhere near `elsewhere`.
    void ExpectDrawnAt(const std::pair<FramePixels, FramePixels>& frames, Vec2 at, Vec2 elsewhere,
                       double minShare, const std::string& what) {
        ASSERT_GE(at.x, 0.0f) << what << " projects off screen";
        ASSERT_LT(at.x, kWidth) << what << " projects off screen";
        ASSERT_GE(at.y, 0.0f) << what << " projects off screen";
        ASSERT_LT(at.y, kHeight) << what << " projects off screen";
        EXPECT_GE(ChangedAround(frames.first, frames.second, at, 3), minShare)
            << what << " is not drawn where the camera projects it (" << at.x << ", " << at.y
            << ")";
        EXPECT_EQ(ChangedAround(frames.first, frames.second, elsewhere, 6), 0.0)
            << "hiding " << what << " changed the frame far from it";
    }

    // A point in the screen's other half, away from `p`.
    static Vec2 FarFrom(Vec2 p) {
        return Vec2(p.x < kWidth / 2 ? kWidth * 0.85f : kWidth * 0.15f,
                    p.y < kHeight / 2 ? kHeight * 0.8f : kHeight * 0.2f);
    }

    std::unique_ptr<DesktopLoop> loop;
    FribidiShaper shaper;
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Station> station;
    Camera* camera = nullptr;
};

TEST_F(StationRender, FrameIsNotBlank) {
    const FramePixels f = Draw();
    ASSERT_EQ(f.width, kWidth);
    ASSERT_EQ(f.height, kHeight);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < f.rgba.size(); i += 4)
        colours.insert(f.rgba[i] << 16 | f.rgba[i + 1] << 8 | f.rgba[i + 2]);
    EXPECT_GT(colours.size(), 50u) << "the station drew next to nothing";
    const RenderStats& stats = loop->renderer().stats();
    EXPECT_GT(stats.meshes, 50u);
    EXPECT_GT(stats.triangles, 1000u);
}

TEST_F(StationRender, PumpAndAttendantLandWhereTheCameraSays) {
    const StationSlot& pump = station->slots[0];
    ASSERT_TRUE(pump.area.body->activeInHierarchy()) << "the first area should be open";
    const Vec2 pumpAt = Project(pump.equipment->transform().position() + Vec3(0, 0.5f, 0));
    ExpectDrawnAt(WithAndWithoutMeshes(pump.area.body), pumpAt, FarFrom(pumpAt), 0.9, "the pump");

    GameObject* body = station->attendant.model;
    const Vec2 bodyAt = Project(body->transform().position() + Vec3(0, 1.0f, 0));
    ExpectDrawnAt(WithAndWithoutMeshes(body), bodyAt, FarFrom(bodyAt), 0.9, "the attendant");
}

TEST_F(StationRender, ZoneAndItsPriceLandWhereTheCameraSays) {
    const StationZone& zone = station->zones[1];
    ASSERT_TRUE(zone.root->activeInHierarchy()) << "the second zone should be on sale";
    GameObject* pad = zone.root->child(0);
    // Behind the pad as the camera sees it, so that the attendant hides none of it.
    StandAt(pad->transform().position() + Vec3(0.0f, 0.0f, 6.0f));
    const Vec2 padAt = Project(pad->transform().position());
    ExpectDrawnAt(WithAndWithoutMeshes(pad), padAt, FarFrom(padAt), 0.6, "the zone's pad");

    WorldLabel* price = zone.price;
    const std::string text = price->text;
    EXPECT_EQ(text, std::to_string(station->data.zones[1].price));
    const Vec2 priceAt = Project(price->transform().position());
    auto frames = WithAndWithout([&] { price->text.clear(); }, [&] { price->text = text; });
    EXPECT_GT(ChangedAround(frames.first, frames.second, priceAt, 12), 0.05)
        << "the price " << text << " is not drawn on its zone";
    EXPECT_EQ(ChangedAround(frames.first, frames.second, FarFrom(priceAt), 6), 0.0);
}

TEST_F(StationRender, CoinLabelLandsInItsWidget) {
    Label* coins = station->ui.coins;
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->text.find("100") != std::string::npos, true) << coins->text;
    auto* rt = coins->gameObject()->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    const CanvasMetrics m = CanvasMetrics::For(Vec2(kWidth, kHeight));
    const auto corners = rt->ScreenCorners(m);
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const int half =
        static_cast<int>(std::min(corners[2].x - corners[0].x, corners[2].y - corners[0].y) * 0.4f);
    const std::string text = coins->text;
    auto frames = WithAndWithout([&] { coins->text.clear(); }, [&] { coins->text = text; });
    EXPECT_GT(ChangedAround(frames.first, frames.second, centre, half), 0.03)
        << "the coin balance is not drawn in its label";
    EXPECT_EQ(ChangedAround(frames.first, frames.second, FarFrom(centre), 6), 0.0);
}

// A drag on the open road takes the floating joystick and walks the attendant the way the drag
// points on screen; after it, the keys walk it.
TEST_F(StationRender, DragAndKeysWalkTheAttendant) {
    Transform& body = station->attendant.root->transform();
    Vec3 flatRight = camera->right();
    flatRight.y = 0.0f;
    flatRight = glm::normalize(flatRight);
    const Vec3 flatAway(-flatRight.z, 0.0f, flatRight.x);  // into the screen
    auto walk = [&](const std::function<void()>& hold, const std::function<void()>& release) {
        const Vec3 start = body.position();
        hold();
        for (int i = 0; i < 40; ++i)
            loop->Frame(*scene, test::kFrame, false);
        release();
        return body.position() - start;
    };
    InputRouter& in = loop->input();
    const Vec2 press(kWidth * 0.5f, kHeight * 0.3f);
    const Vec3 dragged = walk(
        [&] {
            in.PointerDown(*scene, 1, press);
            in.PointerMove(*scene, 1, press + Vec2(120.0f, 0.0f));
        },
        [&] { in.PointerUp(*scene, 1); });
    EXPECT_EQ(in.lastPressed(), nullptr) << "the drag began on a control";
    EXPECT_GT(glm::dot(dragged, flatRight), 1.0f) << "a drag to the right did not walk right";
    EXPECT_LT(std::abs(glm::dot(dragged, flatAway)), 0.5f * glm::dot(dragged, flatRight));

    const Vec3 keyed =
        walk([&] { in.Key(SDL_SCANCODE_W, true); }, [&] { in.Key(SDL_SCANCODE_W, false); });
    EXPECT_GT(glm::dot(keyed, flatAway), 1.0f) << "W did not walk into the screen";
}

// The desktop run's capture: the same station, off-screen, to a PNG; a file that cannot be
// written is a failure with its own exit code.
TEST(DesktopRunCapture, WritesTheScreenshotOrFails) {
    test::UseHeadlessDrivers();
    AppOptions app;
    app.dataDir = FreshFolder("desktop_run_capture");
    app.offline = true;
    DesktopRunOptions d;
    d.screenshot = app.dataDir + "/shot.png";
    d.after = 0.5;
    d.width = 270;
    d.height = 480;
    ASSERT_EQ(RunDesktop(app, d), 0);
    std::ifstream in(d.screenshot, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    d.screenshot = "/nonexistent-folder/shot.png";
    EXPECT_EQ(RunDesktop(app, d), kExitFailed);

    DesktopRunOptions probe;
    probe.hasWindow = true;
    EXPECT_EQ(RunDesktop(app, probe), 0) << "the offscreen driver always has a window";
}

// Sets an environment variable for one scope (unset when `value` is null).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Where SDL finds no display it falls back to drawing off-screen by itself; a game window there
// could never be seen nor closed, so the run refuses at once instead of running unseen forever.
TEST(DesktopRunCapture, RefusesAWindowNobodyCanSee) {
    test::PinGlDriver();
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const std::string fallback = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (fallback != "offscreen") GTEST_SKIP() << "SDL found a display: " << fallback;

    AppOptions app;
    app.dataDir = FreshFolder("desktop_run_unseen");
    DesktopRunOptions probe;
    probe.hasWindow = true;
    EXPECT_EQ(RunDesktop(app, probe), kExitNoWindow);
    EXPECT_EQ(RunDesktop(app, DesktopRunOptions{}), kExitNoWindow);
    EXPECT_FALSE(fs::exists(fs::path(app.dataDir) / "saveData.json")) << "the game ran unseen";
}

}  // namespace
}  // namespace fc
