#pragma once
/// A shared look: colour and an optional picture. Renderers point at it, so changing (or
/// tweening) its colour changes every object that uses it.

#include <string>
#include <utility>

#include "platform/base/Color.h"

namespace fc {

class Material {
public:
    Material() = default;
    Material(std::string name, Color color, std::string picture = {})
        : name(std::move(name)), color(color), picture(std::move(picture)) {}
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    /// For logs and look-ups.
    std::string name;
    /// Tint of every user; alpha below 1 draws it blended.
    Color color{};
    /// Picture drawn on sprites and particles that use the material (empty: a soft disc).
    std::string picture;

    /// True when users are drawn blended.
    bool transparent() const { return color.a < 1.0f; }
};

}  // namespace fc
