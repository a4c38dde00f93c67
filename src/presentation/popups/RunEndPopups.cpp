/*
 * Builds and drives three modal windows: the pause, the result of a run and the opening of a new
 * dungeon. Each Build lays its window out once with placeholder texts and empty grids, OnCreate
 * attaches the key handlers, and Init stores the contexts and fills the window from the progress,
 * profile and library data. Init has to run before any key is used, because the handlers reach the
 * level state through the stored contexts. Bands are measured down from the top of the window
 * while the keys hang from its bottom edge, so a window can change height without moving either
 * group by hand.
 */
#include "presentation/popups/RunEndPopups.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "presentation/hud/HudArt.h"
#include "presentation/popups/CatalogueSprite.h"
#include "presentation/popups/RunPopupParts.h"
#include "presentation/popups/UpgradeItem.h"
#include "profile/records/AbExtensions.h"
#include "widgets/CommonPopups.h"
#include "widgets/FormatUtils.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <string>

namespace {

// Held as a float, but RedrawStats casts it to a whole number of space characters.
constexpr float STATS_GAP = 6.0f;  // the spaces between the two stats, in characters
constexpr engine::Vec2 KEY_SIZE{340.0f, Theme::BUTTON_HEIGHT};
constexpr float TITLE_HEIGHT = 110.0f;
constexpr float LOOT_CELL = 120.0f;
constexpr float CELL_SPACING = 14.0f;
constexpr float HALF_GAP = 10.0f;
constexpr float HALF_WIDTH = 320.0f;  // of a half line, from the middle
// The stage line parts right of the middle: a long caption against a number of one or two digits.
constexpr float STAGE_SHIFT = 160.0f;
constexpr int PAUSE_COLUMNS = 5;   // of taken upgrades across the window
constexpr int UNLOCK_COLUMNS = 4;  // of unlocked upgrades, with their names
constexpr float END_WIDTH = 780.0f;
constexpr int END_LOOT_ROWS = 3;  // a long haul shrinks its cells to stay in the window
// The gold band ends at 260 + 80 = 340, so the loot starts 20 units below it.
constexpr float END_LOOT_TOP = 360.0f;
constexpr float END_LOOT_GAP = 40.0f;                                     // below the loot rows
constexpr float END_FOOT = Theme::MARGIN + Theme::BUTTON_HEIGHT + 40.0f;  // the OK key, a gap above
constexpr float PICTURE_TOP = 160.0f;
constexpr float PICTURE_SIDE = 280.0f;  // of the dungeon's card
constexpr float PICTURE_INSET = 14.0f;
constexpr engine::Color CARD = engine::ColorFromHex(0xF3DDB0FF);

// For lines put together from several words and numbers, which a LocalizationText with its single
// key cannot hold. Without a loaded localization the result is empty, so the stats line falls back
// to its punctuation and numbers.
std::string Localized(Contexts& contexts, std::string_view key) {
    GlobalContext& global = contexts.global();
    if (!global.hasLocalization() || !global.localization()->value) return {};
    return FormatUtils::Localized(*global.localization()->value, key);
}

/// A grid of equal cells in a band of the window, centred.
engine::GameObject& CellGrid(engine::GameObject& window, std::string name, float top, float height,
                             engine::Vec2 cell) {
    engine::UiRect& band = Theme::TopBand(window, std::move(name), top, height);
    auto& layout = band.gameObject().AddBehaviour<engine::GridLayout>();
    layout.cellSize = cell;
    layout.cellSpacing = engine::Vec2(CELL_SPACING);
    layout.align = engine::LayoutAlign::Center;
    return band.gameObject();
}

/// The left or right half of a band, parted by a small gap `shift` right of the middle; the first
/// call makes it, later calls with the same name find it.
engine::GameObject& HalfOf(engine::GameObject& band, const std::string& name, bool left, float shift = 0.0f) {
    // The lookup comes first, so once the name exists under the band, the side and the shift
    // passed in are ignored and the first placement stands.
    if (engine::GameObject* made = TransformExtensions::FindDeepChild(band, name)) return *made;
    engine::UiRect& half = engine::CreateElement(band, name);
    // The shift moves the inner edge and leaves the outer one where it was. With a shift of 160
    // the left half runs from -330 to 150 (480 wide) and the right half from 170 to 330 (160
    // wide); without one they meet the gap at -10 and 10. The height is copied from the band, so
    // the band must already have its size.
    half.Place({0.5f, 0.5f}, {shift + (left ? -HALF_GAP : HALF_GAP), 0.0f},
               {HALF_WIDTH + (left ? shift : -shift), band.Get<engine::UiRect>()->sizeDelta.y});
    half.pivot = {left ? 1.0f : 0.0f, 0.5f};
    return half.gameObject();
}

/// A line of plain text in a band of the window.
engine::Label& Line(engine::GameObject& window, std::string name, float top, float height, float size,
                    engine::Color color) {
    engine::UiRect& band = Theme::TopBand(window, std::move(name), top, height);
    return Theme::Text(band.gameObject(), "", size, color, 0.0f);
}

}  // namespace

// ---- Pause ---------------------------------------------------------------------------------------

GamePauseController& GamePauseController::Build(engine::GameObject& parent, const SpritesAsset* icons) {
    auto& popup = AddPopup<GamePauseController>(BuildPopupFrame(parent, "Pause", {780.0f, 1000.0f}));
    popup.icons = icons;
    engine::GameObject& window = popup.windowTransform->gameObject();
    KeyText(window, "Title", Theme::MARGIN, TITLE_HEIGHT, Theme::TITLE_SIZE).TextString("str_pause_title");
    popup.statsText = &Line(window, "Stats", 170.0f, 70.0f, Theme::BODY_SIZE, Theme::INK);
    // The caption's object is kept rather than its text, because RedrawUpgrades switches the whole
    // line on and off.
    popup.takenCaption = &KeyText(window, "Taken", 260.0f, 56.0f, Theme::SMALL_SIZE).gameObject();
    popup.takenCaption->Get<LocalizationText>()->TextString("str_taken_upgrades");
    popup.grid = &CellGrid(window, "Upgrades", 330.0f, 420.0f, engine::Vec2(CELL_SIDE));
    // An anchor y of 1 is the bottom edge, and the negative y offset lifts the key above it. Init
    // later moves the continue key sideways but leaves this vertical placement alone.
    popup.exitButton = &CaptionedKey(window, "Exit", {0.0f, 1.0f}, {Theme::MARGIN, -Theme::MARGIN}, KEY_SIZE,
                                     Theme::CANCEL, "str_pause_exit");
    popup.continueButton = &CaptionedKey(window, "Continue", {1.0f, 1.0f}, {-Theme::MARGIN, -Theme::MARGIN},
                                         KEY_SIZE, Theme::ACCEPT, "str_pause_continue");
    return popup;
}

// Both key pointers are dereferenced unchecked, so Build must have assigned them before this runs.
void GamePauseController::OnCreate() {
    PopupController::OnCreate();
    continueButton->onClick.AddListener(WhileOpen([this] { OnContinue(); }));
    exitButton->onClick.AddListener(WhileOpen([this] { OnExit(); }));
}

void GamePauseController::Init(Contexts& contexts) {
    // Set before the redraws, which read the contexts from the member and take no argument.
    _contexts = &contexts;
    RedrawStats();
    RedrawUpgrades();
    ProfileContext& profile = contexts.profile();
    const bool firstStart = profile.hasTutorial() && profile.tutorial()->firstStart;
    exitButton->gameObject().SetActive(!firstStart);
    // Alone, continue takes the middle.
    engine::UiRect& key = *continueButton->gameObject().Get<engine::UiRect>();
    // Both cases write the anchor, the pivot and the offset in full, since the same popup is
    // opened again and again: a pause after the tutorial run has to bring the key back from the
    // middle to the right corner. Anchor and pivot move together, so the offset is measured from
    // the matching edge or from the centre.
    const float side = firstStart ? 0.5f : 1.0f;
    key.anchorMin.x = key.anchorMax.x = key.pivot.x = side;
    key.anchoredPosition.x = firstStart ? 0.0f : -Theme::MARGIN;
}

void GamePauseController::RedrawStats() {
    const ProgressEntity* state = _contexts->progress().playerStateEntity();
    // Both stats are needed for the line; if either is missing, the text is emptied so that
    // numbers from an earlier pause do not linger.
    if (state == nullptr || !state->hasAttackStat() || !state->hasHealthStat()) {
        statsText->text.clear();
        return;
    }
    // Halves round to the even neighbour: 12.5 shows as 12 and 13.5 as 14.
    statsText->text = Localized(*_contexts, "str_attack_stat") + ": " +
                      std::to_string(engine::RoundHalfEven(state->attackStat()->current)) +
                      std::string(static_cast<std::size_t>(STATS_GAP), ' ') +
                      Localized(*_contexts, "str_max_health_stat") + ": " +
                      std::to_string(engine::RoundHalfEven(state->healthStat()->current));
}

void GamePauseController::RedrawUpgrades() {
    // Cleared before the early return below, so a run without upgrades does not show the cells of
    // the previous one.
    TransformExtensions::Clear(*grid);
    const ProgressEntity* state = _contexts->progress().playerStateEntity();
    const bool any = state != nullptr && state->hasUpgrades() && !state->upgrades()->list.empty();
    takenCaption->SetActive(any);
    if (!any) return;
    // Three upgrades get three columns and sit centred; seven get five columns and wrap into a
    // second row. A full row takes 5 * 110 + 4 * 14 = 606 units of the 780 wide window.
    CentreShortRow(*grid, static_cast<int>(state->upgrades()->list.size()), PAUSE_COLUMNS);
    int made = 0;
    for (const LibUpgrade* upgrade : state->upgrades()->list) {
        UpgradeItem::Build(*grid, "Upgrade" + std::to_string(made++), icons, CELL_SIDE, false).Init(*upgrade);
    }
}

// The state changes in the callback and not here, so the battle does not resume under a window
// that is still fading. The callback uses this popup and its contexts, so both must outlive the
// fade.
void GamePauseController::OnContinue() {
    Hide([this] { _contexts->global().ReplaceLevelState(LevelState::BATTLE); });
}

void GamePauseController::OnExit() {
    Hide([this] { _contexts->global().ReplaceLevelState(LevelState::END); });
}

// ---- End of the run ------------------------------------------------------------------------------

GameEndController& GameEndController::Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                            const SpritesAsset* itemTypeIcons) {
    // The height of 1000 is provisional: Init replaces it once the size of the haul is known.
    auto& popup = AddPopup<GameEndController>(BuildPopupFrame(parent, "End", {END_WIDTH, 1000.0f}));
    popup.itemIcons = itemIcons;
    popup.itemTypeIcons = itemTypeIcons;
    engine::GameObject& window = popup.windowTransform->gameObject();
    popup.titleText = &KeyText(window, "Title", Theme::MARGIN, TITLE_HEIGHT, Theme::TITLE_SIZE);

    // "Floors cleared" and its number on one line, and the coin and the gold meeting in the middle.
    engine::UiRect& stage = Theme::TopBand(window, "Stage", 170.0f, 70.0f);
    auto& caption = HalfOf(stage.gameObject(), "Caption", true, STAGE_SHIFT)
                        .AddBehaviour<engine::Label>("", Theme::BODY_SIZE, Theme::INK);
    caption.align = engine::HorizontalAlign::Right;
    // A long translation shrinks to fit the 480 units of this half instead of wrapping to a second
    // line, for which the 70 unit band has no room.
    caption.wrap = false;
    caption.shrinkToFit = true;
    // Finds the half made above and adds the localization to the object that already carries the
    // label. The shift can be left out because an existing half is returned before it is used.
    HalfOf(stage.gameObject(), "Caption", true).AddBehaviour<LocalizationText>("str_run_stage");
    popup.stageText = &HalfOf(stage.gameObject(), "Number", false, STAGE_SHIFT)
                           .AddBehaviour<engine::Label>("", Theme::BODY_SIZE, Theme::INK);
    popup.stageText->align = engine::HorizontalAlign::Left;

    engine::UiRect& gold = Theme::TopBand(window, "Gold", 260.0f, 80.0f);
    engine::UiRect& coin = engine::CreateElement(gold.gameObject(), "Coin");
    // With the pivot on its right edge the coin ends 10 units left of the middle, and the amount
    // starts 10 units right of it, whatever the number of digits.
    coin.Place({0.5f, 0.5f}, {-HALF_GAP, 0.0f}, engine::Vec2(HudArt::ICON_SIZE));
    coin.pivot = {1.0f, 0.5f};
    Theme::Picture(coin.gameObject(), HudArt::COIN, Theme::WHITE).raycastTarget = false;
    popup.goldText = &HalfOf(gold.gameObject(), "Amount", false)
                          .AddBehaviour<engine::Label>("", Theme::TITLE_SIZE, Theme::INK);
    popup.goldText->align = engine::HorizontalAlign::Left;

    // One row high for now; Init stretches the band to the rows the haul takes.
    popup.lootGrid = &CellGrid(window, "Loot", END_LOOT_TOP, LOOT_CELL, engine::Vec2(LOOT_CELL));
    popup.okButton = &CaptionedKey(window, "Ok", {0.5f, 1.0f}, {0.0f, -Theme::MARGIN}, KEY_SIZE,
                                   Theme::ACCEPT, "str_run_ok");
    return popup;
}

void GameEndController::OnCreate() {
    PopupController::OnCreate();
    okButton->onClick.AddListener(WhileOpen([this] { OnOk(); }));
}

void GameEndController::Init(Contexts& contexts, bool win) {
    _contexts = &contexts;
    ProgressContext& progress = contexts.progress();
    stageText->text =
        progress.hasDungeonProgress() ? std::to_string(progress.dungeonProgress()->floorIndex) : "0";
    titleText->TextString(win ? "str_win_title" : "str_defeat_title");
    goldText->text = progress.hasGold() ? std::to_string(progress.gold()->value) : "0";

    std::vector<LootEntry> entries;
    if (progress.hasDropStat()) {
        for (const auto& [item, count] : progress.dropStat()->drop) entries.push_back({item, count});
    }
    // An empty haul hides the grid and skips the fill, so cells from an earlier opening stay in it
    // unseen until the next fill clears them.
    lootGrid->SetActive(!entries.empty());
    // The window ends below the rows the haul takes, so a short haul leaves no empty band.
    float rows = 0.0f;
    if (!entries.empty()) {
        // The list is moved away here and must not be read afterwards. The fill comes before the
        // fit, which needs the cell count and overwrites the columns the fill has set.
        const int cells = FillLootGrid(*lootGrid, contexts, std::move(entries), itemIcons, itemTypeIcons);
        rows = FitLootRows(*lootGrid, cells, END_LOOT_ROWS, END_WIDTH - 2.0f * Theme::MARGIN, LOOT_CELL);
        // The grid centres its cells within its band, so the band must be exactly as high as the
        // rows for them to start at END_LOOT_TOP.
        lootGrid->Get<engine::UiRect>()->sizeDelta.y = rows;
    }
    // Five cells make two rows of 2 * 120 + 14 = 254, which gives 360 + 254 + 40 = 654 plus the
    // foot. With no rows the gap below them is dropped too, leaving 360 plus the foot. The OK key
    // is anchored to the bottom and follows.
    windowTransform->gameObject().Get<engine::UiRect>()->sizeDelta.y =
        END_LOOT_TOP + (rows > 0.0f ? rows + END_LOOT_GAP : 0.0f) + END_FOOT;
}

void GameEndController::OnOk() {
    Hide([this] { _contexts->global().ReplaceLevelState(LevelState::END); });
}

// ---- A dungeon opens -----------------------------------------------------------------------------

GameUnlockDungeonController& GameUnlockDungeonController::Build(engine::GameObject& parent,
                                                                const SpritesAsset* upgradeIcons,
                                                                const SpritesAsset* dungeonIcons) {
    auto& popup = AddPopup<GameUnlockDungeonController>(BuildPopupFrame(parent, "Unlock", {800.0f, 1180.0f}));
    popup.icons = upgradeIcons;
    popup.dungeonIcons = dungeonIcons;
    engine::GameObject& window = popup.windowTransform->gameObject();
    KeyText(window, "Title", Theme::MARGIN, TITLE_HEIGHT, Theme::TITLE_SIZE).TextString("str_unlock_title");
    // The dungeon's picture, square as the world screen shows it, on a card.
    engine::UiRect& card = engine::CreateElement(window, "Dungeon");
    // The card ends at 160 + 280 = 440, 20 units above the caption that follows.
    card.Place({0.5f, 0.0f}, {0.0f, PICTURE_TOP}, engine::Vec2(PICTURE_SIDE));
    Theme::Picture(card.gameObject(), Theme::PANEL, CARD).raycastTarget = false;
    engine::UiRect& picture = engine::CreateElement(card.gameObject(), "Picture");
    picture.Stretch(PICTURE_INSET, PICTURE_INSET, PICTURE_INSET, PICTURE_INSET);
    popup.dungeonImage = &picture.gameObject().AddBehaviour<engine::UiImage>(nullptr);
    popup.dungeonImage->raycastTarget = false;
    KeyText(window, "New", 460.0f, 56.0f, Theme::SMALL_SIZE).TextString("str_unlock_upgrades");
    // The cells are taller than wide, because each holds a name under its icon.
    popup.grid =
        &CellGrid(window, "Upgrades", 530.0f, 460.0f, {CELL_SIDE, CELL_SIDE + UpgradeItem::NAME_HEIGHT});
    popup.okButton = &CaptionedKey(window, "Ok", {0.5f, 1.0f}, {0.0f, -Theme::MARGIN}, KEY_SIZE,
                                   Theme::ACCEPT, "str_run_ok");
    return popup;
}

void GameUnlockDungeonController::OnCreate() {
    PopupController::OnCreate();
    okButton->onClick.AddListener(WhileOpen([this] { OnOk(); }));
}

void GameUnlockDungeonController::Init(Contexts& contexts) {
    _contexts = &contexts;
    ProfileContext& profile = contexts.profile();
    const int progress = profile.hasDungeons() ? profile.dungeons()->progress : 0;
    const LibraryData& library = *contexts.global().library()->library;
    // A dungeon without a picture of its own shows the night it lies in.
    dungeonImage->sprite = nullptr;
    dungeonImage->color = Theme::NIGHT;
    if (profile.hasAb()) {
        // The two lookups in this method count differently: with a progress of 0 the picture is
        // asked for at index 1, while the upgrades below are matched on unlockDungeon 2. Change
        // both together. The value is cut to a whole id, not rounded.
        const int id =
            engine::TruncateToInt(AbExtensions::GetValue(*profile.ab(), ABCoefType::DUNGEONS, progress + 1));
        const LibDungeon* dungeon = library.GetDungeon(id);
        if (dungeon != nullptr &&
            ShowCatalogueSprite(*dungeonImage, _dungeonSprite, dungeonIcons, dungeon->image))
            dungeonImage->color = Theme::WHITE;
    }

    TransformExtensions::Clear(*grid);
    int made = 0;
    for (const LibUpgrade& upgrade : LibEntries(library.upgrades)) {
        // Tested before the filter, and the count grows only for cells really made, so skipped
        // upgrades do not use up the limit.
        if (maxAbilityCount > 0 && made >= maxAbilityCount) break;
        if (upgrade.unlockDungeon != progress + 2 || upgrade.source != UpgradeSourceType::DUNGEON) continue;
        UpgradeItem::Build(*grid, "Upgrade" + std::to_string(made++), icons, CELL_SIDE, true).Init(upgrade);
    }
    // Done after the loop, since the number of matching upgrades is not known earlier. With none
    // the grid still gets one column.
    CentreShortRow(*grid, made, UNLOCK_COLUMNS);
}

void GameUnlockDungeonController::OnOk() {
    Hide([this] { _contexts->global().ReplaceLevelState(LevelState::WIN); });
}
