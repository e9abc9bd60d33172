// Every text of every language, as a label shows it, against the font file its script uses.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/services/FribidiShaper.h"
#include "ui/GameFonts.h"
#include "ui/LanguageTables.h"

namespace fc {
namespace {

class GlyphCoverageTest : public ::testing::Test {
protected:
    // SDL_ttf must be up before TTF_OpenFont can work; one start serves the whole suite and
    // TearDownTestSuite balances it.
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    // Code points of `text` the font has no glyph for, as "U+XXXX".
    static std::vector<std::string> Missing(TTF_Font* font, const std::string& text) {
        std::vector<std::string> missing;
        for (char32_t cp : DecodeUtf8(text)) {
            // Line breaks move the pen and are not drawn, so a font without glyphs for them still
            // passes.
            if (cp == '\r' || cp == '\n') continue;
            if (TTF_GlyphIsProvided32(font, cp) != 0) continue;
            char name[16];
            // At least four hex digits, padded with zeros: 0x42F becomes "U+042F", the form
            // CheckSeesAMissingGlyph compares with.
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
            missing.emplace_back(name);
        }
        return missing;
    }
};

TEST_F(GlyphCoverageTest, EveryTextOfEveryLanguageHasAGlyphForEachCharacter) {
    FontLibrary library;
    GameFonts fonts;
    std::string error;
    ASSERT_TRUE(LoadGameFonts(library, fonts, error)) << error;
    const LanguageTableSet tables = LoadLanguageTables(DefaultLanguageDir());
    ASSERT_TRUE(tables.errors.empty());
    ASSERT_EQ(tables.languages.size(), 9u);
    const FribidiShaper shaper;

    for (const LanguageTable& t : tables.languages) {
        // A table naming neither "arabic" nor "kiril" is checked against the Latin font.
        const Font* font = t.font == "arabic"  ? fonts.arabic
                           : t.font == "kiril" ? fonts.kiril
                                               : fonts.latin;
        // The size only has to be valid: which glyphs a font file holds does not depend on it.
        TTF_Font* ttf = TTF_OpenFont(font->file.c_str(), 24);
        ASSERT_NE(ttf, nullptr) << font->file << ": " << TTF_GetError();
        std::vector<std::pair<std::string, std::string>> keyed;
        // The keys are more than failure labels. Both lists get a key starting with "text", which
        // the prefix test below uses to tell labels from the two notification texts.
        for (size_t i = 0; i < t.texts.size(); ++i)
            keyed.emplace_back("texts " + std::to_string(i), t.texts[i]);
        for (size_t i = 0; i < t.text.size(); ++i)
            keyed.emplace_back("text " + std::to_string(i), t.text[i]);
        keyed.emplace_back("geridon", t.geridon);
        keyed.emplace_back("senibekliyor", t.senibekliyor);
        for (const auto& [key, value] : keyed) {
            // Labels show Arabic shaped; the notification texts go to the system as written.
            const bool label = key.rfind("text", 0) == 0;
            // Shaping can swap letters for joined forms with code points of their own, so the
            // glyphs to look for are those of the shaped string.
            const std::string shown =
                t.font == "arabic" && label ? shaper.Shape(value, true, true) : value;
            // ADD_FAILURE does not stop the test, so one run reports the gaps of all the
            // languages.
            for (const std::string& cp : Missing(ttf, shown))
                ADD_FAILURE() << t.code << " " << key << ": " << cp << " not in " << font->file;
        }
        TTF_CloseFont(ttf);
    }
}

// Proves that Missing can report something; if it returned an empty list for any input, the test
// above would pass without checking anything.
TEST_F(GlyphCoverageTest, CheckSeesAMissingGlyph) {
    FontLibrary library;
    GameFonts fonts;
    std::string error;
    ASSERT_TRUE(LoadGameFonts(library, fonts, error)) << error;
    TTF_Font* amiri = TTF_OpenFont(fonts.arabic->file.c_str(), 24);
    ASSERT_NE(amiri, nullptr) << TTF_GetError();
    // Amiri has no Cyrillic: the reason Russian uses the other font.
    EXPECT_EQ(Missing(amiri, "Я"), std::vector<std::string>{"U+042F"});
    TTF_CloseFont(amiri);
}

}  // namespace
}  // namespace fc
