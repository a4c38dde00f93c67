#pragma once
/// What the menus need from outside the scene: where the profile is saved and the device they ask
/// to quit. A world module: the application hands in its own; without them (tests, tools) the
/// menus save to a file of their own in the world's data folder and a quit is only logged.

#include "engine/scene/World.h"
#include "profile/save/SaveFile.h"

class Contexts;

namespace engine {
class Device;
}  // namespace engine

class MenuServices final : public engine::WorldModule {
public:
    explicit MenuServices(engine::World& world) : _ownFile(world.dataFolder()) {}
    static MenuServices& Of(engine::World& world) { return world.Module<MenuServices>(); }

    SaveFile* saveFile = nullptr;      // borrowed; none: the module's own file
    engine::Device* device = nullptr;  // borrowed; none: quitting is only logged

    SaveFile& file() { return saveFile != nullptr ? *saveFile : _ownFile; }
    /// Saves the shared profile (unless saving is blocked).
    bool Save(Contexts& contexts);
    /// Asks the application to end after this frame.
    void Quit();

private:
    SaveFile _ownFile;
};
