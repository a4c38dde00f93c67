/*
 * Sorts the sheet's sprites into prefix catalogues and a separate hash index, and answers lookups
 * from that index; Find returns null until Fill has run.
 */
#include "services/IconCatalogues.h"

#include "engine/ui/SpriteSheet.h"
#include "library/StringHash.h"

void IconCatalogues::Fill(const engine::SpriteSheet& sheet, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        SpritesAsset* catalogue = nullptr;
        if (name.starts_with(ITEM_PREFIX) || name.starts_with(FRAME_PREFIX))
            catalogue = &itemIcons;
        else if (name.starts_with(ITEM_TYPE_PREFIX))
            catalogue = &itemTypeIcons;
        else if (name.starts_with(TALENT_PREFIX))
            catalogue = &talentIcons;
        else if (name.starts_with(UPGRADE_PREFIX))
            catalogue = &upgradeIcons;
        else if (name.starts_with(DUNGEON_PREFIX))
            catalogue = &dungeonIcons;
        const engine::UiSprite* sprite = sheet.Find(name);
        if (catalogue == nullptr || sprite == nullptr || sprite->sprite == nullptr) continue;
        // The two lists grow together, so one index means the same icon in both, as GetSprite
        // expects.
        catalogue->sprites.push_back(sprite->sprite);
        catalogue->hash.push_back(StringHash(name));
    }
    for (const std::string& name : names) {
        // Wider than the catalogues: a name with no known prefix is indexed too. When two names
        // share a hash, emplace keeps the first.
        if (const engine::UiSprite* sprite = sheet.Find(name)) _byHash.emplace(StringHash(name), sprite);
    }
}

const engine::UiSprite* IconCatalogues::Find(int spriteHash) const {
    auto found = _byHash.find(spriteHash);
    return found != _byHash.end() ? found->second : nullptr;
}
