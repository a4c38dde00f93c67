/*
 * Keeps a quad renderer listed in its world's RenderWorld while it is enabled, and works out the
 * centre and axes of a quad for a camera.
 */
#include "engine/render/BatchedRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

namespace engine {

glm::vec3 BatchedRenderer::sortPoint() const {
    return transform().worldPosition();
}

void BatchedRenderer::OnEnable() {
    world().Module<RenderWorld>().Add(*this);
}

void BatchedRenderer::OnDisable() {
    world().Module<RenderWorld>().Remove(*this);
}

QuadPlacement PlaceQuad(const Transform& transform, const CameraView& view, bool faceCamera) {
    const glm::mat4 world = transform.worldMatrix();
    QuadPlacement placement;
    placement.centre = glm::vec3(world[3]);
    if (faceCamera) {
        // The length of a matrix column is the object's scale on that axis, so the camera's unit
        // axis takes over the size without the rotation: a column (0, 2, 0) gives view.right * 2.
        placement.right = view.right * glm::length(glm::vec3(world[0]));
        placement.up = view.up * glm::length(glm::vec3(world[1]));
    } else {
        placement.right = glm::vec3(world[0]);
        placement.up = glm::vec3(world[1]);
    }
    return placement;
}

}  // namespace engine
