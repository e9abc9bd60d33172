#pragma once
/// Inline colour markup of labels: "<color=#RRGGBB>", "<color=#RRGGBBAA>", "<color=red>" (also
/// quoted) up to "</color>", nested. Bold, italic and size tags are dropped; anything else that
/// looks like a tag stays in the text, as written.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"

namespace fc {

/// A stretch of one line in one colour (none: the label's own colour).
struct TextRun {
    std::string text;
    std::optional<Color> color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Lines (split at "\n" and "\r\n") of runs; an empty line has no runs.
using TextLines = std::vector<std::vector<TextRun>>;

/// Splits marked-up text into lines of coloured runs.
TextLines ParseMarkup(const std::string& text);
/// The colour a markup value names ("#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name).
std::optional<Color> ParseColorValue(const std::string& value);
/// The text without any markup and line breaks turned into "\n".
std::string StripMarkup(const std::string& text);

}  // namespace fc
