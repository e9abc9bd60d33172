/*
 * Builds the CLI11 validators that judge an option's text before it is converted, and the warning
 * for an unknown language name. Each validator answers with an empty string to accept or a message
 * to refuse, and leaves the text itself unchanged. The numeric ones combine a check of the text's
 * shape with std::from_chars, which supplies the value and reports overflow.
 */
#include "app/CommandLineChecks.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "ui/LanguageTables.h"

namespace fc {

namespace {

constexpr const char* kFallbackCode = "en";

// An empty view is refused, which is what makes Decimal reject an exponent without digits, such as
// "1e".
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Plain decimal: digits with at most one point, and an optional exponent. from_chars would also
// take "inf", "nan" and (with a sign) more; the shape is checked first.
std::optional<double> Decimal(std::string_view s) {
    // Without an exponent e is npos, and substr then takes the whole text as the mantissa.
    const size_t e = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, e);
    const size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    // One side of the point may be empty, so "5." and ".5" pass, but "." alone does not. A second
    // point ends up in the fraction and fails the digit test.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if ((!whole.empty() && !AllDigits(whole)) || (!fraction.empty() && !AllDigits(fraction)))
        return std::nullopt;
    if (e != std::string_view::npos) {
        std::string_view exponent = s.substr(e + 1);
        // Only the exponent may carry a sign: "1e-3" passes, while "-1" fails because its mantissa
        // is not all digits.
        if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+'))
            exponent.remove_prefix(1);
        if (!AllDigits(exponent)) return std::nullopt;
    }
    double value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    // The shape alone does not bound the value: "1e999" is well formed but out of range for a
    // double.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

CLI::Validator GameSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const std::optional<double> v = Decimal(text);
            // The upper bound is inclusive: 366 * 24 * 3600 = 31622400 passes and 31622401 does
            // not.
            if (v && *v >= 0.0 && *v <= kMaxRunSeconds) return {};
            return "wants seconds from 0 to " + std::to_string(static_cast<long>(kMaxRunSeconds)) +
                   ", not '" + text + "'";
        },
        "SECONDS");
}

CLI::Validator SeedNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            uint64_t v = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
            // The digit test refuses signs and empty text; the error code catches overflow, as for
            // 18446744073709551616, one past the largest seed.
            if (AllDigits(text) && r.ec == std::errc() && r.ptr == text.data() + text.size())
                return {};
            return "wants a whole number from 0 to 18446744073709551615, not '" + text + "'";
        },
        "SEED");
}

CLI::Validator WindowSide() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            int v = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
            if (AllDigits(text) && r.ec == std::errc() && r.ptr == text.data() + text.size() &&
                v >= 1 && v <= kMaxWindowSide)
                return {};
            return "wants points from 1 to " + std::to_string(kMaxWindowSide) + ", not '" + text +
                   "'";
        },
        "POINTS");
}

CLI::Validator NonEmptyPath() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return text.empty() ? std::string("wants a path, not an empty one") : std::string();
        },
        "PATH");
}

std::optional<std::string> UnknownLanguageWarning(const std::string& language) {
    // No name means the device's language is used, so the tables need not be loaded.
    if (language.empty()) return std::nullopt;
    const LanguageTableSet tables = LoadLanguageTables(DefaultLanguageDir());
    if (tables.ByLanguage(language)) return std::nullopt;
    std::string known;
    for (const LanguageTable& t : tables.languages)
        known += (known.empty() ? "" : ", ") + t.language;
    // If no table has the fallback code, the message shows the code itself instead of a language
    // name.
    const LanguageTable* fallback = tables.ByCode(kFallbackCode);
    return "no language is called '" + language + "' (known: " + known +
           "); playing as a device set to it would, in " +
           (fallback ? fallback->language : std::string(kFallbackCode));
}

}  // namespace fc
