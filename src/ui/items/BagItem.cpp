/*
 * Builds one item cell out of ui elements and redraws it for an item, an empty slot or a place in
 * the fuse popup. Build makes the whole tree once; Init or InitFuse then stores the item and the
 * tap action and sets the images, markers and badge, so the same cell can be drawn again for
 * another item. Both set _contexts first, because the frame, the level line and the badges read
 * it. While enabled the cell listens for badge refreshes, which redo the badge alone. The sprites
 * shown live in the cell's own members, which the images point to.
 */
#include "ui/items/BagItem.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "library/StringHash.h"
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "services/SpritesAsset.h"
#include "ui/items/BadgeFollowing.h"
#include "ui/items/ItemLayout.h"
#include "ui/items/MenuTexts.h"
#include "widgets/Theme.h"

#include <cctype>
#include <utility>

namespace {

// Distances in canvas units from the cell's edges. They do not scale with the cell: the icon is
// 110 wide in the usual 150 unit cell and 130 wide in the fuse popup's 170 unit slot.
constexpr float ICON_INSET = 20.0f;
constexpr float ICON_TOP_INSET = 10.0f;
constexpr float ICON_BOTTOM_INSET = 34.0f;
constexpr float BIG_TYPE_INSET = 30.0f;
// Also the size of the equipped marker and a part of the count line's width, so a change here
// moves all three.
constexpr float SMALL_TYPE_SIZE = 44.0f;
constexpr float CORNER_INSET = 8.0f;
constexpr float COUNT_HEIGHT = 44.0f;
constexpr float LEVEL_HEIGHT = 36.0f;
constexpr float LEVEL_SIDE = 20.0f;  // clear of the frame's rounded corners
constexpr float LEVEL_BOTTOM = 12.0f;
constexpr float MARK_SIZE = 52.0f;
// Half transparent, so an empty place looks weaker than a filled one, whose frame is set to WHITE.
constexpr engine::Color EMPTY_FRAME{0.5f, 0.5f, 0.5f, 0.5f};
constexpr engine::Color LEVEL_BAND{0.1f, 0.07f, 0.16f, 0.55f};
constexpr engine::Color SELECTED_TINT{0.36f, 0.78f, 0.3f, 0.45f};
constexpr engine::Color LOCKED_TINT{0.1f, 0.07f, 0.16f, 0.6f};

// Marker sprites of the content; a sheet without them shows plain shapes.
constexpr const char* CHECK_SPRITE = "mark_check";
constexpr const char* LOCK_SPRITE = "mark_lock";
constexpr const char* EQUIPPED_SPRITE = "mark_equipped";
constexpr const char* COVER_SPRITE = "cell_cover";  // the cell's rounded shape

// Goes through the library component and its pointer unchecked, so the library must be there
// before the first Init or InitFuse.
const LibraryData& Library(Contexts& contexts) {
    return *contexts.global().library()->library;
}

/// A decoration that lets touches through to the cell's button.
engine::UiImage& Decoration(engine::GameObject& parent, std::string name, const char* sprite,
                            engine::Color color) {
    return ItemLayout::Decoration(engine::CreateElement(parent, std::move(name)).gameObject(), sprite, color);
}

// Puts a square image at an anchor and moves it CORNER_INSET towards the middle on each axis. The
// top right anchor {1, 0} gives (0.5 - 1) * 2 * 8 = -8 across and (0.5 - 0) * 2 * 8 = 8 down; the
// centre {0.5, 0.5} gives no shift.
engine::UiImage& CornerImage(engine::GameObject& parent, std::string name, engine::Vec2 anchor, float size,
                             const char* sprite, engine::Color color) {
    engine::UiImage& image = Decoration(parent, std::move(name), sprite, color);
    engine::Vec2 inward = (engine::Vec2(0.5f) - anchor) * 2.0f * CORNER_INSET;
    image.uiRect().Place(anchor, inward, engine::Vec2(size));
    return image;
}

/// An overlay over the whole cell with a mark in one corner: the selected and locked looks.
engine::GameObject& Overlay(engine::GameObject& parent, std::string name, engine::Color tint,
                            const char* mark, engine::Vec2 markAnchor) {
    // The mark is a child of the tint, so switching the returned object shows or hides both.
    engine::UiImage& cover = Decoration(parent, std::move(name), COVER_SPRITE, tint);
    CornerImage(cover.gameObject(), "Mark", markAnchor, MARK_SIZE, mark, Theme::WHITE);
    return cover.gameObject();
}

}  // namespace

BagItem& BagItem::Build(engine::GameObject& parent, std::string name, const SpritesAsset* itemIcons,
                        const SpritesAsset* itemTypeIcons) {
    engine::UiRect& rect = engine::CreateElement(parent, std::move(name));
    rect.Place({0.5f, 0.5f}, {0.0f, 0.0f}, engine::Vec2(CELL_SIZE));
    engine::GameObject& object = rect.gameObject();
    // OnEnable may already run in here, before the pointers below are set, so it must not touch
    // them.
    BagItem& cell = object.AddBehaviour<BagItem>();
    cell.itemIcons = itemIcons;
    cell.itemTypeIcons = itemTypeIcons;

    cell.frame = &Theme::Picture(object, Theme::PANEL, Theme::CREAM);
    cell.button = &object.AddBehaviour<engine::Button>();
    cell.button->targetGraphic = cell.frame;
    // Bound here, not on creation: a cell made under an active grid is created inside AddBehaviour.
    cell.button->onClick.AddListener([&cell] { cell.OnTap(); });

    cell.bigIconType = &Decoration(object, "BigType", nullptr, Theme::WHITE);
    cell.bigIconType->uiRect().Stretch(BIG_TYPE_INSET, BIG_TYPE_INSET, BIG_TYPE_INSET, BIG_TYPE_INSET);
    cell.icon = &Decoration(object, "Icon", nullptr, Theme::WHITE);
    // Raised a little above the middle, clear of the level band.
    cell.icon->uiRect().Stretch(ICON_INSET, ICON_TOP_INSET, ICON_INSET, ICON_BOTTOM_INSET);
    cell.smallIconType = &CornerImage(object, "Type", {0.0f, 0.0f}, SMALL_TYPE_SIZE, nullptr, Theme::WHITE);

    engine::UiRect& count = engine::CreateElement(object, "Count");
    count.anchorMin = {0.0f, 0.0f};
    count.anchorMax = {1.0f, 0.0f};
    count.pivot = {0.5f, 0.0f};
    count.anchoredPosition = {0.0f, CORNER_INSET};
    // The line is 2 * 8 + 44 = 60 narrower than the cell, which leaves 90 of 150 units; a longer
    // count shrinks to fit.
    count.sizeDelta = {-2.0f * CORNER_INSET - SMALL_TYPE_SIZE, COUNT_HEIGHT};
    cell.countText = &count.gameObject().AddBehaviour<engine::Label>("", Theme::SMALL_SIZE, Theme::INK);
    cell.countText->align = engine::HorizontalAlign::Right;
    cell.countText->shrinkToFit = true;

    // The level sits on a dark band along the bottom, readable on every colour's frame.
    engine::UiImage& band = Decoration(object, "Level", engine::SpriteSheet::WHITE, LEVEL_BAND);
    engine::UiRect& bandRect = band.uiRect();
    bandRect.anchorMin = {0.0f, 1.0f};
    bandRect.anchorMax = {1.0f, 1.0f};
    bandRect.pivot = {0.5f, 1.0f};
    bandRect.anchoredPosition = {0.0f, -LEVEL_BOTTOM};
    bandRect.sizeDelta = {-2.0f * LEVEL_SIDE, LEVEL_HEIGHT};
    // The label is a child of the band, which is why Init, InitFuse and Redraw switch the label's
    // parent: that hides the dark strip along with the number.
    cell.levelText = &Theme::Text(band.gameObject(), "", Theme::SMALL_SIZE, Theme::WHITE, 2.0f);

    cell.equipedObject =
        &CornerImage(object, "Equipped", {1.0f, 0.0f}, SMALL_TYPE_SIZE, EQUIPPED_SPRITE, Theme::WHITE)
             .gameObject();
    cell.lockObject = &Overlay(object, "Locked", LOCKED_TINT, LOCK_SPRITE, {0.5f, 0.5f});
    cell.selectObject = &Overlay(object, "Selected", SELECTED_TINT, CHECK_SPRITE, {1.0f, 1.0f});
    cell.badge = &ItemLayout::Badge(object);

    // A fresh cell shows no marker and no badge until Init or InitFuse decides.
    for (engine::GameObject* marker : {cell.equipedObject, cell.lockObject, cell.selectObject, cell.badge})
        marker->SetActive(false);
    return cell;
}

std::string BagItem::TypeIconName(ItemType type, std::string_view suffix) {
    // A type without a name does not fail: with the suffix "_big" it yields "itype__big", and the
    // catalogue is asked for that.
    std::string name(EnumName(type).value_or(""));
    // tolower is undefined for negative values other than EOF, hence the step through unsigned
    // char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "itype_" + name + std::string(suffix);
}

// Reads the marker's own switch, so the answer holds even while the cell's parents are inactive; a
// missing marker counts as not set.
bool BagItem::Marked(const engine::GameObject* marker) {
    return marker != nullptr && marker->activeSelf();
}

void BagItem::Mark(engine::GameObject* marker, bool value) {
    if (marker != nullptr) marker->SetActive(value);
}

// Needs _contexts, so both callers store it before they draw. An unknown colour, a missing
// catalogue and a missing sprite all end in the same fallback.
void BagItem::ShowFrame(ColorType color) {
    const LibColorType* colorType = Library(*_contexts).GetColorType(color);
    const engine::Sprite* sprite =
        colorType != nullptr && itemIcons != nullptr ? itemIcons->GetSprite(colorType->frame) : nullptr;
    if (sprite != nullptr) {
        // Overwritten in place at each draw. Both branches also set the image type, since a reused
        // cell may go from a colour frame to the sliced panel or back.
        _frameSprite = {sprite, engine::Vec2(sprite->pixels), {}};
        frame->sprite = &_frameSprite;
        frame->type = engine::ImageType::Simple;
    } else {
        // Without the colour's frame the theme's plain panel keeps the cell readable.
        engine::SpriteSheet* sheet = engine::Ui::Of(world()).sprites();
        frame->sprite = sheet != nullptr ? sheet->Find(Theme::PANEL) : nullptr;
        frame->type = engine::ImageType::Sliced;
    }
}

void BagItem::OnEnable() {
    // Follow returns false while there is no BadgeRefresh entity; the cell then stays unregistered
    // until it is next enabled.
    _listening = BadgeFollowing::Follow(*this);
}

void BagItem::OnDisable() {
    // The flag is cleared as it is read, so Leave runs once for a successful Follow and not at all
    // for a failed one.
    if (std::exchange(_listening, false)) BadgeFollowing::Leave(*this);
}

void BagItem::OnTap() {
    if (_tapAction) _tapAction(*this);
}

void BagItem::Init(std::shared_ptr<ItemProfile> item, ItemType type, TapAction tapAction) {
    _contexts = &Contexts::sharedInstance();
    _item = std::move(item);
    // All three markers are cleared first, so a reused cell keeps nothing of its last item.
    Selected(false);
    Equiped(false);
    Lock(false);
    if (_item) {
        // The type parameter matters only for an empty slot; a real item brings its own type
        // through lib.
        _tapAction = std::move(tapAction);
        const bool equipable = ItemExtensions::Equipable(*_item);
        if (equipable)
            ItemLayout::ShowIcon(*smallIconType, _smallTypeSprite, itemTypeIcons,
                                 StringHash(TypeIconName(_item->lib->type, "_small")));
        // An item that cannot be equipped skips ShowIcon above, so the image may still hold an
        // earlier item's sprite; the equipable test hides it.
        smallIconType->gameObject().SetActive(equipable && smallIconType->sprite != nullptr);
        bigIconType->gameObject().SetActive(false);
        ItemLayout::ShowIcon(*icon, _iconSprite, itemIcons, _item->lib->icon);
        RefreshItemBadge();
        frame->color = Theme::WHITE;
        ShowFrame(_item->color);
        Redraw();
    } else {
        _tapAction = nullptr;
        smallIconType->gameObject().SetActive(false);
        ItemLayout::ShowIcon(*bigIconType, _bigTypeSprite, itemTypeIcons,
                             StringHash(TypeIconName(type, "_big")));
        icon->gameObject().SetActive(false);
        if (levelText != nullptr) levelText->gameObject().parent()->SetActive(false);
        if (badge != nullptr) badge->SetActive(false);
        frame->color = EMPTY_FRAME;
        ShowFrame(ColorType::WHITE);
        countText->gameObject().SetActive(false);
    }
}

void BagItem::InitFuse(std::shared_ptr<ItemProfile> item, TapAction tapAction, bool isLock, bool canBadge) {
    _contexts = &Contexts::sharedInstance();
    _item = std::move(item);
    Selected(false);
    if (_item) {
        Equiped(ItemExtensions::IsEquiped(*_item, *_contexts));
        Lock(isLock);
        // Only a lock given here takes the tap away. Lock called later switches the marker and
        // leaves the action in place, so the action has to check for itself.
        _tapAction = isLock ? nullptr : std::move(tapAction);
        ItemLayout::ShowIcon(*smallIconType, _smallTypeSprite, itemTypeIcons,
                             StringHash(TypeIconName(_item->lib->type, "_small")));
        bigIconType->gameObject().SetActive(false);
        ItemLayout::ShowIcon(*icon, _iconSprite, itemIcons, _item->lib->icon);
        frame->color = Theme::WHITE;
        ShowFrame(_item->color);
        Redraw();
    } else {
        _tapAction = std::move(tapAction);
        Equiped(false);
        Lock(false);
        smallIconType->gameObject().SetActive(false);
        bigIconType->gameObject().SetActive(false);
        icon->gameObject().SetActive(false);
        if (levelText != nullptr) levelText->gameObject().parent()->SetActive(false);
        frame->color = EMPTY_FRAME;  // an open place, as an empty equipment slot looks
        ShowFrame(ColorType::WHITE);
        countText->gameObject().SetActive(false);
    }
    // Comes last because it reads the item and contexts stored above; for an empty place it
    // switches the badge off.
    RefreshFuseBadge(canBadge);
}

void BagItem::RefreshFuseBadge(bool canBadge) {
    if (badge == nullptr) return;
    // The item test comes first and guards both dereferences: an item is stored only by Init and
    // InitFuse, which set _contexts before it.
    badge->SetActive(_item && canBadge && ProfileExtensions::CanFuseItem(_contexts->profile(), *_item));
}

void BagItem::RefreshItemBadge() {
    if (badge == nullptr || !_item) return;
    // An upgrade counts only for an item that is equipped; one lying in the bag can light the
    // badge through EquipBadge alone.
    badge->SetActive(
        (ItemExtensions::CanUpgrade(*_item, *_contexts) && ItemExtensions::IsEquiped(*_item, *_contexts)) ||
        ItemExtensions::EquipBadge(*_item, *_contexts));
}

// Enough after a change of level or count, which it reads afresh from the item. A new colour needs
// Init or InitFuse, since the frame is not touched here.
void BagItem::Redraw() {
    if (levelText != nullptr && _item) {
        const bool equipable = ItemExtensions::Equipable(*_item);
        levelText->gameObject().parent()->SetActive(equipable);
        if (equipable) {
            levelText->text = MenuTexts::Format(*_contexts, "str_lv", std::to_string(_item->level));
        }
    }
    if (!_item) {
        countText->gameObject().SetActive(false);
        return;
    }
    // A scroll stack always shows its count, 0 and 1 included.
    const bool shown = _item->count > 1 || !ItemExtensions::Equipable(*_item);
    // For equipment a count of 1 hides the line and 2 shows it.
    countText->gameObject().SetActive(shown);
    countText->text = std::to_string(_item->count);
}

void BagItem::OnBadgeRefresh(GlobalEntity&, BadgeRefreshType value) {
    const int bits = static_cast<int>(value);
    // The value is tested as a set of bits, so a refresh that carries GOLD along with other flags
    // passes, and one with neither flag leaves the cell alone.
    if ((bits & (static_cast<int>(BadgeRefreshType::GOLD) | static_cast<int>(BadgeRefreshType::EQUIP))) == 0)
        return;
    if (_contexts == nullptr) return;  // never drawn yet
    RefreshItemBadge();
}
