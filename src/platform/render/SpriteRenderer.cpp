/*
 * Resolves how much of a sprite is shown, clamped to 0..1.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace fc {

float SpriteRenderer::fill() const {
    return std::clamp(GetFloat(kFillProperty, fillAmount), 0.0f, 1.0f);
}

}  // namespace fc
