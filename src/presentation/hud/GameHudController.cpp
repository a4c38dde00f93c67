/*
 * Builds the battle display and keeps its counters in step with the run's progress. Build creates
 * the element tree and hands each controller the widgets it writes to, so it has to come before
 * Init, which uses those pointers unchecked. Init then has each counter register as a listener on
 * its progress entity and show the current value at once; later changes arrive through the On...
 * callbacks. A counter whose component is absent at that moment isn't registered.
 */
#include "presentation/hud/GameHudController.h"

#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "presentation/hud/DoubleTap.h"
#include "presentation/hud/HudArt.h"
#include "presentation/hud/Joystick.h"
#include "presentation/hud/JoystickArt.h"
#include "profile/records/AbExtensions.h"
#include "widgets/FormatUtils.h"
#include "widgets/Theme.h"

#include <algorithm>

namespace {

// Both the height of the double-tap strip and the top inset of the joystick's area, so the two
// touch zones meet without overlapping.
constexpr float TOP_BAR_HEIGHT = 200.0f;
constexpr float BACK_SIZE = 120.0f;
constexpr engine::Vec2 LEVEL_BAR_SIZE{380.0f, 72.0f};
constexpr engine::Vec2 BOOST_BAR_SIZE{300.0f, 30.0f};
constexpr engine::Vec2 GOLD_SIZE{230.0f, 72.0f};
// Shared by the level meter and the gold counter, which keeps their top edges level.
constexpr float BAR_TOP = Theme::MARGIN + 24.0f;
constexpr float BAR_GAP = 14.0f;
constexpr float BAR_INSET = 8.0f;  // the fill inside its frame
// The rest of base and knob: this far above the bottom of the joystick's area.
constexpr float JOYSTICK_REST_HEIGHT = 300.0f;

constexpr engine::Color BAR_FRAME = engine::ColorFromHex(0x2A2140E0);
constexpr engine::Color EXPERIENCE = engine::ColorFromHex(0x6FD8FFFF);
constexpr engine::Color BOOST = engine::ColorFromHex(0xFF8A3CFF);

// Returns a borrowed pointer, null when the component is absent or empty; the level text is then
// built from empty strings.
const LibLocalization* Localization(Contexts& contexts) {
    GlobalContext& global = contexts.global();
    return global.hasLocalization() ? global.localization()->value.get() : nullptr;
}

/// A meter: a dark rounded frame and, inset in it, a bar filled from the left.
engine::UiImage& Meter(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       engine::Color color) {
    engine::UiRect& frame = engine::CreateElement(parent, std::move(name));
    frame.Place({0.5f, 0.0f}, position, size);
    // The border scales with the meter's height: 72 gives 0.75 and 30 gives 0.3125, so a thin bar
    // isn't swallowed by its frame.
    Theme::Picture(frame.gameObject(), Theme::PANEL, BAR_FRAME).borderScale = size.y / 96.0f;
    engine::UiRect& fill = engine::CreateElement(frame.gameObject(), "Fill");
    // The inset applies on all four sides, so a 380 by 72 frame holds a 364 by 56 fill.
    fill.Stretch(BAR_INSET, BAR_INSET, BAR_INSET, BAR_INSET);
    engine::UiImage& bar = Theme::Picture(fill.gameObject(), engine::SpriteSheet::WHITE, color);
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.raycastTarget = false;
    // Returns the fill, whose fillAmount the controllers set; the frame is reached as its parent.
    return bar;
}

engine::UiRect& Pad(engine::GameObject& area, const char* sprite, float size) {
    engine::UiRect& rect = engine::CreateElement(area, sprite);
    // Anchored to the bottom middle of the area. Y grows downwards, so the negative offset lifts
    // the pad.
    rect.Place({0.5f, 1.0f}, {0.0f, -JOYSTICK_REST_HEIGHT}, engine::Vec2(size));
    // The pads let touches through to the area's own image, which sits on the same object as the
    // Joystick.
    Theme::Picture(rect.gameObject(), sprite, Theme::WHITE).raycastTarget = false;
    return rect;
}

Joystick& BuildJoystick(engine::GameObject& hud, Contexts& contexts) {
    engine::UiRect& area = engine::CreateElement(hud, "Joystick");
    // The pivot at the bottom middle, so the rest stays above the thumb on every screen.
    area.pivot = {0.5f, 1.0f};
    area.Stretch(0.0f, TOP_BAR_HEIGHT, 0.0f, 0.0f);
    engine::GameObject& object = area.gameObject();
    object.AddBehaviour<engine::UiImage>().color = engine::Color(0.0f);  // catches touches, unseen
    Joystick& joystick = object.AddBehaviour<Joystick>(contexts);
    joystick.canvasGroup = &Theme::FadeGroup(object);
    // The same offset that Pad uses, so the joystick's start position matches where both pictures
    // are first placed.
    joystick.startPosition = {0.0f, -JOYSTICK_REST_HEIGHT};
    joystick.padBackground = &Pad(object, JoystickArt::BASE, JoystickArt::BASE_SIZE);
    joystick.padController = &Pad(object, JoystickArt::KNOB, JoystickArt::KNOB_SIZE);
    return joystick;
}

}  // namespace

void GameGoldController::Init(Contexts& contexts) {
    _contexts = &contexts;
    ProgressContext& progress = contexts.progress();
    // Without gold at this point the label keeps the "0" given to it by Build.
    if (!progress.hasGold()) return;
    progress.goldEntity()->AddProgressGoldListener(*this);
    OnGold(*progress.goldEntity(), progress.gold()->value);
}

void GameGoldController::OnGold(ProgressEntity&, int value) {
    goldText->text = std::to_string(value);
}

// The lower of the profile's value, truncated, and the library's limit: 7.9 against 10 gives 7,
// and 12.0 against 10 gives 10. Without an Ab component the first value is 1. The library must
// already be loaded, as it is dereferenced unchecked.
int GameLevelController::MaxLevel(Contexts& contexts) {
    const LibraryData& library = *contexts.global().library()->library;
    const float abMax = contexts.profile().hasAb() ? AbExtensions::GetValue(*contexts.profile().ab(),
                                                                            ABCoefType::PLAYER_MAX_LEVEL, -1)
                                                   : 1.0f;
    return std::min(engine::TruncateToInt(abMax), library.player->maxLevel);
}

void GameLevelController::Init(Contexts& contexts) {
    _contexts = &contexts;
    ProgressContext& progress = contexts.progress();
    if (!progress.hasUpgradeLevel()) return;
    progress.upgradeLevelEntity()->AddUpgradeLevelListener(*this);
    const UpgradeLevelComponent& current = *progress.upgradeLevel();
    OnUpgradeLevel(*progress.upgradeLevelEntity(), current.experience, current.level, 0);
}

void GameLevelController::OnUpgradeLevel(ProgressEntity&, int experience, int level, int) {
    // Worked out again on every change instead of being cached, so it follows the current profile
    // and library.
    const int max = MaxLevel(*_contexts);
    const LibLocalization* localization = Localization(*_contexts);
    // At the top level there is no next threshold to measure against, so the bar is simply full
    // and the experience is ignored.
    if (level == max) {
        levelText->text = localization != nullptr ? FormatUtils::Localized(*localization, "str_max") : "";
        progress->fillAmount = 1.0f;
        return;
    }
    const std::string pattern =
        localization != nullptr ? FormatUtils::Localized(*localization, "str_lv") : "";
    levelText->text = FormatUtils::FillPattern(pattern, {std::to_string(level), "", ""});
    const auto& thresholds = *_contexts->global().library()->library->player->levelExps;
    // The level indexes the list directly: at level 3 with thresholds[3] equal to 60, 45
    // experience fills 0.75. A negative level would wrap to a huge index and fail the size check
    // below.
    const auto index = static_cast<std::size_t>(level);
    // The library holds a threshold for every level below the top; a short list shows an empty bar.
    const float threshold = index < thresholds.size() ? static_cast<float>(thresholds[index]) : 0.0f;
    // The test also covers a threshold of zero, which would otherwise be a division by zero.
    progress->fillAmount = threshold > 0.0f ? static_cast<float>(experience) / threshold : 0.0f;
}

void GameBoostController::Init(Contexts& contexts) {
    _contexts = &contexts;
    ProgressContext& run = contexts.progress();
    // The controller sits on the meter's frame, so this shows or hides frame and fill together. It
    // is decided once, here, and comes before the early return so that the meter is hidden even
    // when there is no boost component; OnBoost doesn't revisit it.
    gameObject().SetActive(UpgradeExtensions::UpgradeLogicActive(run, UpgradeLogicType::BOOST));
    if (!run.hasBoost()) return;
    run.boostEntity()->AddBoostListener(*this);
    progress->fillAmount = run.boost()->value;
}

void GameBoostController::OnBoost(ProgressEntity&, engine::Vec2, float value, float, float, float) {
    // The value is used as the filled fraction as it stands, so 0.5 draws half the bar.
    progress->fillAmount = value;
}

void GameRageController::Init(Contexts& contexts) {
    _contexts = &contexts;
    ProgressContext& run = contexts.progress();
    if (!run.hasRage()) return;
    run.rageEntity()->AddRageListener(*this);
    progress->fillAmount = run.rage()->value;
}

void GameRageController::OnRage(ProgressEntity&, float value) {
    progress->fillAmount = value;
}

void GameRageController::OnDestroy() {
    // Null means Init never ran, so there is no registration to undo.
    if (_contexts == nullptr) return;
    // The entity holds a reference to this listener, so it has to be withdrawn before the object
    // goes. The entity itself may already be gone, hence the null check.
    if (ProgressEntity* entity = _contexts->progress().rageEntity()) entity->RemoveRageListener(*this);
}

GameHudController& GameHudController::Build(engine::GameObject& canvas, Contexts& contexts) {
    engine::UiRect& root = engine::CreateElement(canvas, "Hud");
    engine::GameObject& hud = root.gameObject();
    hud.AddBehaviour<engine::SafeAreaFitter>();
    GameHudController& controller = hud.AddBehaviour<GameHudController>();
    controller.joystick = &BuildJoystick(hud, contexts);

    // A strip under the top bar's keys and counters, where double taps land.
    engine::UiRect& top = engine::CreateElement(hud, "Top");
    top.anchorMin = {0.0f, 0.0f};
    top.anchorMax = {1.0f, 0.0f};
    top.pivot = {0.5f, 0.0f};
    top.anchoredPosition = {0.0f, 0.0f};
    // With the anchors at both sides, a width of 0 means the full width of the parent; only the
    // height is a real size.
    top.sizeDelta = {0.0f, TOP_BAR_HEIGHT};
    // A fully transparent image gives the strip a surface to be touched, as in the joystick's
    // area.
    top.gameObject().AddBehaviour<engine::UiImage>().color = engine::Color(0.0f);
    controller.doubleTap = &top.gameObject().AddBehaviour<DoubleTap>(contexts);

    // The keys and counters hang from the display itself, so their paths are short ("Hud/Back").
    engine::GameObject& bar = hud;
    engine::Button& back = Theme::KeyButton(bar, "Back", {0.0f, 0.0f}, {Theme::MARGIN, Theme::MARGIN},
                                            engine::Vec2(BACK_SIZE), Theme::NEUTRAL);
    engine::UiRect& glyph = engine::CreateElement(back.gameObject(), "Glyph");
    glyph.Place({0.5f, 0.5f}, {0.0f, -4.0f}, engine::Vec2(HudArt::ICON_SIZE));
    Theme::Picture(glyph.gameObject(), HudArt::PAUSE, Theme::WHITE).raycastTarget = false;
    controller.backButton = &back;

    engine::UiImage& experience = Meter(bar, "Level", {0.0f, BAR_TOP}, LEVEL_BAR_SIZE, EXPERIENCE);
    // Placed on the frame rather than the fill, alongside the label, so the text is laid out
    // against the whole meter.
    GameLevelController& level = experience.gameObject().parent()->AddBehaviour<GameLevelController>();
    level.progress = &experience;
    level.levelText = &Theme::Text(*experience.gameObject().parent(), "", Theme::BODY_SIZE, Theme::WHITE);
    controller.levelController = &level;

    engine::UiImage& boost =
        Meter(bar, "Boost", {0.0f, BAR_TOP + LEVEL_BAR_SIZE.y + BAR_GAP}, BOOST_BAR_SIZE, BOOST);
    controller.boostController = &boost.gameObject().parent()->AddBehaviour<GameBoostController>();
    controller.boostController->progress = &boost;

    engine::UiRect& gold = engine::CreateElement(bar, "Gold");
    // Anchored to the right edge, so the negative margin moves it inwards.
    gold.Place({1.0f, 0.0f}, {-Theme::MARGIN, BAR_TOP}, GOLD_SIZE);
    Theme::Picture(gold.gameObject(), Theme::PANEL, BAR_FRAME).borderScale = GOLD_SIZE.y / 96.0f;
    engine::UiRect& coin = engine::CreateElement(gold.gameObject(), "Coin");
    coin.Place({0.0f, 0.5f}, {-12.0f, 0.0f}, engine::Vec2(HudArt::ICON_SIZE + 16.0f));
    Theme::Picture(coin.gameObject(), HudArt::COIN, Theme::WHITE).raycastTarget = false;
    engine::UiRect& amount = engine::CreateElement(gold.gameObject(), "Amount");
    // The wide left inset keeps the digits clear of the coin.
    amount.Stretch(HudArt::ICON_SIZE + 8.0f, 4.0f, 20.0f, 4.0f);
    engine::Label& goldText =
        amount.gameObject().AddBehaviour<engine::Label>("0", Theme::BODY_SIZE, Theme::GOLD);
    // Lets a long total shrink instead of running out of its box.
    goldText.shrinkToFit = true;
    goldText.align = engine::HorizontalAlign::Right;
    controller.goldController = &gold.gameObject().AddBehaviour<GameGoldController>();
    controller.goldController->goldText = &goldText;
    return controller;
}

void GameHudController::OnCreate() {
    if (backButton != nullptr) backButton->onClick.AddListener([this] { OnBack(); });
}

void GameHudController::Init(Contexts& contexts) {
    // Kept for OnBack, which does nothing until this is set.
    _contexts = &contexts;
    boostController->Init(contexts);
    goldController->Init(contexts);
    levelController->Init(contexts);
}

void GameHudController::OnUpdate() {
    // The joystick is advanced from here; the counters need no polling because they are driven by
    // their listeners.
    joystick->OnUpdate();
}

void GameHudController::OnBack() {
    // Only replaces the level state; nothing is paused in this method itself.
    if (_contexts != nullptr) _contexts->global().ReplaceLevelState(LevelState::PAUSE);
}
