#pragma once
/// What the menus need from outside the scene: where the profile is saved, the device they ask to
/// quit and the decoder that draws the content's pictures. A world module: the application hands
/// in its own; without them (tests, tools) the menus save to a file of their own in the world's
/// data folder, a quit is only logged and the pictures are left out.

#include "engine/scene/World.h"
#include "profile/save/SaveFile.h"

class Contexts;

namespace engine {
class Device;
class ImageDecoder;
}  // namespace engine

class MenuServices final : public engine::WorldModule {
public:
    explicit MenuServices(engine::World& world) : _ownFile(world.dataFolder()) {}
    static MenuServices& Of(engine::World& world) { return world.Module<MenuServices>(); }

    SaveFile* saveFile = nullptr;             // borrowed; none: the module's own file
    engine::Device* device = nullptr;         // borrowed; none: quitting is only logged
    engine::ImageDecoder* decoder = nullptr;  // borrowed; none: no content pictures

    SaveFile& file() { return saveFile != nullptr ? *saveFile : _ownFile; }
    /// Saves the shared profile (unless saving is blocked).
    bool Save(Contexts& contexts);
    /// Asks the application to end after this frame.
    void Quit();

private:
    SaveFile _ownFile;
};
