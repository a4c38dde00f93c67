#pragma once
/// The dungeon's camera rig: a tilted orthographic main camera that draws the room, a second one
/// of the same pose and size that draws the distortion layer into a screen-sized texture, and a
/// final camera whose pass combines the two through "Game/Final" (FinalShader.h).
///
/// The camera systems size the rig at each room's start (Init) so that the room's width plus a
/// unit on each side fills the screen, and keep its transform at (0, hero's y, 0): the point of
/// the floor the rig stands on is the middle of the screen. The tilt turns the cameras about x
/// only, so it foreshortens the floor's depth (by cos TILT_DEGREES) and never its width.

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {
class Material;
class GameObject;
}  // namespace engine

/// The renderer layer of what distorts the picture (rings, heat): only the distortion camera
/// draws it.
constexpr int DISTORTION_LAYER = 30;

/// The final camera's pass: copies the picture to the screen through the "Game/Final" material.
class CameraFinalDraw final : public engine::Behaviour {
public:
    /// Makes a new material of "Game/Final" on this distortion texture (borrowed: it must outlive
    /// the material, that is until the next Init), replacing any earlier one, with "_Aspect" the
    /// screen's width over its height in whole numbers. Without graphics nothing is drawn, so
    /// nothing is made.
    void Init(const engine::Texture& distortion);

    /// The material of the pass; null before the first Init.
    const engine::Material* material() const { return _material.get(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<engine::Material> _material;
};

class CameraController final : public engine::Behaviour {
public:
    static constexpr float TILT_DEGREES = 40.0f;  // from straight down, leaning back toward -y
    static constexpr float DISTANCE = 60.0f;      // world units from the rig's point to the cameras
    static constexpr int MAIN_DEPTH = 0;
    static constexpr int FINAL_DEPTH = 10;  // after every camera of the picture

    // Settings, wired by the dungeon scene (see BuildCameraRig); all borrowed from the rig.
    engine::Camera* mainCamera = nullptr;
    engine::Camera* distortionCamera = nullptr;
    CameraFinalDraw* finalCamera = nullptr;
    engine::Transform* cameraTransform = nullptr;

    engine::Camera& Camera() const { return *mainCamera; }
    engine::Transform& Transform() const { return *cameraTransform; }
    /// The size the last Init was given, whatever Size has been set to since.
    float InitSize() const { return _initSize; }
    /// The cameras' orthographic size: half the view's height, in world units along the view.
    float Size() const { return mainCamera->orthographicSize; }
    void Size(float size);

    /// Starts a room: a new distortion texture of the screen's size in place of the old one, the
    /// final pass on it, and the cameras at this size. Without graphics only the size is set.
    void Init(float size);

    /// The texture the distortion camera draws into; null before the first Init.
    const engine::RenderTexture* distortionTexture() const { return _distortionTexture.get(); }

protected:
    void OnDestroy() override;

private:
    float _initSize = 0.0f;
    std::unique_ptr<engine::RenderTexture> _distortionTexture;
};

/// Puts the rig together on an object: the three cameras as its children, posed and layered as
/// above, and the controller wired to them. Returns the controller.
CameraController& BuildCameraRig(engine::GameObject& rig);

/// The screen's size in pixels as the world draws it; (0, 0) without graphics.
glm::ivec2 ScreenPixels(const engine::World& world);
