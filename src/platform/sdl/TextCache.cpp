/*
 * Turns label text into GL textures and keeps them for reuse. Get looks up a key of font file,
 * size, text, packed colour and wrap width; on a miss it fetches the font, has Render parse, wrap
 * and draw the runs into one image, and stores the uploaded texture. Lookups stamp entries with
 * frame_, which EndFrame advances before it frees stale ones, so EndFrame belongs once per frame.
 * The calls that create and delete textures, the destructor included, need the GL context current.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Utf8.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/TextMarkup.h"
#include "platform/sdl/TextWrap.h"
#include "platform/services/Log.h"

namespace fc {
namespace {

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Alpha is left out, so labels that differ in alpha alone share one cache entry. Orange (1, 0.65,
// 0) packs to 0xFFA600.
uint32_t PackRgb(const Color& c) {
    return Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b);
}

// Straight-alpha "over" of one run's pixels onto the line image.
void Blit(const SDL_Surface* src, std::vector<uint8_t>& dst, int dstWidth, int dstHeight, int x0,
          int y0) {
    const auto* pixels = static_cast<const uint8_t*>(src->pixels);
    for (int y = 0; y < src->h && y0 + y < dstHeight; ++y)
        for (int x = 0; x < src->w && x0 + x < dstWidth; ++x) {
            const uint8_t* s = pixels + y * src->pitch + x * 4;
            // Skipping fully clear source pixels also keeps outA above zero for the division
            // below.
            if (s[3] == 0 || x0 + x < 0 || y0 + y < 0) continue;
            uint8_t* d = dst.data() + ((y0 + y) * dstWidth + x0 + x) * 4;
            const float a = s[3] / 255.0f, da = d[3] / 255.0f;
            // Colours are weighted by coverage and divided by outA, so they stay unpremultiplied.
            // Over an empty pixel (da = 0) the source colour comes through unchanged, with its own
            // alpha.
            const float outA = a + da * (1 - a);
            for (int i = 0; i < 3; ++i)
                d[i] = static_cast<uint8_t>((s[i] * a + d[i] * da * (1 - a)) / outA + 0.5f);
            d[3] = static_cast<uint8_t>(outA * 255 + 0.5f);
        }
}

}  // namespace

TextCache::TextCache(Log* log) : log_(log) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
}

// Fonts are closed before TTF_Quit, since they must not outlive the library. Null entries stand
// for fonts that failed to open.
TextCache::~TextCache() {
    for (auto& [key, e] : entries_)
        glDeleteTextures(1, &e.texture.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    TTF_Quit();
}

// Returns null when the font is unusable. The cache keeps ownership of the font, so callers must
// not close it.
TTF_Font* TextCache::Font(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (file.empty()) {
        if (log_ && reported_.insert("no font").second)
            log_->Error("a label has no font file; its text is not drawn");
    } else if (!std::filesystem::exists(file)) {
        if (log_ && reported_.insert(file).second)
            log_->Error("font file is missing: " + file + " (its labels are not drawn)");
    } else {
        font = TTF_OpenFont(file.c_str(), pixelSize);
        if (!font && log_ && reported_.insert(file).second)
            log_->Error("font file cannot be opened: " + file + ": " + TTF_GetError());
        if (font) TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    }
    // Failures are stored as null too, so a bad file is not tried again at this size. The messages
    // go through reported_, keyed by file alone, so a second size adds no second message.
    fonts_.emplace(key, font);
    return font;
}

// Lays out the runs first, because the image size is known only once every run is drawn, then
// copies them into one buffer. Returns false, with no texture created, when no run could be drawn.
bool TextCache::Render(TTF_Font* font, const std::string& text, const Color& color, int wrapWidth,
                       TextTexture& out) {
    TextLines lines = ParseMarkup(text);
    if (wrapWidth > 0)
        lines = WrapLines(lines, wrapWidth, [font](const std::string& piece) {
            int w = 0, h = 0;
            // A piece that cannot be measured counts as zero wide, so it does not force a break.
            return TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0 ? w : 0;
        });
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    struct Placed {
        SDL_Surface* surface;
        int x, line;
    };
    std::vector<Placed> runs;
    std::vector<int> widths(lines.size(), 0);
    for (size_t l = 0; l < lines.size(); ++l)
        for (const TextRun& run : lines[l]) {
            const Color c = run.color ? *run.color : color;
            const SDL_Color sc{Byte(c.r), Byte(c.g), Byte(c.b), 255};
            // Drawn at full opacity; the label's alpha is not part of the texture.
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), sc);
            SDL_Surface* rgba =
                s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            // The converted copy is separate, so the original can go at once; freeing null does
            // nothing.
            SDL_FreeSurface(s);
            // A failed run does not advance the line's width, so the runs after it close the gap.
            if (!rgba) continue;
            runs.push_back({rgba, widths[l], static_cast<int>(l)});
            widths[l] += rgba->w;
        }
    // ParseMarkup yields at least one line even for empty text, so widths is not empty here. The
    // lower bound of 1 avoids an image of zero width.
    out.width = std::max(1, *std::max_element(widths.begin(), widths.end()));
    out.height = lineSkip * static_cast<int>(lines.size());
    std::vector<uint8_t> pixels(static_cast<size_t>(out.width) * out.height * 4, 0);
    for (const Placed& p : runs) {
        // Lines are centred; a run's alpha is kept apart from the colour it was drawn in.
        const int x0 = (out.width - widths[p.line]) / 2 + p.x;
        Blit(p.surface, pixels, out.width, out.height, x0, p.line * lineSkip);
        SDL_FreeSurface(p.surface);
    }
    if (runs.empty()) return false;
    out.texture = UploadTexture(out.width, out.height, pixels.data());
    return true;
}

const TextTexture* TextCache::Get(const std::string& fontFile, int pixelSize,
                                  const std::string& text, const Color& color, int wrapWidth) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Negative wrap widths mean the same as 0, so they are folded into one key.
    const Key key{fontFile, pixelSize, text, PackRgb(color), std::max(0, wrapWidth)};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.texture;
    }
    TTF_Font* font = Font(fontFile, pixelSize);
    if (!font) return nullptr;
    TextTexture tex;
    if (!Render(font, text, color, wrapWidth, tex)) return nullptr;
    // Runs on a cache miss only, so texts already held do not pay for the glyph check.
    ReportMissing(fontFile, text);
    // Map nodes do not move, so the pointer stays valid while other entries come and go, until
    // EndFrame drops this one.
    return &entries_.emplace(key, Entry{tex, frame_}).first->second.texture;
}

std::vector<char32_t> TextCache::MissingGlyphs(const std::string& fontFile,
                                               const std::string& text) {
    std::vector<char32_t> missing;
    // The check uses the font at size 32, whatever size the label is drawn at.
    TTF_Font* font = Font(fontFile, 32);
    if (!font) return missing;
    for (char32_t cp : DecodeUtf8(StripMarkup(text))) {
        // Line breaks and the byte order mark are not drawn as glyphs, so they do not count as
        // missing.
        if (cp == U'\n' || cp == 0xFEFF) continue;
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0 &&
            std::find(missing.begin(), missing.end(), cp) == missing.end())
            missing.push_back(cp);
    }
    return missing;
}

void TextCache::ReportMissing(const std::string& fontFile, const std::string& text) {
    if (!log_) return;
    const std::vector<char32_t> missing = MissingGlyphs(fontFile, text);
    // Keyed by font and text, so the same label in another size or colour is not reported again.
    if (missing.empty() || !reported_.insert(fontFile + "\n" + text).second) return;
    std::string codes;
    for (char32_t cp : missing)
        codes += fmt::format(" U+{:04X}", static_cast<uint32_t>(cp));
    log_->Warning("font " + fontFile + " has no glyph for" + codes + " in \"" + text + "\"");
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used at frame 10 goes when frame_ reaches 251. lastUsed is copied from
        // frame_, so the unsigned difference cannot wrap below zero.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace fc
