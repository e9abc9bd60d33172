#include "cars/MarkerTag.h"

#include <iterator>
#include <string>
#include <utility>

namespace fc {

namespace {

// The one place the marker tags are spelt, in the order of the kinds.
constexpr std::pair<MarkerTag, std::string_view> kTags[] = {
    {MarkerTag::sagadonus, "sagadonus"},     {MarkerTag::soladonus, "soladonus"},
    {MarkerTag::benzingiris, "benzingiris"}, {MarkerTag::hizlan, "hizlan"},
    {MarkerTag::yikamabekle, "yikamabekle"}, {MarkerTag::yikamabuton, "yikamabuton"},
    {MarkerTag::yikamaodeme, "yikamaodeme"}, {MarkerTag::Finish, "Finish"},
};

constexpr bool InKindOrder() {
    for (size_t i = 0; i < std::size(kTags); ++i)
        if (static_cast<size_t>(kTags[i].first) != i) return false;
    return true;
}
static_assert(InKindOrder(), "kTags is looked up by kind");

}  // namespace

const char* MarkerTagName(MarkerTag kind) {
    const auto i = static_cast<size_t>(kind);
    // The views are of the literals above, so their data ends in the terminating zero.
    return i < std::size(kTags) ? kTags[i].second.data() : "";
}

bool IsMarkerTag(std::string_view tag, MarkerTag kind) {
    const auto i = static_cast<size_t>(kind);
    return i < std::size(kTags) && tag == kTags[i].second;
}

std::optional<MarkerTag> ParseMarkerTag(std::string_view tag) {
    for (const auto& [k, name] : kTags)
        if (tag == name) return k;
    return std::nullopt;
}

std::string MarkerTagList() {
    std::string list;
    for (const auto& [k, name] : kTags) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace fc
