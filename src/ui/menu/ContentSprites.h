#pragma once
/// The content's own sprites (dungeon pictures, offer icons) for the menus, found by the hash
/// the records name them by. They are drawn into a sheet of their own at the ui's density the
/// first time a screen asks, and only where the ui draws at all; without drawing, or for a hash
/// the content lacks, Find gives null and the screen shows its plain stand-in. A world module.

#include "engine/scene/World.h"
#include "engine/ui/SpriteSheet.h"

#include <memory>
#include <unordered_map>

class ContentSprites final : public engine::WorldModule {
public:
    static constexpr const char* INDEX = "Sprites/sprites.json";

    explicit ContentSprites(engine::World& world) : _world(world) {}
    static ContentSprites& Of(engine::World& world) { return world.Module<ContentSprites>(); }

    const engine::UiSprite* Find(int spriteHash);

private:
    void Load();

    engine::World& _world;
    bool _loaded = false;
    std::unique_ptr<engine::SpriteSheet> _sheet;
    std::unordered_map<int, std::string> _names;  // hash to name in the sheet
};
