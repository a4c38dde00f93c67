#include "presentation/views/Level.h"

#include "battle/room/LevelData.h"
#include "ecs/battle/GameComponents.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/views/EntityLinkBehaviour.h"

void Level::Link(GameEntity& entity) {
    View::Link(entity);
    const engine::Vec2 size = entity.level()->data->room->size;
    const float w = size.x;
    const float h = size.y;
    const float half = BORDER * 0.5f;
    bottom.collider->size({w + 1, BORDER});
    bottom.transform->localPosition({0, -half, 0});
    top.transform->localPosition({0, h + half, 0});
    left.collider->size({BORDER, h});
    left.transform->localPosition({-half - w * 0.5f, h * 0.5f, 0});
    right.collider->size({BORDER, h});
    right.transform->localPosition({w * 0.5f + half, h * 0.5f, 0});
    for (engine::GameObject* wall : wallObjects) EntityLinkBehaviour::Of(*wall).link().Link(entity);
}

void Level::Unlink(GameEntity& entity) {
    for (engine::GameObject* wall : wallObjects) EntityLinkBehaviour::Of(*wall).link().Unlink();
    View::Unlink(entity);
}
