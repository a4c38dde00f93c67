#pragma once
/// An orthographic camera: draws the renderers of its layers, seen along its object's +z (height is
/// negative z, so a camera above the floor sits at negative z and looks towards +z), into the
/// screen or a render texture. Cameras draw by depth, lower first. One with a post pass hands
/// the picture drawn so far on its target to that material as "_MainTex" and draws the result over
/// the whole screen: the engine's full-screen pass (a camera that draws into a texture has none).

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class Material;
class RenderTexture;

/// A renderer's layer is 0 to 31; a camera draws the layers whose bits are in its mask.
constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
constexpr std::uint32_t LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer & 31);
}

enum class CameraClear {
    Color,      // the background colour and depth
    DepthOnly,  // draws over the picture of earlier cameras
    Nothing,
};

/// What a camera looks at: its matrices and axes in world space.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};  // the way it looks
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};  // the screen's up
};

class Camera final : public Behaviour {
public:
    float orthographicSize = 5.0f;  // half the view's height, world units
    float nearPlane = 0.1f;         // distances along the view, world units
    float farPlane = 200.0f;
    CameraClear clear = CameraClear::Color;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    std::uint32_t cullingMask = ALL_LAYERS;
    int depth = 0;
    RenderTexture* target = nullptr;     // borrowed; the screen when null
    const Material* postPass = nullptr;  // borrowed; none when null

    /// The camera's view of a target of that width over height.
    CameraView View(float aspect) const;
    /// A world point as pixels from the top left of a target of that size.
    glm::vec2 WorldToScreen(glm::vec3 world, glm::ivec2 targetSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
