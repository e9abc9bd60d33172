#pragma once
/// UTF-8 to code points and back; malformed input becomes U+FFFD instead of failing.

#include <string>
#include <string_view>

namespace fc {

/// The replacement character written for every malformed or truncated sequence.
inline constexpr char32_t kReplacementChar = 0xFFFD;

/// Decodes UTF-8; overlong forms, surrogates and values above U+10FFFF decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Appends one code point as UTF-8 (invalid code points as U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);
/// Encodes code points as UTF-8.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace fc
