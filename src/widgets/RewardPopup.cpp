/*
 * Lays out the reward window and carries the reward from Init to the profile. Init stores the
 * contexts, callback, gold and loot list, refills the grid and opens the popup; OnTake closes it
 * and pays out from those stored members once the fade is over. Init therefore has to come before
 * OnTake, and the contexts must still exist when the closing animation ends.
 */
#include "widgets/RewardPopup.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "library/LibraryData.h"
#include "profile/items/ProfileExtensions.h"
#include "widgets/CommonPopups.h"
#include "widgets/LocalizationText.h"
#include "widgets/LootItem.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

namespace {

constexpr engine::Vec2 REWARD_SIZE{800.0f, 980.0f};
constexpr engine::Vec2 TAKE_BUTTON{360.0f, Theme::BUTTON_HEIGHT};
constexpr float HEADER_TOP = Theme::MARGIN;
constexpr float HEADER_HEIGHT = 100.0f;
constexpr float BODY_TOP = 150.0f;
constexpr float BODY_HEIGHT = 130.0f;
constexpr float GOLD_TOP = 290.0f;
constexpr float GOLD_HEIGHT = 80.0f;
constexpr float GRID_TOP = 390.0f;
// Two cells and one gap take 2 * 168 + 16 = 352 units, which leaves 8 to spare.
constexpr float GRID_HEIGHT = 360.0f;  // two rows of cells
constexpr float CELL_SPACING = 16.0f;

// Both Init and OnTake look items up here, so an unknown id is skipped in the grid and in the
// payout alike, with a log line each time. The library must already be loaded: its pointers are
// followed unchecked.
const LibItem* FindItem(Contexts& contexts, int itemId) {
    const LibItem* item = contexts.global().library()->library->GetItem(itemId);
    if (item == nullptr) engine::Log::Warning("RewardPopup: no item {} in the library; skipped", itemId);
    return item;
}

}  // namespace

RewardPopup& RewardPopup::Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                const SpritesAsset* itemTypeIcons) {
    RewardPopup& popup = AddPopup<RewardPopup>(BuildPopupFrame(parent, "RewardPopup", REWARD_SIZE));
    popup.itemIcons = itemIcons;
    popup.itemTypeIcons = itemTypeIcons;
    engine::GameObject& window = popup.windowTransform->gameObject();
    popup.headerText = &KeyText(window, "Header", HEADER_TOP, HEADER_HEIGHT, Theme::TITLE_SIZE);
    popup.bodyText = &KeyText(window, "Body", BODY_TOP, BODY_HEIGHT, Theme::BODY_SIZE);

    engine::UiRect& gold = Theme::TopBand(window, "Gold", GOLD_TOP, GOLD_HEIGHT);
    popup.goldContainer = &gold.gameObject();
    popup.goldText = &Theme::Text(gold.gameObject(), "", Theme::TITLE_SIZE, Theme::GOLD, 0.0f);

    engine::UiRect& grid = Theme::TopBand(window, "Loot", GRID_TOP, GRID_HEIGHT);
    auto& layout = grid.gameObject().AddBehaviour<engine::GridLayout>();
    layout.cellSize = engine::Vec2(LootItem::CELL_SIZE);
    layout.cellSpacing = engine::Vec2(CELL_SPACING);
    layout.align = engine::LayoutAlign::Center;
    popup.lootGrid = &grid.gameObject();

    popup.takeButton =
        &Theme::KeyButton(window, "Take", {0.5f, 1.0f}, {0.0f, -Theme::MARGIN}, TAKE_BUTTON, Theme::ACCEPT);
    Theme::Text(popup.takeButton->gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE)
        .gameObject()
        .AddBehaviour<LocalizationText>("str_take");
    return popup;
}

void RewardPopup::OnCreate() {
    PopupController::OnCreate();
    // Bound here rather than in Init, which may run for several rewards and would add one more
    // listener each time.
    if (takeButton != nullptr) takeButton->onClick.AddListener(WhileOpen([this] { OnTake(); }));
}

LootItem& RewardPopup::MakeCell() {
    // The number is the count of cells so far, so the caller has to push each new cell into _cells
    // before asking for the next: Cell0, Cell1 and so on.
    return LootItem::Build(*lootGrid, "Cell" + std::to_string(_cells.size()), itemIcons, itemTypeIcons);
}

void RewardPopup::Init(Contexts& contexts, std::function<void()> take, int headerHash, int bodyHash, int gold,
                       std::vector<LibLoot> lootList) {
    _contexts = &contexts;
    _take = std::move(take);
    _lootList = std::move(lootList);
    _gold = gold;
    headerText->Text(headerHash);
    bodyText->Text(bodyHash);
    goldContainer->SetActive(gold > 0);
    goldText->text = std::to_string(gold);
    lootGrid->SetActive(!_lootList.empty());
    // The grid and the pointer list are emptied together, so cells() does not list cells of the
    // previous reward and the numbering starts at Cell0 again.
    TransformExtensions::Clear(*lootGrid);
    _cells.clear();

    for (const LibLoot& loot : _lootList) {
        const LibItem* item = FindItem(contexts, loot.itemId);
        if (item == nullptr) continue;
        if (item->Equipable()) {
            // An equipable entry with count 3 makes three cells of one piece each, while a scroll
            // entry with count 3 makes one cell reading 3. A count of zero gives an equipable
            // entry no cell.
            for (int i = 0; i < loot.count; ++i) {
                LootItem& cell = MakeCell();
                cell.Init(contexts, *item, 1);
                _cells.push_back(&cell);
            }
        } else {
            LootItem& cell = MakeCell();
            cell.Init(contexts, *item, loot.count);
            _cells.push_back(&cell);
        }
    }
    Show();
}

void RewardPopup::OnTake() {
    // The payout waits for the closing animation. Repeated taps in that time are dropped by the
    // WhileOpen wrapper around the listener in OnCreate, not by this method, so other callers must
    // call it once per reward.
    Hide([this] {
        ProfileContext& profile = _contexts->profile();
        GlobalContext& global = _contexts->global();
        for (const LibLoot& loot : _lootList) {
            if (const LibItem* item = FindItem(*_contexts, loot.itemId)) {
                // The whole count goes in with one call, for equipment too, although the grid
                // showed it piece by piece.
                ProfileExtensions::AddItem(profile, *item, loot.count);
            }
        }
        if (_gold > 0) ProfileExtensions::AddGold(profile, global, _gold);
        // Raised even when the list is empty and there is no gold. The callback comes last, so it
        // finds the loot, the gold and this flag already in place.
        global.isTutorialRewardTake(true);
        if (_take) _take();
    });
}
