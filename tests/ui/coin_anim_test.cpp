/*
 * Runs pooled coin effects on an economy scene and checks when and how much they credit. CoinAnim
 * takes the first inactive effect, switches it on and hands it two amounts; after a wait the
 * effect shows its text and rises, credits both balances on the way, then fades, resets and goes
 * inactive. With no effect free, the amounts are credited at once. The tests follow this by
 * running the scene for chosen spans between the steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EconomyFixture.h"
#include "ui/CoinAnimParent.h"
#include "ui/CurvedMotionExample.h"

namespace fc::test {
namespace {

/// The economy scene with a pool of coin fly effects wired to its game state.
struct CoinPool {
    explicit CoinPool(int size) {
        GameObject* root = s.scene.CreateObject("CoinAnims");
        pool = root->AddComponent<CoinAnimParent>();
        for (int i = 0; i < size; ++i) {
            // Effects start inactive, which is what marks them free, and their order under the
            // root is the order in which the pool takes them.
            GameObject* fx = s.scene.CreateObject("CoinAnim" + std::to_string(i), root, false);
            fx->AddComponent<Label>();
            auto* e = fx->AddComponent<CurvedMotionExample>();
            e->animatedObject = fx;
            e->manager = s.gm;
            effects.push_back(e);
        }
    }
    // Members are initialised before the constructor body runs, so the scene is ready there
    // although it is declared further down.
    EconomyScene s{0};
    CoinAnimParent* pool = nullptr;
    std::vector<CurvedMotionExample*> effects;

    Label* label(int i) const { return effects[i]->gameObject()->GetComponent<Label>(); }
    bool busy(int i) const { return effects[i]->gameObject()->activeSelf(); }
};

// The text leads with the sum of both shares and shows the fund's share in red: 25 and 25 give +50
// with -25, and 0 and 30 give +30 with -30.
struct TextCase {
    const char* name;
    int coin;
    int angercoin;
    const char* text;
};

class CoinAnimTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CoinAnimTextTest, ShowsTheGrossAmountAndCreditsBothShares) {
    const TextCase& c = GetParam();
    CoinPool p(2);
    // A balance of 40 beforehand shows that the amount is added to it and does not replace it.
    p.s.gm->Coin(40);
    p.pool->CoinAnim(c.coin, c.angercoin);
    EXPECT_TRUE(p.busy(0));
    // At 1.05 s the wait of 1 s is over and the text is set; by 2.05 s the credit has been made
    // too.
    p.s.Run(1.05f);
    EXPECT_EQ(p.label(0)->text, c.text);
    p.s.Run(1.0f);
    EXPECT_EQ(p.s.gm->Coin(), 40 + c.coin);
    EXPECT_EQ(p.s.gm->Angerpara(), c.angercoin);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CoinAnimTextTest,
    ::testing::Values(TextCase{"plain", 100, 0, "+100"},
                      TextCase{"penaltyInRed", 25, 25, "+50<color=red>  -25</color>"},
                      TextCase{"allToTheFund", 0, 30, "+30<color=red>  -30</color>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoinAnim, CreditsOnlyWhenTheWarpedCallbackIsReached) {
    CoinPool p(1);
    p.pool->CoinAnim(125, 25);
    // 1 s wait, then the callback at 0.7 s of the out-quad timeline, about 0.39 s in.
    p.s.Run(1.30f);
    EXPECT_EQ(p.s.gm->Coin(), 0);
    EXPECT_EQ(p.s.gm->Angerpara(), 0);
    EXPECT_EQ(p.s.cointext->text, "");
    // The 1.30 s so far fall short of the callback at about 1.39 s; these 0.15 s bring the time to
    // 1.45 s, just past it.
    p.s.Run(0.15f);
    EXPECT_EQ(p.s.gm->Coin(), 125);
    EXPECT_EQ(p.s.gm->Angerpara(), 25);
    EXPECT_EQ(p.s.cointext->text, "125");
}

TEST(CoinAnim, TheEffectRisesFadesAndReturnsToThePoolReset) {
    CoinPool p(1);
    GameObject* fx = p.effects[0]->gameObject();
    // Starting at 10 shows that the reset goes to zero and not back to where the effect began.
    fx->transform().localPosition = Vec3(0.0f, 10.0f, 0.0f);
    p.pool->CoinAnim(50, 0);
    p.s.Run(1.5f);
    EXPECT_GT(fx->transform().localPosition.y, 10.0f);
    EXPECT_GT(fx->transform().localScale.x, 0.3f);
    p.s.Run(1.2f);
    EXPECT_LT(p.label(0)->color.a, 1.0f);
    p.s.Run(0.5f);
    EXPECT_FALSE(p.busy(0));
    EXPECT_EQ(fx->transform().localPosition, Vec3(0.0f));
    EXPECT_EQ(fx->transform().localScale, Vec3(0.0f));
    EXPECT_EQ(p.label(0)->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // Idle again: the next pick-up uses it.
    p.pool->CoinAnim(20, 0);
    EXPECT_TRUE(p.busy(0));
    p.s.Run(2.0f);
    EXPECT_EQ(p.s.gm->Coin(), 70);
    EXPECT_FALSE(p.s.log.Contains(LogLevel::Warning, CoinAnimParent::kPoolEmpty));
}

TEST(CoinAnim, WithEveryEffectBusyTheAmountIsCreditedAtOnceWithTheWarning) {
    CoinPool p(2);
    p.pool->CoinAnim(100, 0);
    p.pool->CoinAnim(75, 25);
    EXPECT_TRUE(p.busy(0));
    EXPECT_TRUE(p.busy(1));
    EXPECT_FALSE(p.s.log.Contains(LogLevel::Warning, CoinAnimParent::kPoolEmpty));
    p.pool->CoinAnim(40, 10);
    EXPECT_TRUE(p.s.log.Contains(LogLevel::Warning, CoinAnimParent::kPoolEmpty));
    EXPECT_EQ(p.s.gm->Coin(), 40);
    EXPECT_EQ(p.s.gm->Angerpara(), 10);
    // The two running effects still credit their own amounts, once each.
    p.s.Run(3.5f);
    // The effects bring 100 + 75 and the amount paid at once 40, which makes 215; the fund gets 25
    // + 10.
    EXPECT_EQ(p.s.gm->Coin(), 215);
    EXPECT_EQ(p.s.gm->Angerpara(), 35);
    EXPECT_FALSE(p.busy(0));
    EXPECT_FALSE(p.busy(1));
}

TEST(CoinAnim, TheFirstIdleChildIsTaken) {
    CoinPool p(3);
    p.effects[0]->gameObject()->SetActive(true);
    // Asking does not reserve the effect: the same child is handed out until CoinAnim switches it
    // on.
    EXPECT_EQ(p.pool->ActiveChild(), p.effects[1]);
    p.pool->CoinAnim(10, 0);
    EXPECT_TRUE(p.busy(1));
    EXPECT_EQ(p.effects[1]->coin, 10);
    EXPECT_EQ(p.pool->ActiveChild(), p.effects[2]);
}

}  // namespace
}  // namespace fc::test
