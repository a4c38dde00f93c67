#pragma once
/// One cell of an item grid: the item's icon in the white colour frame, a small type icon for
/// equipment and a count for scrolls. Every loot list fills its grid with these cells.
///
/// Icons come from the two catalogues by hash. Where the content lacks a sprite the cell shows
/// the theme's neutral frame instead, and the missing hash is logged once.

#include "engine/scene/Behaviour.h"
#include "engine/ui/SpriteSheet.h"

#include <string>

namespace engine {
class GameObject;
class Label;
class UiImage;
}  // namespace engine
class Contexts;
struct LibItem;
struct SpritesAsset;

class LootItem final : public engine::Behaviour {
public:
    static constexpr float CELL_SIZE = 168.0f;  // canvas units, square

    /// A cell under the parent with its layout; the catalogues are borrowed and may be null.
    static LootItem& Build(engine::GameObject& parent, std::string name, const SpritesAsset* itemIcons,
                           const SpritesAsset* itemTypeIcons);

    const SpritesAsset* itemIcons = nullptr;      // item icons and colour frames
    const SpritesAsset* itemTypeIcons = nullptr;  // the small item-type icons
    engine::UiImage* icon = nullptr;
    engine::UiImage* frame = nullptr;
    engine::UiImage* smallIconType = nullptr;
    engine::Label* countText = nullptr;

    /// Shows the item with the count; a cell always wears the white frame, whatever colour the
    /// piece will have.
    void Init(Contexts& contexts, const LibItem& item, int count);
    const LibItem* item() const { return _item; }

    /// The name of an item type's small icon, as the catalogue stores it hashed.
    static std::string TypeIconName(const LibItem& item);

private:
    /// The catalogue's sprite of the hash on the image; false when there is none.
    bool Take(engine::UiImage& image, engine::UiSprite& slot, const SpritesAsset* catalogue, int spriteHash);

    const LibItem* _item = nullptr;
    // The images borrow these: the catalogues hold atlas sprites, the ui draws sheet sprites.
    engine::UiSprite _iconSprite;
    engine::UiSprite _frameSprite;
    engine::UiSprite _typeSprite;
};
