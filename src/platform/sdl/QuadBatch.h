#pragma once
/// Textured, coloured quads gathered into one vertex stream and drawn a texture at a time
/// (sprites, puffs, labels, lines and the whole screen interface).

#include <GLES3/gl3.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/sdl/GlProgram.h"

namespace fc {

/// A quad's corners in drawing order around its edge, with their texture coordinates.
struct QuadCorners {
    std::array<Vec3, 4> position;
    std::array<Vec2, 4> uv{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
};

/// Places a point of a flat picture (its own 2D units) in the drawing space.
using PlaneMap = std::function<Vec3(Vec2)>;

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Starts a run of quads seen through `viewProjection`.
    void Begin(const Mat4& viewProjection);
    /// Adds a quad; `texture` 0 draws plain colour.
    void Add(GLuint texture, const QuadCorners& quad, const Color& color);
    /// Adds the rectangle lo..hi of a plane showing the picture up to `uRight` across, or, when
    /// `sliced`, the whole picture in nine parts whose corners are squares of half the shorter
    /// side, or of `corner` when that is smaller (a stretched rounded picture keeps round
    /// corners).
    void AddRect(GLuint texture, const PlaneMap& map, Vec2 lo, Vec2 hi, const Color& color,
                 bool sliced, float uRight = 1.0f, float corner = 0.0f);
    /// Draws what was added since the last flush.
    void Flush();
    /// Quads drawn since construction (for the benchmark's report).
    size_t quadsDrawn() const { return drawn_; }

private:
    std::unique_ptr<GlProgram> program_;
    GLint uViewProj_ = -1;
    GLint uTexture_ = -1;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint white_ = 0;
    GLuint texture_ = 0;
    std::vector<float> vertices_;
    size_t drawn_ = 0;
};

}  // namespace fc
