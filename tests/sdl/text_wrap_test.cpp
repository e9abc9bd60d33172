#include <gtest/gtest.h>

#include "platform/sdl/TextWrap.h"

namespace fc {
namespace {

// Every character is 10 pixels wide (Arabic letters are two bytes each in UTF-8: 5 a byte).
int Measure(const std::string& s) {
    return static_cast<int>(s.size()) * (IsRightToLeft(s) ? 5 : 10);
}

std::vector<std::string> Plain(const TextLines& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string s;
        for (const TextRun& r : line)
            s += r.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextWrap, BreaksAtSpacesToFitTheWidth) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three four", 90, {"one two", "three", "four"}},
        {"one two three four", 1000, {"one two three four"}},
        {"unbreakable word", 50, {"unbreakable", "word"}},  // too wide: a line of its own
        {"a  b", 10, {"a", "b"}},                           // runs of spaces vanish at breaks
        {"first\nsecond line", 70, {"first", "second", "line"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plain(WrapLines(ParseMarkup(c.text), c.width, Measure)), c.lines) << c.text;
}

TEST(TextWrap, RightToLeftFillsFromTheRightSoTheSentenceStartsOnTop) {
    // Visual order: the logical first word "ثلاثة" stands rightmost.
    const std::string visual = "واحد اثنان ثلاثة";
    const auto lines = Plain(WrapLines(ParseMarkup(visual), 110, Measure));
    const std::vector<std::string> expected = {"اثنان ثلاثة", "واحد"};
    EXPECT_EQ(lines, expected);
}

TEST(TextWrap, ColoursStayWithTheirWords) {
    const TextLines lines = WrapLines(ParseMarkup("pay <color=red>-25</color> now"), 70, Measure);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].text, "pay ");
    EXPECT_EQ(lines[0][1].text, "-25");
    ASSERT_TRUE(lines[0][1].color.has_value());
    EXPECT_GT(lines[0][1].color->r, 0.9f);
    EXPECT_EQ(Plain(lines)[1], "now");
}

}  // namespace
}  // namespace fc
