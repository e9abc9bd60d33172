#pragma once
/// Breaks marked-up lines at spaces so that they fit a width.

#include <functional>
#include <string>

#include "platform/sdl/TextMarkup.h"

namespace fc {

/// Width of a piece of text in pixels.
using TextMeasure = std::function<int(const std::string&)>;

/// True when the text holds Arabic letters (it then arrives in visual order, right to left).
bool IsRightToLeft(const std::string& text);

/// The lines broken at spaces so that none is wider than `maxWidth` (a word wider than that
/// keeps a line of its own). Colours stay with their words. A right-to-left line, already in
/// visual order, is filled from its right end, so that its first line holds the start of the
/// sentence.
TextLines WrapLines(const TextLines& lines, int maxWidth, const TextMeasure& measure);

}  // namespace fc
