/*
 * Runs the fusing of items of one kind and the salvage question, and shows what either gives back.
 * The fuse popup copies the bag's item pointers into _itemProfiles, draws a cell for each in the
 * grid and puts tapped items into the slots. Once the slots are full, OnFuse keeps one item,
 * raises its colour, salvages the rest, opens the result popup, rebuilds the grid and saves. A
 * slot and its grid cell share one item, so a change to the slots must also update the cell's
 * selected marker, the fuse button and the locks. Init sets the contexts that the fusing and
 * closing rely on.
 */
#include "ui/items/FusePopups.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "library/LibraryData.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "ui/items/BagItem.h"
#include "ui/items/BagOrder.h"
#include "ui/items/ItemLayout.h"
#include "widgets/CommonPopups.h"
#include "widgets/FormatUtils.h"
#include "widgets/LocalizationText.h"
#include "widgets/LootItem.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <algorithm>

namespace {

constexpr engine::Vec2 BUTTON_SIZE{300.0f, Theme::BUTTON_HEIGHT};
constexpr float TITLE_TOP = 30.0f;
constexpr float TITLE_HEIGHT = 90.0f;
constexpr float GOLD_HEIGHT = 70.0f;
constexpr float LOOT_HEIGHT = LootItem::CELL_SIZE;

// The fuse popup: slots in a row above a scrolling grid of the candidates.
constexpr engine::Vec2 FUSE_SIZE{840.0f, 1120.0f};
constexpr float FUSE_HINT_TOP = 115.0f;
constexpr float FUSE_HINT_HEIGHT = 80.0f;
// The rows are placed by hand: the hint ends at 115 + 80 = 195, the slots run from 205 to 375 and
// the grid starts at 410. A taller row means moving those below it.
constexpr float SLOTS_TOP = 205.0f;
constexpr float SLOT_SIZE = 170.0f;
constexpr float SLOT_SPACING = 50.0f;
constexpr float FUSE_GRID_TOP = 410.0f;
constexpr float FUSE_GRID_BOTTOM = 190.0f;
constexpr float GRID_SPACING = 16.0f;

// The result popup: the item, its stats and what the others gave.
constexpr engine::Vec2 RESULT_SIZE{760.0f, 1000.0f};
// Placed by hand as well: the cell takes 140 to 340, the stats 360 to 560, the gold 580 to 650,
// and the loot starts at 660.
constexpr float RESULT_CELL_TOP = 140.0f;
constexpr float RESULT_CELL_SIZE = 200.0f;
constexpr float RESULT_STATS_TOP = 360.0f;
constexpr float RESULT_STATS_HEIGHT = 200.0f;
constexpr float RESULT_GOLD_TOP = 580.0f;
constexpr float RESULT_LOOT_TOP = 660.0f;

// The salvage question.
constexpr engine::Vec2 SALVAGE_SIZE{760.0f, 780.0f};
constexpr float SALVAGE_BODY_TOP = 140.0f;
constexpr float SALVAGE_BODY_HEIGHT = 90.0f;
constexpr float SALVAGE_GOLD_TOP = 250.0f;
constexpr float SALVAGE_LOOT_TOP = 340.0f;

/// The gold line and the loot band of a salvage's return, `top` units below the window's top.
SalvageReturnView BuildSalvageReturn(engine::GameObject& window, float goldTop, float lootTop,
                                     const SpritesAsset* itemIcons, const SpritesAsset* itemTypeIcons) {
    SalvageReturnView view;
    // The width is worked out from the window's own sizeDelta, so the window must have its fixed
    // size by now. In a 760 unit window the band is made 380 narrower than the window, half its
    // width.
    engine::UiRect& gold = Theme::TopBand(window, "Gold", goldTop, GOLD_HEIGHT);
    // A narrower band keeps the coin beside the number, in the middle.
    gold.sizeDelta.x = -window.Get<engine::UiRect>()->sizeDelta.x * 0.5f;
    view.goldContainer = &gold.gameObject();
    view.goldText = &ItemLayout::AmountLine(gold.gameObject(), "icon_coin", Theme::TITLE_SIZE);
    view.goldText->color = Theme::INK;

    engine::UiRect& loot = Theme::TopBand(window, "Loot", lootTop, LOOT_HEIGHT);
    auto& layout = loot.gameObject().AddBehaviour<engine::GridLayout>();
    layout.cellSize = engine::Vec2(LootItem::CELL_SIZE);
    layout.align = engine::LayoutAlign::Center;
    layout.columns = 1;  // one scroll cell, in the middle
    view.lootGrid = &loot.gameObject();
    view.itemIcons = itemIcons;
    view.itemTypeIcons = itemTypeIcons;
    return view;
}

LocalizationText& Title(engine::GameObject& window, std::string_view key) {
    LocalizationText& title = KeyText(window, "Title", TITLE_TOP, TITLE_HEIGHT, Theme::TITLE_SIZE);
    title.TextString(key);
    return title;
}

}  // namespace

// Can be called again for another item: both parts are switched each time and the old loot cell is
// cleared before a new one is built. With 0 gold and 3 scrolls the gold line is hidden and one
// cell shows 3. If the library does not know the item's scroll, the loot band stays empty.
void SalvageReturnView::Show(Contexts& contexts, const ItemProfile& item, const SalvageCur& cur) {
    goldContainer->SetActive(cur.gold > 0);
    goldText->text = std::to_string(cur.gold);
    lootGrid->SetActive(cur.scroll > 0);
    TransformExtensions::Clear(*lootGrid);
    if (cur.scroll <= 0) return;
    const LibItem* scroll = contexts.global().library()->library->GetItem(item.lib->scrollId);
    if (scroll == nullptr) return;
    LootItem::Build(*lootGrid, "Scroll", itemIcons, itemTypeIcons).Init(contexts, *scroll, cur.scroll);
}

// ---- The result popup

FuseResultPopup& FuseResultPopup::Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                        const SpritesAsset* itemTypeIcons) {
    FuseResultPopup& popup =
        AddPopup<FuseResultPopup>(BuildPopupFrame(parent, "FuseResultPopup", RESULT_SIZE));
    engine::GameObject& window = popup.windowTransform->gameObject();
    Title(window, "str_fuse_result");
    popup.equipmentItem = &BagItem::Build(window, "Item", itemIcons, itemTypeIcons);
    // Build gives the cell its usual 150 units; this places it anew at 200.
    popup.equipmentItem->gameObject().Get<engine::UiRect>()->Place({0.5f, 0.0f}, {0.0f, RESULT_CELL_TOP},
                                                                   engine::Vec2(RESULT_CELL_SIZE));
    popup.equipmentItem->button->interactable(false);  // it only shows what stayed
    // A button that is not interactable takes its disabled look; white there keeps the item in its
    // full colours.
    popup.equipmentItem->button->look.disabled = Theme::WHITE;
    engine::UiRect& stats = Theme::TopBand(window, "Stats", RESULT_STATS_TOP, RESULT_STATS_HEIGHT);
    popup.statsText = &Theme::Text(stats.gameObject(), "", Theme::BODY_SIZE, Theme::INK, 0.0f);
    popup.salvageReturn =
        BuildSalvageReturn(window, RESULT_GOLD_TOP, RESULT_LOOT_TOP, itemIcons, itemTypeIcons);
    popup.okButton = &ItemLayout::KeyButton(window, "Ok", "str_ok", {0.5f, 1.0f}, {0.0f, -Theme::MARGIN},
                                            BUTTON_SIZE, Theme::ACCEPT);
    return popup;
}

void FuseResultPopup::OnCreate() {
    PopupController::OnCreate();
    if (okButton != nullptr) okButton->onClick.AddListener(WhileOpen([this] { OnOkTap(); }));
}

// The item must not be null. It is read for the stats and the return first and moved into the cell
// last, because after the move this pointer is empty.
void FuseResultPopup::Init(Contexts& contexts, std::shared_ptr<ItemProfile> item, SalvageCur cur) {
    const LibraryData& library = *contexts.global().library()->library;
    // The colour record is looked up after OnFuse has raised the item's colour, so the stats are
    // those of the new colour at the level kept. Without a record the text is blank.
    const LibColor* color = ItemExtensions::GetColor(*item, library);
    statsText->text = color != nullptr
                          ? FormatUtils::ModuleParametersFormat(*contexts.global().localization()->value,
                                                                color->modules, item->level)
                          : "";
    salvageReturn.Show(contexts, *item, cur);
    // No lock and no badge here. The equipped marker is still worked out by InitFuse, so it shows
    // when the kept item took over the place of an equipped one.
    equipmentItem->InitFuse(
        std::move(item), [](BagItem&) {}, false, false);
    Show();
}

void FuseResultPopup::OnOkTap() {
    Hide();
}

// ---- The salvage question

SalvagePopup& SalvagePopup::Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                  const SpritesAsset* itemTypeIcons) {
    SalvagePopup& popup = AddPopup<SalvagePopup>(BuildPopupFrame(parent, "SalvagePopup", SALVAGE_SIZE));
    engine::GameObject& window = popup.windowTransform->gameObject();
    Title(window, "str_salvage_title");
    KeyText(window, "Body", SALVAGE_BODY_TOP, SALVAGE_BODY_HEIGHT, Theme::BODY_SIZE)
        .TextString("str_salvage_body");
    popup.salvageReturn =
        BuildSalvageReturn(window, SALVAGE_GOLD_TOP, SALVAGE_LOOT_TOP, itemIcons, itemTypeIcons);
    popup.cancelButton = &ItemLayout::KeyButton(window, "Cancel", "str_cancel", {0.0f, 1.0f},
                                                {Theme::MARGIN, -Theme::MARGIN}, BUTTON_SIZE, Theme::NEUTRAL);
    popup.acceptButton = &ItemLayout::KeyButton(window, "Accept", "str_salvage", {1.0f, 1.0f},
                                                {-Theme::MARGIN, -Theme::MARGIN}, BUTTON_SIZE, Theme::CANCEL);
    return popup;
}

void SalvagePopup::OnCreate() {
    PopupController::OnCreate();
    if (cancelButton != nullptr) cancelButton->onClick.AddListener(WhileOpen([this] { OnCancel(); }));
    if (acceptButton != nullptr) acceptButton->onClick.AddListener(WhileOpen([this] { OnAccept(); }));
}

// The item is only read here to show its return and is not kept. Whatever is to happen to it on a
// yes must be held by the accept callback.
void SalvagePopup::Init(Contexts& contexts, std::function<void()> accept, const ItemProfile& item) {
    _accept = std::move(accept);
    salvageReturn.Show(contexts, item, ItemExtensions::GetSalvageCur(item, contexts));
    Show();
}

// Does not run the callback, which stays stored until the next Init replaces it.
void SalvagePopup::OnCancel() {
    Hide();
}

void SalvagePopup::OnAccept() {
    // Taken out before the fade, so nothing can run it a second time.
    Hide([accept = std::exchange(_accept, nullptr)] {
        // Empty on a second tap, or when Init was given no callback; calling an empty
        // std::function would throw.
        if (accept) accept();
    });
}

// ---- The fuse popup

FuseController& FuseController::Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                      const SpritesAsset* itemTypeIcons, SaveFile* saveFile) {
    FuseController& popup = AddPopup<FuseController>(BuildPopupFrame(parent, "FusePopup", FUSE_SIZE));
    popup.itemIcons = itemIcons;
    popup.itemTypeIcons = itemTypeIcons;
    popup.saveFile = saveFile;
    engine::GameObject& window = popup.windowTransform->gameObject();
    Title(window, "str_fuse_title");
    KeyText(window, "Hint", FUSE_HINT_TOP, FUSE_HINT_HEIGHT, Theme::SMALL_SIZE).TextString("str_fuse_hint");

    const float rowWidth = SLOT_COUNT * SLOT_SIZE + (SLOT_COUNT - 1) * SLOT_SPACING;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        BagItem& slot = BagItem::Build(window, "Slot" + std::to_string(i + 1), itemIcons, itemTypeIcons);
        // Centres the row on the window's middle and steps from slot centre to slot centre. With
        // three slots, for example, the row is 3 * 170 + 2 * 50 = 610 wide and the centres lie at
        // -220, 0 and 220.
        const float x =
            -rowWidth * 0.5f + SLOT_SIZE * 0.5f + static_cast<float>(i) * (SLOT_SIZE + SLOT_SPACING);
        slot.gameObject().Get<engine::UiRect>()->Place({0.5f, 0.0f}, {x, SLOTS_TOP}, engine::Vec2(SLOT_SIZE));
        popup.equipmentItems.push_back(&slot);
    }
    // In the 1120 unit window this leaves the list 1120 - 410 - 190 = 520 units of height, above
    // the two buttons.
    ItemLayout::ScrollList grid = ItemLayout::BuildScrollList(window, "Grid", Theme::MARGIN, FUSE_GRID_TOP,
                                                              Theme::MARGIN, FUSE_GRID_BOTTOM);
    ItemLayout::AddGrid(*grid.content, engine::Vec2(BagItem::CELL_SIZE), GRID_SPACING, true).padding = {
        0.0f, GRID_SPACING, 0.0f, GRID_SPACING};
    popup.equipmentGrid = grid.content;

    popup.closeButton = &ItemLayout::KeyButton(window, "Close", "str_close", {0.0f, 1.0f},
                                               {Theme::MARGIN, -Theme::MARGIN}, BUTTON_SIZE, Theme::NEUTRAL);
    popup.fuseButton = &ItemLayout::KeyButton(window, "Fuse", "str_fuse", {1.0f, 1.0f},
                                              {-Theme::MARGIN, -Theme::MARGIN}, BUTTON_SIZE, Theme::ACCEPT);
    // The result comes up over the fuse popup, which stays open below it.
    popup.resultPopup = &FuseResultPopup::Build(parent, itemIcons, itemTypeIcons);
    return popup;
}

void FuseController::OnCreate() {
    PopupController::OnCreate();
    if (fuseButton != nullptr) fuseButton->onClick.AddListener(WhileOpen([this] { OnFuse(); }));
    if (closeButton != nullptr) closeButton->onClick.AddListener(WhileOpen([this] { OnClose(); }));
}

// Starts each opening from empty slots and a fresh list. The slots are emptied before the grid is
// cleared, because InitSelBagItem looks for the item's cell in _equipments and those cells must
// still exist.
void FuseController::Init(Contexts& contexts, std::function<void()> onClose) {
    _contexts = &contexts;
    _onClose = std::move(onClose);
    // OnClose leaves the slots as they are, so items chosen but not fused last time are taken out
    // here.
    for (BagItem* slot : equipmentItems) InitSelBagItem(*slot);
    // Slots never filled since the popup was made get the look of an emptied one.
    for (BagItem* slot : equipmentItems)
        if (!slot->Item()) EmptySlot(*slot);
    ClearGrid();
    _itemProfiles.clear();
    // The list shares the bag's own items, so what OnFuse does to one is done to the profile.
    // Items at the highest colour stay out, which lets OnFuse step the colour up by one without a
    // check.
    for (const std::shared_ptr<ItemProfile>& item : contexts.profile().bag()->value) {
        if (item && ItemExtensions::Equipable(*item) && !ItemExtensions::IsColorMax(*item))
            _itemProfiles.push_back(item);
    }
    RefreshFuseButton();
    RecreateItems();
    Show();
}

// _equipments holds plain pointers to the grid's cells, so the two are emptied together; otherwise
// CellOf and RefreshLock would read destroyed cells.
void FuseController::ClearGrid() {
    _equipments.clear();
    TransformExtensions::Clear(*equipmentGrid);
}

BagItem& FuseController::MakeCell(const ItemProfile& item) {
    return BagItem::Build(*equipmentGrid, "Item" + std::to_string(item.lib->id), itemIcons, itemTypeIcons);
}

// Makes new cells for the whole list, none of them selected, so it is called only when the slots
// are empty. Sorting again matters after a fuse, since the kept item's colour has changed.
void FuseController::RecreateItems() {
    ClearGrid();
    BagOrder::Sort(_itemProfiles);
    _equipments.reserve(_itemProfiles.size());
    for (const std::shared_ptr<ItemProfile>& item : _itemProfiles) {
        BagItem& cell = MakeCell(*item);
        cell.InitFuse(
            item, [this](BagItem& tapped) { OnEquipmentTap(tapped); }, false, true);
        _equipments.push_back(&cell);
    }
    RefreshLock();
}

// Compares addresses, not contents: the bag may hold several items alike, and only the very one in
// the slot must be found.
BagItem* FuseController::CellOf(const ItemProfile& item) const {
    for (BagItem* cell : _equipments)
        if (cell->Item().get() == &item) return cell;
    return nullptr;
}

// The tap given here does nothing while the slot is empty, as InitSelBagItem returns at once
// without an item.
void FuseController::EmptySlot(BagItem& slot) {
    slot.InitFuse(
        nullptr, [this](BagItem& tapped) { InitSelBagItem(tapped); }, false, true);
}

// To be called after each change of the slots: it allows fusing only when every slot is filled and
// brings the grid's locks up to date.
void FuseController::RefreshFuseButton() {
    const bool full = std::all_of(equipmentItems.begin(), equipmentItems.end(),
                                  [](const BagItem* slot) { return slot->Item() != nullptr; });
    fuseButton->interactable(full);
    RefreshLock();
}

// Takes the item in the first filled slot as the model and marks the cells that differ from it in
// library record or colour; with no slot filled all locks go. It only sets markers: the cells stay
// tappable, and OnEquipmentTap does its own check.
void FuseController::RefreshLock() {
    const ItemProfile* reference = nullptr;
    for (const BagItem* slot : equipmentItems) {
        if (slot->Item()) {
            reference = slot->Item().get();
            break;
        }
    }
    for (BagItem* cell : _equipments) {
        const ItemProfile& item = *cell->Item();
        cell->Lock(reference != nullptr && (item.lib != reference->lib || item.color != reference->color));
    }
}

void FuseController::OnEquipmentTap(BagItem& cell) {
    const std::shared_ptr<ItemProfile> item = cell.Item();
    if (!item) return;
    // A second tap on a chosen item takes it back out of its slot.
    if (cell.Selected()) {
        for (BagItem* slot : equipmentItems)
            if (slot->Item() == item) EmptySlot(*slot);
        cell.Selected(false);
        RefreshFuseButton();
        return;
    }
    // The slots take items of one kind and colour; a mismatch, or full slots, take nothing.
    BagItem* target = nullptr;
    // Every filled slot is compared, while the target is the first empty one. If the first slot
    // was emptied and the second is still filled, the item goes into the first.
    bool matches = true;
    for (BagItem* slot : equipmentItems) {
        const std::shared_ptr<ItemProfile>& held = slot->Item();
        if (!held) {
            if (target == nullptr) target = slot;
            continue;
        }
        matches = matches && held->color == item->color && held->lib->type == item->lib->type &&
                  held->lib->contentId == item->lib->contentId;
    }
    if (!matches || target == nullptr) return;
    // The slot shares the item with the cell, and a tap on the slot gives it back through
    // InitSelBagItem.
    target->InitFuse(
        item, [this](BagItem& tapped) { InitSelBagItem(tapped); }, false, false);
    cell.Selected(true);
    RefreshFuseButton();
}

void FuseController::InitSelBagItem(BagItem& slot) {
    if (!slot.Item()) return;
    // The cell has to be found before EmptySlot, which drops the slot's item. An item with no cell
    // in the grid just leaves the slot.
    if (BagItem* cell = CellOf(*slot.Item())) cell->Selected(false);
    EmptySlot(slot);
    RefreshFuseButton();
}

void FuseController::OnFuse() {
    // Two fingers on the button fuse once: the first fuse empties the slots.
    for (const BagItem* slot : equipmentItems)
        if (!slot->Item()) return;

    std::shared_ptr<ItemProfile> keeper;
    // The highest level is kept, and the strict comparison lets the earlier slot win a tie: for
    // levels 3, 7 and 7 the second slot's item stays.
    for (const BagItem* slot : equipmentItems)
        if (!keeper || slot->Item()->level > keeper->level) keeper = slot->Item();

    SalvageCur total;
    for (BagItem* slot : equipmentItems) {
        // A copy of the pointer, not a reference: the erase and EmptySlot below drop the list's
        // and the slot's hold on the item while it is still in use.
        const std::shared_ptr<ItemProfile> item = slot->Item();
        if (item == keeper) {
            // The kept item is changed in place, so it remains the same object in the bag with its
            // level untouched.
            keeper->color = static_cast<ColorType>(static_cast<int>(keeper->color) + 1);
            // At the highest colour it can be fused no further, so it leaves the candidates.
            if (ItemExtensions::IsColorMax(*keeper)) {
                std::erase(_itemProfiles, keeper);
            } else if (BagItem* cell = CellOf(*keeper)) {
                cell->InitFuse(
                    keeper, [this](BagItem& tapped) { OnEquipmentTap(tapped); }, false, true);
            }
        } else {
            // If one of the items to be salvaged is equipped, the kept one is equipped instead,
            // and this comes before Salvage so that the question is asked while the item is still
            // in place.
            if (ItemExtensions::IsEquiped(*item, *_contexts)) ItemExtensions::Equip(keeper, *_contexts);
            // Only the salvaged items add to the total; with three slots that makes two returns,
            // and the kept item gives none.
            total.Add(ItemExtensions::GetSalvageCur(*item, *_contexts));
            ItemExtensions::Salvage(item, *_contexts);
            std::erase(_itemProfiles, item);
        }
        // The grid cell's selected marker is not cleared here as InitSelBagItem would do, because
        // RecreateItems below replaces all the cells.
        EmptySlot(*slot);
    }
    // Opened after the loop, when the colour is raised and the total complete, whichever slot held
    // the kept item.
    resultPopup->Init(*_contexts, keeper, total);
    RecreateItems();
    RefreshFuseButton();
    // Saved last, so the file gets the new colour, the equipment change and the salvage together.
    // Without a save file the fuse holds in memory only.
    if (saveFile != nullptr) SaveExtensions::Save(_contexts->profile(), *saveFile);
}

// Tells the cells outside to redo their badges and runs the caller's callback before the popup
// starts to hide. The grid is cleared only once hiding is done, so the cells do not vanish from a
// window still in view.
void FuseController::OnClose() {
    ProfileExtensions::RaiseBadge(_contexts->global(), BadgeRefreshType::EQUIP);
    if (_onClose) _onClose();
    Hide([this] {
        ClearGrid();
        _itemProfiles.clear();
    });
}
