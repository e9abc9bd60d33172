#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/AttendantPrefab.h"
#include "core/CoinPilePrefab.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "core/takecoin.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "service/Wash.h"
#include "service/benzin.h"
#include "support/FrameRunner.h"
#include "ui/CoinAnimParent.h"
#include "ui/CurvedMotionExample.h"

namespace fc {
namespace {

using test::kFrame;
const Vec3 kSpot{0.0f, 0.0f, 0.0f};
const Vec3 kAway{0.0f, 0.0f, -30.0f};

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

/// The attendant on a physics floor, a fuel slot and the wash with their coin spots, the game
/// state and a pool of coin fly effects; haptics recorded by the headless device.
struct CoinStation {
    CoinStation() {
        scene.AddSystem(std::make_unique<PhysicsWorld>());
        gm = scene.CreateObject("Game")->AddComponent<GameManager>();
        gm->cointext = scene.CreateObject("CoinText")->AddComponent<Label>();
        BuildPool(4);
        AttendantSettings as;
        as.position = kAway;
        a = MakeAttendant(scene, nullptr, as);
        a.controller->gm = gm;
        haptics = scene.CreateObject("Haptics")->AddComponent<Toggle>();
        haptics->SetIsOnWithoutNotify(true);
        a.controller->habtictoggle = haptics;
        GameObject* slotObj = scene.CreateObject("Slot");
        slot = slotObj->AddComponent<benzin>();
        slot->SetEnabled(false);  // no car comes: the slot only holds the counters
        slot->coinalma = scene.CreateObject("CoinSpot", slotObj);
        spot = slot->coinalma->AddComponent<takecoin>();
        slot->coinalma->tag = "coinplanebenzin";
        auto* box = slot->coinalma->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vec3(2.0f);
        spot->benzin = slot;
        spot->coinAnimParent = pool;
        wash = scene.CreateObject("Wash")->AddComponent<Wash>();
        spot->wash = wash;
        scene.Begin();
    }

    Log log{"coins-test", false, true};
    HeadlessDevice device;
    Scene scene{Services{&log, nullptr, &device}};
    GameManager* gm = nullptr;
    CoinAnimParent* pool = nullptr;
    Attendant a;
    Toggle* haptics = nullptr;
    benzin* slot = nullptr;
    takecoin* spot = nullptr;
    Wash* wash = nullptr;

    test::FrameRunner runner{scene};
    void Run(float seconds) { runner.Run(seconds); }
    std::vector<GameObject*> Piles() const {
        std::vector<GameObject*> out;
        for (const auto& r : scene.roots())
            if (r->tag == "coinplane" && !r->destroyPending()) out.push_back(r.get());
        return out;
    }
    void StepOnto(const Vec3& p) { a.controller->PlaceBody(p); }

private:
    void BuildPool(int size) {
        GameObject* root = scene.CreateObject("CoinAnims");
        pool = root->AddComponent<CoinAnimParent>();
        for (int i = 0; i < size; ++i) {
            GameObject* fx = scene.CreateObject("CoinAnim", root, false);
            fx->AddComponent<Label>();
            auto* e = fx->AddComponent<CurvedMotionExample>();
            e->animatedObject = fx;
            e->manager = gm;
        }
    }
};

struct PickUpCase {
    const char* name;
    const char* tag;
    bool atWash;
    int units;
    int anger;
    int coin;
    int fund;
    int unitsAfter;
    int angerAfter;
};

class CoinSpotTest : public ::testing::TestWithParam<PickUpCase> {};

TEST_P(CoinSpotTest, CreditsTheCountersAtTheSpotsRateThroughTheEffect) {
    const PickUpCase& c = GetParam();
    CoinStation st;
    st.slot->coinalma->tag = c.tag;
    int& units = c.atWash ? st.wash->paramiktari : st.slot->paramiktari;
    int& anger = c.atWash ? st.wash->angerparamiktari : st.slot->angerparamiktari;
    units = c.units;
    anger = c.anger;
    st.spot->OnTriggerEnter(*st.a.collider);
    EXPECT_EQ(units, c.unitsAfter);
    EXPECT_EQ(anger, c.angerAfter);
    // The effect credits the coins, not the pick-up: nothing yet a second later.
    st.Run(1.0f);
    EXPECT_EQ(st.gm->Coin(), 0);
    st.Run(1.0f);
    EXPECT_EQ(st.gm->Coin(), c.coin);
    EXPECT_EQ(st.gm->Angerpara(), c.fund);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, CoinSpotTest,
    ::testing::Values(PickUpCase{"fuelThreeOneAngry", "coinplanebenzin", false, 3, 1, 125, 25, 0,
                                 0},
                      PickUpCase{"electricTwo", "coinplaneelektrikli", false, 2, 0, 100, 0, 0, 0},
                      PickUpCase{"liftOne", "coinplanelift", false, 1, 0, 70, 0, 0, 0},
                      PickUpCase{"liftOneAngry", "coinplanelift", false, 1, 1, 35, 35, 0, 0},
                      PickUpCase{"washTwoBothAngry", "coinplaneyikama", true, 2, 2, 30, 30, 0, 0},
                      PickUpCase{"noUnitsKeepsAnger", "coinplanebenzin", false, 0, 1, 0, 0, 0, 1},
                      PickUpCase{"moreAngerThanUnitsCountsOnlyTheUnits", "coinplanebenzin", false,
                                 1, 5, 25, 25, 0, 0},
                      PickUpCase{"unknownTagIgnored", "coinplane", false, 2, 0, 0, 0, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoinSpot, OnlyThePlayerColliderCollects) {
    CoinStation st;
    st.slot->paramiktari = 2;
    GameObject* other = st.scene.CreateObject("Worker");
    other->tag = "aicalisan";
    auto* box = other->AddComponent<BoxCollider>();
    st.spot->OnTriggerEnter(*box);
    EXPECT_EQ(st.slot->paramiktari, 2);
    EXPECT_EQ(st.pool->ActiveChild(),
              st.pool->gameObject()->child(0)->GetComponent<CurvedMotionExample>());
}

struct HeightCase {
    int pile;
    float low;
    float high;
};

TEST(CoinPile, LayersStandOneStepHigherPerPileIndex) {
    for (const HeightCase c :
         {HeightCase{0, 0.1f, 0.2f}, HeightCase{1, 0.2f, 0.3f}, HeightCase{4, 0.5f, 0.6f}}) {
        for (int k = 0; k < kCoinsPerPile; ++k) {
            const float y = CoinPileSlot(k, c.pile).y;
            EXPECT_TRUE(std::abs(y - c.low) < 1e-6f || std::abs(y - c.high) < 1e-6f)
                << "pile " << c.pile << " coin " << k << " y " << y;
        }
        EXPECT_NEAR(CoinPileSlot(0, c.pile).y, c.low, 1e-6f) << c.pile;
        EXPECT_NEAR(CoinPileSlot(8, c.pile).y, c.high, 1e-6f) << c.pile;
    }
}

TEST(CoinPile, EvenAndOddPilesInterlock) {
    const float columns[] = {-0.5f, -0.15f, 0.2f};
    // (x, y - base) of the three rows for an even and an odd pile index.
    const Vec2 even[] = {{-0.35f, 0.0f}, {0.22f, 0.0f}, {-0.35f, 0.1f}};
    const Vec2 odd[] = {{0.22f, 0.0f}, {0.22f, 0.1f}, {-0.35f, 0.1f}};
    for (int k = 0; k < kCoinsPerPile; ++k) {
        ExpectNear(CoinPileSlot(k, 2), Vec3(even[k / 3].x, 0.3f + even[k / 3].y, columns[k % 3]));
        ExpectNear(CoinPileSlot(k, 3), Vec3(odd[k / 3].x, 0.4f + odd[k / 3].y, columns[k % 3]));
    }
}

TEST(CoinPile, CoinGeldiLaysATaggedPileAndFliesTheCoinsIn) {
    CoinStation st;
    const Vec3 where(5.0f, 0.0f, 3.0f);
    st.a.controller->CoinGeldi(where, 1);
    std::vector<GameObject*> piles = st.Piles();
    ASSERT_EQ(piles.size(), 1u);
    GameObject* pile = piles[0];
    ExpectNear(pile->transform().position(), where);
    EXPECT_LT(AngleBetween(pile->transform().rotation(), Euler(Vec3(0.0f, 210.0f, 0.0f))), 1e-3f);
    ASSERT_NE(pile->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(pile->GetComponent<BoxCollider>()->isTrigger);
    ASSERT_EQ(pile->childCount(), kCoinsPerPile);
    // The first coin leaves at once from the launch point; the others wait their turn.
    EXPECT_TRUE(pile->child(0)->activeSelf());
    ExpectNear(pile->child(0)->transform().localPosition, Vec3(3.0f, 1.4f, 0.0f));
    EXPECT_FALSE(pile->child(1)->activeSelf());
    st.Run(0.5f);
    // Half way along the arc: straight-line middle plus the full 3-unit lift.
    const Vec3 target = CoinPileSlot(0, 1);
    const Vec3 mid = 0.5f * (Vec3(3.0f, 1.4f, 0.0f) + target) + Vec3(0.0f, 1.5f, 0.0f);
    ExpectNear(pile->child(0)->transform().localPosition, mid, 0.02f);
    for (int k = 0; k < kCoinsPerPile; ++k)
        EXPECT_TRUE(pile->child(k)->activeSelf()) << k;
    // 0.4 s of launches plus 1 s of flight.
    st.Run(0.95f);
    for (int k = 0; k < kCoinsPerPile; ++k)
        ExpectNear(pile->child(k)->transform().localPosition, CoinPileSlot(k, 1));
}

// A spot left uncollected for hours: the counters keep every unit, but only a bounded stack is
// drawn, on one root with one trigger, and the pick-up still credits every unit at its rate.
TEST(CoinPile, ALongUncollectedSpotDrawsABoundedStackAndCreditsEveryUnit) {
    CoinStation st;
    constexpr int kUnits = 10000;
    constexpr int kAngry = 3000;
    for (int p = 0; p < kUnits; ++p)
        st.a.controller->CoinGeldi(kSpot, p);
    st.slot->paramiktari = kUnits;
    st.slot->angerparamiktari = kAngry;
    st.Run(1.5f);
    const std::vector<GameObject*> piles = st.Piles();
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_EQ(piles[0]->childCount(), kMaxVisiblePiles * kCoinsPerPile);
    std::vector<BoxCollider*> triggers;
    piles[0]->GetComponentsInChildren(triggers);
    EXPECT_EQ(triggers.size(), 1u);
    // The top of the stack lies where the last drawn pile belongs.
    ExpectNear(piles[0]->child(kMaxVisiblePiles * kCoinsPerPile - 1)->transform().localPosition,
               CoinPileSlot(kCoinsPerPile - 1, kMaxVisiblePiles - 1));

    st.StepOnto(kSpot);
    st.Run(4.0f);  // 90 launches 0.02 s apart, 1 s of flight, then the shrink
    EXPECT_TRUE(st.Piles().empty());
    EXPECT_EQ(st.a.tepe->childCount(), 0);
    EXPECT_EQ(st.gm->Coin(), kUnits * 50 - kAngry * 25);
    EXPECT_EQ(st.gm->Angerpara(), 200) << "the fund's cap, online";
    EXPECT_EQ(st.slot->paramiktari, 0);

    // Laying starts afresh on the emptied spot, with a trigger of its own.
    st.StepOnto(kAway);
    st.Run(0.1f);
    st.a.controller->CoinGeldi(kSpot, 0);
    ASSERT_EQ(st.Piles().size(), 1u);
    EXPECT_EQ(st.Piles()[0]->childCount(), kCoinsPerPile);
}

// A big spot entered at its far edge: the coins are credited there, and the pile they stand
// for flies up too instead of staying on the pad with nothing behind it.
TEST(CoinPile, EnteringTheSpotAtItsEdgeTakesThePileAlong) {
    CoinStation st;
    st.slot->coinalma->GetComponent<BoxCollider>()->size = Vec3(8.0f, 2.0f, 8.0f);
    st.slot->paramiktari = 2;
    st.a.controller->CoinGeldi(kSpot, 0);
    st.a.controller->CoinGeldi(kSpot, 1);
    st.Run(1.5f);
    ASSERT_EQ(st.Piles().size(), 1u);
    st.StepOnto(kSpot + Vec3(3.7f, 0.0f, 0.0f));  // well clear of the pile's own trigger
    st.Run(0.05f);
    EXPECT_EQ(st.slot->paramiktari, 0);
    EXPECT_TRUE(st.Piles().empty());
    EXPECT_EQ(st.a.tepe->childCount(), 2 * kCoinsPerPile);
    EXPECT_EQ(st.device.mediumHaptics(), 1);  // once, though the pile's trigger was met too
}

TEST(CoinPile, WalkingOntoTheSpotCreditsAndPicksUpEveryPile) {
    CoinStation st;
    st.slot->paramiktari = 2;
    st.slot->angerparamiktari = 1;
    st.a.controller->CoinGeldi(kSpot, 0);
    st.a.controller->CoinGeldi(kSpot, 1);
    st.Run(1.5f);
    // The second pile lies on the first: one root, one trigger.
    ASSERT_EQ(st.Piles().size(), 1u);
    ASSERT_EQ(st.Piles()[0]->childCount(), 2 * kCoinsPerPile);
    st.StepOnto(kSpot);
    st.Run(0.05f);
    EXPECT_TRUE(st.Piles().empty());
    EXPECT_EQ(st.a.tepe->childCount(), 2 * kCoinsPerPile);
    EXPECT_EQ(st.device.mediumHaptics(), 1);
    EXPECT_EQ(st.device.lightHaptics(), 0);
    EXPECT_EQ(st.slot->paramiktari, 0);
    EXPECT_EQ(st.slot->angerparamiktari, 0);
    EXPECT_EQ(st.gm->Coin(), 0);
    // Launches finish at 1 s; each coin then lies on its drawn spot around the head.
    st.Run(1.0f);
    for (int k = 0; k < 2; ++k) {
        const Vec3 p = st.a.tepe->child(k)->transform().localPosition;
        EXPECT_EQ(p.y, 0.0f) << k;
        EXPECT_EQ(p.x, std::floor(p.x)) << k;
        EXPECT_EQ(p.z, std::floor(p.z)) << k;
        EXPECT_TRUE(p.x >= -3.0f && p.x <= 2.0f && p.z >= -3.0f && p.z <= 2.0f) << k;
        EXPECT_NEAR(st.a.tepe->child(k)->transform().up().y, 0.0f, 1e-3f) << k;
    }
    st.Run(1.0f);
    EXPECT_EQ(st.device.lightHaptics(), 2 * kCoinsPerPile);
    EXPECT_EQ(st.a.tepe->childCount(), 0);
    EXPECT_EQ(st.gm->Coin(), 75);
    EXPECT_EQ(st.gm->Angerpara(), 25);
}

TEST(CoinPile, APileTakenDuringItsFlyInStillVanishesWithoutHaptics) {
    CoinStation st;
    st.haptics->SetIsOnWithoutNotify(false);
    st.StepOnto(kSpot);
    st.Run(0.1f);
    st.a.controller->CoinGeldi(kSpot, 0);
    st.Run(0.1f);
    EXPECT_TRUE(st.Piles().empty());
    st.Run(2.5f);
    EXPECT_EQ(st.a.tepe->childCount(), 0);
    EXPECT_EQ(st.device.mediumHaptics(), 0);
    EXPECT_EQ(st.device.lightHaptics(), 0);
}

TEST(CoinPile, AnEmptyPileIsTakenAwayToo) {
    CoinStation st;
    GameObject* pile = st.scene.CreateObject("EmptyPile");
    pile->tag = "coinplane";
    auto* box = pile->AddComponent<BoxCollider>();
    box->isTrigger = true;
    const Handle<GameObject> handle = pile->handle();
    st.a.controller->OnTriggerEnter(*box);
    st.Run(kFrame);
    EXPECT_FALSE(handle) << "a pile with no coins left must not stay on the spot for ever";
    EXPECT_EQ(st.a.tepe->childCount(), 0);
}

TEST(CoinPile, AnAttendantWithoutATemplateLaysNothing) {
    CoinStation st;
    st.a.controller->coinPileTemplate = nullptr;
    st.a.controller->CoinGeldi(kSpot, 0);
    EXPECT_TRUE(st.Piles().empty());
}

}  // namespace
}  // namespace fc
