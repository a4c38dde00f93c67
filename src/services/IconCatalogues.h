#pragma once
/// The content's icons as the screens look them up by hash, one set per world: item icons with
/// the colour frames, the item-type icons, the talent icons, the upgrade icons with their frames,
/// the dungeons' pictures, and every content sprite (dungeon pictures, offer icons) by the hash its record
/// names it by. The shell fills them once the ui's sprite sheet is drawn; where nothing is drawn they stay
/// empty and screens show plain stand-ins.

#include "engine/scene/World.h"
#include "services/SpritesAsset.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class SpriteSheet;
struct UiSprite;
}  // namespace engine

class IconCatalogues final : public engine::WorldModule {
public:
    static constexpr const char* ITEM_PREFIX = "item_";
    static constexpr const char* FRAME_PREFIX = "frame_";
    static constexpr const char* ITEM_TYPE_PREFIX = "itype_";
    static constexpr const char* TALENT_PREFIX = "talent_";
    static constexpr const char* UPGRADE_PREFIX = "upgrade_";  // frames are "upgrade_frame_*"
    static constexpr const char* DUNGEON_PREFIX = "dungeon_";

    explicit IconCatalogues(engine::World&) {}
    static IconCatalogues& Of(engine::World& world) { return world.Module<IconCatalogues>(); }

    SpritesAsset itemIcons;      // "item_*" and "frame_*"
    SpritesAsset itemTypeIcons;  // "itype_*"
    SpritesAsset talentIcons;    // "talent_*"
    SpritesAsset upgradeIcons;   // "upgrade_*" and "upgrade_frame_*"
    SpritesAsset dungeonIcons;   // "dungeon_*": the dungeons' pictures

    /// Sorts the named sprites of the sheet into the catalogues by the prefixes of their names;
    /// names the sheet lacks, or of no catalogue, are left out.
    void Fill(const engine::SpriteSheet& sheet, const std::vector<std::string>& names);

    /// Any content sprite of the sheet by the hash of its name; null for a hash the content lacks
    /// or where nothing is drawn.
    const engine::UiSprite* Find(int spriteHash) const;

private:
    std::unordered_map<int, const engine::UiSprite*> _byHash;
};
