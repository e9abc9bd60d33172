/*
 * Pins both directions of the UTF-8 conversion, with bad input expected to turn into U+FFFD while
 * the valid characters beside it are kept.
 */
#include <gtest/gtest.h>

#include "platform/base/Utf8.h"

namespace fc {
namespace {

TEST(Utf8, RoundTripsEveryLength) {
    const std::u32string cps = U"a\u00E9\u0627\uFEFB\U0001F600";
    const std::string bytes = EncodeUtf8(cps);
    EXPECT_EQ(bytes, "a\xC3\xA9\xD8\xA7\xEF\xBB\xBB\xF0\x9F\x98\x80");
    EXPECT_EQ(DecodeUtf8(bytes), cps);
}

TEST(Utf8, MalformedSequencesDecodeAsReplacement) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string expected;
    };
    // A truncated or out-of-range sequence gives one U+FFFD as a whole, but C0 AF gives two, since
    // neither byte can start a sequence. The split literal keeps the letter a from being read as
    // another hex digit of \x82.
    const Case cases[] = {
        {"stray continuation byte", "\x80x", U"\uFFFDx"},
        {"lead byte never used", "\xC0\xAFx", U"\uFFFD\uFFFDx"},
        {"overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"cut short by another lead",
         "\xE2\x82"
         "a",
         U"\uFFFDa"},
        {"cut short at the end", "a\xF0\x9F", U"a\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.what;
}

TEST(Utf8, InvalidCodePointsEncodeAsReplacement) {
    EXPECT_EQ(EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace fc
