// Shaping one line:
//  1. Markup is taken out of the line. Every remaining character remembers which tags were open
//     around it, so the bidi step sees plain text and joins letters across tag boundaries.
//  2. Diacritics are dropped and ASCII digits become Arabic-Indic ones before the bidi step;
//     converted digits are then kept left to right inside the right-to-left line.
//  3. fribidi_log2vis shapes (presentation forms, lam-alef ligatures) and reorders; the
//     visual-to-logical map tells which tags belong around each visual character.
//  4. Tags are written back in visual order: closed and reopened wherever the set of open tags
//     changes, so the output is well-formed even when one coloured word is split by reordering.
// Lines are shaped one by one; a tag left open at a line end is reopened on the next line.

#include "platform/services/FribidiShaper.h"

#include <fribidi.h>

#include <vector>

#include "platform/base/Utf8.h"

namespace fc {

namespace {

// The lam-alef ligature leaves this in the slot of the alef.
constexpr char32_t kLigatureFiller = 0xFEFF;

struct Tag {
    std::string name;
    std::string open;  // the tag as written, e.g. <color=#FF0000>
};
using TagStack = std::vector<Tag>;

struct ParsedTag {
    size_t length = 0;  // 0: not a tag
    bool closing = false;
    Tag tag;
};

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// <name>, <name=value> or </name> at `at`; value holds no angle brackets or line breaks.
ParsedTag ParseTag(const std::u32string& line, size_t at) {
    ParsedTag out;
    size_t i = at + 1;
    if (i < line.size() && line[i] == '/') {
        out.closing = true;
        ++i;
    }
    const size_t nameStart = i;
    while (i < line.size() && IsAsciiLetter(line[i]))
        ++i;
    if (i == nameStart) return {};
    out.tag.name = EncodeUtf8(line.substr(nameStart, i - nameStart));
    if (!out.closing && i < line.size() && line[i] == '=') {
        const size_t valueStart = ++i;
        while (i < line.size() && line[i] != '>' && line[i] != '<')
            ++i;
        if (i == valueStart) return {};
    }
    if (i >= line.size() || line[i] != '>') return {};
    out.length = i + 1 - at;
    out.tag.open = EncodeUtf8(line.substr(at, out.length));
    return out;
}

bool IsTashkeel(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// A line without markup; style[i] indexes the tags open around chars[i].
struct PlainLine {
    std::u32string chars;
    std::vector<size_t> style;
    std::vector<TagStack> styles;
};

void ApplyTag(const ParsedTag& parsed, TagStack& open) {
    if (!parsed.closing) {
        open.push_back(parsed.tag);
        return;
    }
    // Closes the innermost tag of that name; a stray closing tag is dropped.
    for (size_t k = open.size(); k-- > 0;) {
        if (open[k].name == parsed.tag.name) {
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    }
}

PlainLine StripMarkup(const std::u32string& line, TagStack& open, bool showTashkeel,
                      bool useHinduNumbers) {
    PlainLine out;
    bool styleChanged = true;
    for (size_t i = 0; i < line.size();) {
        char32_t c = line[i];
        if (c == '<') {
            const ParsedTag parsed = ParseTag(line, i);
            if (parsed.length > 0) {
                ApplyTag(parsed, open);
                styleChanged = true;
                i += parsed.length;
                continue;
            }
        }
        ++i;
        if (!showTashkeel && IsTashkeel(c)) continue;
        if (useHinduNumbers && c >= '0' && c <= '9') c = 0x0660 + (c - '0');
        if (styleChanged) {
            out.styles.push_back(open);
            styleChanged = false;
        }
        out.chars.push_back(c);
        out.style.push_back(out.styles.size() - 1);
    }
    return out;
}

size_t CommonPrefix(const TagStack& a, const TagStack& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n].open == b[n].open)
        ++n;
    return n;
}

void SwitchTags(std::string& out, const TagStack& from, const TagStack& to) {
    const size_t keep = CommonPrefix(from, to);
    for (size_t k = from.size(); k-- > keep;)
        out += "</" + from[k].name + ">";
    for (size_t k = keep; k < to.size(); ++k)
        out += to[k].open;
}

// Writes the visual characters with their tags; `logicalOf[v]` is the logical index of slot v.
std::string Emit(const PlainLine& plain, const std::u32string& visual,
                 const std::vector<FriBidiStrIndex>& logicalOf) {
    static const TagStack kNone;
    std::string out;
    const TagStack* current = &kNone;
    for (size_t v = 0; v < visual.size(); ++v) {
        if (visual[v] == kLigatureFiller) continue;
        const TagStack& wanted = plain.styles[plain.style[static_cast<size_t>(logicalOf[v])]];
        SwitchTags(out, *current, wanted);
        current = &wanted;
        AppendUtf8(out, visual[v]);
    }
    SwitchTags(out, *current, kNone);
    return out;
}

// Shapes one line; `direction` is the requested base direction, replaced by the resolved one.
std::string ShapeLine(const PlainLine& plain, FriBidiParType& direction) {
    const auto len = static_cast<FriBidiStrIndex>(plain.chars.size());
    std::vector<FriBidiChar> logical(plain.chars.begin(), plain.chars.end());
    std::vector<FriBidiChar> visual(logical.size());
    std::vector<FriBidiStrIndex> logicalOf(logical.size());
    if (len == 0 || fribidi_log2vis(logical.data(), len, &direction, visual.data(), nullptr,
                                    logicalOf.data(), nullptr) == 0) {
        // Nothing to reorder, or FriBidi failed: keep logical order rather than lose the text.
        for (FriBidiStrIndex i = 0; i < len; ++i)
            logicalOf[static_cast<size_t>(i)] = i;
        return Emit(plain, plain.chars, logicalOf);
    }
    return Emit(plain, std::u32string(visual.begin(), visual.end()), logicalOf);
}

bool IsLineBreak(char32_t c) {
    return c == '\r' || c == '\n';
}

}  // namespace

std::string FribidiShaper::Shape(const std::string& text, bool showTashkeel,
                                 bool useHinduNumbers) const {
    const std::u32string all = DecodeUtf8(text);
    std::string out;
    out.reserve(text.size() * 2);
    TagStack open;
    FriBidiParType direction = FRIBIDI_PAR_ON;
    size_t i = 0;
    while (i <= all.size()) {
        size_t end = i;
        while (end < all.size() && !IsLineBreak(all[end]))
            ++end;
        const PlainLine plain =
            StripMarkup(all.substr(i, end - i), open, showTashkeel, useHinduNumbers);
        if (!plain.chars.empty()) {
            out += ShapeLine(plain, direction);
            // A line without strong letters follows the direction of the line before it.
            direction = direction == FRIBIDI_PAR_RTL ? FRIBIDI_PAR_WRTL : FRIBIDI_PAR_WLTR;
        }
        if (end == all.size()) break;
        AppendUtf8(out, all[end]);
        i = end + 1;
    }
    return out;
}

}  // namespace fc
