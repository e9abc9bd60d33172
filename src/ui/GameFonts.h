#pragma once
/// The game's three font assets, by script, found on the system at start.

#include <string>

#include "platform/widgets/FontLibrary.h"

namespace fc {

/// Files of the three fonts: DejaVu Sans for Latin and Cyrillic, Amiri for Arabic (it carries
/// the presentation forms that shaped text is written in).
inline const FontSource kLatinFontFile{"dejavu/DejaVuSans.ttf", "fonts-dejavu-core"};
inline const FontSource kKirilFontFile{"dejavu/DejaVuSans.ttf", "fonts-dejavu-core"};
inline const FontSource kArabicFontFile{"Amiri-Regular.ttf", "fonts-hosny-amiri"};

/// The three records, owned by the FontLibrary they were added to.
struct GameFonts {
    /// Latin script.
    const Font* latin = nullptr;
    /// Cyrillic script.
    const Font* kiril = nullptr;
    /// Arabic script, for shaped text.
    const Font* arabic = nullptr;
};

/// Registers "latin", "kiril" and "arabic" in `library`; false when a file is missing, with one
/// line per missing file (the file and the package to install) in `error`.
bool LoadGameFonts(FontLibrary& library, GameFonts& out, std::string& error);

}  // namespace fc
