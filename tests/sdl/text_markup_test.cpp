/*
 * Checks how colour markup becomes lines of coloured runs: ParseMarkup is compared run by run,
 * StripMarkup by its plain text and ParseColorValue by a table of spellings. A run without a
 * colour of its own carries std::nullopt, not a default colour, so expected values must spell that
 * out.
 */
#include <gtest/gtest.h>

#include "platform/sdl/TextMarkup.h"

namespace fc {
namespace {

const Color kRed{1, 0, 0, 1};

TEST(TextMarkup, SplitsColouredRunsAndLines) {
    const TextLines lines =
        ParseMarkup("Pay <color=#FF0000>50</color> now\r\nor <color=red>later</color>");
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<TextRun> first{{"Pay ", std::nullopt}, {"50", kRed}, {" now", std::nullopt}};
    EXPECT_EQ(lines[0], first);
    const std::vector<TextRun> second{{"or ", std::nullopt}, {"later", kRed}};
    EXPECT_EQ(lines[1], second);
}

TEST(TextMarkup, NestedColoursReturnToTheOuterOne) {
    const TextLines lines = ParseMarkup("<color=#00FF00>a<color=\"blue\">b</color>c</color>d");
    ASSERT_EQ(lines.size(), 1u);
    const Color green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    const std::vector<TextRun> want{{"a", green}, {"b", blue}, {"c", green}, {"d", std::nullopt}};
    EXPECT_EQ(lines[0], want);
}

TEST(TextMarkup, UnknownTagsStayAndStyleTagsGo) {
    EXPECT_EQ(StripMarkup("<b>x</b> <size=40>y</size> <color=nonsense>z</color> a<b"),
              "x y <color=nonsense>z a<b");
    EXPECT_EQ(StripMarkup("1 < 2 > 0"), "1 < 2 > 0");
}

TEST(TextMarkup, ColourValues) {
    struct Case {
        const char* text;
        std::optional<Color> want;
    };
    // Hex digits may be of either case and an alpha byte may follow: 80 is 128, hence 128 / 255.
    // Three digits pass, but four are rejected.
    const Case cases[] = {
        {"#FF0000", kRed},
        {"#ff000080", Color{1, 0, 0, 128 / 255.0f}},
        {"#F00", kRed},
        {"RED", kRed},
        {"#GG0000", std::nullopt},
        {"#FF00", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColorValue(c.text), c.want) << c.text;
}

TEST(TextMarkup, EmptyLinesAreKept) {
    const TextLines lines = ParseMarkup("a\n\nb\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1].empty());
    EXPECT_TRUE(lines[3].empty());
}

}  // namespace
}  // namespace fc
