/*
 * Builds one grid cell and fills it with an item. Build creates the object tree, with the frame on
 * the cell itself and the icon, type icon and count as its children, and keeps pointers to those
 * parts; Init then fills them and needs Build to have run. Pictures go through Take, which wraps a
 * catalogue sprite in a UiSprite stored in the cell and points the image at it. A missing icon
 * hides its image, while a missing frame is replaced by the theme's panel.
 */
#include "widgets/LootItem.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "library/StringHash.h"
#include "services/SpritesAsset.h"
#include "widgets/Theme.h"

#include <cctype>
#include <set>

namespace {

constexpr float ICON_INSET = 20.0f;
constexpr float TYPE_ICON_SIZE = 56.0f;
constexpr float COUNT_HEIGHT = 56.0f;

/// Logs a hash the content has no sprite for, the first time only: a grid redraws often.
void ReportMissing(int spriteHash) {
    static std::set<int> reported;  // main thread only
    // The set is shared by all cells, and insert gives true only for a new hash: ten cells lacking
    // the same sprite log one line.
    if (reported.insert(spriteHash).second) {
        engine::Log::Warning("LootItem: no sprite for hash {}; showing the plain frame", spriteHash);
    }
}

}  // namespace

LootItem& LootItem::Build(engine::GameObject& parent, std::string name, const SpritesAsset* itemIcons,
                          const SpritesAsset* itemTypeIcons) {
    engine::UiRect& cell = engine::CreateElement(parent, std::move(name));
    cell.Place({0.5f, 0.5f}, {0.0f, 0.0f}, engine::Vec2(CELL_SIZE));
    engine::GameObject& object = cell.gameObject();
    LootItem& loot = object.AddBehaviour<LootItem>();
    loot.itemIcons = itemIcons;
    loot.itemTypeIcons = itemTypeIcons;

    loot.frame = &Theme::Picture(object, Theme::PANEL, Theme::WHITE);
    engine::UiRect& icon = engine::CreateElement(object, "Icon");
    icon.Stretch(ICON_INSET, ICON_INSET, ICON_INSET, ICON_INSET);
    loot.icon = &icon.gameObject().AddBehaviour<engine::UiImage>();

    engine::UiRect& type = engine::CreateElement(object, "Type");
    // Anchored at the lower left corner, since y grows downwards here: 56 * 0.5 = 28 units to the
    // right and 28 up.
    type.Place({0.0f, 1.0f}, {TYPE_ICON_SIZE * 0.5f, -TYPE_ICON_SIZE * 0.5f}, engine::Vec2(TYPE_ICON_SIZE));
    loot.smallIconType = &type.gameObject().AddBehaviour<engine::UiImage>();

    engine::UiRect& count = engine::CreateElement(object, "Count");
    count.anchorMin = {0.0f, 1.0f};
    count.anchorMax = {1.0f, 1.0f};
    count.pivot = {0.5f, 1.0f};
    count.anchoredPosition = {0.0f, -8.0f};
    // The anchors span the cell's width, so x is a difference from it: 168 - 16 = 152 units, 8
    // free on each side.
    count.sizeDelta = {-16.0f, COUNT_HEIGHT};
    loot.countText = &count.gameObject().AddBehaviour<engine::Label>("", Theme::SMALL_SIZE, Theme::INK);
    loot.countText->shrinkToFit = true;
    loot.countText->align = engine::HorizontalAlign::Right;
    return loot;
}

std::string LootItem::TypeIconName(const LibItem& item) {
    std::string type(EnumName(item.type).value_or(""));
    // tolower is undefined for negative values, which a plain char may hold, hence the cast
    // through unsigned char. A type named Ring gives itype_ring_small; a value without a name
    // gives itype__small.
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "itype_" + type + "_small";
}

bool LootItem::Take(engine::UiImage& image, engine::UiSprite& slot, const SpritesAsset* catalogue,
                    int spriteHash) {
    const engine::Sprite* sprite = catalogue != nullptr ? catalogue->GetSprite(spriteHash) : nullptr;
    // On failure neither the image nor the slot is touched, so the caller chooses between hiding
    // the image and a fallback.
    if (sprite == nullptr) {
        // A catalogue without any sprite is a game that draws no pictures (headless); only a
        // catalogue that has pictures but not this one points at a gap in the content.
        if (catalogue != nullptr && !catalogue->sprites.empty()) ReportMissing(spriteHash);
        return false;
    }
    slot = {sprite, engine::Vec2(sprite->pixels), {}};
    // The image keeps the slot's address, so each image needs a slot of its own that lives as long
    // as the image shows it.
    image.sprite = &slot;
    // Type and colour are set again because an earlier Init may have left the frame sliced and
    // cream.
    image.type = engine::ImageType::Simple;
    image.color = Theme::WHITE;
    return true;
}

void LootItem::Init(Contexts& contexts, const LibItem& item, int count) {
    // Only the address is kept, so the item must outlive the cell's use of it.
    _item = &item;
    const bool equipable = item.Equipable();

    // Scrolls wear no type icon, so a catalogue without one for them is not worth a warning.
    bool typeShown =
        equipable && Take(*smallIconType, _typeSprite, itemTypeIcons, StringHash(TypeIconName(item)));
    smallIconType->gameObject().SetActive(typeShown);

    bool iconShown = Take(*icon, _iconSprite, itemIcons, item.icon);
    icon->gameObject().SetActive(iconShown);

    const LibraryData* library =
        contexts.global().library() ? contexts.global().library()->library.get() : nullptr;
    const LibColorType* white = library != nullptr ? library->GetColorType(ColorType::WHITE) : nullptr;
    // The fallback covers three cases: no library, no white entry in it, or no sprite for that
    // entry's frame hash. Take runs last, as it needs the entry.
    if (white == nullptr || !Take(*frame, _frameSprite, itemIcons, white->frame)) {
        const engine::UiSprite* plain =
            engine::Ui::Of(gameObject().world()).sprites() != nullptr
                ? engine::Ui::Of(gameObject().world()).sprites()->Find(Theme::PANEL)
                : nullptr;
        frame->sprite = plain;
        frame->type = engine::ImageType::Sliced;
        frame->color = Theme::CREAM;
    }

    countText->text = std::to_string(count);
    countText->gameObject().SetActive(!equipable);
}
