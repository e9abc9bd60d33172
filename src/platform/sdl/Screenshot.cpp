/*
 * Reads the viewport back from the current OpenGL framebuffer and turns it into a top-down RGBA
 * image that can be queried by pixel or saved as a PNG. ReadFramePixels does the reading and flips
 * the rows; WriteScreenshot builds on it and makes its copy opaque before saving. Both need a
 * current context on the calling thread.
 */
#include "platform/sdl/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace fc {

const uint8_t* FramePixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    // Undoes the flip: with height 960, y = 0 picks stored row 959, the bottom one.
    return rgba.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
}

FramePixels ReadFramePixels() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    FramePixels f;
    f.width = std::max(0, viewport[2]);
    f.height = std::max(0, viewport[3]);
    std::vector<uint8_t> bottomUp(static_cast<size_t>(f.width) * f.height * 4);
    // Rows must arrive without padding, since the flip below steps exactly width * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], f.width, f.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    // GL hands the rows over bottom-up; images are stored top-down.
    f.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(f.width) * 4;
    for (int y = 0; y < f.height; ++y)
        std::memcpy(f.rgba.data() + y * row, bottomUp.data() + (f.height - 1 - y) * row, row);
    return f;
}

bool WriteScreenshot(const std::string& path, std::string* error) {
    FramePixels f = ReadFramePixels();
    if (f.width == 0 || f.height == 0) {
        if (error) *error = "nothing has been drawn";
        return false;
    }
    // Blending leaves the framebuffer's alpha anywhere; the picture is opaque.
    for (size_t i = 3; i < f.rgba.size(); i += 4)
        f.rgba[i] = 255;
    if (!stbi_write_png(path.c_str(), f.width, f.height, 4, f.rgba.data(), f.width * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace fc
