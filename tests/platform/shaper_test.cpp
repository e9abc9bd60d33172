/*
 * Checks that the shaper turns UTF-8 Arabic text in reading order into joined presentation forms
 * in left-to-right display order, with digits, diacritics, Latin runs, line breaks and markup tags
 * in their proper places. Two tables of cases feed two parameterised tests, one for plain text
 * with the switches varied and one for markup with both on. Each compares the whole output as
 * UTF-8 bytes, so a single misplaced or wrongly joined letter fails the case. A last test feeds
 * broken UTF-8.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/base/Utf8.h"
#include "platform/services/FribidiShaper.h"

namespace fc {
namespace {

// Expected output written as code points, so each presentation form is visible in the test.
std::string Cp(std::u32string_view cps) {
    return EncodeUtf8(cps);
}

struct ShapeCase {
    const char* what;
    std::string input;
    bool showTashkeel;
    bool useHinduNumbers;
    std::string expected;
};
// GoogleTest finds this overload through the namespace of ShapeCase and uses it to show the
// parameter in reports; without it the struct would be dumped as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.what;
}

class FribidiShaperTest : public ::testing::TestWithParam<ShapeCase> {
protected:
    // GoogleTest builds a new fixture for each case, so each one starts with its own shaper.
    FribidiShaper shaper;
};

TEST_P(FribidiShaperTest, GivesPresentationFormsInVisualOrder) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(shaper.Shape(c.input, c.showTashkeel, c.useHinduNumbers), c.expected) << c.what;
}

// Output is listed leftmost glyph first, so the first case runs from final ain back to isolated
// alef. Numbers keep their own order, 25 becoming U+0662 U+0665, and the brackets around them are
// mirrored so that ( still opens on the left. Lam and alef merge into one code point, and a kept
// diacritic follows its letter although the letters are reversed. Lines are reordered within
// themselves but keep their sequence.
INSTANTIATE_TEST_SUITE_P(
    Cases, FribidiShaperTest,
    ::testing::Values(
        ShapeCase{"isolated alef, initial, medial, final", "اجمع", true, true,
                  Cp(U"\uFECA\uFEE4\uFE9F\uFE8D")},
        ShapeCase{"letters that do not join to the left", "عودة", true, true,
                  Cp(U"\uFE93\uFEA9\uFEEE\uFECB")},
        ShapeCase{"two words", "محطة الوقود", true, true,
                  Cp(U"\uFEA9\uFEEE\uFED7\uFEEE\uFEDF\uFE8D \uFE94\uFEC4\uFEA4\uFEE3")},
        ShapeCase{"trailing dots end up on the left", "جار التحميل...", true, true,
                  Cp(U"...\uFEDE\uFEF4\uFEE4\uFEA4\uFE98\uFEDF\uFE8D \uFEAD\uFE8E\uFE9F")},
        ShapeCase{"lam-alef ligature without its filler", "سلام", true, true,
                  Cp(U"\uFEE1\uFEFC\uFEB3")},
        ShapeCase{"lone lam-alef", "لا", true, true, Cp(U"\uFEFB")},
        ShapeCase{"Arabic-Indic digits read left to right", "لديك 25", true, true,
                  Cp(U"\u0662\u0665 \uFEDA\uFEF3\uFEAA\uFEDF")},
        ShapeCase{"ASCII digits kept and still in reading order", "لديك 25", true, false,
                  Cp(U"25 \uFEDA\uFEF3\uFEAA\uFEDF")},
        ShapeCase{"number in brackets", "عودة (25)", true, true,
                  Cp(U"(\u0662\u0665) \uFE93\uFEA9\uFEEE\uFECB")},
        ShapeCase{"diacritics kept after their letters", "كَتَبَ", true, true,
                  Cp(U"\uFE90\u064E\uFE98\u064E\uFEDB\u064E")},
        ShapeCase{"diacritics dropped", "كَتَبَ", false, true, Cp(U"\uFE90\uFE98\uFEDB")},
        ShapeCase{"shadda and tanween dropped, joining unchanged", "قيّمنا مجانًا", false, true,
                  Cp(U"\uFE8E\uFEE7\uFE8E\uFEA0\uFEE3 \uFE8E\uFEE8\uFEE4\uFEF4\uFED7")},
        ShapeCase{"Latin word inside Arabic, punctuation", "وقت VIP!", true, true,
                  Cp(U"!VIP \uFE96\uFED7\uFEED")},
        ShapeCase{"Latin text unchanged", "TAP TO CLOSE (now)", true, false, "TAP TO CLOSE (now)"},
        ShapeCase{"each line on its own", "اجمع\r\nعودة", true, true,
                  Cp(U"\uFECA\uFEE4\uFE9F\uFE8D\r\n\uFE93\uFEA9\uFEEE\uFECB")},
        ShapeCase{"empty line between lines", "اجمع\r\n\r\n25", true, true,
                  Cp(U"\uFECA\uFEE4\uFE9F\uFE8D\r\n\r\n\u0662\u0665")},
        ShapeCase{"empty text", "", true, true, ""}));

struct MarkupCase {
    const char* what;
    std::string input;
    std::string expected;
};
void PrintTo(const MarkupCase& c, std::ostream* os) {
    *os << c.what;
}

class FribidiMarkupTest : public ::testing::TestWithParam<MarkupCase> {
protected:
    FribidiShaper shaper;
};

TEST_P(FribidiMarkupTest, KeepsTagsWellFormedAroundTheirCharacters) {
    const MarkupCase& c = GetParam();
    EXPECT_EQ(shaper.Shape(c.input, true, true), c.expected) << c.what;
}

// A tag pair wraps the same characters after reordering, opening tag on their left, and does not
// break the joining of letters across it. Each line closes the tags it has open and the next
// reopens them. Digits inside a tag stay ASCII, but <3 is text, so its 3 becomes U+0663 even among
// Latin letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, FribidiMarkupTest,
    ::testing::Values(
        MarkupCase{"coloured word, digits of the tag untouched", "<color=#FF0000>اجمع</color> 25",
                   Cp(U"\u0662\u0665 <color=#FF0000>\uFECA\uFEE4\uFE9F\uFE8D</color>")},
        MarkupCase{"letters join across tags", "ا<color=red>ج</color>مع",
                   Cp(U"\uFECA\uFEE4<color=red>\uFE9F</color>\uFE8D")},
        MarkupCase{"Latin run in a tag keeps its order", "عودة <b>VIP</b>!",
                   Cp(U"!<b>VIP</b> \uFE93\uFEA9\uFEEE\uFECB")},
        MarkupCase{"nested tags", "<b>عودة <color=red>اجمع</color></b>",
                   Cp(U"<b><color=red>\uFECA\uFEE4\uFE9F\uFE8D</color> "
                      U"\uFE93\uFEA9\uFEEE\uFECB</b>")},
        MarkupCase{"tag open across a line break is closed and reopened",
                   "<color=red>اجمع\r\nعودة</color>",
                   Cp(U"<color=red>\uFECA\uFEE4\uFE9F\uFE8D</color>\r\n"
                      U"<color=red>\uFE93\uFEA9\uFEEE\uFECB</color>")},
        MarkupCase{"tag never closed is closed at the end", "<color=red>اجمع",
                   Cp(U"<color=red>\uFECA\uFEE4\uFE9F\uFE8D</color>")},
        MarkupCase{"stray closing tag dropped", "اجمع</color>", Cp(U"\uFECA\uFEE4\uFE9F\uFE8D")},
        MarkupCase{"angle brackets that are no tag stay text", "a <3 b > c", "a <\u0663 b > c"},
        MarkupCase{"Latin markup unchanged", "<color=#00FF00>COLLECT</color> x",
                   "<color=#00FF00>COLLECT</color> x"}));

TEST(FribidiShaperInput, MalformedUtf8BecomesReplacementCharacters) {
    FribidiShaper shaper;
    // Each broken piece gives one mark: FF can start no character, C3 lacks its second byte, and
    // E2 82 lacks its third, so those two bytes yield a single U+FFFD.
    const std::string out = shaper.Shape("\xFF\xC3 \xE2\x82", true, true);
    EXPECT_EQ(out, Cp(U"\uFFFD\uFFFD \uFFFD"));
}

}  // namespace
}  // namespace fc
