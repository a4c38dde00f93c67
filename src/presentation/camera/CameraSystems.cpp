/*
 * Fits the camera rig to each new room and then moves it with the hero. When a level appears, the
 * initialize system creates the camera entity, sizes the rig and places it once; from then on the
 * move system places it at each Execute. Both go through FollowHero, so the first frame and the
 * later ones agree.
 */
#include "presentation/camera/CameraSystems.h"

#include "battle/room/LevelData.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/scene/Transform.h"
#include "library/DungeonRecords.h"
#include "presentation/camera/CameraController.h"

namespace {
constexpr float ROOM_MARGIN = 1.0f;  // world units shown beyond the room on each side
}

CameraInitializeSystem::CameraInitializeSystem(Contexts& contexts, const engine::World& world)
    : engine::ReactiveSystem<GameEntity>(contexts.game().CreateCollector(GameMatcher::Level())),
      _contexts(contexts),
      _world(world) {}

float CameraInitializeSystem::FittingSize(float roomWidth, float screenWidth, float screenHeight) {
    // Without graphics the screen is (0, 0), so the division is avoided and half the padded width
    // is returned.
    if (screenWidth <= 0.0f) return roomWidth * 0.5f + ROOM_MARGIN;
    // A room 9 wide on a 1080 by 1920 screen needs a half-width of 4.5 + 1 = 5.5, and 5.5 * 1920 /
    // 1080 gives a half-height of about 9.78.
    return (roomWidth * 0.5f + ROOM_MARGIN) * (screenHeight / screenWidth);
}

void CameraInitializeSystem::Execute(std::span<GameEntity* const> entities) {
    GlobalContext& global = _contexts.global();
    if (!global.hasGame()) return;  // no dungeon scene, so no rig to point
    CameraController* controller = global.game()->cameraController;
    for (GameEntity* level : entities) {
        // The entity is made even when there is no controller, so whoever reads the component has
        // to expect null.
        _contexts.game().CreateEntity().AddCamera(controller);
        if (controller == nullptr) continue;
        const glm::ivec2 screen = ScreenPixels(_world);
        const float width = level->level()->data->room->size.x;
        controller->Init(FittingSize(width, static_cast<float>(screen.x), static_cast<float>(screen.y)));
        // The room's first frame is drawn from the hero's height, not from where the last room left it.
        FollowHero(_contexts.game(), *controller);
    }
}

void CameraMoveSystem::Execute() {
    GameContext& game = _contexts.game();
    GlobalContext& global = _contexts.global();
    if (!game.hasLevel() || !global.hasGame()) return;
    if (CameraController* controller = global.game()->cameraController) FollowHero(game, *controller);
}

void FollowHero(GameContext& game, CameraController& controller) {
    GameEntity* hero = game.hasPlayer() ? game.playerEntity() : nullptr;
    // Without a hero or a position the rig stays where it was.
    if (hero == nullptr || !hero->hasPosition()) return;
    controller.Transform().worldPosition(engine::Vec3(0.0f, hero->position()->value.y, 0.0f));
}
