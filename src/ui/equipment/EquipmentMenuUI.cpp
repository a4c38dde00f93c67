/*
 * Lays out the equipment page once and then redraws it from the profile. BuildEquipmentPage
 * creates the slots, the hero, the stats row, the two grids and the popups, and wires them into
 * the tab; Init must run before any redraw, since the redraws read the contexts it stores. Taps on
 * slots and cells go through OnItemTap to the upgrade popup, and the fuse button goes to the fuse
 * controller. Both popups get callbacks that lead back to RedrawItems, which refreshes stats,
 * slots and bag together.
 */
#include "ui/equipment/EquipmentMenuUI.h"

#include "battle/upgrades/RunStats.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "library/LibraryData.h"
#include "presentation/views/Player.h"
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "services/IconCatalogues.h"
#include "ui/equipment/HeroPortrait.h"
#include "ui/items/BagItem.h"
#include "ui/items/BagOrder.h"
#include "ui/items/FusePopups.h"
#include "ui/items/ItemLayout.h"
#include "ui/items/MenuTexts.h"
#include "ui/items/UpgradePopup.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <cmath>

namespace {

constexpr float SLOT_SIZE = BagItem::CELL_SIZE;
constexpr float SLOT_SPACING = 24.0f;
constexpr float HERO_TOP = ItemLayout::PAGE_TOP + 20.0f;
constexpr float HERO_HEIGHT = 2.0f * SLOT_SIZE + SLOT_SPACING;
// The vertical positions form a chain: hero, stats row and bag each start below the previous
// block, so a change to SLOT_SIZE or HERO_TOP moves everything under it.
constexpr float ROW_TOP = HERO_TOP + HERO_HEIGHT + 16.0f;
constexpr float ROW_HEIGHT = 110.0f;
constexpr engine::Vec2 FUSE_SIZE{240.0f, ROW_HEIGHT};
constexpr float BAG_TOP = ROW_TOP + ROW_HEIGHT + 12.0f;
constexpr float CELL_SPACING = 16.0f;
constexpr const char* STATS_GAP = "      ";
// Seconds of game time between the hero's flourishes, both ends possible.
constexpr float IDLE_DEEP_MIN = 5.0f;
constexpr float IDLE_DEEP_MAX = 10.0f;

const LibraryData& Library(Contexts& contexts) {
    return *contexts.global().library()->library;
}

// Places a slot one margin in from the side it is anchored to. Anchor x 0 gives +MARGIN, to the
// right of the left edge; anchor x 1 gives -MARGIN, to the left of the right edge.
BagItem& Slot(engine::GameObject& page, const char* name, engine::Vec2 anchor, float top,
              const SpritesAsset* itemIcons, const SpritesAsset* itemTypeIcons) {
    BagItem& slot = BagItem::Build(page, name, itemIcons, itemTypeIcons);
    const float x = (anchor.x < 0.5f ? 1.0f : -1.0f) * Theme::MARGIN;
    slot.gameObject().Get<engine::UiRect>()->Place(anchor, {x, top}, engine::Vec2(SLOT_SIZE));
    return slot;
}

/// A grid of the bag's cells, BAG_COLUMNS across; its height is set when it is filled.
engine::GameObject& BagGrid(engine::GameObject& content, const char* name) {
    engine::UiRect& rect = engine::CreateElement(content, name);
    rect.sizeDelta = {0.0f, 0.0f};
    // The column count must match the one FillGrid divides by, or the computed height would not
    // fit the rows.
    ItemLayout::AddGrid(rect.gameObject(), engine::Vec2(BagItem::CELL_SIZE), CELL_SPACING, false).columns =
        EquipmentMenuUI::BAG_COLUMNS;
    return rect.gameObject();
}

}  // namespace

MenuBaseUI& BuildEquipmentPage(engine::GameObject& page) {
    IconCatalogues& icons = IconCatalogues::Of(page.world());
    EquipmentMenuUI& tab = page.AddBehaviour<EquipmentMenuUI>(page.world().dataFolder());
    tab.itemIcons = &icons.itemIcons;
    tab.itemTypeIcons = &icons.itemTypeIcons;

    // The hero stands between the slots: weapon and armor on his left, ring and boots on his right.
    const float lower = HERO_TOP + SLOT_SIZE + SLOT_SPACING;
    tab.weaponItem = &Slot(page, "Weapon", {0.0f, 0.0f}, HERO_TOP, tab.itemIcons, tab.itemTypeIcons);
    tab.armorItem = &Slot(page, "Armor", {0.0f, 0.0f}, lower, tab.itemIcons, tab.itemTypeIcons);
    tab.ringItem = &Slot(page, "Ring", {1.0f, 0.0f}, HERO_TOP, tab.itemIcons, tab.itemTypeIcons);
    tab.bootsItem = &Slot(page, "Boots", {1.0f, 0.0f}, lower, tab.itemIcons, tab.itemTypeIcons);
    engine::UiRect& hero = engine::CreateElement(page, "Hero");
    hero.Place({0.5f, 0.0f}, {0.0f, HERO_TOP},
               {900.0f - 4.0f * Theme::MARGIN - 2.0f * SLOT_SIZE, HERO_HEIGHT});
    tab.heroPortrait = &HeroPortrait::Build(hero.gameObject());

    engine::UiRect& row = Theme::TopBand(page, "Stats", ROW_TOP, ROW_HEIGHT);
    tab.statsText = &Theme::Text(row.gameObject(), "", Theme::BODY_SIZE, Theme::WHITE, 0.0f);
    tab.statsText->align = engine::HorizontalAlign::Left;
    tab.statsText->wrap = false;  // one line, shrunk on narrow screens
    // The text ends half a margin before the fuse button: the button's 240 units plus half of
    // MARGIN are kept free on that side.
    tab.statsText->uiRect().Stretch(0.0f, 0.0f, FUSE_SIZE.x + Theme::MARGIN * 0.5f, 0.0f);
    tab.fuseButton = &ItemLayout::KeyButton(row.gameObject(), "Fuse", "str_fuse", {1.0f, 0.5f}, {0.0f, 0.0f},
                                            FUSE_SIZE, Theme::NEUTRAL);
    // The capture refers to the tab itself, so it stays valid after this function returns, for as
    // long as the tab exists.
    tab.fuseButton->onClick.AddListener([&tab] { tab.OnFuse(); });
    tab.fuseBadge = &ItemLayout::Badge(tab.fuseButton->gameObject());

    // Both grids scroll together: the equipment first, then the scrolls.
    ItemLayout::ScrollList bag =
        ItemLayout::BuildScrollList(page, "BagView", 0.0f, BAG_TOP, 0.0f, ItemLayout::PAGE_BOTTOM);
    engine::GameObject& column = *bag.content;
    auto& layout = column.AddBehaviour<engine::LinearLayout>(engine::LinearLayout::Direction::Column);
    layout.stretch = true;
    layout.spacing = CELL_SPACING;
    layout.padding = {0.0f, CELL_SPACING, 0.0f, CELL_SPACING};
    layout.fitContent = true;
    tab.bagGrid = &BagGrid(column, "Bag");
    tab.resourceBagGrid = &BagGrid(column, "Scrolls");

    engine::GameObject& popups = ItemLayout::PopupLayer(page, "EquipmentPopups");
    // Both popups are given a pointer to the tab's own save file, so the tab must outlive them.
    tab.upgradePopup =
        &UpgradePopup::Build(popups, tab.itemIcons, tab.itemTypeIcons, &icons.talentIcons, &tab.saveFile());
    tab.fuseController = &FuseController::Build(popups, tab.itemIcons, tab.itemTypeIcons, &tab.saveFile());
    return tab;
}

void EquipmentMenuUI::Init(Contexts& contexts) {
    _contexts = &contexts;
    // Hero() can return null when the model cannot be made. The tab then works without him, each
    // use of `player` checks for null, and the next Init tries again.
    if (player == nullptr && heroPortrait != nullptr) player = heroPortrait->Hero();
    if (player != nullptr) player->IdleInv();
    // The earlier routine is stopped first; otherwise each opening of the tab would add another
    // idle loop for the same hero.
    StopRoutine(_idle);
    _idle = StartRoutine(IdleDeep());
    RedrawStats();
    RedrawBag();
    RedrawEquipment();
}

// With an unlock value of 3, two runs keep the tab locked and the third opens it. Without library
// globals the requirement is 0.
bool EquipmentMenuUI::IsLocked(Contexts& contexts) {
    const LibraryData& library = Library(contexts);
    const int unlock = library.globals ? library.globals->equipmentRunUnlock : 0;
    return contexts.profile().dungeons()->runs < unlock;
}

void EquipmentMenuUI::UpdateBadge(Contexts& contexts, engine::GameObject& badge, BadgeRefreshType type) {
    const int bits = static_cast<int>(type);
    // A refresh that concerns neither gold nor equipment leaves both badges as they were.
    if ((bits & (static_cast<int>(BadgeRefreshType::GOLD) | static_cast<int>(BadgeRefreshType::EQUIP))) == 0)
        return;
    if (IsLocked(contexts)) {
        badge.SetActive(false);
        return;
    }
    bool found = false;
    for (const std::shared_ptr<ItemProfile>& item : contexts.profile().bag()->value) {
        if (!item) continue;
        // An upgrade counts only for an item that is worn, while EquipBadge is asked about every
        // entry. One hit is enough, so the search stops there.
        if ((ItemExtensions::CanUpgrade(*item, contexts) && ItemExtensions::IsEquiped(*item, contexts)) ||
            ItemExtensions::EquipBadge(*item, contexts)) {
            found = true;
            break;
        }
    }
    // Worked out apart from the loop because it feeds two badges: the tab's, together with
    // `found`, and the fuse button's, alone.
    const bool canFuse = ProfileExtensions::CanFuse(contexts.profile());
    badge.SetActive(found || canFuse);
    if (fuseBadge != nullptr) fuseBadge->SetActive(canFuse);
}

void EquipmentMenuUI::RedrawStats() {
    Contexts& contexts = *_contexts;
    // The stats are computed anew from the profile before they are read, so the line shows the
    // present equipment.
    ProgressExtensions::InitStats(contexts.progress(), contexts.game(), contexts.profile(),
                                  Library(contexts));
    ProgressEntity& stats = *contexts.progress().playerStateEntity();
    statsText->text = MenuTexts::String(contexts, "str_attack_stat") + ": " +
                      std::to_string(engine::RoundHalfEven(stats.attackStat()->current)) + STATS_GAP +
                      MenuTexts::String(contexts, "str_max_health_stat") + ": " +
                      std::to_string(engine::RoundHalfEven(stats.healthStat()->current));
}

void EquipmentMenuUI::RedrawEquipment() {
    EquipComponent& equip = *_contexts->profile().equip();
    auto tap = [this](BagItem& item) { OnItemTap(item); };
    // The slot type is passed separately because the item may be null, and an empty slot has no
    // library entry to take a type from.
    weaponItem->Init(equip.weapon, ItemType::WEAPON, tap);
    armorItem->Init(equip.armor, ItemType::ARMOR, tap);
    ringItem->Init(equip.ring, ItemType::RING, tap);
    bootsItem->Init(equip.boots, ItemType::BOOTS, tap);
    if (player != nullptr && equip.weapon && equip.weapon->lib)
        player->SetWeapon(equip.weapon->lib->contentId);
}

// Rebuilds one grid from the bag. `equipable` picks which entries belong to it, so two calls with
// opposite values split the bag between the grids. Null entries are skipped, and worn items are
// left out of the equipable grid because they already show in the slots.
void EquipmentMenuUI::FillGrid(engine::GameObject& grid, std::vector<BagItem*>& cells, bool equipable) {
    TransformExtensions::Clear(grid);
    cells.clear();
    auto tap = [this](BagItem& item) { OnItemTap(item); };
    for (const std::shared_ptr<ItemProfile>& item : _contexts->profile().bag()->value) {
        if (!item || ItemExtensions::Equipable(*item) != equipable) continue;
        if (equipable && ItemExtensions::IsEquiped(*item, *_contexts)) continue;
        // The name comes from the library id, not the bag entry, so two entries of the same
        // library item share one name.
        BagItem& cell =
            BagItem::Build(grid, "Item" + std::to_string(item->lib->id), itemIcons, itemTypeIcons);
        cell.Init(item, item->lib->type, tap);
        cells.push_back(&cell);
    }
    // Rounds up to whole rows: 11 cells in 5 columns give (11 + 4) / 5 = 3. The height counts a
    // gap after each row and takes the last one off, so 3 rows have 2 gaps; no cells give height
    // 0.
    const int rows = (static_cast<int>(cells.size()) + BAG_COLUMNS - 1) / BAG_COLUMNS;
    grid.Get<engine::UiRect>()->sizeDelta.y =
        rows > 0 ? static_cast<float>(rows) * (BagItem::CELL_SIZE + CELL_SPACING) - CELL_SPACING : 0.0f;
    grid.SetActive(!cells.empty());
}

void EquipmentMenuUI::RedrawBag() {
    // Sorts the profile's own bag in place, not a copy, and must come before the grids are filled,
    // since cells are made in bag order.
    BagOrder::Sort(_contexts->profile().bag()->value);
    FillGrid(*bagGrid, _bagItems, true);
    FillGrid(*resourceBagGrid, _resourceBagItems, false);
}

void EquipmentMenuUI::RedrawItems() {
    RedrawStats();
    RedrawEquipment();
    RedrawBag();
}

void EquipmentMenuUI::OnItemTap(BagItem& item) {
    // A tap on an empty slot does nothing.
    if (!item.Item()) return;
    // The popup gets the item, not the tapped cell, because the redraw in its callbacks clears the
    // grids and builds new cells.
    upgradePopup->Show(
        item.Item(), [this](ItemProfile&) { RedrawItems(); }, [this](ItemProfile&) { RedrawItems(); });
}

engine::Routine EquipmentMenuUI::IdleDeep() {
    for (;;) {
        // A new wait is drawn for each round, and the first one comes before the first flourish.
        // The endless loop relies on this suspension to give control back to the game.
        co_await engine::WaitSeconds(world().random().Range(IDLE_DEEP_MIN, IDLE_DEEP_MAX));
        if (player != nullptr) player->IdleInvDeep();
    }
}

void EquipmentMenuUI::OnFuse() {
    // The button is wired when the page is built, so a tap can come before Init has stored the
    // contexts.
    if (_contexts == nullptr) return;
    fuseController->Init(*_contexts, [this] { RedrawItems(); });
}
