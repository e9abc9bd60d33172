/*
 * Breaks lines into narrower ones without losing run colours. Each line is cut into words, the
 * words are placed greedily by measured width, and Join turns each group back into runs. Input
 * lines are handled separately, and each yields at least one output line. Widths come from the
 * caller's measure function, so the result is in whatever unit that function returns.
 */
#include "platform/sdl/TextWrap.h"

#include <algorithm>
#include <vector>

#include "platform/base/Utf8.h"

namespace fc {
namespace {

using Word = std::vector<TextRun>;

// Covers the Arabic block and both presentation form blocks, which hold already shaped letters.
// The last range ends at U+FEFC, short of the byte order mark U+FEFF.
bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

// Words of a line in visual order; a word split between colours keeps all its runs.
std::vector<Word> Words(const std::vector<TextRun>& line) {
    std::vector<Word> words;
    // Lives across runs, so red "ab" followed by blue "cd e" gives the words "ab"+"cd" and "e".
    bool open = false;  // the last word may still grow
    for (const TextRun& run : line) {
        size_t at = 0;
        while (at <= run.text.size()) {
            // With no space left, find returns npos and min turns it into the end of the run.
            const size_t space = std::min(run.text.find(' ', at), run.text.size());
            if (space > at) {
                if (!open) words.emplace_back();
                words.back().push_back({run.text.substr(at, space - at), run.color});
                open = true;
            }
            // A real space ends the word, while the end of a run does not. Repeated spaces add no
            // empty words, so Join later leaves a single space.
            if (space < run.text.size()) open = false;
            at = space + 1;
        }
    }
    return words;
}

// Sums the runs one by one, so shaping across a colour change is not measured.
int WidthOf(const Word& w, const TextMeasure& measure) {
    int width = 0;
    for (const TextRun& r : w)
        width += measure(r.text);
    return width;
}

// Joins words with single spaces, merging neighbouring runs of one colour.
std::vector<TextRun> Join(std::vector<Word>::const_iterator from,
                          std::vector<Word>::const_iterator to) {
    std::vector<TextRun> line;
    auto append = [&](const TextRun& r) {
        if (!line.empty() && line.back().color == r.color)
            line.back().text += r.text;
        else
            line.push_back(r);
    };
    for (auto w = from; w != to; ++w) {
        // The space takes the colour before it, so it merges into that run.
        if (w != from) append({" ", line.empty() ? std::nullopt : line.back().color});
        for (const TextRun& r : *w)
            append(r);
    }
    return line;
}

void WrapLine(const std::vector<TextRun>& line, int maxWidth, const TextMeasure& measure,
              TextLines& out) {
    const std::vector<Word> words = Words(line);
    // A line that is empty or all spaces still takes up one output line.
    if (words.empty()) {
        out.emplace_back();
        return;
    }
    std::string plain;
    for (const TextRun& r : line)
        plain += r.text;
    // Decided once for the whole line, so all the pieces cut from it are filled from the same end.
    const bool rtl = IsRightToLeft(plain);
    const int space = measure(" ");
    std::vector<std::vector<TextRun>> lines;
    // Left to right: fill from the first word; right to left: from the last.
    size_t lo = 0, hi = words.size();  // words still to place: [lo, hi)
    // Takes word widths 30, 40, 50, a space of 5 and a limit of 100. Left to right, 30 + 5 + 40 =
    // 75 fits and the third word wraps. Right to left, 50 + 5 + 40 = 95 fits, so the last two
    // words form the first line and the first word the second.
    while (lo < hi) {
        int width = 0;
        size_t n = 0;
        while (lo + n < hi) {
            const Word& w = rtl ? words[hi - 1 - n] : words[lo + n];
            const int grown = width + (n > 0 ? space : 0) + WidthOf(w, measure);
            // The first word is accepted at any width, so n is at least 1 and the outer loop
            // always advances.
            if (n > 0 && grown > maxWidth) break;
            width = grown;
            ++n;
        }
        if (rtl) {
            // The words are chosen from the right but joined in stored order, which keeps them in
            // visual order.
            lines.push_back(Join(words.begin() + static_cast<long>(hi - n),
                                 words.begin() + static_cast<long>(hi)));
            hi -= n;
        } else {
            lines.push_back(Join(words.begin() + static_cast<long>(lo),
                                 words.begin() + static_cast<long>(lo + n)));
            lo += n;
        }
    }
    for (auto& l : lines)
        out.push_back(std::move(l));
}

}  // namespace

// One Arabic character is enough, even in a line of mostly Latin text.
bool IsRightToLeft(const std::string& text) {
    const std::u32string cps = DecodeUtf8(text);
    return std::any_of(cps.begin(), cps.end(), IsArabic);
}

TextLines WrapLines(const TextLines& lines, int maxWidth, const TextMeasure& measure) {
    TextLines out;
    for (const auto& line : lines)
        WrapLine(line, maxWidth, measure, out);
    return out;
}

}  // namespace fc
