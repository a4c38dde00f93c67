#include "presentation/popups/RunPopupParts.h"

#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/PlacementComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "library/LibraryData.h"
#include "widgets/LocalizationText.h"
#include "widgets/LootItem.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <algorithm>

engine::Button& CaptionedKey(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, engine::Color color,
                             std::string_view captionKey) {
    engine::Button& key = Theme::KeyButton(parent, std::move(name), anchor, position, size, color);
    engine::Label& label = Theme::Text(key.gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE);
    label.gameObject().AddBehaviour<LocalizationText>(std::string(captionKey));
    return key;
}

PropertyMap RunProperties(Contexts& contexts) {
    ProgressContext& progress = contexts.progress();
    const DungeonProgressComponent* run =
        progress.hasDungeonProgress() ? progress.dungeonProgress() : nullptr;
    GameEntity* level = contexts.game().levelEntity();
    const LibRoom* room = level != nullptr && level->level()->data ? level->level()->data->room : nullptr;
    return {
        {"Stage", run != nullptr ? run->floorIndex : 0},
        {"Dungeon", run != nullptr ? run->dungeonIndex : 0},
        {"Room", room != nullptr ? room->name.value_or("") : std::string()},
        {"Run num", contexts.profile().hasDungeons() ? contexts.profile().dungeons()->runs : 0},
    };
}

void FillLootGrid(engine::GameObject& grid, Contexts& contexts, std::vector<LootEntry> entries,
                  const SpritesAsset* itemIcons, const SpritesAsset* itemTypeIcons) {
    std::sort(entries.begin(), entries.end(),
              [](const LootEntry& a, const LootEntry& b) { return a.item->type < b.item->type; });
    TransformExtensions::Clear(grid);
    int made = 0;
    auto cell = [&](const LootEntry& entry, int count) {
        LootItem& item = LootItem::Build(grid, "Loot" + std::to_string(made++), itemIcons, itemTypeIcons);
        item.Init(contexts, *entry.item, count);
    };
    for (const LootEntry& entry : entries) {
        if (entry.item->type == ItemType::SCROLL) {
            cell(entry, entry.count);
        } else {
            for (int i = 0; i < entry.count; ++i) cell(entry, 1);
        }
    }
}
