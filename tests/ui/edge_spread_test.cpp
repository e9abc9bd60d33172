// Spreading markers along one screen edge: each case lists where the markers want to be and
// where they must end up.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "ui/EdgeSpread.h"

namespace fc {
namespace {

struct SpreadCase {
    const char* name;
    std::vector<EdgeItem> items;
    float lo, hi;
    std::vector<float> expected;
};

class EdgeSpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(EdgeSpread, PlacesEachMarker) {
    const SpreadCase& c = GetParam();
    const std::vector<float> got = SpreadAlongEdge(c.items, c.lo, c.hi);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], c.expected[i], 1e-3f) << c.name << ", marker " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeSpread,
    ::testing::Values(
        // Far enough apart: each stays where it wants to be.
        SpreadCase{
            "apart", {{100, 100, 50}, {300, 300, 50}, {200, 200, 50}}, 0, 1000, {100, 300, 200}},
        // Two on one spot: they part evenly about it, in the order of their keys.
        SpreadCase{"one spot", {{500, 7, 50}, {500, 3, 50}}, 0, 1000, {525, 475}},
        // Pushed into the bottom of the range: they stack upward from it.
        SpreadCase{"corner",
                   {{100, -900, 40}, {100, -50, 40}, {100, -400, 40}},
                   100,
                   600,
                   {100, 180, 140}},
        // The same against the top.
        SpreadCase{"top", {{600, 900, 40}, {600, 700, 40}}, 100, 600, {600, 560}},
        // A group that grows into a neighbour takes it in (each pair at least 50 apart).
        SpreadCase{"chain",
                   {{100, 1, 50}, {110, 2, 50}, {170, 3, 50}},
                   0,
                   1000,
                   {76.667f, 126.667f, 176.667f}},
        // Mixed sizes: neighbours keep their half sizes apart.
        SpreadCase{"sizes", {{500, 1, 100}, {500, 2, 20}}, 0, 1000, {470, 530}},
        // More than the range holds: spread evenly over the whole of it, in order.
        SpreadCase{"too many",
                   {{0, 4, 100}, {0, 1, 100}, {0, 3, 100}, {0, 2, 100}},
                   0,
                   150,
                   {150, 0, 100, 50}},
        // Equal keys keep the order they came in.
        SpreadCase{"ties", {{300, 5, 60}, {300, 5, 60}, {300, 5, 60}}, 0, 1000, {240, 300, 360}},
        SpreadCase{"none", {}, 0, 100, {}}),
    [](const ::testing::TestParamInfo<SpreadCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// One spreader kept across calls (as the markers keep theirs) answers each call as a fresh
// spread would: nothing of a longer or a squeezed call before it is left in its lists. A NaN
// key takes the other sorting path and must agree too.
TEST(EdgeSpreaderKept, AnswersEachCallAsAFreshSpread) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<EdgeItem>> calls = {
        {{100, 1, 50}, {110, 2, 50}, {170, 3, 50}, {400, 4, 50}},
        {{0, 4, 100}, {0, 1, 100}, {0, 3, 100}},
        {{500, 7, 50}, {500, 3, 50}},
        {{300, 5, 60}, {300, nan, 60}, {300, 2, 60}},
        {{120, 1, 50}},
        {},
        {{100, 1, 50}, {110, 2, 50}, {170, 3, 50}, {400, 4, 50}},
    };
    EdgeSpreader kept;
    for (size_t c = 0; c < calls.size(); ++c) {
        const float hi = c == 1 ? 150.0f : 1000.0f;
        const std::vector<float> fresh = SpreadAlongEdge(calls[c], 0, hi);
        const std::vector<float>& got = kept.Spread(calls[c], 0, hi);
        ASSERT_EQ(got.size(), fresh.size()) << "call " << c;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint32_t>(got[i]), std::bit_cast<uint32_t>(fresh[i]))
                << "call " << c << ", marker " << i;
    }
}

}  // namespace
}  // namespace fc
