/*
 * Builds an effect request as a fresh entity with one effect component and returns it for the
 * caller to complete.
 */
#include "battle/combat/EffectRequests.h"

#include "ecs/battle/GameComponents.h"

namespace {
constexpr int GAME_ROOT = -1;
}

GameEntity& EffectRequests::Request(GameContext& context, std::string_view effect, engine::Vec2 pos,
                                    float height, glm::vec4 color) {
    GameEntity& request = context.CreateEntity();
    request.AddEffect(std::string(effect), GAME_ROOT, pos, height, color);
    return request;
}
