/*
 * Derives a camera's matrices from its object's transform and its orthographic settings.
 * WorldToScreen goes through the same View, so its pixels agree with what is drawn at that aspect.
 * Enabling and disabling lists the camera in RenderWorld and takes it out.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace engine {

CameraView Camera::View(float aspect) const {
    CameraView view;
    const glm::mat4 world = transform().worldMatrix();
    view.position = glm::vec3(world[3]);
    // Normalising drops the object's scale, so scaling a camera does not zoom it. The scale must
    // not be zero on any axis, as such a column has no direction.
    view.right = glm::normalize(glm::vec3(world[0]));
    view.up = glm::normalize(glm::vec3(world[1]));
    view.forward = glm::normalize(glm::vec3(world[2]));
    // GL looks along -z; this camera along its +z. Mirroring z (and the screen's y stays up)
    // keeps x to the right, so meshes keep their winding by flipping the front face instead.
    const glm::mat4 lookAlongZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    glm::mat4 unscaled(1.0f);
    unscaled[0] = glm::vec4(view.right, 0.0f);
    unscaled[1] = glm::vec4(view.up, 0.0f);
    unscaled[2] = glm::vec4(view.forward, 0.0f);
    unscaled[3] = glm::vec4(view.position, 1.0f);
    // The inverse puts a point 5 units ahead at z = 5, and the mirror makes that -5, the side on
    // which glm::ortho expects distances between the near and far planes.
    view.view = lookAlongZ * glm::inverse(unscaled);
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect;
    view.projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    view.viewProjection = view.projection * view.view;
    return view;
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world, glm::ivec2 targetSize) const {
    const CameraView view =
        View(static_cast<float>(targetSize.x) / static_cast<float>(std::max(targetSize.y, 1)));
    const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1.0f);
    // An orthographic projection leaves w at 1, so no divide is needed. Clip y points up and
    // pixels count down: on a target 960 high, clip y 1 gives 0 and -1 gives 960.
    return {(clip.x * 0.5f + 0.5f) * static_cast<float>(targetSize.x),
            (0.5f - clip.y * 0.5f) * static_cast<float>(targetSize.y)};
}

void Camera::OnEnable() {
    world().Module<RenderWorld>().Add(*this);
}

void Camera::OnDisable() {
    world().Module<RenderWorld>().Remove(*this);
}

}  // namespace engine
