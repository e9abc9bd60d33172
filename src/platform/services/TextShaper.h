#pragma once
/// Arabic shaping: contextual presentation forms in right-to-left visual order.

#include <string>

namespace fc {

class TextShaper {
public:
    virtual ~TextShaper() = default;
    /// UTF-8 in, UTF-8 out; `showTashkeel` keeps diacritics, `useHinduNumbers` writes ASCII
    /// digits as Arabic-Indic ones.
    virtual std::string Shape(const std::string& text, bool showTashkeel,
                              bool useHinduNumbers) const = 0;
};

}  // namespace fc
