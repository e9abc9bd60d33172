/*
 * Places a unit shape in the world.
 */
#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Transform.h"

namespace fc {

Mat4 MeshRenderer::ShapeToWorld() const {
    Mat4 local = glm::translate(Mat4(1.0f), offset) * glm::mat4_cast(rotation);
    // Size applies first, then rotation, offset and the object's transform, so size never
    // stretches the offset.
    return transform().localToWorld() * glm::scale(local, size);
}

}  // namespace fc
