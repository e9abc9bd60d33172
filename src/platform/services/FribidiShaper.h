#pragma once
/// The Arabic shaper on GNU FriBidi: presentation forms, right-to-left visual order, markup kept.

#include <string>

#include "platform/services/TextShaper.h"

namespace fc {

/// Stateless; one instance serves every label.
class FribidiShaper : public TextShaper {
public:
    /// Shapes each line of `text` (lines end at \r or \n) into visual order; inline tags such as
    /// <color=...>...</color> stay well-formed around the characters they cover.
    std::string Shape(const std::string& text, bool showTashkeel,
                      bool useHinduNumbers) const override;
};

}  // namespace fc
