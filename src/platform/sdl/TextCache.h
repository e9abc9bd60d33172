#pragma once
/// Text drawn with SDL_ttf (HarfBuzz shaping) into textures, cached by font file, pixel size,
/// text and colour; entries not used for a while are dropped.
///
/// Text arrives in visual order (Arabic is shaped and reordered before it reaches a label), so
/// every font is set to left-to-right. Inline colour markup is honoured; the label's own colour
/// is baked in, and its alpha is left to the caller so that fades reuse one texture.

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/Color.h"

typedef struct _TTF_Font TTF_Font;

namespace fc {

class Log;

struct TextTexture {
    GLuint texture = 0;
    /// Size in pixels.
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    /// Starts SDL_ttf; throws std::runtime_error when it cannot.
    explicit TextCache(Log* log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The texture of marked-up `text`, or nullptr when there is nothing to draw or the font
    /// cannot be opened (reported once). With `wrapWidth` > 0 lines are broken at spaces to
    /// fit that many pixels.
    const TextTexture* Get(const std::string& fontFile, int pixelSize, const std::string& text,
                           const Color& color, int wrapWidth = 0);
    /// Characters of the text (markup removed) that the font has no glyph for.
    std::vector<char32_t> MissingGlyphs(const std::string& fontFile, const std::string& text);
    /// Marks the end of a frame; textures unused for `kKeepFrames` frames are freed.
    void EndFrame();
    /// Textures held.
    size_t size() const { return entries_.size(); }

    static constexpr uint64_t kKeepFrames = 240;

private:
    using Key = std::tuple<std::string, int, std::string, uint32_t, int>;
    struct Entry {
        TextTexture texture;
        uint64_t lastUsed = 0;
    };
    TTF_Font* Font(const std::string& file, int pixelSize);
    bool Render(TTF_Font* font, const std::string& text, const Color& color, int wrapWidth,
                TextTexture& out);
    void ReportMissing(const std::string& fontFile, const std::string& text);

    Log* log_;
    std::map<Key, Entry> entries_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
    uint64_t frame_ = 0;
};

}  // namespace fc
