// The tyre job drawn off-screen: a customer's car up on the lift with the air hose running from
// the machine to its right front valve, seen from the camera's lift view. The hose must be drawn
// where the camera projects it. With FORECOURT_SCREENSHOT_DIR set, the frame is also written there
// as lift-air-hose.png (the picture in docs/screenshots).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "SdlTestSupport.h"
#include "cars/CarModels.h"
#include "cars/CarMovement.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/FribidiShaper.h"
#include "service/AirMachine.h"
#include "service/LiftInteract.h"
#include "service/WheelAir.h"
#include "service/benzin.h"
#include "station/Station.h"
#include "station/StationFonts.h"
#include "support/FrameRunner.h"
#include "ui/SpringMeshStretch.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Index into the station's slots of the one this test keeps enabled.
constexpr int kLiftSlot = 8;

class LiftRender : public ::testing::Test {
protected:
    void SetUp() override {
        loop = test::MakeLoop(kWidth, kHeight);
        // The process id keeps test runs going on at the same time out of each other's folder, and
        // wiping it first means no saved state from an earlier run with the same id is picked up.
        const fs::path dir =
            fs::path(::testing::TempDir()) / ("lift_render-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform = std::make_unique<HeadlessPlatform>(dir.string());
        platform->shaper = &shaper;
        platform->device.networkReachable = false;
        StationData data;
        std::string error;
        ASSERT_TRUE(LoadStationData(StationOptions{}.dataPath, data, error)) << error;
        data.startLevel = kZoneCount;
        data.spawnInterval = 1000 + kZoneCount;
        scene = std::make_unique<Scene>(platform->services(), 3);
        st = BuildStation(*scene, data, StationOptions{});
        ASSERT_NE(st, nullptr);
        const Font* latin = StationFonts::Of(*scene).fonts.latin;
        ASSERT_NE(latin, nullptr) << StationFonts::Of(*scene).error;
        loop->renderer().SetDefaultFontFile(latin->file);
        // All slots go off and then the lift comes back on, before Begin, so the scene starts with
        // the lift as its only enabled slot.
        for (StationSlot& s : st->slots)
            s.slot->SetEnabled(false);
        st->slots[kLiftSlot].slot->SetEnabled(true);
        scene->Begin();
    }

    // Steps the loop by a fixed frame time, so the seconds are simulated ones and do not depend on
    // how fast the machine is.
    void Run(float seconds) {
        for (int i = 0; i < test::FramesIn(seconds); ++i)
            loop->Frame(*scene, test::kFrame, false);
    }
    // Puts the attendant's body in the zone for 0.1 s and then at `after` for another 0.1 s. The
    // frames in between are needed: two moves without a tick would leave the scene seeing only the
    // last position.
    void Touch(const GameObject* zone, const Vec3& after) {
        st->attendant.body->SetPosition(zone->transform().position());
        Run(0.1f);
        st->attendant.body->SetPosition(after);
        Run(0.1f);
    }
    // The pixels and the screenshot are both taken before Swap, since the back buffer's contents
    // are not defined after it.
    FramePixels Draw() {
        loop->renderer().Render(*scene, loop->window().drawableSize());
        FramePixels f = ReadFramePixels();
        const char* shots = std::getenv("FORECOURT_SCREENSHOT_DIR");
        // Only the first call writes the file. The test draws once with the hose and once without,
        // and the second picture would otherwise replace the first.
        if (shots && *shots && !wrote) {
            std::string error;
            EXPECT_TRUE(WriteScreenshot((fs::path(shots) / "lift-air-hose.png").string(), &error))
                << error;
            wrote = true;
        }
        loop->window().Swap();
        return f;
    }

    // Members are destroyed from the last to the first: the station, then the scene it was built
    // in, then the platform whose services the scene was given, then the shaper the platform
    // points to. Keep this order when adding members.
    std::unique_ptr<DesktopLoop> loop;
    FribidiShaper shaper;
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Station> st;
    bool wrote = false;
};

// Counts the pixels around `at` whose red, green and blue differences add up to more than 40, so
// slight shading noise does not count. The square is 2 * half + 1 wide: half 4 looks at 9 x 9 = 81
// pixels.
int Changed(const FramePixels& a, const FramePixels& b, Vec2 at, int half) {
    int n = 0;
    for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
        for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
            // At gives null outside the frame, so a square that hangs over the edge just counts
            // fewer pixels.
            const uint8_t* pa = a.At(x, y);
            const uint8_t* pb = b.At(x, y);
            if (pa && pb &&
                std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]) > 40)
                ++n;
        }
    return n;
}

TEST_F(LiftRender, AirHoseRunsFromTheMachineToTheRaisedCarsValve) {
    CarMovement& car = *st->cars[0].movement;
    car.yikaticak = ServiceKind::Tyre;
    car.SetupModel(CarModel::suv);
    StationSlot& lift = st->slots[kLiftSlot];
    // Waits for the lift's zone to switch on, for at most 3600 rounds, so a car that never arrives
    // fails the assertion below and does not hang the test.
    for (int i = 0; i < 60 * 60 && !lift.interact->activeSelf(); ++i)
        Run(test::kFrame);
    ASSERT_TRUE(lift.interact->activeSelf()) << "the car never stood on the lift";
    const StationLift& job = st->lift;
    // The attendant has put the hose on the right front valve and stepped back from the car,
    // the hose running past it from the machine.
    const Vec3 stand = job.wheels[0]->transform().position() + Vec3(-3.0f, 0.0f, 0.0f);
    // The order matters: the lift's zone first, then the time the car needs to rise, then the
    // machine to take the hose, and last the wheel to put it on.
    Touch(lift.interact, stand);
    Run(LiftInteract::kRaiseSeconds);
    Touch(job.machineZone->gameObject(), stand);
    Touch(job.wheels[0]->gameObject(), stand);
    Run(1.5f);
    ASSERT_TRUE(job.wheels[0]->takti);
    // The hose's moving end must be tied to this valve, because the midpoint below is worked out
    // from the valve's position.
    ASSERT_EQ(job.hose->character, car.sagon);

    const Vec3 from = job.hose->fixedPoint->transform().position();
    const Vec3 to = car.sagon->transform().position();
    const Vec3 mid = 0.5f * (from + to);
    // x and y alone cannot tell a point in front of the camera from one behind it, so z is checked
    // before they are used as a pixel position.
    const Vec3 p = st->attendant.camera->WorldToScreenPoint(mid);
    ASSERT_GT(p.z, 0.0f) << "the hose is behind the camera";
    const Vec2 at(p.x, p.y);
    ASSERT_TRUE(at.x > 0 && at.x < kWidth && at.y > 0 && at.y < kHeight)
        << "the hose's middle projects off screen at " << at.x << ", " << at.y;

    const FramePixels with = Draw();
    // The renderer sits on the hose object's first child. Only it is switched off, and no frame is
    // run between the two draws, so nothing else in the scene moves and the changed pixels are the
    // hose's.
    MeshRenderer* cable = job.hose->gameObject()->child(0)->GetComponent<MeshRenderer>();
    cable->enabled = false;
    const FramePixels without = Draw();
    cable->enabled = true;
    // More than 6 of the 81 pixels must change, which a thin line crossing the square can reach.
    EXPECT_GT(Changed(with, without, at, 4), 6)
        << "the hose is not drawn at " << at.x << ", " << at.y;
    EXPECT_GT(car.gameObject()->transform().position().y, 3.9f) << "the car is up";
}

}  // namespace
}  // namespace fc
