#include "cars/MarkerTag.h"

#include <string>
#include <utility>

namespace fc {

namespace {

// The one place the marker tags are spelt.
constexpr std::pair<MarkerTag, const char*> kTags[] = {
    {MarkerTag::sagadonus, "sagadonus"},     {MarkerTag::soladonus, "soladonus"},
    {MarkerTag::benzingiris, "benzingiris"}, {MarkerTag::hizlan, "hizlan"},
    {MarkerTag::yikamabekle, "yikamabekle"}, {MarkerTag::yikamabuton, "yikamabuton"},
    {MarkerTag::yikamaodeme, "yikamaodeme"}, {MarkerTag::Finish, "Finish"},
};

}  // namespace

const char* MarkerTagName(MarkerTag kind) {
    for (const auto& [k, name] : kTags)
        if (k == kind) return name;
    return "";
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
