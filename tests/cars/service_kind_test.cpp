/*
 * Tests the drawing of a customer's service. DrawServiceValue picks a number from the level, three
 * flags and a random source, and ServiceKindOf maps that number to a kind. One suite draws
 * thousands of times per row and checks which numbers occur and how evenly; the others check the
 * mapping and that equal seeds repeat the same draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "cars/ServiceKind.h"
#include "platform/base/Random.h"

namespace fc {
namespace {

struct KindCase {
    const char* name;
    int level;
    bool tyre;
    bool wash;
    bool electric;
    std::set<int> kinds;
};

class ServiceKindTest : public ::testing::TestWithParam<KindCase> {};

// Draws many kinds and checks that exactly the expected ones occur, each about equally often.
TEST_P(ServiceKindTest, DrawsExactlyTheseKindsUniformly) {
    const KindCase& c = GetParam();
    // A fixed seed makes the counts the same on every run, so the tolerance below cannot fail by
    // chance now and then.
    Random random(12345);
    constexpr int kDraws = 6000;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i)
        ++counts[DrawServiceValue(c.level, c.tyre, c.wash, c.electric, random)];
    std::set<int> seen;
    for (const auto& [kind, n] : counts)
        seen.insert(kind);
    EXPECT_EQ(seen, c.kinds);
    // With four numbers each is expected 1500 times and must land between 1275 and 1725; with five
    // it is 1200, between 1020 and 1380.
    const double expected = static_cast<double>(kDraws) / static_cast<double>(c.kinds.size());
    for (const auto& [kind, n] : counts) {
        EXPECT_GT(n, expected * 0.85) << "kind " << kind;
        EXPECT_LT(n, expected * 1.15) << "kind " << kind;
    }
}

const std::set<int> kFuel{1};
const std::set<int> kEarlyMix{2, 3, 4, 5};
const std::set<int> kTyre{0};

// Without the tyre flag, levels 6 and 9 give only 0. In the rows from level 10 on, a set flag
// narrows the draw: wash leaves 6 and 7, electric leaves 3 and 4, and both leave 1.
INSTANTIATE_TEST_SUITE_P(
    ByLevelAndCensus, ServiceKindTest,
    ::testing::Values(
        KindCase{"level0_fuel_only", 0, false, false, false, kFuel},
        KindCase{"level2_fuel_even_without_tyre", 2, false, false, true, kFuel},
        KindCase{"level3_mix", 3, false, false, false, kEarlyMix},
        KindCase{"level5_two_washers_fuel", 5, true, true, false, kFuel},
        KindCase{"level5_electric_ignored", 5, false, false, true, kEarlyMix},
        KindCase{"level6_no_tyre_gives_tyre", 6, false, true, false, kTyre},
        KindCase{"level8_tyre_present_mix", 8, true, false, false, kEarlyMix},
        KindCase{"level7_tyre_and_two_washers_fuel", 7, true, true, false, kFuel},
        KindCase{"level9_no_tyre_gives_tyre", 9, false, true, true, kTyre},
        KindCase{"level9_neither", 9, true, false, false, std::set<int>{3, 4, 5, 6, 7}},
        KindCase{"level10_washers", 10, true, true, false, std::set<int>{6, 7}},
        KindCase{"level11_electric", 11, true, false, true, std::set<int>{3, 4}},
        KindCase{"level13_both", 13, true, true, true, kFuel},
        KindCase{"level12_neither", 12, true, false, false, std::set<int>{3, 4, 5, 6, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// Several numbers share a kind, so an even draw of numbers is not an even draw of kinds: of 3 to
// 7, three are fuel, which makes fuel 60 percent.
TEST(ServiceKind, DrawnNumbersStandForTheirKinds) {
    const std::pair<int, ServiceKind> cases[] = {
        {0, ServiceKind::Tyre}, {1, ServiceKind::Fuel},     {2, ServiceKind::Fuel},
        {3, ServiceKind::Wash}, {4, ServiceKind::Fuel},     {5, ServiceKind::Fuel},
        {6, ServiceKind::Fuel}, {7, ServiceKind::Electric},
    };
    for (const auto& [value, kind] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ServiceKindOf(value), kind);
    }
    // The four kinds keep the numbers that logs and reports carry.
    for (int value : {0, 1, 3, 7})
        EXPECT_EQ(ServiceKindValue(ServiceKindOf(value)), value);
}

TEST(ServiceKind, SameSeedSameDraws) {
    // Two separate generators with one seed; this level draws from five numbers, so a hidden
    // second source of chance would soon set them apart.
    Random a(99);
    Random b(99);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(DrawServiceValue(9, true, false, false, a),
                  DrawServiceValue(9, true, false, false, b));
}

}  // namespace
}  // namespace fc
