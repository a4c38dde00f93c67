#pragma once
/// What the run popups share: a key with a localized caption, the analytics properties that place
/// a report in the run, and the loot grid of the revive and end-of-run popups.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "services/AnalyticsProperties.h"

#include <string>
#include <string_view>
#include <vector>

class Contexts;
struct LibItem;
struct SpritesAsset;

namespace engine {
class Button;
class GameObject;
}  // namespace engine

/// A theme key under the parent at an anchor, its caption the text of a key.
engine::Button& CaptionedKey(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, engine::Color color,
                             std::string_view captionKey);

/// "Stage", "Dungeon", "Room" and "Run num": where in which run a report was made.
PropertyMap RunProperties(Contexts& contexts);

/// Gives the grid's layout as many columns as it has cells, up to maxColumns, so that a short row
/// sits in the middle of the grid rather than at its left.
void CentreShortRow(engine::GameObject& grid, int cells, int maxColumns);

/// One kind of item in a loot list and how many of it.
struct LootEntry {
    const LibItem* item = nullptr;
    int count = 0;
};

/// Empties the grid and fills it with loot cells, by item type (weapons first, scrolls last): a
/// scroll is one cell with its count, any other item one cell per piece. The catalogues are
/// borrowed and may be null. Returns the number of cells made.
int FillLootGrid(engine::GameObject& grid, Contexts& contexts, std::vector<LootEntry> entries,
                 const SpritesAsset* itemIcons, const SpritesAsset* itemTypeIcons);

/// Fits a grid of that many square cells into at most maxRows rows of the given width: rows of up
/// to the widest loot row at full size, or, when those would take more rows, wider rows of
/// smaller cells. Returns the height the rows take, in canvas units.
float FitLootRows(engine::GameObject& grid, int cells, int maxRows, float width, float cell);
