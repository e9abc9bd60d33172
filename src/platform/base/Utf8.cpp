/*
 * Converts between UTF-8 bytes and code points without ever failing. Decoding takes the length
 * from the lead byte, gathers continuation bytes, then checks the finished value; encoding runs
 * each code point through AppendUtf8, which applies the same validity check, so neither direction
 * yields a surrogate.
 */
#include "platform/base/Utf8.h"

namespace fc {

namespace {

// Length of the sequence a lead byte announces, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and F5 upwards would exceed U+10FFFF, so these
    // ranges leave them out.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

bool IsValidCodePoint(char32_t cp) {
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int len = SequenceLength(lead);
        if (len == 0) {
            out.push_back(kReplacementChar);
            ++i;
            continue;
        }
        if (len == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead: the mask is 0x1F for two bytes, 0x0F for three and
        // 0x07 for four.
        char32_t cp = lead & (0x7F >> len);
        int taken = 1;
        while (taken < len && i + taken < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // Smallest value that needs each length, indexed by len; E0 80 80 yields 0, below 0x800,
        // and is replaced as overlong.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (taken < len || cp < kMinimum[len] || !IsValidCodePoint(cp)) cp = kReplacementChar;
        out.push_back(cp);
        // Skips only the bytes accepted, so the byte that broke a sequence is decoded on its own:
        // E2 82 41 gives U+FFFD, then 'A'.
        i += taken;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (!IsValidCodePoint(cp)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

}  // namespace fc
