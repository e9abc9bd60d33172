/*
 * Draws labels through the desktop loop's renderer and judges the result by counting pixels in the
 * frame read back, by the lines in the log and by asking TextCache directly. The fixture prepares
 * the loop, two fonts and a scene with a black backdrop. A test adds its labels first and then
 * calls Draw, which begins the scene, renders one frame and counts.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/TextCache.h"
#include "platform/services/FribidiShaper.h"
#include "platform/services/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLabel.h"

namespace fc {
namespace {

class TextRendering : public ::testing::Test {
protected:
    void SetUp() override {
        loop = test::MakeLoop(540, 960, false, &log);
        latin = test::TestFonts().Get("latin");
        arabic = test::TestFonts().Get("arabic");
        // A fatal failure here keeps the test body from running, so the tests use both fonts
        // without a null check.
        ASSERT_TRUE(latin && arabic) << "fonts-dejavu-core and fonts-hosny-amiri are needed";
        // A black backdrop over the whole canvas, so text pixels stand out.
        GameObject* back = scene.CreateObject("backdrop");
        auto* rt = back->AddComponent<RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        back->AddComponent<Image>()->color = {0, 0, 0, 1};
    }
    Label* AddLabel(const std::string& text, const Font* font) {
        GameObject* obj = scene.CreateObject("label");
        auto* rt = obj->AddComponent<RectTransform>();
        rt->sizeDelta = {1000, 200};
        auto* label = obj->AddComponent<Label>();
        label->text = text;
        label->font = font;
        label->fontSize = 80;
        return label;
    }
    struct Counts {
        int red = 0, white = 0, lit = 0;
    };
    Counts Draw() {
        scene.Begin();
        loop->renderer().Render(scene, loop->window().drawableSize());
        // Read before Swap, because a GL back buffer has undefined contents once it has been
        // swapped.
        const FramePixels f = ReadFramePixels();
        loop->window().Swap();
        Counts c;
        for (size_t i = 0; i + 3 < f.rgba.size(); i += 4) {
            const int r = f.rgba[i], g = f.rgba[i + 1], b = f.rgba[i + 2];
            // Blended glyph edges fall outside the colour counts: pure red (255, 0, 0) is red and
            // lit, while half-covered red (128, 0, 0) is only lit.
            if (r > 200 && g < 60 && b < 60) ++c.red;
            if (r > 200 && g > 200 && b > 200) ++c.white;
            if (r + g + b > 100) ++c.lit;
        }
        return c;
    }

    // Declared before the loop, which is given its address, so the log is destroyed after it.
    Log log{"text-test", false, true};
    std::unique_ptr<DesktopLoop> loop;
    Scene scene;
    const Font* latin = nullptr;
    const Font* arabic = nullptr;
};

TEST_F(TextRendering, MarkupColoursItsRunAndTheRestKeepsTheLabelColour) {
    AddLabel("Total <color=#FF0000>250</color> paid", latin);
    const Counts c = Draw();
    EXPECT_GT(c.red, 200);
    // AddLabel sets no colour, so the white expected here is the label's default.
    EXPECT_GT(c.white, 400);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "no glyph"));
}

TEST_F(TextRendering, ShapedArabicHasEveryGlyphInBothFonts) {
    FribidiShaper shaper;
    const std::string shaped = shaper.Shape("مرحبا بكم في المحطة 25", true, true);
    {
        TextCache cache(nullptr);
        EXPECT_TRUE(cache.MissingGlyphs(arabic->file, shaped).empty());
        EXPECT_TRUE(cache.MissingGlyphs(latin->file, shaped).empty());
        // The check does see missing glyphs: DejaVu Sans has no Japanese.
        EXPECT_EQ(cache.MissingGlyphs(latin->file, "日本 ok").size(), 2u);
    }

    AddLabel(shaped, arabic)->color = {1, 1, 1, 1};
    const Counts c = Draw();
    EXPECT_GT(c.white, 300);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "no glyph"));
}

TEST_F(TextRendering, GlyphGapsAndMissingFontsAreReportedOnce) {
    AddLabel("日本", latin);
    Label* lost = AddLabel("lost", nullptr);
    Font missing{"gone", "/nonexistent/NoSuchFont.ttf"};
    lost->font = &missing;
    Draw();
    // The second frame meets the same gaps again, so a report made on every frame would raise the
    // error count above 1.
    Draw();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no glyph for U+65E5 U+672C"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "font file is missing: /nonexistent/NoSuchFont.ttf"));
    int errors = 0;
    for (const LogLine& l : log.lines())
        errors += l.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
}

TEST_F(TextRendering, CacheKeepsTexturesInUseAndDropsOldOnes) {
    TextCache cache(nullptr);
    const TextTexture* a = cache.Get(latin->file, 32, "one", {1, 1, 1, 1});
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->width, a->height);
    // Alpha does not tell textures apart: 1 and 0.2 give the same pointer, while the red text
    // below gets a texture of its own.
    EXPECT_EQ(cache.Get(latin->file, 32, "one", {1, 1, 1, 0.2f}), a) << "a fade made a new texture";
    EXPECT_NE(cache.Get(latin->file, 32, "one", {1, 0, 0, 1}), a);
    EXPECT_EQ(cache.Get(latin->file, 32, "", {1, 1, 1, 1}), nullptr);
    const TextTexture* twoLines = cache.Get(latin->file, 32, "one\r\ntwo", {1, 1, 1, 1});
    ASSERT_NE(twoLines, nullptr);
    EXPECT_GE(twoLines->height, 2 * a->height - 2);
    // White "one", red "one" and the two-line text make 3; the empty string returned null and
    // added no entry.
    EXPECT_EQ(cache.size(), 3u);
    // Each pass ends a frame and asks for the white texture again, so it stays in use while the
    // other two age. The EndFrame after the loop takes those two past kKeepFrames, which leaves 1.
    for (uint64_t i = 0; i < TextCache::kKeepFrames; ++i) {
        cache.EndFrame();
        cache.Get(latin->file, 32, "one", {1, 1, 1, 1});
    }
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
}  // namespace fc
