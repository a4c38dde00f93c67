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

/// One kind of item in a loot list and how many of it.
struct LootEntry {
    const LibItem* item = nullptr;
    int count = 0;
};

/// Empties the grid and fills it with loot cells, by item type (weapons first, scrolls last): a
/// scroll is one cell with its count, any other item one cell per piece. The catalogues are
/// borrowed and may be null.
void FillLootGrid(engine::GameObject& grid, Contexts& contexts, std::vector<LootEntry> entries,
                  const SpritesAsset* itemIcons, const SpritesAsset* itemTypeIcons);
