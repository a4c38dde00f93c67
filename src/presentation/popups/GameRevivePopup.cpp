/*
 * Offers a fallen player a second chance against a countdown, and moves the run on to BATTLE or
 * LOOSE. Build creates the window, OnCreate wires its keys, and Init fills it from the contexts
 * and starts the timer, so Init must come before any key is handled. Each key handler stops the
 * timer first, so the countdown cannot give up while a choice is being carried out. The choices
 * end in Revive or GiveUp, which change the level state from the callback they pass to Hide. A
 * video that is not finished restarts the timer with the seconds that were left.
 */
#include "presentation/popups/GameRevivePopup.h"

#include "battle/combat/BattleExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/battle/ActorComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/motion/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "presentation/hud/HudArt.h"
#include "presentation/popups/RunPopupParts.h"
#include "profile/save/SaveExtensions.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "widgets/CommonPopups.h"
#include "widgets/FormatUtils.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <map>

namespace {

constexpr float WINDOW_WIDTH = 800.0f;
constexpr float TIMER_TOP = 170.0f;
constexpr float TIMER_SIZE = 190.0f;
// 170 + 190 + 30 = 390 units from the window's top, where the loot block begins.
constexpr float LOOT_TOP = TIMER_TOP + TIMER_SIZE + 30.0f;
constexpr engine::Vec2 CHOICE_KEY{340.0f, Theme::BUTTON_HEIGHT};
constexpr engine::Vec2 CLOSE_KEY{400.0f, Theme::BUTTON_HEIGHT};
constexpr float KEY_GAP = 28.0f;
// The keys at the window's foot, from its bottom edge to the top of the choice keys.
constexpr float KEYS_HEIGHT = Theme::MARGIN + CLOSE_KEY.y + KEY_GAP + CHOICE_KEY.y;
constexpr float BLOCK_GAP = 30.0f;  // between the loot block and the keys

// The loot block, which takes only the height of what it shows: its caption, the gold line when
// gold lies in the room, and as many rows of item cells as the items need, two at the most.
constexpr float CAPTION_HEIGHT = 80.0f;
constexpr float GOLD_HEIGHT = 64.0f;
constexpr float LINE_GAP = 12.0f;
constexpr float BLOCK_PADDING = 20.0f;  // below the last line
constexpr float LOOT_CELL = 120.0f;
constexpr int LOOT_ROWS = 2;
constexpr float GRID_WIDTH = WINDOW_WIDTH - 4.0f * Theme::MARGIN;  // inside the band, inset again
constexpr float HALF_GAP = 8.0f;  // between the coin and the amount, which meet in the middle

/// The block of what lies in the room: its caption, the gold line and the item grid.
void BuildLootBlock(GameRevivePopup& popup, engine::GameObject& window) {
    engine::UiRect& block = Theme::TopBand(window, "SaveLoot", LOOT_TOP, CAPTION_HEIGHT);
    popup.saveLootContainer = &block.gameObject();
    Theme::Picture(block.gameObject(), Theme::PANEL, engine::ColorFromHex(0xF3DDB0FF)).raycastTarget = false;
    KeyText(block.gameObject(), "Caption", 16.0f, 60.0f, Theme::SMALL_SIZE).TextString("str_save_loot");

    engine::UiRect& gold = Theme::TopBand(block.gameObject(), "Gold", CAPTION_HEIGHT, GOLD_HEIGHT);
    popup.goldContainer = &gold.gameObject();
    engine::UiRect& coin = engine::CreateElement(gold.gameObject(), "Coin");
    // With its pivot on its right edge, the coin ends 8 units left of the middle; the amount
    // starts 8 units right of it, leaving a gap of 16.
    coin.Place({0.5f, 0.5f}, {-HALF_GAP, 0.0f}, engine::Vec2(HudArt::ICON_SIZE));
    coin.pivot = {1.0f, 0.5f};
    Theme::Picture(coin.gameObject(), HudArt::COIN, Theme::WHITE).raycastTarget = false;
    engine::UiRect& amount = engine::CreateElement(gold.gameObject(), "Amount");
    amount.anchorMin = {0.5f, 0.0f};
    amount.anchorMax = {1.0f, 1.0f};
    amount.pivot = {0.0f, 0.5f};
    amount.anchoredPosition = {HALF_GAP, 0.0f};
    // The box spans the right half of the line and is moved right by HALF_GAP, so it is narrowed
    // by the same amount to end at the line's edge.
    amount.sizeDelta = {-HALF_GAP, 0.0f};
    popup.goldText = &amount.gameObject().AddBehaviour<engine::Label>("", Theme::BODY_SIZE, Theme::INK);
    popup.goldText->align = engine::HorizontalAlign::Left;

    engine::UiRect& grid = engine::CreateElement(block.gameObject(), "Loot");
    auto& layout = grid.gameObject().AddBehaviour<engine::GridLayout>();
    layout.cellSize = engine::Vec2(LOOT_CELL);
    layout.cellSpacing = engine::Vec2(12.0f);
    layout.align = engine::LayoutAlign::Center;
    popup.lootGrid = &grid.gameObject();
}

}  // namespace

GameRevivePopup& GameRevivePopup::Build(engine::GameObject& parent, SaveFile* saveFile,
                                        const SpritesAsset* itemIcons, const SpritesAsset* itemTypeIcons) {
    // The starting height leaves no room for loot; ShowLoot sets the final one through FitWindow
    // once the drops are known.
    const PopupFrame frame = BuildPopupFrame(parent, "Revive", {WINDOW_WIDTH, LOOT_TOP + KEYS_HEIGHT});
    GameRevivePopup& popup = AddPopup<GameRevivePopup>(frame);
    popup.saveFile = saveFile;
    popup.itemIcons = itemIcons;
    popup.itemTypeIcons = itemTypeIcons;
    // The button goes on the frame's own backdrop when one is found; otherwise backgroundButton
    // stays as it was and OnCreate skips it if null.
    if (engine::GameObject* backdrop = TransformExtensions::FindDeepChild(*frame.object, "Background"))
        popup.backgroundButton = &backdrop->AddBehaviour<engine::Button>();

    engine::GameObject& window = popup.windowTransform->gameObject();
    KeyText(window, "Title", Theme::MARGIN, 110.0f, Theme::TITLE_SIZE).TextString("str_revive_title");
    engine::UiRect& dial = engine::CreateElement(window, "Timer");
    dial.Place({0.5f, 0.0f}, {0.0f, TIMER_TOP}, engine::Vec2(TIMER_SIZE));
    Theme::Picture(dial.gameObject(), HudArt::TIMER, Theme::WHITE).raycastTarget = false;
    popup.timerText = &Theme::Text(dial.gameObject(), "", Theme::TITLE_SIZE * 1.4f, Theme::GOLD, 30.0f);
    BuildLootBlock(popup, window);

    // Offsets from the window's foot are negative because y runs down. This one lifts the two
    // choice keys above the close key by its height and a gap, and they stay there when the
    // window's height changes.
    const float choicesY = -(Theme::MARGIN + CLOSE_KEY.y + KEY_GAP);
    popup.reviveButton = &CaptionedKey(window, "Video", {0.0f, 1.0f}, {Theme::MARGIN, choicesY}, CHOICE_KEY,
                                       Theme::NEUTRAL, "str_revive_video");
    popup.freeReviveButton = &Theme::KeyButton(window, "Free", {1.0f, 1.0f}, {-Theme::MARGIN, choicesY},
                                               CHOICE_KEY, Theme::ACCEPT);
    popup.freeReviveText =
        &Theme::Text(popup.freeReviveButton->gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE);
    popup.closeButton = &CaptionedKey(window, "Close", {0.5f, 1.0f}, {0.0f, -Theme::MARGIN}, CLOSE_KEY,
                                      Theme::CANCEL, "str_give_up");
    return popup;
}

void GameRevivePopup::OnCreate() {
    // A button that is still null here gets no listener, so Build's pointers must be in place
    // before this runs. The close key and the backdrop share OnClose: pressing the backdrop gives
    // the run up too.
    PopupController::OnCreate();
    if (reviveButton != nullptr) reviveButton->onClick.AddListener(WhileOpen([this] { OnRevive(); }));
    if (freeReviveButton != nullptr)
        freeReviveButton->onClick.AddListener(WhileOpen([this] { OnFreeRevive(); }));
    if (closeButton != nullptr) closeButton->onClick.AddListener(WhileOpen([this] { OnClose(); }));
    if (backgroundButton != nullptr) backgroundButton->onClick.AddListener(WhileOpen([this] { OnClose(); }));
}

void GameRevivePopup::Init(Contexts& contexts) {
    _contexts = &contexts;
    const AdsManager* ads = AdsManager::Instance();
    // Readiness is read once, here; the key does not follow an ad that becomes ready while the
    // window is open.
    reviveButton->interactable(ads != nullptr && ads->IsReady(placement));
    // Set before ShowSeconds and StartTimer, which both work from it. Only Init refills it, so a
    // restarted timer goes on from the remaining count.
    _seconds = SECONDS;
    // Shown at once, in full, whatever an earlier closing left of the fade.
    if (background != nullptr) background->alpha(1.0f);
    if (window != nullptr) window->alpha(1.0f);
    if (windowTransform != nullptr) windowTransform->localScale(engine::Vec3(1.0f));
    ShowForce();
    ShowSeconds();
    StartTimer();

    const int freeRevives = contexts.profile().hasFreeRevive() ? contexts.profile().freeRevive()->value : 0;
    // The key shows only with at least one free revive left, and OnFreeRevive relies on that: it
    // reads the component without testing for it.
    freeReviveButton->gameObject().SetActive(freeRevives > 0);
    GlobalContext& global = contexts.global();
    const std::string free = global.hasLocalization() && global.localization()->value
                                 ? FormatUtils::Localized(*global.localization()->value, "str_free")
                                 : std::string();
    // Two free revives read as the localized word followed by " x2"; without a localization only "
    // x2" remains.
    freeReviveText->text = free + " x" + std::to_string(freeRevives);
    ShowLoot();
}

void GameRevivePopup::ShowLoot() {
    int gold = 0;
    std::map<const LibItem*, int> items;
    // Sums the gold of all gold drops and counts item drops by their library item, so two drops of
    // one item become a single entry with count 2. Drops without library data are passed over. The
    // map orders items by address, so the order of the entries carries no meaning.
    for (GameEntity& entity : _contexts->game().GetGroup(GameMatcher::Drop()).Snapshot()) {
        const DropData& drop = entity.drop()->data;
        if (drop.lib == nullptr) continue;
        if (drop.lib->type == DropType::GOLD) gold += drop.gold;
        if (drop.lib->type == DropType::ITEM && drop.litem != nullptr) ++items[drop.litem];
    }
    if (gold <= 0 && items.empty()) {
        // With nothing to save the block disappears and the window closes up to 390 units plus the
        // keys' height.
        saveLootContainer->SetActive(false);
        FitWindow(0.0f);
        return;
    }
    saveLootContainer->SetActive(true);
    goldContainer->SetActive(gold > 0);
    goldText->text = std::to_string(gold);
    lootGrid->SetActive(!items.empty());
    std::vector<LootEntry> entries;
    entries.reserve(items.size());
    for (const auto& [item, count] : items) entries.push_back({item, count});
    const int cells = FillLootGrid(*lootGrid, *_contexts, std::move(entries), itemIcons, itemTypeIcons);

    // The block grows by the lines it shows, and the window by the block.
    const float gridTop = CAPTION_HEIGHT + (gold > 0 ? GOLD_HEIGHT + LINE_GAP : 0.0f);
    const float rows = FitLootRows(*lootGrid, cells, LOOT_ROWS, GRID_WIDTH, LOOT_CELL);
    // The grid is stretched between gridTop and the bottom padding, so it follows the block's
    // height, which is set just below.
    lootGrid->Get<engine::UiRect>()->Stretch(Theme::MARGIN, gridTop, Theme::MARGIN, BLOCK_PADDING);
    // When no cell was laid out the block is 80 + 64 + 20 = 164 high, and the window then grows by
    // 164 + 30 = 194.
    const float block = (cells > 0 ? gridTop + rows : CAPTION_HEIGHT + GOLD_HEIGHT) + BLOCK_PADDING;
    saveLootContainer->Get<engine::UiRect>()->sizeDelta.y = block;
    FitWindow(block + BLOCK_GAP);
}

void GameRevivePopup::FitWindow(float lootHeight) {
    windowTransform->gameObject().Get<engine::UiRect>()->sizeDelta.y = LOOT_TOP + lootHeight + KEYS_HEIGHT;
}

void GameRevivePopup::ShowSeconds() {
    timerText->text = std::to_string(_seconds);
}

void GameRevivePopup::StartTimer() {
    _timer = StartRoutine(Timer());
}

void GameRevivePopup::StopTimer() {
    // An empty handle means no countdown is running, so stopping twice does nothing the second
    // time.
    if (_timer) StopRoutine(_timer);
    _timer = {};
}

engine::Routine GameRevivePopup::Timer() {
    while (_seconds > 0) {
        // The wait comes before the decrement, so each number stays up for a full second. A timer
        // stopped partway through a second starts that second again when restarted. Real time
        // keeps it counting when game time is scaled or stopped.
        co_await engine::WaitRealSeconds(1.0f);
        // A tutorial step that holds time still holds the countdown too; it keeps waking.
        if (_contexts->global().isTimePause()) continue;
        --_seconds;
        ShowSeconds();
    }
    _timer = {};  // this routine ends here: nothing is left to stop
    GiveUp();
}

void GameRevivePopup::OnRevive() {
    // The countdown rests while the video plays; the paths that do not revive start it again.
    StopTimer();
    _contexts->global().ReplaceWaiting(WaitingState::SHOW);
    AdsManager* ads = AdsManager::Instance();
    if (ads == nullptr) {
        _contexts->global().ReplaceWaiting(WaitingState::HIDE);
        StartTimer();
        return;
    }
    // The result may come after the popup is gone, so the callback holds a weak reference and
    // tests it before touching any member.
    ads->ShowVideo(placement, [self = engine::WeakOf(*this)](std::string_view, AdShowResult result) {
        GameRevivePopup* popup = self.get();
        if (popup == nullptr) return;
        popup->_contexts->global().ReplaceWaiting(WaitingState::HIDE);
        // Any result other than FINISHED earns no revive: the player is back at the same choice
        // with the seconds that were left.
        if (result != AdShowResult::FINISHED) {
            popup->StartTimer();
            return;
        }
        popup->Revive();
        popup->ReviveAnalytics("Video");
    });
}

void GameRevivePopup::OnFreeRevive() {
    StopTimer();
    ProfileContext& profile = _contexts->profile();
    // The revive is spent and, given a save file, saved before the run resumes, so leaving the
    // game afterwards does not bring it back.
    profile.freeRevive()->value -= 1;
    if (saveFile != nullptr) SaveExtensions::Save(profile, *saveFile);
    ReviveAnalytics("Free");
    Revive();
}

void GameRevivePopup::OnClose() {
    StopTimer();
    GiveUp();
}

void GameRevivePopup::Revive() {
    // The player is revived before the state turns to BATTLE, so whatever reacts to that state
    // finds the hero already back.
    Hide([this] {
        BattleExtensions::PlayerRevive(_contexts->game());
        _contexts->global().ReplaceLevelState(LevelState::BATTLE);
    });
}

void GameRevivePopup::GiveUp() {
    // Reached from the close key, the backdrop and the countdown's end, so all three lose the run
    // in the same way.
    Hide([this] { _contexts->global().ReplaceLevelState(LevelState::LOOSE); });
}

void GameRevivePopup::ReviveAnalytics(std::string_view reason) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics == nullptr) return;
    // The reason, "Video" or "Free", goes first and the run's common properties are appended after
    // it.
    PropertyMap properties{{"Reason", reason}};
    for (Property& property : RunProperties(*_contexts)) properties.push_back(std::move(property));
    analytics->LogEvent("Revive", properties);
}
