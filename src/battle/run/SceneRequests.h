#pragma once
/// Asking for a scene: a Global entity with a SceneAction, which the scene system turns into a
/// load behind the loading overlay.

#include <string_view>

#include "ecs/state/GlobalComponents.h"

class GlobalContext;

namespace SceneRequests {

inline constexpr std::string_view MAIN_MENU_SCENE = "MainMenu";
inline constexpr std::string_view DUNGEON_SCENE = "Dungeon";
inline constexpr std::string_view START_SCENE = "Start";

/// Loads the scene in place of the ones loaded now, announcing `state` once it has loaded.
void Load(GlobalContext& global, SceneState state, std::string_view name);

}  // namespace SceneRequests
