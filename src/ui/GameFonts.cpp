/*
 * Adds each font under its script name and hands back the records, null where adding failed.
 */
#include "ui/GameFonts.h"

namespace fc {

bool LoadGameFonts(FontLibrary& library, GameFonts& out, std::string& error) {
    error.clear();
    auto add = [&](const char* name, const FontSource& source) {
        const Font* font = library.Add(name, source);
        if (!font) error += (error.empty() ? "" : "\n") + library.lastError();
        return font;
    };
    // All three are tried before the result is tested, so `error` collects every failure.
    out.latin = add("latin", kLatinFontFile);
    out.kiril = add("kiril", kKirilFontFile);
    out.arabic = add("arabic", kArabicFontFile);
    return out.latin && out.kiril && out.arabic;
}

}  // namespace fc
