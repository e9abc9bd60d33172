/*
 * Runs the player controller on a headless platform with a physics world, a joystick set by hand,
 * a game state and a save file in a folder of its own. SetUp builds and links the objects but
 * leaves scene.Begin() to the tests, because beginning the scene is what restores the save. Tests
 * then set the stick, tick the scene by a chosen frame time and read the result from the body,
 * model, camera, label, log or save file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/AttendantPrefab.h"
#include "core/GameManager.h"
#include "core/LocalSaveManager.h"
#include "core/PlayerController.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/TextLabel.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

constexpr float kPhysicsFrame = Scene::kFixedStep;  // one physics tick per frame
using test::kFrame;
constexpr float kSpeed = 5.0f;

// The test name and process id keep parallel runs apart, and removing the folder first clears what
// a crashed run with the same id left. Call it while a test is running: outside one, gtest gives a
// null test info.
std::string FreshFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() /
        (std::string("forecourt-player-") + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string();
}

/// The attendant on a physics world with a joystick, the game state and the save file.
class PlayerControllerTest : public ::testing::Test {
protected:
    PlayerControllerTest() : folder(FreshFolder()), platform(folder), scene(platform.services()) {}
    ~PlayerControllerTest() override {
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // the destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void SetUp() override {
        scene.AddSystem(std::make_unique<PhysicsWorld>());
        stick = scene.CreateObject("Joystick")->AddComponent<Joystick>();
        AttendantSettings s;
        s.position = Vec3(1, 0, 2);
        s.speed = kSpeed;
        s.kameraninbaktigiyukseklik = 1.5f;
        a = MakeAttendant(scene, stick, s);
        pc = a.controller;
        fps = scene.CreateObject("Fps")->AddComponent<Label>();
        pc->fpsText = fps;
        gm = scene.CreateObject("Game")->AddComponent<GameManager>();
        save = scene.CreateObject("Save")->AddComponent<LocalSaveManager>();
        // The links run both ways: saving needs the game state and the player, and the controller
        // needs both managers to save on its timer and on pause.
        save->gameManager = gm;
        save->playerController = pc;
        gm->playerController = pc;
        pc->gm = gm;
        pc->savemanager = save;
    }

    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            scene.Tick(dt);
    }
    /// Holds the camera still at Euler angles so that walking directions are known.
    void AimCamera(const Vec3& euler) {
        // Without the hold the controller would turn the camera towards its look target on the
        // next tick and the angles would be lost.
        pc->camsabit = true;
        a.camera->transform().SetEulerAngles(euler);
    }
    bool SaveFileExists() const { return std::filesystem::exists(folder + "/saveData.json"); }
    int LinesContaining(const std::string& text) const {
        int n = 0;
        for (const LogLine& l : platform.log.lines())
            n += l.text.find(text) != std::string::npos;
        return n;
    }

    // Declaration order matters: the platform is built with the folder and the scene with the
    // platform's services. Destruction runs in reverse, so the scene goes before the platform it
    // uses.
    std::string folder;
    HeadlessPlatform platform;
    Scene scene;
    Joystick* stick = nullptr;
    Attendant a;
    PlayerController* pc = nullptr;
    Label* fps = nullptr;
    GameManager* gm = nullptr;
    LocalSaveManager* save = nullptr;
};

void ExpectNear(const Vec3& got, const Vec3& want, float tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

TEST_F(PlayerControllerTest, PrefabLayout) {
    GameObject* root = a.root;
    EXPECT_EQ(root->child(0), a.model);
    EXPECT_EQ(root->child(1), a.cameraHolder);
    EXPECT_EQ(a.collider->gameObject()->tag, "Player");
    EXPECT_EQ(a.collider->gameObject()->parent(), root);
    EXPECT_EQ(a.collider->attachedRigidbody(), a.body);
    EXPECT_FALSE(a.body->isKinematic);
    EXPECT_TRUE(a.body->freezeRotation);
    EXPECT_EQ(a.camera->gameObject()->parent(), a.camparent);
    EXPECT_EQ(pc->walkSpeed(), kSpeed);
}

TEST_F(PlayerControllerTest, StartAsksForSixtyFramesAndRestores) {
    scene.Begin();
    EXPECT_EQ(platform.device.targetFrameRate(), 60);
    EXPECT_EQ(gm->Coin(), 100);  // no save file: a first start
}

// run is the animator flag and follows the stick, not the speed: with the camera straight down,
// forward gives no velocity but still sets it.
struct WalkCase {
    const char* name;
    Vec3 cameraEuler;
    float h, v;
    Vec3 velocity;  // unit direction times speed
    bool run;
};

TEST_F(PlayerControllerTest, WalkingFollowsTheJoystickRelativeToTheCamera) {
    const float s = kSpeed, d = kSpeed * 0.70710678f;
    // Stick length decides, not each axis: (0.07, 0.07) has length 0.099 and stands, while 0.11
    // already moves at the full 5. A diagonal gives 3.54 per axis, again 5 in total. Camera pitch
    // is flattened out, so looking straight down leaves forward with no direction and the right
    // part alone moves the body.
    const WalkCase cases[] = {
        {"rest", {30, 0, 0}, 0.0f, 0.0f, {0, 0, 0}, false},
        {"0.1 right stands", {30, 0, 0}, 0.1f, 0.0f, {0, 0, 0}, false},
        {"0.1 back stands", {30, 0, 0}, 0.0f, -0.1f, {0, 0, 0}, false},
        {"diagonal below 0.1 stands", {30, 0, 0}, 0.07f, 0.07f, {0, 0, 0}, false},
        {"just above 0.1 is full speed", {30, 0, 0}, 0.11f, 0.0f, {s, 0, 0}, true},
        {"small forward is full speed", {30, 0, 0}, 0.0f, 0.2f, {0, 0, s}, true},
        {"full diagonal", {30, 0, 0}, 1.0f, 1.0f, {d, 0, d}, true},
        {"left", {30, 0, 0}, -0.3f, 0.0f, {-s, 0, 0}, true},
        {"camera heading east, forward", {20, 90, 0}, 0.0f, 1.0f, {s, 0, 0}, true},
        {"camera heading east, right", {20, 90, 0}, 1.0f, 0.0f, {0, 0, -s}, true},
        {"straight down, forward only", {90, 0, 0}, 0.0f, 1.0f, {0, 0, 0}, true},
        {"straight down, right moves", {90, 0, 0}, 0.5f, 1.0f, {s, 0, 0}, true},
    };
    scene.Begin();
    for (const WalkCase& c : cases) {
        AimCamera(c.cameraEuler);
        // Walk first, so that standing still has to stop at once.
        stick->SetInput(0.0f, 1.0f);
        scene.Tick(kPhysicsFrame);
        const Quat heading = a.model->transform().rotation();
        stick->SetInput(c.h, c.v);
        scene.Tick(kPhysicsFrame);
        ExpectNear(a.body->velocity, c.velocity, 1e-3f, c.name);
        EXPECT_EQ(a.animator->GetBool("run"), c.run) << c.name;
        EXPECT_EQ(pc->moveDirection, Vec3(c.h, 0, c.v)) << c.name;
        // The look target follows the raw stick, even inside the dead zone: (1, 1) puts it at (0,
        // 5.5, 4) and 0.1 back at (0, 1.1, 0.2). The 1.5 is the height set in SetUp.
        const Vec3 want = Vec3(0.0f, 4.0f * c.v + 1.5f, std::fabs(2 * c.h) + std::fabs(2 * c.v));
        ExpectNear(a.look->transform().localPosition, want, 1e-5f, c.name);
        if (glm::length(c.velocity) > 0.0f) {
            ExpectNear(a.model->transform().forward(), glm::normalize(c.velocity), 1e-4f, c.name);
        } else {
            EXPECT_EQ(a.model->transform().rotation(), heading) << c.name;
        }
    }
}

TEST_F(PlayerControllerTest, BodyMovesAndStopsAtOnce) {
    scene.Begin();
    AimCamera(Vec3(30, 0, 0));
    const Vec3 start = a.root->transform().position();
    stick->SetInput(1.0f, 0.0f);
    Frames(50, kPhysicsFrame);  // one second
    const Vec3 moved = a.root->transform().position();
    // 50 steps of 0.02 s at speed 5 make 5 units; the tolerance allows for about one step of 0.1.
    EXPECT_NEAR(moved.x - start.x, kSpeed, 0.15f);
    EXPECT_NEAR(moved.z, start.z, 1e-3f);
    EXPECT_NEAR(moved.y, start.y, 1e-3f);
    stick->SetInput(0.05f, 0.0f);
    // The body has this one tick to stop; the ten after it must add no sliding.
    scene.Tick(kPhysicsFrame);
    const Vec3 stopped = a.root->transform().position();
    Frames(10, kPhysicsFrame);
    ExpectNear(a.root->transform().position(), stopped, 1e-4f, "standing");
    EXPECT_FALSE(a.animator->GetBool("run"));
}

TEST_F(PlayerControllerTest, HeldCameraKeepsItsRotationWhileTheHolderFollowsTheOffsets) {
    scene.Begin();
    AimCamera(Vec3(10, 200, 0));
    const Quat held = a.camera->transform().rotation();
    pc->kamerayuksekligi = 20.0f;
    pc->kamerasagsol = 3.0f;
    pc->kamerauzaklik = -12.0f;
    stick->SetInput(0.0f, 1.0f);
    Frames(30, kFrame);
    EXPECT_EQ(a.camera->transform().rotation(), held);
    EXPECT_EQ(a.camparent->transform().localPosition, Vec3(3, 20, -12));

    // Released, it turns a little each frame, by the frame time times 2 of the way.
    pc->camsabit = false;
    stick->SetInput(0.0f, 0.0f);
    const Transform& ct = a.camera->transform();
    const Quat target = LookRotation(a.look->transform().position() - ct.position());
    const float before = AngleBetween(ct.rotation(), target);
    scene.Tick(kFrame);
    // Worked out after the tick, because letting go of the stick moves the look target in that
    // same frame, from (0, 5.5, 2) to (0, 1.5, 0).
    const Quat want =
        Slerp(held, LookRotation(a.look->transform().position() - ct.position()), kFrame * 2.0f);
    ExpectNear(ct.forward(), want * Vec3(0, 0, 1), 1e-5f, "one frame's turn");
    EXPECT_LT(AngleBetween(ct.rotation(), target), before);
    Frames(600, kFrame);
    const Vec3 toLook = glm::normalize(a.look->transform().position() - ct.position());
    ExpectNear(ct.forward(), toLook, 1e-3f, "settled on the look target");
}

TEST_F(PlayerControllerTest, FrameRateLabelSettles) {
    struct Case {
        float frame;
        const char* text;
    };
    // The rate is rounded up: 1 / 0.0166 is 60.24 and shows as 61. The 300 frames let the label
    // leave the previous case's rate behind.
    const Case cases[] = {{1.0f / 60, "FPS: 60"}, {1.0f / 30, "FPS: 30"}, {0.0166f, "FPS: 61"}};
    scene.Begin();
    for (const Case& c : cases) {
        Frames(300, c.frame);
        EXPECT_EQ(fps->text, c.text) << c.frame;
    }
}

TEST_F(PlayerControllerTest, FrameOfNoTimeLeavesTheLabel) {
    scene.Begin();
    fps->text = "before";
    scene.Tick(0.0f);
    EXPECT_EQ(fps->text, "before");
    pc->fpsText = nullptr;  // may be absent
    scene.Tick(kFrame);
}

TEST_F(PlayerControllerTest, AutoSaveFirstAfterThirtySecondsThenEveryThirty) {
    scene.Begin();
    ASSERT_FALSE(SaveFileExists());
    // 1798 frames fall just short of 30 s and three more pass it. The slack is needed because
    // summed float frame times may reach 30 s slightly early or late.
    Frames(60 * 30 - 2, kFrame);
    EXPECT_FALSE(SaveFileExists());
    EXPECT_EQ(LinesContaining("Otomatik olarak kaydediliyor: "), 0);
    Frames(3, kFrame);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_TRUE(platform.log.Contains(LogLevel::Info, "Otomatik olarak kaydediliyor: 1 0 2"));
    Frames(60 * 30, kFrame);
    EXPECT_EQ(LinesContaining("Otomatik olarak kaydediliyor: "), 2);
}

TEST_F(PlayerControllerTest, PauseSavesOnlyWhenGoingToTheBackground) {
    scene.Begin();
    // Drops whatever the start logged, so that an empty log means that returning to the foreground
    // wrote nothing.
    platform.log.ClearCaptured();
    scene.SendPause(false);
    EXPECT_FALSE(SaveFileExists());
    EXPECT_TRUE(platform.log.lines().empty());
    scene.SendPause(true);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_TRUE(platform.log.Contains(LogLevel::Info, "1 0 2"));
}

TEST_F(PlayerControllerTest, SavedPlaceIsRestoredOnTheBody) {
    scene.Begin();
    AimCamera(Vec3(30, 0, 0));
    stick->SetInput(-1.0f, 0.0f);
    // Half a second to the left at speed 5 covers about 2.5 units, so the saved place differs from
    // the starting one.
    Frames(25, kPhysicsFrame);
    stick->SetInput(0.0f, 0.0f);
    scene.Tick(kPhysicsFrame);
    const Vec3 savedAt = a.root->transform().position();
    const float heading = a.model->transform().localEulerAngles().y;
    scene.SendPause(true);

    // A second run on the same folder starts where the first one left off.
    Scene again(platform.services());
    again.AddSystem(std::make_unique<PhysicsWorld>());
    // Built with default settings and no joystick, so a matching place and heading have to come
    // from the save file.
    Attendant b = MakeAttendant(again, nullptr);
    auto* gm2 = again.CreateObject("Game")->AddComponent<GameManager>();
    auto* save2 = again.CreateObject("Save")->AddComponent<LocalSaveManager>();
    save2->gameManager = gm2;
    save2->playerController = b.controller;
    b.controller->gm = gm2;
    b.controller->savemanager = save2;
    again.Begin();
    ExpectNear(b.root->transform().position(), savedAt, 1e-4f, "restored");
    EXPECT_NEAR(b.model->transform().localEulerAngles().y, heading, 1e-3f);
    for (int i = 0; i < 10; ++i)
        again.Tick(kPhysicsFrame);
    // The restore has to reach the physics body as well; if the transform alone were set, a
    // physics step could put the attendant back.
    ExpectNear(b.root->transform().position(), savedAt, 1e-4f, "stays after physics steps");
}

TEST_F(PlayerControllerTest, MissingPartsDoNotStopTheTicks) {
    // A bare controller, as some scenes and tests have it.
    GameObject* bare = scene.CreateObject("Bare");
    auto* lone = bare->AddComponent<PlayerController>();
    scene.Begin();
    Frames(10, kFrame);
    // Called directly instead of waiting for the 30 s timer; this controller was given no save
    // manager, game state or joystick.
    lone->AutoSave();
    scene.SendPause(true);
    EXPECT_EQ(lone->moveDirection, Vec3(0.0f));
}

}  // namespace
}  // namespace fc
