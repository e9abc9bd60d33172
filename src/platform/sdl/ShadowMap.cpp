#include "platform/sdl/ShadowMap.h"
#include "platform/sdl/Shaders.h"

#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace fc {
Vec3 GroundFocus(const Vec3& eye, const Vec3& forward, float fallback) {
    if (forward.y < -1e-3f) {
        const float t = -eye.y / forward.y;
        if (t > 0.0f) return eye + forward * t;
    }
    return eye + forward * fallback;
}

ShadowMap::ShadowMap()
    : program_(std::make_unique<GlProgram>(shaders::kShadowVert, shaders::kShadowFrag)) {
    uMvp_ = program_->Uniform("uMvp");
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a compared texture blends four comparisons: soft edges for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &depth_);
        throw std::runtime_error("the shadow map's framebuffer is incomplete");
    }
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
}

const Mat4& ShadowMap::Fit(const Vec3& focus, const Vec3& towardsLight) {
    const Vec3 dir = glm::normalize(towardsLight);
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Mat4 view = glm::lookAt(Vec3(0.0f), -dir, up);
    // Snap the focus to whole texels in the light's view, so a moving camera does not make
    // the shadow edges shimmer.
    const float texel = 2.0f * kHalfExtent / static_cast<float>(kSize);
    Vec3 f = Vec3(view * Vec4(focus, 1.0f));
    f.x = std::floor(f.x / texel) * texel;
    f.y = std::floor(f.y / texel) * texel;
    const Mat4 proj = glm::ortho(f.x - kHalfExtent, f.x + kHalfExtent, f.y - kHalfExtent,
                                 f.y + kHalfExtent, -f.z - kDepthRange, -f.z + kDepthRange);
    viewProj_ = proj * view;
    viewHandedness_ = glm::determinant(glm::mat3(view)) < 0.0f ? -1.0f : 1.0f;
    return viewProj_;
}

bool ShadowMap::Render(const std::vector<ShadowCaster>& casters) {
    if (valid_ && viewProj_ == drawnViewProj_ && casters == drawn_) return false;
    drawn_ = casters;
    drawnViewProj_ = viewProj_;
    valid_ = true;
    GLint previous = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, kSize, kSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay cleared: lookups outside the map clamp to them and find light.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kSize - 2, kSize - 2);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Only faces towards the light: the far side of a solid is never the nearer depth, and
    // drawing it doubled the pass's pixels. (Casters are closed solids: flat ground casts none.)
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);  // keeps lit faces from shadowing themselves
    program_->Use();
    for (const ShadowCaster& c : casters) {
        const Mat4 mvp = viewProj_ * c.model;
        // As in the main pass: a mirrored transform turns the winding of outward faces round.
        const float handedness = glm::determinant(glm::mat3(c.model)) * viewHandedness_;
        glFrontFace(handedness < 0.0f ? GL_CW : GL_CCW);
        glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
        glBindVertexArray(c.vao);
        glDrawArrays(GL_TRIANGLES, 0, c.vertexCount);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDepthFunc(GL_LEQUAL);
    return true;
}

}  // namespace fc
