/*
 * Plays through the buying of station areas in a whole small scene: attendant, joystick, physics,
 * game manager and four zones. Standing in a zone moves coins from the balance to its price in
 * steps of five while a square rises. Once the price is paid and the square is up, the area opens
 * and the level goes up. The tests walk the attendant in with the joystick, run frames and read
 * the results, partly through an observer called after each frame. A zone is revealed by a change
 * of the balance, so the tests set coins before walking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cars/BenzinlikAc.h"
#include "core/AttendantPrefab.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "service/benzin.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

// One physics step per frame, so that every frame is one contact step of the zone.
constexpr float kTick = Scene::kFixedStep;
constexpr int kZoneCount = 4;
// Indexed by zone. The tests give the attendant at least this much when a zone is meant to open.
constexpr int kPrices[kZoneCount] = {100, 100, 100, 200};
/// Low enough that the square is still rising when a price of 100 or 200 is paid off.
constexpr float kSquareStart = -70.0f;
// The height from which the square counts as having arrived.
constexpr float kSquareTop = -0.2f;
constexpr int kFlowCount = 3;
const Color kGhostColor{0.2f, 0.6f, 0.9f, 0.8f};
const Vec3 kHome{0.0f, 0.0f, 0.0f};

/// One expansion zone with its area, slot and the parts a test looks at.
struct ZoneParts {
    // Plain pointers to objects that the scene or the materials list owns, so a ZoneParts can be
    // copied freely but is of use only while its ZoneWorld lives.
    GameObject* zone = nullptr;
    BenzinlikAc* ac = nullptr;
    BoxCollider* box = nullptr;
    GameObject* square = nullptr;
    WorldLabel* price = nullptr;
    GameObject* cameraPoint = nullptr;
    std::vector<Animator*> flows;
    GameObject* area = nullptr;
    AreaShowParts meshParts;
    Material* ghost = nullptr;
    // Stays null for the last zone, whose area has no slot.
    benzin* slot = nullptr;

    float squareY() const { return square->transform().localPosition.y; }
    GameObject* areaChild(int i) const { return area->child(i); }
};

/// A station of four zones under the game state, the attendant walking by joystick on a physics
/// world, and a frame loop of one physics step per frame. Zone k opens level k + 1; zone 3 has no
/// slot.
struct ZoneWorld {
    // The order counts: the game state needs the attendant, and the zones hang under the game
    // manager and keep pointers to it. The level is set last but still before Begin, so the scene
    // starts with it.
    explicit ZoneWorld(int startLevel = 0) {
        scene.AddSystem(std::make_unique<PhysicsWorld>());
        stick = scene.CreateObject("Joystick")->AddComponent<Joystick>();
        AttendantSettings settings;
        settings.position = kHome;
        attendant = MakeAttendant(scene, stick, settings);
        BuildGameState();
        for (int k = 0; k < kZoneCount; ++k)
            BuildZone(k);
        gm->level = startLevel;
        scene.Begin();
    }

    // Declared before the scene: the materials outlive every tween that points at them.
    std::vector<std::unique_ptr<Material>> materials;
    Log log{"zones", false, true};
    HeadlessDevice device;
    // MakeServices hands out the addresses of log and device, so both are declared above the
    // scene: they exist before it is built and are destroyed after it.
    Scene scene{MakeServices()};
    Joystick* stick = nullptr;
    Attendant attendant;
    GameManager* gm = nullptr;
    GameObject* rateus = nullptr;
    Toggle* haptics = nullptr;
    std::vector<ZoneParts> zones;

    Services MakeServices() {
        Services s;
        s.log = &log;
        s.device = &device;
        return s;
    }
    // Zones 0 to 3 stand at x = -9, -3, 3 and 9. Their boxes are 3 wide, which leaves a gap of 3,
    // so standing in one zone never touches the next.
    static Vec3 Centre(int k) { return Vec3(6.0f * static_cast<float>(k) - 9.0f, 0.0f, 12.0f); }
    GameObject* rig() const { return attendant.cameraRig; }
    bool camsabit() const { return attendant.controller->camsabit; }

    /// Frames of one physics step each; its `afterFrame` is the tests' observer.
    test::FrameRunner runner{scene, kTick};
    void Tick() { runner.Step(); }
    void Run(float seconds) { runner.Run(seconds); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return runner.RunUntil(done, seconds);
    }
    /// Walks the attendant to `target` with the joystick, read against the camera as a player
    /// would, and stops there.
    bool WalkTo(const Vec3& target, float seconds = 8.0f) {
        // Runs as the stop condition and steers as a side effect, so the stick is set anew for
        // every check. The camera axes are read each time as well, which keeps the direction right
        // while the camera moves.
        auto arrived = [&] {
            Vec3 d = target - attendant.root->transform().position();
            d.y = 0.0f;
            // Returning here also keeps the next line from normalising a vector of length zero.
            if (glm::length(d) < 0.15f) return true;
            d = glm::normalize(d);
            Vec3 forward = attendant.camera->forward();
            Vec3 right = attendant.camera->right();
            // The camera looks down at an angle; without its height part the stick gets a pure
            // ground direction. A target straight ahead gives (0, 1).
            forward.y = right.y = 0.0f;
            forward = NormalizedOrZero(forward);
            right = NormalizedOrZero(right);
            stick->SetInput(glm::dot(d, right), glm::dot(d, forward));
            return false;
        };
        const bool ok = RunUntil(arrived, seconds);
        // Let go of the stick even when time ran out, or the attendant would walk on through the
        // rest of the test.
        stick->SetInput(0.0f, 0.0f);
        return ok;
    }
    /// Walks into zone k and stands there until its area opens.
    bool PayUntilOpen(int k, float seconds = 10.0f) {
        if (!WalkTo(Centre(k))) return false;
        // Waits for the exact level k + 1, so the world has to be started at level k for this to
        // come true.
        return RunUntil([&] { return gm->level == k + 1; }, seconds);
    }

private:
    void BuildGameState() {
        GameObject* gmObject = scene.CreateObject("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        gm->cointext = scene.CreateObject("CoinText")->AddComponent<Label>();
        gm->playerController = attendant.controller;
        gm->cameraa = attendant.cameraRig;
        gm->cameraHolder = attendant.cameraHolder;
        attendant.controller->gm = gm;
        rateus = scene.CreateObject("RateUsButton");
        // Scale zero is how the button is hidden; the tests read the scale to see whether it has
        // appeared.
        rateus->transform().localScale = Vec3(0.0f);
        haptics = scene.CreateObject("HapticToggle")->AddComponent<Toggle>();
        haptics->SetIsOnWithoutNotify(true);
    }

    void BuildZone(int k) {
        ZoneParts z;
        // Created inactive: a zone stays out of sight until the game manager reveals it.
        z.zone = scene.CreateObject("Zone" + std::to_string(k), gm->gameObject(), false);
        z.zone->transform().localPosition = Centre(k);
        // The order of creation gives the child numbers: ground 0, coin flows 1, price 2, square
        // 3, camera point 4. The parts list below and the first-zone test rely on it.
        scene.CreateObject("Ground", z.zone);
        GameObject* flows = scene.CreateObject("CoinFlows", z.zone);
        for (int f = 0; f < kFlowCount; ++f) {
            auto* flow = scene.CreateObject("Flow", flows, false)->AddComponent<Animator>();
            flow->SetEnabled(false);
            z.flows.push_back(flow);
        }
        z.price = scene.CreateObject("Price", z.zone)->AddComponent<WorldLabel>();
        // A text that no price can equal, so a number found here later must have been written by
        // the zone.
        z.price->text = "scene";
        z.square = scene.CreateObject("Square", z.zone);
        z.square->AddComponent<SpriteRenderer>();
        z.square->transform().localPosition = Vec3(-0.2f, kSquareStart, 0.2f);
        z.cameraPoint = scene.CreateObject("CameraPoint", z.zone);
        z.cameraPoint->transform().localPosition = Vec3(0.0f, 8.0f, -6.0f);
        z.box = z.zone->AddComponent<BoxCollider>();
        z.box->isTrigger = true;
        // Reaches 1.5 to each side of the centre, while WalkTo stops within 0.15 of it, so an
        // attendant who has arrived stands well inside.
        z.box->size = Vec3(3.0f, 2.0f, 3.0f);
        z.box->center = Vec3(0.0f, 1.0f, 0.0f);
        BuildArea(k, z);
        z.ac = z.zone->AddComponent<BenzinlikAc>();
        z.ac->totalReduction = kPrices[k];
        z.ac->nextlevel = k + 1;
        z.ac->sr = z.square;
        z.ac->animator = z.flows;
        z.ac->benzinlikmesh = z.area;
        z.ac->meshParts = z.meshParts;
        z.ac->pompamat = z.ghost;
        z.ac->benzin = z.slot;
        z.ac->gameManager = gm;
        z.ac->habtictoggle = haptics;
        z.ac->rateusbutton = rateus;
        // The four objects in the inner list are what the first zone hides while it waits for its
        // car; the camera point is kept apart from them.
        z.ac->parts = {
            {z.zone->child(0), flows, z.price->gameObject(), z.square}, z.price, z.cameraPoint};
        // Copied in once complete. The list stops growing when the constructor ends, so the tests
        // may hold references into it.
        zones.push_back(z);
    }

    void BuildArea(int k, ZoneParts& z) {
        z.area = scene.CreateObject("Area" + std::to_string(k), nullptr, false);
        // Here too the order gives the numbers that areaChild takes: main 0, ghost 1, base 2, roof
        // 3, sign 4. The finished lights are the first child of the first child of main.
        GameObject* main = scene.CreateObject("Main", z.area);
        GameObject* lights =
            scene.CreateObject("Finished", scene.CreateObject("Inner", main), false);
        GameObject* ghost = scene.CreateObject("Ghost", z.area);
        scene.CreateObject("Base", z.area);
        scene.CreateObject("Roof", z.area);
        // Hidden at first, unlike the base and the roof, so that its showing up is a sign of the
        // opening.
        GameObject* opened = scene.CreateObject("Sign", z.area, false);
        z.meshParts = {main, lights, ghost, opened};
        materials.push_back(std::make_unique<Material>("Ghost" + std::to_string(k), kGhostColor));
        // The list holds owning pointers, so this address stays good when the list itself grows.
        z.ghost = materials.back().get();
        if (k == kZoneCount - 1) return;  // an area without a slot
        z.slot = scene.CreateObject("Slot" + std::to_string(k))->AddComponent<benzin>();
        // Off until the area opens; the tests take an enabled slot as proof that it did.
        z.slot->SetEnabled(false);
    }
};

bool Shown(const GameObject* obj) {
    return obj->activeSelf();
}

// Both conditions are needed: the flows start with an inactive object and a disabled animator.
bool FlowRunning(const Animator* a) {
    return a->gameObject()->activeSelf() && a->enabled();
}

TEST(ExpansionZone, LoadHookTakesThePacingFromThePriceTable) {
    struct Case {
        int price;
        float stepInterval, carpan;
    };
    // 123 is not in the table: the default interval and the scene's multiplier stay.
    const Case cases[] = {
        {100, 0.3f, 1.82f}, {560, 0.039f, 1.27f}, {1500, 0.01f, 1.71f}, {123, 0.1f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        ZoneWorld w(1);
        ZoneParts& z = w.zones[1];
        // These three values have to be set before the coins, because the reveal runs the hook
        // that reads the price and overwrites the pacing. 2.5 and 1.0 are in none of the expected
        // results except where the multiplier must survive.
        z.ac->totalReduction = c.price;
        z.ac->carpan = 2.5f;
        z.ac->animationinterval = 1.0f;
        EXPECT_FALSE(Shown(z.area));
        w.gm->Coin(50);  // reveals zone 1
        EXPECT_FLOAT_EQ(z.ac->stepInterval, c.stepInterval);
        EXPECT_FLOAT_EQ(z.ac->carpan, c.carpan);
        EXPECT_FLOAT_EQ(z.ac->animationinterval, 0.2f);
        EXPECT_EQ(z.price->text, std::to_string(c.price));
        // The ghost of the area appears, see-through in its own colour.
        EXPECT_TRUE(Shown(z.area));
        // The colour stays that of the material, only the alpha drops from 0.8 to 0.25.
        const Color want{kGhostColor.r, kGhostColor.g, kGhostColor.b, 0.25f};
        EXPECT_EQ(z.ghost->color, want);
    }
}

TEST(ExpansionZone, PaysFiveCoinsAStepAtThePaceOfItsPrice) {
    ZoneWorld w(1);
    ZoneParts& z = w.zones[1];
    w.gm->Coin(150);
    std::vector<int> stepTicks, hapticTicks, flowOrder;
    std::vector<float> stepSquare;
    int coin = w.gm->Coin();
    int pulses = 0;
    int topTick = -1;
    // Installed before the walk, so the very first payment is seen too. It notes the frame of each
    // payment and pulse, the order in which the flows first run and the first frame with the
    // square at the top.
    w.runner.afterFrame = [&] {
        if (w.gm->Coin() != coin) {
            // Checked against the last balance seen, so two payments in a single frame would fail
            // here as a drop of 10.
            EXPECT_EQ(w.gm->Coin(), coin - 5);
            coin = w.gm->Coin();
            stepTicks.push_back(w.runner.frames());
            stepSquare.push_back(z.squareY());
            EXPECT_EQ(z.price->text, std::to_string(z.ac->totalReduction));
        }
        if (w.device.lightHaptics() != pulses) {
            pulses = w.device.lightHaptics();
            hapticTicks.push_back(w.runner.frames());
        }
        for (int f = 0; f < kFlowCount; ++f)
            if (FlowRunning(z.flows[f]) &&
                std::find(flowOrder.begin(), flowOrder.end(), f) == flowOrder.end())
                flowOrder.push_back(f);
        if (topTick < 0 && z.squareY() >= kSquareTop) topTick = w.runner.frames();
    };
    ASSERT_TRUE(w.PayUntilOpen(1));
    const int openTick = w.runner.frames();

    // 20 steps of 5; one every 0.3 x 0.5 = 0.15 s, i.e. on the 8th step of 0.02 s.
    ASSERT_EQ(stepTicks.size(), 20u);
    // 8 x 0.02 x 35.4 / 1.82 is about 3.11 units per payment. Twenty payments lift the square by
    // some 62, from -70 to about -8, which is why it still has a way to go when the price is paid.
    const float risePerStep = 8 * kTick * 35.4f / 1.82f;
    for (size_t s = 1; s < stepTicks.size(); ++s) {
        EXPECT_EQ(stepTicks[s] - stepTicks[s - 1], 8) << s;
        EXPECT_NEAR(stepSquare[s] - stepSquare[s - 1], risePerStep, 1e-3f) << s;
    }
    EXPECT_EQ(w.gm->Coin(), 50);
    EXPECT_EQ(z.ac->totalReduction, 0);
    EXPECT_EQ(z.price->text, "0");
    // Paid off while the square was still low; it went on rising and the area opened on the
    // contact step after it reached the top.
    EXPECT_LT(stepSquare.back(), kSquareTop - 1.0f);
    EXPECT_EQ(openTick, topTick + 1);

    // Coin-flow animations start in order, each with a light pulse, every 0.2 s.
    EXPECT_EQ(flowOrder, (std::vector<int>{0, 1, 2}));
    ASSERT_GT(hapticTicks.size(), 10u);
    // 0.2 s is ten steps of 0.02 s; summed up in floats they can fall just short of it, and then
    // the pulse comes one step later.
    for (size_t h = 1; h < hapticTicks.size(); ++h) {
        const int gap = hapticTicks[h] - hapticTicks[h - 1];
        EXPECT_TRUE(gap == 10 || gap == 11) << gap;
    }
    for (Animator* flow : z.flows)
        EXPECT_FALSE(FlowRunning(flow));
}

TEST(ExpansionZone, OpeningShowsTheAreaAndTheNextCoinChangeRevealsTheNextZone) {
    ZoneWorld w(1);
    ZoneParts& z = w.zones[1];
    w.gm->Coin(150);
    ASSERT_TRUE(w.PayUntilOpen(1));

    EXPECT_EQ(w.gm->level, 2);
    EXPECT_FALSE(Shown(z.zone));
    EXPECT_TRUE(z.slot->enabled());
    EXPECT_TRUE(Shown(z.area));
    EXPECT_TRUE(Shown(z.areaChild(0)));
    EXPECT_TRUE(Shown(z.areaChild(4)));
    // Caught in the middle: the ghost is bright and still shown, and the main part is squeezed.
    // After the further half second both have settled, the lights are on and the ghost is gone.
    w.Run(0.24f);
    // Half way through the flash and the first half of the bounce.
    EXPECT_GT(z.ghost->color.a, 0.5f);
    EXPECT_LT(z.ghost->color.a, 0.8f);
    EXPECT_LT(z.areaChild(0)->transform().localScale.y, 0.99f);
    EXPECT_TRUE(Shown(z.areaChild(1)));
    w.Run(0.5f);
    EXPECT_EQ(z.ghost->color, (Color{kGhostColor.r, kGhostColor.g, kGhostColor.b, 0.25f}));
    EXPECT_FLOAT_EQ(z.areaChild(0)->transform().localScale.y, 1.0f);
    EXPECT_TRUE(Shown(z.areaChild(0)->child(0)->child(0)));
    EXPECT_FALSE(Shown(z.areaChild(1)));

    // The next zone waits for the next change of the balance.
    w.Run(1.0f);
    ZoneParts& next = w.zones[2];
    EXPECT_FALSE(Shown(next.zone));
    // Any change of the balance would do; the second without one, just before, shows that time
    // alone does not reveal the zone.
    w.gm->OnClick_100();
    EXPECT_TRUE(Shown(next.zone));
    EXPECT_EQ(next.price->text, "100");
    // True from the reveal until the camera rig hangs under its holder again. In between the rig
    // travels to the zone's camera point, reached within a second, and is back about four seconds
    // after the reveal.
    EXPECT_TRUE(w.camsabit());
    w.Run(1.0f);
    const Vec3 at = w.rig()->transform().position();
    const Vec3 want = next.cameraPoint->transform().position();
    EXPECT_NEAR(glm::length(at - want), 0.0f, 1e-3f);
    w.Run(3.1f);
    EXPECT_EQ(w.rig()->parent(), w.attendant.cameraHolder);
    EXPECT_FALSE(w.camsabit());
}

TEST(ExpansionZone, LeavingHalfWayKeepsTheProgress) {
    ZoneWorld w(1);
    ZoneParts& z = w.zones[1];
    w.haptics->SetIsOnWithoutNotify(false);
    w.gm->Coin(300);
    ASSERT_TRUE(w.WalkTo(ZoneWorld::Centre(1)));
    ASSERT_TRUE(w.RunUntil([&] { return z.ac->totalReduction <= 50; }, 5.0f));
    ASSERT_TRUE(w.WalkTo(kHome));

    // Read only after the walk home, since payments can go on until the attendant has left the
    // box. From here on the values must stay exactly the same, hence the plain comparisons of
    // floats.
    const float y = z.squareY();
    const int left = z.ac->totalReduction;
    const int coin = w.gm->Coin();
    // The part of a pay interval already waited is kept too, neither reset nor counted on while
    // nobody stands there.
    const float stepTimer = z.ac->stepTimer;
    EXPECT_GT(left, 0);
    EXPECT_GT(y, kSquareStart);
    EXPECT_LT(y, kSquareTop);
    for (Animator* flow : z.flows)
        EXPECT_FALSE(FlowRunning(flow));
    w.Run(2.0f);
    EXPECT_EQ(z.squareY(), y);
    EXPECT_EQ(z.ac->totalReduction, left);
    EXPECT_EQ(z.ac->stepTimer, stepTimer);
    EXPECT_EQ(w.gm->Coin(), coin);
    EXPECT_EQ(z.price->text, std::to_string(left));
    EXPECT_TRUE(Shown(z.zone));

    // Back in: the coin-flow animations start again from the first.
    std::vector<int> started;
    // Replaces any observer set before and starts with an empty list, so flows that ran during the
    // first visit do not count.
    w.runner.afterFrame = [&] {
        for (int f = 0; f < kFlowCount; ++f)
            if (FlowRunning(z.flows[f]) &&
                std::find(started.begin(), started.end(), f) == started.end())
                started.push_back(f);
    };
    ASSERT_TRUE(w.PayUntilOpen(1));
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
    // Two visits together cost the price once: nothing is charged again and nothing is lost by
    // leaving.
    EXPECT_EQ(w.gm->Coin(), 300 - 100);
    EXPECT_EQ(z.ac->totalReduction, 0);
    EXPECT_EQ(w.device.lightHaptics(), 0);
}

TEST(ExpansionZone, BalanceBelowOneTakesNothingUntilItGrows) {
    // The rise of the square in one step of 0.02 s, about 0.39 units; the row with a balance of 3
    // expects eight of them, about 3.1.
    const float rise = kTick * 35.4f / 1.82f;
    struct Case {
        int balance;
        int coinAfter, priceAfter;
        float squareRise;  // in steps of 0.02 s
    };
    // A balance of 1 to 4 still pays one whole step and goes negative.
    const Case cases[] = {{0, 0, 100, 0.0f}, {3, -2, 95, 8.0f}, {-10, -10, 100, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        ZoneWorld w(1);
        ZoneParts& z = w.zones[1];
        w.gm->Coin(c.balance);
        ASSERT_TRUE(w.WalkTo(ZoneWorld::Centre(1)));
        // Much longer than a payment takes, so a zone that went on with too few coins would have
        // moved by now. A balance of 3 pays once, reaches -2 and then stops both the price and the
        // square.
        w.Run(3.0f);
        EXPECT_EQ(w.gm->Coin(), c.coinAfter);
        EXPECT_EQ(z.ac->totalReduction, c.priceAfter);
        EXPECT_NEAR(z.squareY(), kSquareStart + c.squareRise * rise, 1e-3f);
        EXPECT_EQ(w.gm->level, 1);
        // Holds for the paying row too: it works for eight steps, short of the ten that lie
        // between two pulses.
        EXPECT_EQ(w.device.lightHaptics(), 0);
        for (Animator* flow : z.flows)
            EXPECT_FALSE(FlowRunning(flow));

        w.gm->OnClick_100();
        // 25 steps, enough for at least one payment of eight steps once there are coins again.
        w.Run(0.5f);
        EXPECT_LT(w.gm->Coin(), c.coinAfter + 100);
        EXPECT_LT(z.ac->totalReduction, c.priceAfter);
    }
}

TEST(ExpansionZone, ZonePaidOffWithTheLastCoinsStillOpens) {
    // A fresh start: exactly the price in hand, and a square that climbs longer than the payment.
    ZoneWorld w(1);
    ZoneParts& z = w.zones[1];
    w.gm->Coin(100);
    ASSERT_TRUE(w.WalkTo(ZoneWorld::Centre(1)));
    ASSERT_TRUE(w.RunUntil([&] { return z.ac->totalReduction == 0; }, 5.0f));
    EXPECT_EQ(w.gm->Coin(), 0);
    EXPECT_LT(z.squareY(), kSquareTop);
    // The balance is 0 here, which stops a zone that still has a price left. A paid zone must go
    // on regardless: its square has about 20 steps to rise, some 0.4 s, well within the limit.
    ASSERT_TRUE(w.RunUntil([&] { return w.gm->level == 2; }, 3.0f));
    EXPECT_EQ(w.gm->Coin(), 0);
    EXPECT_TRUE(z.slot->enabled());
}

TEST(ExpansionZone, FirstZoneWaitsForItsFirstCarThenShowsIt) {
    ZoneWorld w(0);
    ZoneParts& z = w.zones[0];
    w.gm->Coin(200);
    ASSERT_TRUE(w.PayUntilOpen(0));

    // Unseen and without contacts, but alive for its routine.
    EXPECT_TRUE(Shown(z.zone));
    // Only the look of the zone is switched off, child by child. An inactive zone object could not
    // go on waiting for the car.
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(Shown(z.zone->child(c))) << c;
    EXPECT_FALSE(z.box->enabled());
    EXPECT_TRUE(z.slot->enabled());
    EXPECT_TRUE(Shown(z.area));
    w.Run(5.0f);
    EXPECT_TRUE(Shown(z.zone));
    EXPECT_FALSE(w.camsabit());
    // Taken once the camera has rested after the opening; the end of the test compares the rig
    // with these two.
    const Quat rigTurn = w.rig()->transform().localRotation;
    const Vec3 rigHome = w.rig()->transform().localPosition;

    // A customer claims the new slot.
    GameObject* car = w.scene.CreateObject("CustomerCar");
    car->transform().localPosition = Vec3(14.0f, 0.0f, 30.0f);
    z.slot->car = car;
    z.slot->dolu = true;
    // One frame is enough for the waiting zone to notice the car, take the camera and put itself
    // away.
    w.Tick();
    EXPECT_TRUE(w.camsabit());
    EXPECT_FALSE(Shown(z.zone));
    w.Run(0.5f);
    const Vec3 toCar =
        glm::normalize(car->transform().position() - w.rig()->transform().position());
    // A dot product above 0.999 means the view is within about 2.6 degrees of the car.
    EXPECT_GT(glm::dot(w.rig()->transform().forward(), toCar), 0.999f);
    EXPECT_TRUE(w.camsabit());

    // Two seconds after the look the camera goes back, facing the way it did.
    w.Run(1.6f);
    EXPECT_EQ(w.rig()->parent(), w.attendant.cameraHolder);
    w.Run(1.0f);
    EXPECT_FALSE(w.camsabit());
    // A quaternion and its negative are the same rotation, so the sign of the product is dropped;
    // 0.9999 allows a difference of about 1.6 degrees.
    EXPECT_GT(std::fabs(glm::dot(w.rig()->transform().localRotation, rigTurn)), 0.9999f);
    EXPECT_NEAR(glm::length(w.rig()->transform().localPosition - rigHome), 0.0f, 1e-4f);
}

TEST(ExpansionZone, RateUsButtonOnlyWhenTheThirdAreaOpensUnrated) {
    struct Case {
        int zone;
        bool rated;
        float scale;
    };
    // Zone 2 is the third one. The rows change one thing at a time: already rated, an earlier zone
    // and a later zone all leave the button hidden.
    const Case cases[] = {{2, false, 1.0f}, {2, true, 0.0f}, {1, false, 0.0f}, {3, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("zone " + std::to_string(c.zone) + (c.rated ? " rated" : ""));
        // The world starts at the level of the zone under test, so this is the zone that the coins
        // reveal.
        ZoneWorld w(c.zone);
        w.gm->oyladi = c.rated;
        w.gm->Coin(300);
        ASSERT_TRUE(w.PayUntilOpen(c.zone));
        w.Run(0.3f);
        EXPECT_FLOAT_EQ(w.rateus->transform().localScale.x, c.scale);
        EXPECT_FLOAT_EQ(w.rateus->transform().localScale.y, c.scale);
    }
}

TEST(ExpansionZone, LoadLevelReopensBoughtAreasWithoutPaymentsOrRepeats) {
    ZoneWorld w(3);
    w.gm->Coin(500);  // the restore sets the balance first, revealing zone 3
    w.gm->LoadLevel();
    w.Run(1.0f);

    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const ZoneParts& z = w.zones[k];
        EXPECT_FALSE(Shown(z.zone));
        EXPECT_TRUE(Shown(z.area));
        EXPECT_TRUE(z.slot->enabled());
        // An untouched price and a square at its start show that the area was opened without going
        // through the payment.
        EXPECT_EQ(z.ac->totalReduction, kPrices[k]);
        EXPECT_EQ(z.squareY(), kSquareStart);
        // Never active, yet its ghost colour ends as a zone opened in play leaves it.
        EXPECT_EQ(z.ghost->color, (Color{kGhostColor.r, kGhostColor.g, kGhostColor.b, 0.25f}));
        EXPECT_FLOAT_EQ(z.areaChild(0)->transform().localScale.y, 1.0f);
        EXPECT_TRUE(Shown(z.areaChild(0)->child(0)->child(0)));
        EXPECT_FALSE(Shown(z.areaChild(1)));
    }
    EXPECT_FALSE(w.zones[3].slot);
    EXPECT_TRUE(Shown(w.zones[3].zone));
    EXPECT_EQ(w.gm->Coin(), 500);
    EXPECT_EQ(w.gm->level, 3);
    EXPECT_FLOAT_EQ(w.rateus->transform().localScale.x, 1.0f);

    // Opening an open area again replays nothing.
    w.gm->LoadLevel();
    // The middle of an opening, where one that plays shows a ghost alpha above 0.5 and a squeezed
    // main part; settled values here mean that nothing was played.
    w.Run(0.25f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(w.zones[k].ghost->color.a, 0.25f) << k;
        EXPECT_FLOAT_EQ(w.zones[k].areaChild(0)->transform().localScale.y, 1.0f) << k;
    }

    // A re-opened first area does not wait for a car to show.
    w.Run(3.0f);
    // By now 4.25 s have passed since zone 3 was revealed, so the camera trip to it is over and
    // cannot be mistaken for a look at the car.
    const Quat rigTurn = w.rig()->transform().localRotation;
    w.zones[0].slot->car = w.scene.CreateObject("CustomerCar");
    w.zones[0].slot->car->transform().localPosition = Vec3(14.0f, 0.0f, 30.0f);
    w.Run(3.0f);
    // The same kind of car in the first slot drew the camera in the test of a bought first area;
    // here the rig must not move.
    EXPECT_FALSE(w.camsabit());
    EXPECT_GT(std::fabs(glm::dot(w.rig()->transform().localRotation, rigTurn)), 0.9999f);
    EXPECT_EQ(w.gm->Coin(), 500);
    EXPECT_EQ(w.device.lightHaptics(), 0);
}

}  // namespace
}  // namespace fc
