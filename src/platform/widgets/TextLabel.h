#pragma once
/// Common data of screen and world labels: text (with inline <color=...> markup), font, colour.

#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Font.h"

namespace fc {

class TextLabel : public Component {
public:
    /// The text, with inline <color=...> markup.
    std::string text;
    /// Font asset; none draws with the default font.
    const Font* font = nullptr;
    /// Colour of the text outside markup.
    Color color{};
    /// Text height in canvas units (screen) or world units (world labels).
    float fontSize = 36.0f;
};

/// A label of the screen-space interface.
class Label : public TextLabel {};

/// A label standing in the 3D scene.
class WorldLabel : public TextLabel {};

}  // namespace fc
