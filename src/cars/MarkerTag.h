#pragma once
/// The tags of the route markers that cars react to, as one closed set. The station file names
/// markers by these tags; the loader refuses any other, so a misspelt marker cannot sit on the
/// road unnoticed. Cars compare a marker's scene tag against `MarkerTagName`.

#include <optional>
#include <string>
#include <string_view>

namespace fc {

/// Route-marker kinds; each name is the marker's scene tag.
enum class MarkerTag {
    sagadonus,    ///< right turn
    soladonus,    ///< left turn
    benzingiris,  ///< station entrance
    hizlan,       ///< speed up
    yikamabekle,  ///< wash queue
    yikamabuton,  ///< wash road point
    yikamaodeme,  ///< wash payment
    Finish,       ///< end of the road
};

/// The scene tag of `kind`.
const char* MarkerTagName(MarkerTag kind);

/// `tag == MarkerTagName(kind)`, without measuring the name first.
bool IsMarkerTag(std::string_view tag, MarkerTag kind);

/// The marker kind whose tag is exactly `tag`, or none.
std::optional<MarkerTag> ParseMarkerTag(std::string_view tag);

/// Every tag, comma-separated, for messages that list the choices.
std::string MarkerTagList();

}  // namespace fc
