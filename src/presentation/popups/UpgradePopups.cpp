/*
 * Runs an upgrade offer from layout to reward. Make builds the popup and its choices, OnCreate
 * wires the taps, and Init draws an offer and fills the choices from it. The selection has no
 * field of its own: it lives in the active flags of the choices' markers, which OnUpgrade sets and
 * OnOk reads back. Both routes end in OnTake, which leaves the reporting, the reward and the state
 * change to the callback it gives Hide. The two subclasses supply the draw, the event name and
 * their extra analytics properties.
 */
#include "presentation/popups/UpgradePopups.h"

#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/battle/CombatComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "presentation/hud/HudArt.h"
#include "presentation/popups/CatalogueSprite.h"
#include "presentation/popups/RunPopupParts.h"
#include "profile/records/AbExtensions.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"
#include "widgets/CommonPopups.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"

#include <string>

namespace {

constexpr float WINDOW_WIDTH = 840.0f;
constexpr float WINDOW_HEIGHT = 1120.0f;
constexpr engine::Vec2 CHOICE_SIZE{240.0f, 340.0f};
constexpr float CHOICE_GAP = 30.0f;
constexpr float CHOICES_TOP = 190.0f;
constexpr float CHOICE_FRAME = 220.0f;  // the picture's side inside a choice
constexpr float SELECT_SPILL = 14.0f;   // the marker reaches this far beyond the choice
// The 340 repeats the height in CHOICE_SIZE, so the two must change together; the description
// starts at 190 + 340 + 50 = 580.
constexpr float DESCRIPTION_TOP = CHOICES_TOP + 340.0f + 50.0f;
constexpr float DESCRIPTION_HEIGHT = 260.0f;
constexpr engine::Vec2 OK_SIZE{360.0f, Theme::BUTTON_HEIGHT};
constexpr float UPGRADE_FRAME_ON = 1.0f;  // the A/B value that dresses choices in their own frames

GameUpgradeButtton MakeChoice(engine::GameObject& window, int index, int count) {
    // The row is centred in the window: three choices take 3 * 240 + 2 * 30 = 780, so they start
    // at 30, 300 and 570; two take 510 and start at 165 and 435.
    const float row = static_cast<float>(count) * CHOICE_SIZE.x + static_cast<float>(count - 1) * CHOICE_GAP;
    const float left = (WINDOW_WIDTH - row) * 0.5f + static_cast<float>(index) * (CHOICE_SIZE.x + CHOICE_GAP);
    engine::UiRect& rect = engine::CreateElement(window, "Choice" + std::to_string(index));
    rect.Place({0.0f, 0.0f}, {left, CHOICES_TOP}, CHOICE_SIZE);
    GameUpgradeButtton choice;
    choice.gameObject = &rect.gameObject();
    rect.gameObject().AddBehaviour<engine::UiImage>().color = engine::Color(0.0f);  // the whole choice taps

    engine::UiRect& select = engine::CreateElement(rect.gameObject(), "Select");
    // Negative insets push the marker outwards, to 268 by 368 around a 240 by 340 choice.
    select.Stretch(-SELECT_SPILL, -SELECT_SPILL, -SELECT_SPILL, -SELECT_SPILL);
    Theme::Picture(select.gameObject(), Theme::PANEL, Theme::GOLD).raycastTarget = false;
    choice.select = &select.gameObject();

    engine::UiRect& frame = engine::CreateElement(rect.gameObject(), "Frame");
    // The top offset is (240 - 220) / 2 = 10, the same margin the centred frame has at its sides.
    frame.Place({0.5f, 0.0f}, {0.0f, (CHOICE_SIZE.x - CHOICE_FRAME) * 0.5f}, engine::Vec2(CHOICE_FRAME));
    choice.background = &Theme::Picture(frame.gameObject(), HudArt::UPGRADE_FRAME, Theme::WHITE);
    choice.background->raycastTarget = false;
    engine::UiRect& icon = engine::CreateElement(frame.gameObject(), "Icon");
    icon.Stretch(34.0f, 34.0f, 34.0f, 34.0f);
    choice.icon = &icon.gameObject().AddBehaviour<engine::UiImage>();
    choice.icon->raycastTarget = false;

    engine::UiRect& name = engine::CreateElement(rect.gameObject(), "Name");
    name.Place({0.5f, 1.0f}, {0.0f, -8.0f}, {CHOICE_SIZE.x, 100.0f});
    engine::Label& label = name.gameObject().AddBehaviour<engine::Label>("", Theme::SMALL_SIZE, Theme::INK);
    label.shrinkToFit = true;
    choice.name = &name.gameObject().AddBehaviour<LocalizationText>();
    choice.button = &rect.gameObject().AddBehaviour<engine::Button>();
    return choice;
}

}  // namespace

// Needs windowTransform to be set already. The number of choices is fixed here; a shorter offer
// later hides the surplus instead of removing it.
void UpgradeChoicePopup::Layout(UpgradeChoicePopup& popup, std::string_view title, int choices) {
    engine::GameObject& window = popup.windowTransform->gameObject();
    KeyText(window, "Title", Theme::MARGIN, 110.0f, Theme::TITLE_SIZE).TextString(title);
    for (int i = 0; i < choices; ++i) popup.upgradeButtons.push_back(MakeChoice(window, i, choices));
    popup.descriptionText =
        &KeyText(window, "Description", DESCRIPTION_TOP, DESCRIPTION_HEIGHT, Theme::BODY_SIZE);
    popup.okButton =
        &CaptionedKey(window, "Ok", {0.5f, 1.0f}, {0.0f, -Theme::MARGIN}, OK_SIZE, Theme::ACCEPT, "str_take");
}

// Listeners go only to the choices already in upgradeButtons, so Layout has to run before this.
void UpgradeChoicePopup::OnCreate() {
    PopupController::OnCreate();
    if (okButton != nullptr) okButton->onClick.AddListener(WhileOpen([this] { OnOk(); }));
    for (std::size_t i = 0; i < upgradeButtons.size(); ++i) {
        // Captured by value, because the listener runs long after the loop variable is gone.
        const int index = static_cast<int>(i);
        upgradeButtons[i].button->onClick.AddListener(WhileOpen([this, index] { OnUpgrade(index); }));
    }
}

void UpgradeChoicePopup::Init(Contexts& contexts) {
    _contexts = &contexts;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNamed(SOUND);
    upgrades = Draw(contexts);
    // This return skips Fill, so the choices and the description keep whatever they showed before.
    if (upgrades.empty()) {
        contexts.global().ReplaceLevelState(LevelState::BATTLE);
        return;
    }
    Fill();
    descriptionText->TextString("str_select_upgrade");
    // OK stays hidden until OnUpgrade has marked a choice.
    okButton->gameObject().SetActive(false);
}

void UpgradeChoicePopup::Fill() {
    // Without A/B data the value is 1 and the choices wear their own frames; with it, GetValue
    // decides.
    const float frame = _contexts->profile().hasAb() ? AbExtensions::GetValue(*_contexts->profile().ab(),
                                                                              ABCoefType::UPGRADE_FRAME, -1)
                                                     : UPGRADE_FRAME_ON;
    // Compared as whole numbers, so 1.0 and 1.9 both count as on and 0.9 does not.
    const bool ownFrames = engine::TruncateToInt(frame) == engine::TruncateToInt(UPGRADE_FRAME_ON);
    for (std::size_t i = 0; i < upgradeButtons.size(); ++i) {
        GameUpgradeButtton& choice = upgradeButtons[i];
        // An offer of two in a popup of three fills choices 0 and 1 and hides choice 2.
        const bool shown = i < upgrades.size();
        choice.gameObject->SetActive(shown);
        if (!shown) continue;
        const LibUpgrade& upgrade = *upgrades[i];
        choice.name->Text(upgrade.title);
        choice.icon->gameObject().SetActive(
            ShowCatalogueSprite(*choice.icon, choice.iconSprite, icons, upgrade.icon));
        // Clears the mark left by an earlier opening, which would otherwise make the first tap on
        // that choice take it at once.
        choice.select->SetActive(false);
        // When this is off the background is not touched and keeps the common frame set in
        // MakeChoice.
        if (ownFrames)
            ShowCatalogueSprite(*choice.background, choice.backgroundSprite, icons, upgrade.background);
    }
}

// The index must be valid for upgrades as well as for upgradeButtons; Fill keeps the two in step
// by hiding every choice past the end of the offer.
void UpgradeChoicePopup::OnUpgrade(int index) {
    const auto chosen = static_cast<std::size_t>(index);
    if (upgradeButtons[chosen].select->activeSelf()) {
        OnTake(index);
        return;
    }
    // Sets every marker, not just the new one, so that at most one is on and OnOk finds a single
    // answer.
    for (std::size_t i = 0; i < upgradeButtons.size(); ++i) upgradeButtons[i].select->SetActive(i == chosen);
    descriptionText->Text(upgrades[chosen]->description);
    okButton->gameObject().SetActive(true);
}

void UpgradeChoicePopup::OnOk() {
    // Stays -1 when no marker is on, and then OK does nothing.
    int index = -1;
    for (std::size_t i = 0; i < upgradeButtons.size(); ++i) {
        if (upgradeButtons[i].select->activeSelf()) index = static_cast<int>(i);
    }
    if (index >= 0) OnTake(index);
}

// Both a second tap and OK end here. The record is looked up before hiding, and the callback
// carries its pointer along with the index.
void UpgradeChoicePopup::OnTake(int index) {
    const LibUpgrade* taken = upgrades[static_cast<std::size_t>(index)];
    Hide([this, index, taken] {
        // Reported before the upgrade is added, so the properties describe the run as it stood
        // when the choice was made. The state changes last, when the upgrade is already in place.
        Report(index);
        UpgradeExtensions::AddUpgrade(_contexts->progress(), _contexts->game(), *taken, true);
        _contexts->global().ReplaceLevelState(LevelState::BATTLE);
    });
}

// Properties are appended in a fixed order: the run's, the subclass's before part, the whole
// offer, the taken upgrade, the subclass's after part. Without an analytics manager nothing is
// gathered.
void UpgradeChoicePopup::Report(int index) const {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics == nullptr) return;
    PropertyMap properties = RunProperties(*_contexts);
    ReportBefore(*_contexts, properties);
    // Keys count from 1 while index counts from 0: taking index 1 repeats the name listed as
    // Upgrade 2. A record without a name reports an empty string.
    for (std::size_t i = 0; i < upgrades.size(); ++i)
        properties.push_back({"Upgrade " + std::to_string(i + 1), upgrades[i]->name.value_or("")});
    properties.push_back({"Upgrade take", upgrades[static_cast<std::size_t>(index)]->name.value_or("")});
    ReportAfter(*_contexts, properties);
    analytics->LogEvent(EventName(), properties);
}

// Popup must be a subclass with a CHOICES constant. AddPopup comes first because Layout works on
// the popup it returns.
template <class Popup>
Popup& UpgradeChoicePopup::Make(engine::GameObject& parent, std::string name, std::string_view title,
                                const SpritesAsset* icons) {
    auto& popup = AddPopup<Popup>(BuildPopupFrame(parent, std::move(name), {WINDOW_WIDTH, WINDOW_HEIGHT}));
    popup.icons = icons;
    Layout(popup, title, Popup::CHOICES);
    return popup;
}

GameUpgradeController& GameUpgradeController::Build(engine::GameObject& parent, const SpritesAsset* icons) {
    return Make<GameUpgradeController>(parent, "Upgrade", "str_level_up_title", icons);
}

// CHOICES is the number asked for; Fill and Report go by the size of what comes back, so a shorter
// list is fine.
std::vector<const LibUpgrade*> GameUpgradeController::Draw(Contexts& contexts) {
    return UpgradeExtensions::GetRandomUpgrades(contexts.progress(), contexts.profile(), CHOICES,
                                                UpgradeSourceType::DUNGEON,
                                                *contexts.global().library()->library, world().random());
}

void GameUpgradeController::ReportAfter(Contexts& contexts, PropertyMap& properties) const {
    properties.push_back({"Level", contexts.progress().upgradeLevel()->level});
}

GameAngelController& GameAngelController::Build(engine::GameObject& parent, const SpritesAsset* icons) {
    return Make<GameAngelController>(parent, "Angel", "str_angel_title", icons);
}

// Asks each source for one upgrade, first source first, which also sets the order on screen. If
// the first source gives none, the second's upgrade moves into choice 0; the offer is empty only
// when both give none.
std::vector<const LibUpgrade*> GameAngelController::Draw(Contexts& contexts) {
    const LibraryData& library = *contexts.global().library()->library;
    std::vector<const LibUpgrade*> offer;
    for (UpgradeSourceType source : {UpgradeSourceType::ANGEL_FIRST, UpgradeSourceType::ANGEL_SECOND}) {
        for (const LibUpgrade* upgrade : UpgradeExtensions::GetRandomUpgrades(
                 contexts.progress(), contexts.profile(), 1, source, library, world().random()))
            offer.push_back(upgrade);
    }
    return offer;
}

void GameAngelController::ReportBefore(Contexts& contexts, PropertyMap& properties) const {
    const GameEntity* player = contexts.game().playerEntity();
    const HealthComponent* health = player != nullptr ? player->health() : nullptr;
    // Health of 45 out of 60 reports 75. A missing player, missing health or a maximum of zero
    // reports 0, which also avoids the division by zero.
    const float percent =
        health != nullptr && health->max > 0.0f ? health->current / health->max * 100.0f : 0.0f;
    properties.push_back({"Player health", percent});
}
