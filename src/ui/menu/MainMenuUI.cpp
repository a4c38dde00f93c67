/*
 * Builds the menu screen in code and runs it: a currency bar, one page per tab, a tab bar and a
 * layer for popups. Build makes the tree inactive, fills the fields and switches the root on,
 * which runs OnCreate; Init then opens the World page and settles the tutorial reward. A tapped
 * toggle leads to OnMenuChange, which moves the pages and updates the tabs, while profile changes
 * arrive through entity listeners that rewrite the currency bar. The open tab is remembered in
 * _prevMenu, against which the next change is compared.
 */
#include "ui/menu/MainMenuUI.h"

#include "ecs/Contexts.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "profile/records/AbExtensions.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"
#include "ui/cheats/CheatsMenuUI.h"
#include "ui/equipment/EquipmentMenuUI.h"
#include "ui/menu/EnergyPopups.h"
#include "ui/menu/MenuBaseUI.h"
#include "ui/menu/MenuServices.h"
#include "ui/menu/MenuTab.h"
#include "ui/shop/ShopMenuUI.h"
#include "ui/talents/TalentsMenuUI.h"
#include "ui/world/WorldMenuUI.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace {

constexpr float TOP_BAR = 150.0f;  // canvas units
constexpr float TAB_BAR = 190.0f;
constexpr float TAB_INSET = 8.0f;
constexpr float TAB_ICON = 84.0f;
constexpr float CHIP_HEIGHT = 104.0f;
constexpr float CHIP_ICON = 76.0f;
constexpr float BADGE_SIZE = 48.0f;
constexpr float ENERGY_BAR_HEIGHT = 16.0f;
constexpr float CHIP_PAD = 14.0f;
// Pad, icon, pad: 14 + 76 + 14 = 104 units.
constexpr float CHIP_TEXT = CHIP_PAD * 2.0f + CHIP_ICON;  // where a chip's text starts

struct TabEntry {
    MainMenuTab item;
    const char* name;     // the control's name: Tabs/<name>
    const char* caption;  // text key
    const char* icon;     // theme sprite
};
// The order here becomes the order of the toggles list and so, through ArrangeTabs, the order on
// the bar from left to right. OnMenuChange takes the slide direction from the enum's values
// instead, so the two orders should agree when a tab is added.
constexpr std::array<TabEntry, 5> TABS{{
    {MainMenuTab::Shop, "Shop", "str_tab_shop", Theme::ICON_SHOP},
    {MainMenuTab::Equipment, "Equipment", "str_tab_equipment", Theme::ICON_EQUIPMENT},
    {MainMenuTab::World, "World", "str_tab_world", Theme::ICON_WORLD},
    {MainMenuTab::Talents, "Talents", "str_tab_talents", Theme::ICON_TALENTS},
    {MainMenuTab::Cheats, "Cheats", "str_tab_cheats", Theme::ICON_CHEATS},
}};

const char* TabName(MainMenuTab item) {
    for (const TabEntry& entry : TABS) {
        if (entry.item == item) return entry.name;
    }
    return "None";
}

/// A page's behaviour, from the builder of its own screen; a tab with no screen of its own gets a
/// plain page.
MenuBaseUI& BuildPage(MainMenuTab item, engine::GameObject& page) {
    switch (item) {
        case MainMenuTab::Shop:
            return BuildShopPage(page);
        case MainMenuTab::Equipment:
            return BuildEquipmentPage(page);
        case MainMenuTab::Talents:
            return BuildTalentsPage(page);
        case MainMenuTab::World:
            return BuildWorldPage(page);
        case MainMenuTab::Cheats:
            return BuildCheatsPage(page);
        default:
            return page.AddBehaviour<MenuBaseUI>();
    }
}

engine::UiImage& Icon(engine::GameObject& parent, std::string name, const char* sprite, engine::Vec2 anchor,
                      engine::Vec2 position, float size) {
    engine::UiRect& rect = engine::CreateElement(parent, std::move(name));
    rect.Place(anchor, position, engine::Vec2(size));
    return Theme::Picture(rect.gameObject(), sprite, Theme::WHITE);
}

/// A light chip of the currency bar with its icon at the left; returns the chip's object.
engine::GameObject& Chip(engine::GameObject& bar, std::string name, float left, float width,
                         const char* icon) {
    engine::UiRect& chip = engine::CreateElement(bar, std::move(name));
    chip.anchorMin = chip.anchorMax = {0.0f, 0.5f};
    // The pivot sits on the chip's left edge, so the left argument is the plain distance between
    // the bar's edge and the chip's.
    chip.pivot = {0.0f, 0.5f};
    chip.anchoredPosition = {left, 0.0f};
    chip.sizeDelta = {width, CHIP_HEIGHT};
    Theme::Picture(chip.gameObject(), Theme::PANEL, Theme::CREAM);
    Icon(chip.gameObject(), "Icon", icon, {0.0f, 0.5f}, {CHIP_PAD, 0.0f}, CHIP_ICON);
    return chip.gameObject();
}

engine::Label& ChipText(engine::GameObject& chip, float left, float right, float size) {
    // OnGold reads the shown text back as the start of its count, so this "0" makes the first
    // count run up from zero.
    engine::Label& label = Theme::Text(chip, "0", size, Theme::INK, 0.0f);
    auto* rect = label.gameObject().Get<engine::UiRect>();
    // The four values are insets from the chip's edges in the order left, top, right, bottom, not
    // a position and a size.
    rect->Stretch(left, 10.0f, right, 10.0f);
    label.align = engine::HorizontalAlign::Left;
    label.wrap = false;
    return label;
}

}  // namespace

MainMenuUI& MainMenuUI::Build(engine::Scene& scene) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Menu", SORTING_ORDER);
    engine::GameObject& root = canvas.gameObject();
    // Built asleep: the behaviours wake, wired, when the screen is switched on at the end.
    root.SetActive(false);
    engine::UiRect& safe = Theme::Cover(root, "Safe");
    safe.gameObject().AddBehaviour<engine::SafeAreaFitter>();
    engine::GameObject& screen = safe.gameObject();

    // Below the bars: the pages, each filling the space between them.
    engine::UiRect& pages = engine::CreateElement(screen, "Pages");
    pages.Stretch(0.0f, TOP_BAR, 0.0f, TAB_BAR);

    // The currency bar.
    engine::UiRect& bar = engine::CreateElement(screen, "Currency");
    // As y grows downwards, anchor 0 is the top edge: the bar spans the full width and hangs
    // TOP_BAR deep from there. The tab bar below does the same from the bottom edge with anchor 1.
    bar.anchorMin = {0.0f, 0.0f};
    bar.anchorMax = {1.0f, 0.0f};
    bar.pivot = {0.5f, 0.0f};
    bar.sizeDelta = {0.0f, TOP_BAR};
    Theme::Picture(bar.gameObject(), engine::SpriteSheet::WHITE, Theme::NIGHT);

    engine::Button* energyButton = nullptr;
    engine::GameObject& energy = Chip(bar.gameObject(), "Energy", 20.0f, 380.0f, Theme::ICON_ENERGY);
    energyButton = &energy.AddBehaviour<engine::Button>();
    energy.AddBehaviour<SoundButton>(Theme::CLICK_SOUND);
    // The energy chip: the value over its bar, the refill timer at the right of the value.
    constexpr float BAR_RIGHT = 80.0f;  // room for the plus
    engine::Label& energyText = ChipText(energy, CHIP_TEXT, BAR_RIGHT + 90.0f, Theme::BODY_SIZE);
    energyText.gameObject().Get<engine::UiRect>()->Stretch(CHIP_TEXT, 6.0f, BAR_RIGHT + 90.0f, 34.0f);
    engine::Label& timer = ChipText(energy, 0.0f, 0.0f, Theme::SMALL_SIZE);
    // Across the 380 units of the chip the value's box covers 104 to 210 and the timer's 224 to
    // 300, so the boxes stay apart and the last 80 are left to the plus.
    timer.gameObject().Get<engine::UiRect>()->Stretch(CHIP_TEXT + 120.0f, 10.0f, BAR_RIGHT, 38.0f);
    timer.align = engine::HorizontalAlign::Right;
    timer.gameObject().name("Timer");
    engine::UiRect& track = engine::CreateElement(energy, "Bar");
    // The top inset is 104 - 22 - 16 = 66, which together with the 22 below leaves a strip of
    // exactly 16 units.
    track.Stretch(CHIP_TEXT, CHIP_HEIGHT - 22.0f - ENERGY_BAR_HEIGHT, BAR_RIGHT, 22.0f);
    Theme::Picture(track.gameObject(), engine::SpriteSheet::WHITE, Theme::TRACK);
    engine::UiRect& fill = Theme::Cover(track.gameObject(), "Fill");
    engine::UiImage& progress = Theme::Picture(fill.gameObject(), engine::SpriteSheet::WHITE, Theme::ACCEPT);
    // A filled image lets OnEnergy show the share through fillAmount alone, with no change to the
    // rectangle.
    progress.type = engine::ImageType::Filled;
    progress.fillMethod = engine::FillMethod::Horizontal;
    Icon(energy, "Plus", Theme::ICON_PLUS, {1.0f, 0.5f}, {-CHIP_PAD, 0.0f}, 60.0f);

    // The chips are placed by hand: energy covers 20 to 400, gold 420 to 680 and crystal 700 to
    // 880, with 20 units between neighbours. A wider chip means moving those after it.
    engine::GameObject& gold = Chip(bar.gameObject(), "Gold", 420.0f, 260.0f, Theme::ICON_COIN);
    engine::Label& goldText = ChipText(gold, CHIP_TEXT, 18.0f, Theme::BODY_SIZE);
    engine::GameObject& crystal = Chip(bar.gameObject(), "Crystal", 700.0f, 180.0f, Theme::ICON_CRYSTAL);
    engine::Label& crystalText = ChipText(crystal, CHIP_TEXT, 18.0f, Theme::BODY_SIZE);

    // The tab bar.
    engine::UiRect& tabs = engine::CreateElement(screen, "Tabs");
    tabs.anchorMin = {0.0f, 1.0f};
    tabs.anchorMax = {1.0f, 1.0f};
    tabs.pivot = {0.5f, 1.0f};
    tabs.sizeDelta = {0.0f, TAB_BAR};
    Theme::Picture(tabs.gameObject(), engine::SpriteSheet::WHITE, Theme::NIGHT);
    auto& group = tabs.gameObject().AddBehaviour<engine::ToggleGroup>();

    // A child of the screen and not of the pages, so a popup can cover both bars as well.
    engine::UiRect& popups = Theme::Cover(screen, "Popups");

    MainMenuUI& ui = root.AddBehaviour<MainMenuUI>();
    ui.energyText = &energyText;
    ui.energyProgress = &progress;
    ui.energyTimerText = &timer;
    ui.energyButton = energyButton;
    ui.goldText = &goldText;
    ui.crystalText = &crystalText;
    // Built before the tab loop, because the loop hands this popup on to the World page.
    ui.addEnergyPopup = &AddEnergyPopup::Build(popups.gameObject());
    ui.congratulationsPopup = &CongratulationsPopup::Build(popups.gameObject());

    for (const TabEntry& entry : TABS) {
        engine::UiRect& tab = engine::CreateElement(tabs.gameObject(), entry.name);
        tab.anchorMin = tab.anchorMax = {0.0f, 0.0f};
        tab.pivot = {0.0f, 0.0f};
        // A first width only, with all tabs counted; ArrangeTabs sets the final widths and
        // positions once Init knows which tabs are shown.
        tab.sizeDelta = {engine::Canvas::REFERENCE_WIDTH / static_cast<float>(TABS.size()), TAB_BAR};
        engine::GameObject& object = tab.gameObject();
        // The whole cell takes the touch; the face inside it only shows the state.
        Theme::Picture(object, engine::SpriteSheet::WHITE, engine::Color(0.0f));
        engine::UiRect& faceRect = engine::CreateElement(object, "Face");
        faceRect.Stretch(TAB_INSET, TAB_INSET * 2.0f, TAB_INSET, TAB_INSET);
        MenuTab& look = object.AddBehaviour<MenuTab>();
        look.face = &Theme::Picture(faceRect.gameObject(), Theme::KEY, Theme::TAB_IDLE);
        look.face->raycastTarget = false;
        look.icon = &Icon(faceRect.gameObject(), "Icon", entry.icon, {0.5f, 0.0f}, {0.0f, 16.0f}, TAB_ICON);
        look.icon->raycastTarget = false;
        engine::UiRect& captionRect = engine::CreateElement(faceRect.gameObject(), "Caption");
        captionRect.Stretch(6.0f, 16.0f + TAB_ICON, 6.0f, 18.0f);
        look.caption =
            &captionRect.gameObject().AddBehaviour<engine::Label>("", Theme::TAB_CAPTION_SIZE, Theme::CREAM);
        look.caption->shrinkToFit = true;
        look.caption->wrap = false;
        captionRect.gameObject().AddBehaviour<LocalizationText>(entry.caption);
        engine::UiImage& lock =
            Icon(faceRect.gameObject(), "Lock", Theme::ICON_LOCK, {0.5f, 1.0f}, {0.0f, -18.0f}, 60.0f);
        lock.raycastTarget = false;
        look.lock = &lock.gameObject();
        look.lock->SetActive(false);
        engine::UiImage& badge = Icon(object, "Badge", Theme::DOT, {1.0f, 0.0f}, {-4.0f, 4.0f}, BADGE_SIZE);
        badge.color = Theme::CANCEL;
        badge.raycastTarget = false;
        Theme::Text(badge.gameObject(), "!", Theme::SMALL_SIZE, Theme::WHITE, 4.0f);
        badge.gameObject().SetActive(false);

        auto& toggle = object.AddBehaviour<engine::Toggle>();
        toggle.targetGraphic = look.face;
        toggle.group = &group;
        object.AddBehaviour<SoundToggle>(Theme::CLICK_SOUND);

        engine::UiRect& page = engine::CreateElement(pages.gameObject(), entry.name);
        page.Stretch();
        // The page sleeps by its own flag as well, so switching the root on does not wake it. It
        // is woken when its tab is first opened, and whatever its builder adds below waits until
        // then.
        page.gameObject().SetActive(false);
        MenuBaseUI& menu = BuildPage(entry.item, page.gameObject());
        // The cast gives null for the other pages, so only the World page receives the popup.
        if (auto* world = dynamic_cast<WorldMenuUI*>(&menu)) world->addEnergyPopup = ui.addEnergyPopup;
        ui.toggles.push_back({entry.item, &toggle, &look, &menu, &badge.gameObject()});
    }
    // This runs OnCreate, which needs the fields and the toggles list complete: it goes through
    // the list once to attach the listeners, so a tab appended later would not react to taps.
    root.SetActive(true);
    return ui;
}

void MainMenuUI::OnCreate() {
    _contexts = &Contexts::sharedInstance();
    ProfileContext& profile = _contexts->profile();
    ProfileEntity* energy = profile.energyEntity();
    ProfileEntity* gold = profile.goldEntity();
    ProfileEntity* crystal = profile.crystalEntity();
    // A listener hears only later changes, so the handler is also called once by hand to show the
    // present value. Gold and crystal below follow the same pattern.
    if (energy != nullptr) {
        energy->AddProfileEnergyListener(*this);
        OnEnergy(*energy, energy->energy()->value, energy->energy()->restoreTime);
    }
    if (gold != nullptr) {
        gold->AddProfileGoldListener(*this);
        OnGold(*gold, gold->gold()->value);
    }
    if (crystal != nullptr) {
        crystal->AddProfileCrystalListener(*this);
        OnCrystal(*crystal, crystal->crystal()->value);
    }
    if (energyButton != nullptr) energyButton->onClick.AddListener([this] { OnEnergyButton(); });
    for (MenuToggle& tab : toggles) {
        // Copied so that the listener keeps the tab's identity by itself and holds no reference
        // into the toggles list.
        const MainMenuTab item = tab.item;
        // A change of tab concerns two toggles, the one going off and the one going on; only the
        // latter acts, as OnMenuChange deals with both pages.
        tab.toggle->onValueChanged.AddListener([this, item](bool on) {
            if (on) OnMenuChange(item, true);
        });
    }
    if (GlobalEntity* badge = _contexts->global().badgeRefreshEntity()) badge->AddBadgeRefreshListener(*this);
    StartRoutine(UpdateEnergyTimer());
}

void MainMenuUI::OnDestroy() {
    // The count writes to goldText from its steps, so it must not run on once the screen is going
    // away.
    _goldTween.Kill();
    if (_contexts == nullptr) return;
    ProfileContext& profile = _contexts->profile();
    // The entities are looked up afresh and tested for null, since one that was there in OnCreate
    // may have been removed in the meantime.
    if (ProfileEntity* entity = profile.energyEntity()) entity->RemoveProfileEnergyListener(*this);
    if (ProfileEntity* entity = profile.goldEntity()) entity->RemoveProfileGoldListener(*this);
    if (ProfileEntity* entity = profile.crystalEntity()) entity->RemoveProfileCrystalListener(*this);
    if (GlobalEntity* entity = _contexts->global().badgeRefreshEntity())
        entity->RemoveBadgeRefreshListener(*this);
}

void MainMenuUI::Init(Contexts& contexts) {
    _contexts = &contexts;
    // Runs before the toggle is set, so that _prevMenu is already World. If SetIsOn then calls the
    // listener, OnMenuChange returns at its first test and no slide starts.
    OnMenuChange(MainMenuTab::World, false);
    const bool cheats = contexts.global().hasCheats() && contexts.global().cheats()->value;
    for (MenuToggle& tab : toggles) {
        if (tab.item == MainMenuTab::World) {
            tab.toggle->SetIsOn(true);
            // The unanimated path of OnMenuChange switches a page on but does not call its Init,
            // so the opening page gets its Init here, after it is active.
            tab.menu->gameObject().SetActive(true);
            tab.menu->Init(contexts);
        }
        if (tab.item == MainMenuTab::Cheats) tab.toggle->gameObject().SetActive(cheats);
    }
    // Must follow the loop, which decides whether the Cheats tab is shown; the widths depend on
    // the number of visible tabs.
    ArrangeTabs();
    RefreshBadge(BadgeRefreshType::ALL);

    ProfileContext& profile = contexts.profile();
    TutorialComponent& tutorial = *profile.tutorial();
    const float rewardCoef = AbExtensions::GetValue(*profile.ab(), ABCoefType::TUTORIAL_REWARD, -1);
    // Only a coefficient of exactly 1 opens the popup, and the flag then stays false until its Ok
    // button is tapped, so an untaken reward is offered again by a later Init. In the other case
    // the reward is marked as taken and saved at once, which settles the matter for a player
    // outside that group.
    if (!tutorial.reward && rewardCoef == 1.0f) {
        congratulationsPopup->Init(contexts);
    } else {
        tutorial.reward = true;
        MenuServices::Of(world()).Save(contexts);
    }
}

void MainMenuUI::ArrangeTabs() {
    int shown = 0;
    for (const MenuToggle& tab : toggles) shown += tab.toggle->gameObject().activeSelf() ? 1 : 0;
    // Without a visible tab there is nothing to place, and the division below would be by zero.
    if (shown == 0) return;
    const float width = engine::Canvas::REFERENCE_WIDTH / static_cast<float>(shown);
    // Counts visible tabs only, so a hidden one leaves no gap: with four of five shown, each is a
    // quarter of the reference width and they start at 0, 1, 2 and 3 widths.
    int at = 0;
    for (const MenuToggle& tab : toggles) {
        if (!tab.toggle->gameObject().activeSelf()) continue;
        auto* rect = tab.toggle->gameObject().Get<engine::UiRect>();
        rect->anchoredPosition = {width * static_cast<float>(at++), 0.0f};
        rect->sizeDelta.x = width;
    }
}

// Gives null for a tab that is not in the list. The pointer leads into the toggles vector, so it
// holds only until that vector is changed.
const MainMenuUI::MenuToggle* MainMenuUI::Find(MainMenuTab item) const {
    for (const MenuToggle& tab : toggles) {
        if (tab.item == item) return &tab;
    }
    return nullptr;
}

void MainMenuUI::OnMenuChange(MainMenuTab item, bool animated) {
    if (item == _prevMenu) return;
    // The new page comes in from a, the old one leaves towards -a.
    const float a = static_cast<int>(_prevMenu) < static_cast<int>(item) ? SLIDE_DISTANCE : -SLIDE_DISTANCE;
    engine::Tweens& tweens = engine::Tweens::Of(world());
    for (MenuToggle& tab : toggles) {
        if (!tab.toggle->gameObject().activeSelf()) continue;
        // The lock is asked for again on every change of page, so a tab whose condition has been
        // met becomes usable at the next change, through the interactable call below. The page of
        // a locked tab is left untouched.
        if (tab.menu->IsLocked(*_contexts)) {
            tab.toggleAnimator->Fire(TabTrigger::Disabled);
            tab.toggle->interactable(false);
            continue;
        }
        if (!tab.toggle->interactable()) tab.toggle->interactable(true);
        const bool to = tab.item == item;
        engine::GameObject& page = tab.menu->gameObject();
        // Only the page coming in and the page going out slide. The rest, and all pages of an
        // unanimated change, are switched on or off directly.
        if (!animated || (tab.item != item && tab.item != _prevMenu)) {
            page.SetActive(to);
        } else {
            engine::Transform& transform = page.transform();
            // A quick second tap can find this page still moving; the earlier move has to stop
            // before a new one drives the same position.
            tweens.Kill(page);
            if (to) {
                // Active first, so that the page's behaviours have woken by the time Init uses
                // them. Init runs on each animated opening, so it must bear being repeated.
                page.SetActive(true);
                tab.menu->Init(*_contexts);
            }
            // Through the rectangle too: a page laid out for the first time takes its place
            // from there, and would show at rest for a frame.
            const float from = to ? a : 0.0f;
            if (auto* rect = page.Get<engine::UiRect>()) rect->anchoredPosition = {from, 0.0f};
            transform.localPosition(engine::Vec3(from, 0.0f, 0.0f));
            engine::GameObject* moved = &page;
            // The move runs in real time, so a changed game speed does not affect it. The old page
            // stays active until onComplete, otherwise it would vanish at the start of its slide
            // instead of leaving the screen.
            tweens.MoveLocal(transform, engine::Axis::X, to ? 0.0f : -a,
                             {.duration = SLIDE_TIME,
                              .time = engine::TimeMode::Real,
                              .onComplete = [moved, to] { moved->SetActive(to); }});
        }
        tab.toggleAnimator->Fire(to ? TabTrigger::Selected : TabTrigger::Normal);
    }
    // Updated only after the loop, which compares each tab with the page being left.
    _prevMenu = item;
    _contexts->global().ReplaceMainMenuTab(item);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->SetUserProperty("Scene", TabName(item));
    }
}

// Each page decides about its own badge from the type it is given; this method only leaves out
// hidden tabs. Init calls it with ALL, and the badge listener with the kind that changed.
void MainMenuUI::RefreshBadge(BadgeRefreshType type) {
    for (MenuToggle& tab : toggles) {
        if (!tab.toggle->gameObject().activeSelf()) continue;
        tab.menu->UpdateBadge(*_contexts, *tab.badge, type);
    }
}

void MainMenuUI::OnEnergyButton() {
    // Init goes first because it stores the contexts and sets whether the receive button can be
    // used; Show opens the popup in that state.
    addEnergyPopup->Init(*_contexts);
    addEnergyPopup->Show();
}

void MainMenuUI::OnEnergy(ProfileEntity&, int value, std::int64_t) {
    // OnCreate already reaches this line when the profile has energy, so the library must be
    // loaded before the screen is built.
    const int max = _contexts->global().library()->library->globals->maxEnergy;
    energyText->text = fmt::format("{}/{}", value, max);
    // With 5 of 20 the text reads "5/20" and the bar is filled to 0.25. A maximum of zero or less
    // shows a full bar and avoids the division.
    energyProgress->fillAmount = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 1.0f;
    energyTimerText->gameObject().SetActive(value != max);
}

engine::Routine MainMenuUI::UpdateEnergyTimer() {
    while (true) {
        // Looked up on every pass rather than kept, so a missing entity only skips that pass and
        // the loop carries on.
        if (ProfileEntity* entity = _contexts->profile().energyEntity()) {
            const engine::Ticks restore = entity->energy()->restoreTime;
            if (restore == 0) {
                energyTimerText->text.clear();
            } else {
                // The restore time is a point in time, so what is left is its distance from now.
                // Once it has passed, the clamp keeps the display at "0:00" instead of going
                // negative.
                const engine::Ticks span = std::max<engine::Ticks>(0, restore - world().clock().Now());
                const auto minutes = (span / engine::TICKS_PER_MINUTE) % 60;
                const auto seconds = (span / engine::TICKS_PER_SECOND) % 60;
                // 245 seconds left give 4 minutes and 5 seconds, shown as "4:05"; the seconds are
                // padded so that the text does not become "4:5".
                energyTimerText->text = fmt::format("{}:{:02}", minutes, seconds);
            }
        }
        co_await engine::WaitRealSeconds(1.0f);
    }
}

void MainMenuUI::OnGold(ProfileEntity&, int value) {
    // Stopped first, so two counts never write the label in turn. The new count starts from the
    // number on show: if 100 is running up to 200 and a change to 300 comes at 150, it goes on
    // from 150.
    _goldTween.Kill();
    int start = 0;
    const std::string& shown = goldText->text;
    // Text that does not begin with a number, or holds one too large for an int, makes the count
    // start at zero.
    if (std::from_chars(shown.data(), shown.data() + shown.size(), start).ec != std::errc()) start = 0;
    engine::Label* label = goldText;
    _goldTween = engine::Tweens::Of(world()).Value(
        gameObject(), static_cast<float>(start), static_cast<float>(value),
        {.duration = GOLD_COUNT_TIME, .ease = engine::Ease::OutQuad, .time = engine::TimeMode::Real},
        [label, start, value](float at) {
            // The last step lands exactly on the value, whatever the float path gave.
            const int shownValue =
                at == static_cast<float>(value) ? value : static_cast<int>(std::lround(at));
            // A float cannot hold every integer above 2^24; 16777217 becomes 16777216. The
            // comparison is made between floats, so the last step still matches and writes the
            // integer itself. When start and value are equal, each step writes the value without
            // rounding.
            label->text = std::to_string(start == value ? value : shownValue);
        });
}

void MainMenuUI::OnCrystal(ProfileEntity&, int value) {
    // Written directly with no count, so crystals leave no tween behind for OnDestroy to stop.
    crystalText->text = std::to_string(value);
}

void MainMenuUI::OnBadgeRefresh(GlobalEntity&, BadgeRefreshType value) {
    RefreshBadge(value);
}
