#pragma once
/// The pictures sprites, images and particles refer to by name, drawn in code as RGBA images.
///
/// Icons are white so that a colour tints them; the faces carry their own colours.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fc {

struct Picture {
    int width = 0;
    int height = 0;
    /// Rows from the top, 4 bytes a pixel, straight alpha.
    std::vector<uint8_t> rgba;
    /// A partly filled picture shows a dim track where it is not filled (gauges).
    bool showsTrack = false;
    /// Drawn in nine parts on the screen: the corners keep their shape however it is stretched.
    bool sliced = false;
    /// For a sliced picture on the screen: the corner squares' side in canvas units
    /// at most, or 0 for half the shorter side (pills). A big card keeps small, crisp corners
    /// instead of blowing the picture's corner up.
    float corner = 0.0f;
};

/// The picture of this name, or nullopt for a name nobody draws.
std::optional<Picture> DrawPicture(const std::string& name);
/// Every name DrawPicture knows.
const std::vector<std::string>& PictureNames();

}  // namespace fc
