#pragma once
/// The one-frame requests through which combat asks the presentation for something to show: a
/// pooled effect, a floating number or text. Each is a new Game entity, served and destroyed by
/// the effect system in the frame it is made.

#include <array>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "ecs/battle/GameContext.h"
#include "engine/core/Math.h"

namespace EffectRequests {

inline constexpr glm::vec4 WHITE{1, 1, 1, 1};
inline constexpr glm::vec4 RED{1, 0, 0, 1};
inline constexpr glm::vec4 GREEN{0, 1, 0, 1};

/// The template of floating numbers and texts.
inline constexpr std::string_view FLOATING_TEXT = "EffectText";
/// The splash of a hit: a bullet on the hero, a weapon on an enemy, a trap, a bullet's end.
inline constexpr std::string_view HIT_SPLASH = "PTKM4 Hit Paint A (Green)";
/// The words floating texts show besides numbers: a missed hit and a headshot (text keys).
inline constexpr std::string_view MISS_TEXT = "str_miss";
inline constexpr std::string_view HEADSHOT_TEXT = "str_headshot";
inline constexpr std::array<std::string_view, 2> FLOATING_WORDS{MISS_TEXT, HEADSHOT_TEXT};
/// Height of a floating number above its entity, in world units.
inline constexpr float FLOATING_TEXT_HEIGHT = 1;

/// A pooled effect under the game root (target -1) at a world position; returns the request so
/// that a floating text can be given its number or key.
GameEntity& Request(GameContext& context, std::string_view effect, engine::Vec2 pos, float height,
                    glm::vec4 color = WHITE);

}  // namespace EffectRequests
