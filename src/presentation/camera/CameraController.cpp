/*
 * Builds the dungeon's three cameras and renews what they share at each room. BuildCameraRig wires
 * the controller and has to come before any Init; Init then makes the distortion texture, points
 * the distortion camera at it and hands it to the final pass. The depths set the order within a
 * frame: distortion at -1, the room at 0, the final pass at 10. The controller owns the texture
 * and the final pass its material, while the cameras hold plain pointers that must be cleared
 * before either is freed.
 */
#include "presentation/camera/CameraController.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/camera/FinalShader.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace {

constexpr engine::Color ROOM_BACKGROUND{0.09f, 0.08f, 0.12f, 1.0f};  // beyond the room's walls

// Null when the world has no render module or the module has no graphics; the callers take this as
// the sign to skip everything that needs a screen.
engine::Graphics* GraphicsOf(const engine::World& world) {
    const auto* render = world.FindModule<engine::RenderWorld>();
    return render != nullptr ? render->graphics() : nullptr;
}

/// A camera that looks at the rig's point from DISTANCE away, tilted back toward -y.
engine::Camera& TiltedCamera(engine::GameObject& rig, const char* name) {
    engine::GameObject& object = rig.CreateChild(name);
    const float tilt = glm::radians(CameraController::TILT_DEGREES);
    // With a tilt of 40 degrees and a distance of 60 this is about (0, -38.6, -46.0), still 60
    // units from the rig's point. The turn about x below uses the same angle, so changing one
    // without the other would move the rig's point off the middle of the screen.
    object.transform().localPosition(
        {0.0f, -std::sin(tilt) * CameraController::DISTANCE, -std::cos(tilt) * CameraController::DISTANCE});
    object.transform().localEulerAngles({-CameraController::TILT_DEGREES, 0.0f, 0.0f});
    engine::Camera& camera = object.AddBehaviour<engine::Camera>();
    camera.farPlane = CameraController::DISTANCE * 3.0f;
    return camera;
}

}  // namespace

glm::ivec2 ScreenPixels(const engine::World& world) {
    const engine::Graphics* graphics = GraphicsOf(world);
    return graphics != nullptr ? graphics->screenSize() : glm::ivec2(0);
}

void CameraFinalDraw::Init(const engine::Texture& distortion) {
    engine::Graphics* graphics = GraphicsOf(world());
    if (graphics == nullptr) return;
    const glm::ivec2 screen = graphics->screenSize();
    // Integer division on purpose of the whole-number aspect: 1920 by 1080 gives 1, 1080 by 1920
    // gives 0. A height of zero gives 0 instead of dividing by it.
    const int wholeAspect = screen.y > 0 ? screen.x / screen.y : 0;
    auto material = std::make_unique<engine::Material>(FinalShader::Of(graphics->shaders()));
    material->SetTexture(FinalShader::DISTORTION_TEXTURE, &distortion);
    material->SetFloat(FinalShader::ASPECT, static_cast<float>(wholeAspect));
    // The camera is switched to the new material before the assignment below frees the old one.
    // Moving the pointer does not change the material's address.
    if (auto* camera = gameObject().Get<engine::Camera>()) camera->postPass = material.get();
    _material = std::move(material);
}

void CameraFinalDraw::OnDestroy() {
    // The camera borrows the material, so its pointer is cleared before the material goes.
    if (auto* camera = gameObject().Get<engine::Camera>()) camera->postPass = nullptr;
    _material.reset();
}

// Both cameras must keep the same size, or the distortion would no longer lie over the part of the
// room it belongs to.
void CameraController::Size(float size) {
    mainCamera->orthographicSize = size;
    distortionCamera->orthographicSize = size;
}

void CameraController::Init(float size) {
    // The new texture is in place before the old one goes, so no camera or material ever points
    // at a dead one; one texture is alive once this returns.
    if (GraphicsOf(world()) != nullptr) {
        const glm::ivec2 screen = ScreenPixels(world());
        auto texture = std::make_unique<engine::RenderTexture>(screen.x, screen.y, false);
        distortionCamera->target = texture.get();
        // The rig is built with this camera off; it may draw from here on because it now has a
        // target.
        distortionCamera->enabled(true);
        finalCamera->Init(*texture);
        _distortionTexture = std::move(texture);
    }
    _initSize = size;
    Size(size);
}

void CameraController::OnDestroy() {
    // The camera pointer is still null on a controller that was never wired.
    if (distortionCamera != nullptr) distortionCamera->target = nullptr;
    _distortionTexture.reset();
}

CameraController& BuildCameraRig(engine::GameObject& rig) {
    CameraController& controller = rig.AddBehaviour<CameraController>();
    controller.cameraTransform = &rig.transform();

    controller.mainCamera = &TiltedCamera(rig, "Main");
    // The two masks complement each other: the main camera draws every layer but the distortion
    // one, the distortion camera that one alone.
    controller.mainCamera->cullingMask = engine::ALL_LAYERS & ~engine::LayerBit(DISTORTION_LAYER);
    controller.mainCamera->background = ROOM_BACKGROUND;
    controller.mainCamera->depth = CameraController::MAIN_DEPTH;

    controller.distortionCamera = &TiltedCamera(rig, "Distortion");
    controller.distortionCamera->cullingMask = engine::LayerBit(DISTORTION_LAYER);
    controller.distortionCamera->background = FinalShader::CLEAR;
    controller.distortionCamera->depth = CameraController::MAIN_DEPTH - 1;
    controller.distortionCamera->enabled(false);  // it has nowhere to draw until a room's Init

    engine::GameObject& final = rig.CreateChild("Final");
    engine::Camera& finalCamera = final.AddBehaviour<engine::Camera>();
    finalCamera.cullingMask = 0;  // it draws nothing itself, only its pass
    // Clearing here would wipe what the earlier cameras have drawn.
    finalCamera.clear = engine::CameraClear::Nothing;
    finalCamera.depth = CameraController::FINAL_DEPTH;
    controller.finalCamera = &final.AddBehaviour<CameraFinalDraw>();
    return controller;
}
