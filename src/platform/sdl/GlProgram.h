#pragma once
/// A linked GLSL ES 3.0 program and small texture helpers.

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

namespace fc {

class GlProgram {
public:
    /// Compiles and links; throws std::runtime_error with the driver's log on failure.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    /// Location of a uniform (-1 when the compiler dropped it).
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

/// Uploads straight-alpha RGBA rows (top row first) as a linear-filtered, clamped texture.
GLuint UploadTexture(int width, int height, const uint8_t* rgba);

}  // namespace fc
