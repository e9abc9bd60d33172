#pragma once
/// A screen image: colour with alpha, an optional sprite name and a fill amount for gauges.

#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace fc {

class Image : public Component {
public:
    /// Tint and transparency of the image.
    Color color{};
    /// Name of the picture drawn (the renderer knows how to draw each name).
    std::string sprite;
    /// Visible part of a filled image, 0..1.
    float fillAmount = 1.0f;
};

}  // namespace fc
