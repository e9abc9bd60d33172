#pragma once
/// Reads back what was drawn and writes it as a PNG.

#include <cstdint>
#include <string>
#include <vector>

namespace fc {

/// Pixels of the current framebuffer's viewport: RGBA rows from the top.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    /// The pixel at screen point (x, y), y counted up from the bottom as screen points are.
    const uint8_t* At(int x, int y) const;
};

/// Reads the viewport of the framebuffer being drawn (call before the swap).
FramePixels ReadFramePixels();
/// Writes the framebuffer being drawn to a PNG file; false (with the reason in `error`) when
/// the file cannot be written.
bool WriteScreenshot(const std::string& path, std::string* error = nullptr);

}  // namespace fc
