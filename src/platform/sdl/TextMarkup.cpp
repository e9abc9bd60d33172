/*
 * Parses label markup in a single pass over the bytes. Parser gathers plain text in pending_ and
 * holds the open colours on stack_; a colour tag or a line break flushes the gathered text as a
 * run in the innermost colour. Input it does not recognise as a tag goes through as text, so
 * parsing has no failure result. StripMarkup reuses the same parser, so the text it returns
 * matches what the runs contain.
 */
#include "platform/sdl/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace fc {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The digit count picks the form: 3, 6 or 8, and any other count or a non-hex character gives no
// colour. A short digit is divided by 15, so F80 equals FF8800: 8/15 = 136/255.
std::optional<Color> ParseHex(const std::string& hex) {
    std::vector<int> d;
    for (char c : hex) {
        const int v = HexDigit(c);
        if (v < 0) return std::nullopt;
        d.push_back(v);
    }
    auto pair = [&](size_t i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.0f; };
    if (d.size() == 3) return Color{d[0] / 15.0f, d[1] / 15.0f, d[2] / 15.0f, 1.0f};
    if (d.size() == 6) return Color{pair(0), pair(2), pair(4), 1.0f};
    if (d.size() == 8) return Color{pair(0), pair(2), pair(4), pair(6)};
    return std::nullopt;
}

const std::map<std::string, Color>& Names() {
    static const std::map<std::string, Color> names = {
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"brown", {0.65f, 0.16f, 0.16f, 1}},
    };
    return names;
}

// Expects the tag in lower case and without its brackets. Any value after "size=" is accepted,
// since it is thrown away.
bool IsDroppedTag(const std::string& tag) {
    static const char* dropped[] = {"b", "/b", "i", "/i", "/size", "u", "/u"};
    for (const char* d : dropped)
        if (tag == d) return true;
    return tag.rfind("size=", 0) == 0;
}

class Parser {
public:
    TextLines Run(const std::string& text) {
        // Flush appends to the last line, so one must exist from the start; empty text therefore
        // gives one empty line.
        lines_.emplace_back();
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\r' || c == '\n') {
                // The text belongs to the line being ended, so it is flushed before the new line
                // is added. stack_ is left alone, so an open colour carries over the break.
                Flush();
                lines_.emplace_back();
                // "\r\n" counts as one break; a lone '\r' also breaks the line.
                i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            } else if (c == '<' && Tag(text, i)) {
                // Tag has already moved `i` past the '>'.
                continue;
            } else {
                // Just the '<' of an unknown tag is taken as text, and scanning resumes right
                // behind it. In "a<b <color=red>x" the colour tag is therefore still found.
                pending_ += c;
                ++i;
            }
        }
        Flush();
        return std::move(lines_);
    }

private:
    // Consumes a recognised tag at `i`; leaves `i` alone for anything else.
    bool Tag(const std::string& text, size_t& i) {
        const size_t close = text.find('>', i);
        if (close == std::string::npos) return false;
        const std::string tag = Lower(text.substr(i + 1, close - i - 1));
        if (tag == "/color") {
            // Flush comes before the stack changes, so the gathered text keeps the colour it was
            // written under. A "/color" with nothing open is dropped without effect.
            Flush();
            if (!stack_.empty()) stack_.pop_back();
        } else if (tag.rfind("color=", 0) == 0) {
            // Skips the 7 characters of "<color=". For "<color=red>" the '>' is at i + 10, which
            // leaves 3 characters.
            std::string value = text.substr(i + 7, close - i - 7);
            value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
            const auto color = ParseColorValue(value);
            // Leaves before anything is flushed or pushed, so a tag with an unknown colour stays
            // in the text. Its later "/color" is still consumed and closes whichever colour is
            // open.
            if (!color) return false;
            Flush();
            stack_.push_back(*color);
        } else if (!IsDroppedTag(tag)) {
            return false;
        }
        i = close + 1;
        return true;
    }
    void Flush() {
        if (pending_.empty()) return;
        std::optional<Color> color;
        if (!stack_.empty()) color = stack_.back();
        auto& line = lines_.back();
        // Neighbours of equal colour are merged: two red stretches with only tags between them
        // become one run, and are shaped together when drawn.
        if (!line.empty() && line.back().color == color) {
            line.back().text += pending_;
        } else {
            line.push_back({pending_, color});
        }
        pending_.clear();
    }
    TextLines lines_;
    std::vector<Color> stack_;
    std::string pending_;
};

}  // namespace

std::optional<Color> ParseColorValue(const std::string& value) {
    // A leading '#' commits to hex; a bad hex value is not looked up as a name.
    if (!value.empty() && value[0] == '#') return ParseHex(value.substr(1));
    auto it = Names().find(Lower(value));
    if (it == Names().end()) return std::nullopt;
    return it->second;
}

TextLines ParseMarkup(const std::string& text) {
    return Parser().Run(text);
}

std::string StripMarkup(const std::string& text) {
    std::string out;
    const TextLines lines = ParseMarkup(text);
    for (size_t l = 0; l < lines.size(); ++l) {
        // Breaks go between lines, so the text gains none at its end.
        if (l > 0) out += '\n';
        for (const TextRun& r : lines[l])
            out += r.text;
    }
    return out;
}

}  // namespace fc
