#include "ui/equipment/HeroPortrait.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiMesh.h"
#include "presentation/DungeonController.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/Player.h"
#include "widgets/TransformExtensions.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The studio stands well away from the place it hangs under, out of any other camera's sight.
constexpr engine::Vec3 STUDIO_OFFSET{4000.0f, 0.0f, 0.0f};
// The hero faces the player, turned a little to show his weapon hand.
constexpr float FACING = 195.0f;
// The camera looks down on him as the room's camera does, at the middle of his body.
constexpr float TILT = 30.0f;  // degrees from level
constexpr float CAMERA_DISTANCE = 20.0f;
constexpr float LOOK_HEIGHT = 0.7f;  // world units above his feet
constexpr float VIEW_HALF_HEIGHT = 0.95f;

}  // namespace

HeroPortrait& HeroPortrait::Build(engine::GameObject& element) {
    HeroPortrait& portrait = element.AddBehaviour<HeroPortrait>();
    portrait.raycastTarget = false;  // the slots beside him take the touches
    engine::GameObject& studio = element.CreateChild("Studio");
    studio.transform().localPosition(STUDIO_OFFSET);
    portrait._studio = &studio;

    engine::GameObject& rig = studio.CreateChild("Camera");
    // Height is negative z: the camera stands in front of him (towards -y) and above him.
    const float tilt = glm::radians(TILT);
    rig.transform().localPosition(
        {0.0f, -CAMERA_DISTANCE * std::cos(tilt), -LOOK_HEIGHT - CAMERA_DISTANCE * std::sin(tilt)});
    rig.transform().localEulerAngles({TILT - 90.0f, 0.0f, 0.0f});
    engine::Camera& camera = rig.AddBehaviour<engine::Camera>();
    camera.orthographicSize = VIEW_HALF_HEIGHT;
    camera.background = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera.cullingMask = engine::LayerBit(LAYER);
    camera.farPlane = 2.0f * CAMERA_DISTANCE;
    camera.enabled(false);  // until it has a texture to draw into
    portrait._camera = &camera;
    return portrait;
}

Player* HeroPortrait::Hero() {
    if (_hero != nullptr) return _hero;
    engine::World& world = gameObject().world();
    DungeonController::RegisterTemplates(world);
    engine::GameObject* made = world.templates().Instantiate(BattleTemplates::PLAYER, *_studio);
    if (made == nullptr) return nullptr;
    _hero = made->Get<Player>();
    if (_hero == nullptr) return nullptr;
    // A model only: no body in the menu's physics and no bar above him.
    if (_hero->rigidBody) _hero->rigidBody->enabled(false);
    if (_hero->circleCollider) _hero->circleCollider->enabled(false);
    if (_hero->body) _hero->body->localRotationZ(FACING);
    TransformExtensions::SetLayerRecoursively(*made, LAYER);
    return _hero;
}

void HeroPortrait::Update() {
    engine::Graphics* graphics = world().Module<engine::RenderWorld>().graphics();
    if (graphics == nullptr) return;
    const engine::Ui& ui = engine::Ui::Of(world());
    const float pixelsPerUnit = static_cast<float>(ui.screenSize().x) / engine::Canvas::REFERENCE_WIDTH;
    const engine::Vec2 size = uiRect().rect().size() * pixelsPerUnit;
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    if (_texture == nullptr || _texture->width() != width || _texture->height() != height) {
        _texture = std::make_unique<engine::RenderTexture>(width, height, true);
        _camera->target = _texture.get();
    }
    _camera->enabled(true);
}

void HeroPortrait::Emit(engine::UiMesh& mesh) {
    if (_texture == nullptr) return;
    // The texture's rows are stored bottom first.
    mesh.Begin(*_texture, mesh.placement());
    mesh.Rectangle(uiRect().rect(), {0.0f, 1.0f}, {1.0f, 0.0f}, DrawColor());
}
