/*
 * Supplies the three ad unit ids fixed when the program is compiled, and judges whether an id is
 * well formed from its text alone, without asking the network.
 */
#include "core/AdUnitIds.h"

#include <algorithm>
#include <cctype>
#include <string_view>

// Set by the build (CMake cache variables FORECOURT_AD_UNIT_*).
#ifndef FORECOURT_AD_UNIT_BANNER
#define FORECOURT_AD_UNIT_BANNER ""
#endif
#ifndef FORECOURT_AD_UNIT_REWARDED
#define FORECOURT_AD_UNIT_REWARDED ""
#endif
#ifndef FORECOURT_AD_UNIT_APP_OPEN
#define FORECOURT_AD_UNIT_APP_OPEN ""
#endif

namespace fc {

namespace {

constexpr std::string_view kPrefix = "ca-app-pub-";
constexpr size_t kPublisherDigits = 16;
constexpr size_t kUnitDigits = 10;

bool AllDigits(std::string_view s) {
    // The cast is needed because std::isdigit is undefined for the negative char values a
    // non-ASCII byte can give.
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

AdUnitIds BuildAdUnitIds() {
    return {FORECOURT_AD_UNIT_BANNER, FORECOURT_AD_UNIT_REWARDED, FORECOURT_AD_UNIT_APP_OPEN};
}

bool IsAdUnitId(const std::string& id) {
    const std::string_view s = id;
    // The exact length, 11 + 16 + 1 + 10 = 38, is tested first, so the slices below and s[27], the
    // slash, stay in range.
    if (s.size() != kPrefix.size() + kPublisherDigits + 1 + kUnitDigits) return false;
    if (s.substr(0, kPrefix.size()) != kPrefix) return false;
    const std::string_view publisher = s.substr(kPrefix.size(), kPublisherDigits);
    const size_t slash = kPrefix.size() + kPublisherDigits;
    return AllDigits(publisher) && s[slash] == '/' && AllDigits(s.substr(slash + 1));
}

}  // namespace fc
