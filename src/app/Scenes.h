#pragma once
/// The scenes the start-up asks for. Their screens come with the menus and the dungeon; until
/// then each is a scene with only its controller, so that the boot, the loading handshake and the
/// first scene's arrival can be seen and driven.

#include "app/SceneController.h"

namespace engine {
class World;
}

/// The first launch's start screen.
class StartController final : public SceneController {};
/// The main menu between runs.
class MainMenuController final : public SceneController {};
/// The dungeon being played.
class DungeonController final : public SceneController {};

namespace Scenes {

inline constexpr const char* BOOT = "Boot";
inline constexpr const char* START = "Start";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* DUNGEON = "Dungeon";

/// Registers the three scenes with the world, each with its controller on its first root.
void Register(engine::World& world);

}  // namespace Scenes
