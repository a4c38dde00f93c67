#pragma once
/// The content's icons as the screens look them up by hash, one set per world: item icons with
/// the colour frames, the item-type icons, the talent icons and the upgrade icons with their
/// frames. The shell fills them once the
/// ui's sprite sheet is drawn; where nothing is drawn they stay empty and cells show plain frames.

#include "engine/scene/World.h"
#include "services/SpritesAsset.h"

#include <string>
#include <vector>

namespace engine {
class SpriteSheet;
}

class IconCatalogues final : public engine::WorldModule {
public:
    static constexpr const char* ITEM_PREFIX = "item_";
    static constexpr const char* FRAME_PREFIX = "frame_";
    static constexpr const char* ITEM_TYPE_PREFIX = "itype_";
    static constexpr const char* TALENT_PREFIX = "talent_";
    static constexpr const char* UPGRADE_PREFIX = "upgrade_";  // frames are "upgrade_frame_*"

    explicit IconCatalogues(engine::World&) {}
    static IconCatalogues& Of(engine::World& world) { return world.Module<IconCatalogues>(); }

    SpritesAsset itemIcons;      // "item_*" and "frame_*"
    SpritesAsset itemTypeIcons;  // "itype_*"
    SpritesAsset talentIcons;    // "talent_*"
    SpritesAsset upgradeIcons;   // "upgrade_*" and "upgrade_frame_*"

    /// Sorts the named sprites of the sheet into the catalogues by the prefixes of their names;
    /// names the sheet lacks, or of no catalogue, are left out.
    void Fill(const engine::SpriteSheet& sheet, const std::vector<std::string>& names);
};
