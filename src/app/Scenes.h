#pragma once
/// The scenes the start-up asks for, each built around the controller on its first root.

namespace engine {
class ApplicationPause;
class World;
}  // namespace engine

namespace Scenes {

inline constexpr const char* BOOT = "Boot";
inline constexpr const char* START = "Start";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* DUNGEON = "Dungeon";

/// Registers the three scenes with the world, each with its controller on its first root. The
/// dungeon listens to the application's pause (borrowed, may be null).
void Register(engine::World& world, engine::ApplicationPause* pause = nullptr);

}  // namespace Scenes
