#pragma once
/// The scenes the start-up asks for, each built around the controller on its first root.

namespace engine {
class World;
}

namespace Scenes {

inline constexpr const char* BOOT = "Boot";
inline constexpr const char* START = "Start";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* DUNGEON = "Dungeon";

/// Registers the three scenes with the world, each with its controller on its first root.
void Register(engine::World& world);

}  // namespace Scenes
