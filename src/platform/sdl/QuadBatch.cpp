/*
 * Collects quads as triangles on the CPU and sends them to the GPU in one draw per run of equal
 * textures. The order is Begin, any number of Add or AddRect calls, then Flush; a change of
 * texture flushes on its own. Quads are drawn in the order they were added, which matters for
 * blended pictures. Flush relies on the program that Begin made current, so no other program may
 * be put in use between the two.
 */
#include "platform/sdl/QuadBatch.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/sdl/Shaders.h"

namespace fc {
namespace {

constexpr int kFloatsPerVertex = 9;  // position 3, uv 2, colour 4

}  // namespace

QuadBatch::QuadBatch()
    : program_(std::make_unique<GlProgram>(shaders::kQuadVert, shaders::kQuadFrag)) {
    uViewProj_ = program_->Uniform("uViewProj");
    uTexture_ = program_->Uniform("uTexture");
    // A single white texel stands in for "no texture", so plain quads go through the same shader
    // and vertex layout as textured ones.
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = UploadTexture(1, 1, white);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // 36 bytes a vertex, with uv at byte 12 and colour at byte 20.
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &white_);
}

void QuadBatch::Begin(const Mat4& viewProjection) {
    // Drops whatever was added but not flushed, so a previous run has to end with Flush.
    vertices_.clear();
    texture_ = 0;
    program_->Use();
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(uTexture_, 0);
}

void QuadBatch::Add(GLuint texture, const QuadCorners& q, const Color& c) {
    // Replaced before the comparison below, so plain quads in a row share one batch.
    if (texture == 0) texture = white_;
    // The waiting quads belong to the old texture and must be drawn with it. Textures alternating
    // A, B, A therefore cost three draws.
    if (texture != texture_ && !vertices_.empty()) Flush();
    texture_ = texture;
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) {
        const Vec3& p = q.position[i];
        const Vec2& uv = q.uv[i];
        vertices_.insert(vertices_.end(), {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
}

void QuadBatch::AddRect(GLuint texture, const PlaneMap& map, Vec2 lo, Vec2 hi, const Color& color,
                        bool sliced, float uRight, float corner) {
    auto quad = [&](Vec2 a, Vec2 b, Vec2 uvA, Vec2 uvB) {
        QuadCorners q;
        q.position = {map(a), map({b.x, a.y}), map(b), map({a.x, b.y})};
        // Texture rows run from the top: v grows downwards.
        q.uv = {Vec2(uvA.x, uvB.y), Vec2(uvB.x, uvB.y), Vec2(uvB.x, uvA.y), Vec2(uvA.x, uvA.y)};
        Add(texture, q, color);
    };
    // The left part of the picture up to uRight is spread over the whole rectangle, so for a
    // partly filled bar the caller passes an already shortened one.
    if (!sliced) return quad(lo, hi, {0, 0}, {uRight, 1});
    float k = 0.5f * std::min(std::abs(hi.x - lo.x), std::abs(hi.y - lo.y));
    // With corner 48, a 1000 by 150 card gets k = min(75, 48) = 48 and a centre of 904 by 54.
    if (corner > 0.0f) k = std::min(k, corner);
    const float xs[4] = {lo.x, lo.x + k, hi.x - k, hi.x};
    const float ys[4] = {lo.y, lo.y + k, hi.y - k, hi.y};
    // The corners take a full half of the picture each way; the strips between them stretch its
    // middle line, where both coordinates are 0.5.
    static constexpr float kUv[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // A 600 by 50 pill has k = 25, which leaves no height for the middle row, so six quads
            // are added instead of nine.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            // uv y: bottom of the plane is the bottom row of the picture (v = 1).
            quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {kUv[i], 1.0f - kUv[j + 1]},
                 {kUv[i + 1], 1.0f - kUv[j]});
        }
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    // The vertex array does not remember the GL_ARRAY_BUFFER binding, so glBufferData needs it set
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    const auto count = static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex);
    glDrawArrays(GL_TRIANGLES, 0, count);
    glBindVertexArray(0);
    drawn_ += static_cast<size_t>(count) / 6;
    // texture_ is kept, so adding can go on without another Begin.
    vertices_.clear();
}

}  // namespace fc
