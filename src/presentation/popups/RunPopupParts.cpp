/*
 * Supplies the pieces that several run popups share: captioned keys, report properties and a loot
 * grid. The loot grid takes two calls in a fixed order: FillLootGrid makes the cells and returns
 * their number, then FitLootRows may use that number to choose the final columns and cell size and
 * to tell the caller how much height to reserve. No state is kept here; everything lives in the
 * grid object and its layout.
 */
#include "presentation/popups/RunPopupParts.h"

#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/PlacementComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "library/LibraryData.h"
#include "widgets/LocalizationText.h"
#include "widgets/LootItem.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <algorithm>

namespace {
constexpr int MAX_LOOT_COLUMNS = 4;  // the widest row of loot cells a popup's window holds
}

engine::Button& CaptionedKey(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, engine::Color color,
                             std::string_view captionKey) {
    engine::Button& key = Theme::KeyButton(parent, std::move(name), anchor, position, size, color);
    engine::Label& label = Theme::Text(key.gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE);
    // The label starts empty and this behaviour supplies its text. The key is copied into a
    // string, so the caller's view need not outlive the call.
    label.gameObject().AddBehaviour<LocalizationText>(std::string(captionKey));
    return key;
}

PropertyMap RunProperties(Contexts& contexts) {
    ProgressContext& progress = contexts.progress();
    const DungeonProgressComponent* run =
        progress.hasDungeonProgress() ? progress.dungeonProgress() : nullptr;
    GameEntity* level = contexts.game().levelEntity();
    // Between rooms there may be no level or no data in it, so each step is checked. Whatever is
    // missing is reported as 0 or an empty name, and the four properties are present in every
    // report.
    const LibRoom* room = level != nullptr && level->level()->data ? level->level()->data->room : nullptr;
    return {
        {"Stage", run != nullptr ? run->floorIndex : 0},
        {"Dungeon", run != nullptr ? run->dungeonIndex : 0},
        {"Room", room != nullptr ? room->name.value_or("") : std::string()},
        {"Run num", contexts.profile().hasDungeons() ? contexts.profile().dungeons()->runs : 0},
    };
}

void CentreShortRow(engine::GameObject& grid, int cells, int maxColumns) {
    // Zero cells still give one column. maxColumns must be at least 1, as std::clamp needs ordered
    // bounds.
    if (auto* layout = grid.Get<engine::GridLayout>()) layout->columns = std::clamp(cells, 1, maxColumns);
}

int FillLootGrid(engine::GameObject& grid, Contexts& contexts, std::vector<LootEntry> entries,
                 const SpritesAsset* itemIcons, const SpritesAsset* itemTypeIcons) {
    // The order follows the values of the type enum, so reordering that enum reorders the grid.
    // The sort is not stable: items of the same type may come out in any order.
    std::sort(entries.begin(), entries.end(),
              [](const LootEntry& a, const LootEntry& b) { return a.item->type < b.item->type; });
    TransformExtensions::Clear(grid);
    int made = 0;
    auto cell = [&](const LootEntry& entry, int count) {
        LootItem& item = LootItem::Build(grid, "Loot" + std::to_string(made++), itemIcons, itemTypeIcons);
        item.Init(contexts, *entry.item, count);
    };
    int cells = 0;
    // Counted ahead of the building so the columns are set first. A stack of three scrolls and two
    // pieces of another item make 1 + 2 = 3 cells.
    for (const LootEntry& entry : entries) cells += entry.item->type == ItemType::SCROLL ? 1 : entry.count;
    CentreShortRow(grid, cells, MAX_LOOT_COLUMNS);
    for (const LootEntry& entry : entries) {
        if (entry.item->type == ItemType::SCROLL) {
            cell(entry, entry.count);
        } else {
            for (int i = 0; i < entry.count; ++i) cell(entry, 1);
        }
    }
    return cells;
}

float FitLootRows(engine::GameObject& grid, int cells, int maxRows, float width, float cell) {
    auto* layout = grid.Get<engine::GridLayout>();
    // A height of 0 tells the caller to leave no room for loot.
    if (layout == nullptr || cells <= 0) return 0.0f;
    const float spacing = layout->cellSpacing.x;
    int columns = std::min(cells, MAX_LOOT_COLUMNS);
    if ((cells + columns - 1) / columns > maxRows) {
        // Divisions here round up. With 14 cells and 3 rows, four columns would need 4 rows, so
        // there are 5 columns; at a width of 600 and a spacing of 14 the cell shrinks to (600 -
        // 56) / 5 = 108.8. maxRows must not be 0.
        columns = (cells + maxRows - 1) / maxRows;
        cell =
            std::min(cell, (width - static_cast<float>(columns - 1) * spacing) / static_cast<float>(columns));
    }
    layout->columns = columns;
    // Written on every call, so a grid shrunk for a long haul returns to full size for a short
    // one.
    layout->cellSize = engine::Vec2(cell);
    const int rows = (cells + columns - 1) / columns;
    return static_cast<float>(rows) * cell + static_cast<float>(rows - 1) * layout->cellSpacing.y;
}
