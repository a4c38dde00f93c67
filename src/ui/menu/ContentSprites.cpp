/*
 * Resolves a sprite hash in two steps, hash to name through a map and name to sprite through a
 * private sheet, both filled by one load on the first Find. The load reads the sprite index, then
 * the SVG of each entry, and builds the sheet only once the whole list is gathered.
 */
#include "ui/menu/ContentSprites.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteIndex.h"
#include "engine/ui/Ui.h"
#include "ui/menu/MenuServices.h"

const engine::UiSprite* ContentSprites::Find(int spriteHash) {
    if (!_loaded) Load();
    auto found = _names.find(spriteHash);
    if (found == _names.end() || _sheet == nullptr) return nullptr;
    return _sheet->Find(found->second);
}

void ContentSprites::Load() {
    // Set before the early returns, so a load that fails or has no decoder is not tried again;
    // with no sheet made, later calls of Find give null.
    _loaded = true;
    const engine::SpriteSheet* uiSheet = engine::Ui::Of(_world).sprites();
    const engine::Resources* resources = _world.resources();
    engine::ImageDecoder* decoder = MenuServices::Of(_world).decoder;
    if (uiSheet == nullptr || resources == nullptr || decoder == nullptr) return;  // nothing is drawn
    std::string error;
    std::optional<std::string> index = resources->Read(INDEX, &error);
    if (!index) {
        engine::Log::Warning("The menus have no content sprites: {}", error);
        return;
    }
    std::optional<std::vector<engine::SpriteEntry>> entries = engine::ReadSpriteIndex(*index, &error);
    if (!entries) {
        engine::Log::Warning("The menus' sprite index is malformed: {}", error);
        return;
    }
    std::vector<engine::SvgSprite> sprites;
    for (const engine::SpriteEntry& entry : *entries) {
        std::optional<std::string> svg = resources->Read("Sprites/" + entry.file);
        // An SVG that cannot be read stays out of both the sheet and the map, so its hash finds
        // nothing while the others still load.
        if (!svg) continue;
        engine::Border border{static_cast<float>(entry.border.x), static_cast<float>(entry.border.y),
                              static_cast<float>(entry.border.z), static_cast<float>(entry.border.w)};
        sprites.push_back({entry.name, std::move(*svg), engine::Vec2(entry.size), border});
        _names.emplace(entry.hash, entry.name);
    }
    _sheet = std::make_unique<engine::SpriteSheet>(sprites, *decoder, uiSheet->pixelsPerUnit());
}
