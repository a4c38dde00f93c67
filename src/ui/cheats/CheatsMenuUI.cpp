/*
 * Builds a scrolling column of buttons and gives each one a stored action to run when tapped.
 * BuildCheatsPage makes the empty column, and CheatsMenuUI::Init fills it through CreateButton. A
 * tap goes from the engine button to CheatButton::OnTap, which runs the action and then saves.
 * Most actions change the profile or the global contexts directly through a pointer to the
 * contexts given to Init, so those must outlive the buttons.
 */
#include "ui/cheats/CheatsMenuUI.h"

#include "ecs/Contexts.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGroup.h"
#include "library/LibraryData.h"
#include "library/LibraryManager.h"
#include "library/LocalizationRecords.h"
#include "library/SystemLanguage.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "profile/shop/ShopExtensions.h"
#include "services/NotificationsManager.h"
#include "services/SoundManager.h"
#include "ui/menu/MenuServices.h"
#include "ui/menu/PageLayout.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <array>
#include <memory>
#include <span>

namespace {

constexpr float BUTTON_WIDTH = engine::Canvas::REFERENCE_WIDTH - 2.0f * Theme::MARGIN;  // canvas units
constexpr float BUTTON_SPACING = 20.0f;
constexpr int ADDED_GOLD = 1000;
constexpr int UNLOCKED_PROGRESS = 100;  // beyond any world page
// WHITE must stay first: "Add all items" passes only the first element of this array.
constexpr std::array<ColorType, 5> ALL_COLORS{ColorType::WHITE, ColorType::GREEN, ColorType::BLUE,
                                              ColorType::PURPLE, ColorType::YELLOW};

/// One bag entry of every library item in each colour, in library order; then saves and asks
/// every badge to look again.
void AddEveryItem(Contexts& contexts, MenuServices& services, std::span<const ColorType> colors) {
    // With 20 library items and all five colours this makes 100 AddItem calls, each for a count of
    // 1; the callback sets the colour on the entry it is handed.
    ProfileContext& profile = contexts.profile();
    const LibraryData& ld = *contexts.global().library()->library;
    for (const LibItem& item : LibEntries(ld.items)) {
        for (ColorType color : colors) {
            ProfileExtensions::AddItem(profile, item, 1,
                                       [color](ItemProfile& added) { added.color = color; });
        }
    }
    // Saved once after both loops, not once per item.
    services.Save(contexts);
    ProfileExtensions::RaiseBadge(contexts.global(), BadgeRefreshType::ALL);
}

}  // namespace

MenuBaseUI& BuildCheatsPage(engine::GameObject& page) {
    engine::UiRect& content = PageLayout::ScrollingColumn(
        page, "Buttons", {Theme::MARGIN, 30.0f, Theme::MARGIN, 60.0f}, BUTTON_SPACING);
    CheatsMenuUI& ui = page.AddBehaviour<CheatsMenuUI>();
    ui.container = &content.gameObject();
    return ui;
}

// `button` must be set by the time this runs, which is why CreateButton keeps the object inactive
// while it wires the fields.
void CheatButton::OnCreate() {
    button->onClick.AddListener([this] { OnTap(); });
}

void CheatButton::Init(std::string name, std::function<void()> action) {
    _action = std::move(action);
    text->text = std::move(name);
}

// The save follows even an empty action, so an action such as adding gold need not save by itself.
// It uses the shared contexts, not the pointer the action captured.
void CheatButton::OnTap() {
    if (_action) _action();
    MenuServices::Of(world()).Save(Contexts::sharedInstance());
}

// Objects are numbered by the buttons made so far: Cheat1, then Cheat2. `container` must be set
// before the call.
void CheatsMenuUI::CreateButton(std::string name, std::function<void()> action) {
    const std::string objectName = "Cheat" + std::to_string(_buttons.size() + 1);
    engine::Button& key = Theme::KeyButton(*container, objectName, {0.0f, 0.0f}, {0.0f, 0.0f},
                                           {BUTTON_WIDTH, Theme::BUTTON_HEIGHT}, Theme::NEUTRAL);
    key.gameObject().SetActive(false);  // wakes wired, below
    auto* rect = key.gameObject().Get<engine::UiRect>();
    rect->pivot = {0.0f, 0.0f};
    key.gameObject().AddBehaviour<SoundButton>(Theme::CLICK_SOUND);
    CheatButton& cheat = key.gameObject().AddBehaviour<CheatButton>();
    cheat.button = &key;
    cheat.text = &Theme::Text(key.gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE);
    cheat.Init(std::move(name), std::move(action));
    key.gameObject().SetActive(true);
    _buttons.push_back(&cheat);
}

void CheatsMenuUI::Init(Contexts& contexts) {
    _contexts = &contexts;
    // The old buttons go first, and the list of pointers to them is emptied too; this also
    // restarts the numbering at Cheat1.
    TransformExtensions::Clear(*container);
    _buttons.clear();
    MenuServices& services = MenuServices::Of(world());
    engine::World& gameWorld = world();
    // The actions outlive this call, so they copy this pointer; their captured references name the
    // services and the world themselves, not locals of Init.
    Contexts* shared = &contexts;

    CreateButton("Reset progress", [shared, &services, &gameWorld] {
        SaveExtensions::ResetProgress(shared->profile(), *shared->global().library()->library,
                                      services.file(), gameWorld.clock());
        shared->global().ReplaceBadgeRefresh(BadgeRefreshType::ALL);
        services.Quit();
    });
    CreateButton("Restore energy", [shared, &services] {
        // Energy is set to the library's maximum, not added to, so a second tap changes nothing
        // more.
        shared->profile().ReplaceEnergy(shared->global().library()->library->globals->maxEnergy, 0);
        services.Save(*shared);
    });
    CreateButton("Add gold " + std::to_string(ADDED_GOLD),
                 [shared] { ProfileExtensions::AddGold(shared->profile(), shared->global(), ADDED_GOLD); });
    CreateButton("Add all items", [shared, &services] {
        AddEveryItem(*shared, services, std::span<const ColorType>(ALL_COLORS.data(), 1));
    });
    CreateButton("Add all items all colors",
                 [shared, &services] { AddEveryItem(*shared, services, ALL_COLORS); });
    CreateButton("Test notification", [] {
        if (NotificationsManager* notifications = NotificationsManager::Instance()) {
            notifications->SendTestNotification();
        }
    });
    CreateButton("Unlock dungeons", [shared, &services] {
        shared->profile().dungeons()->progress = UNLOCKED_PROGRESS;
        services.Save(*shared);
    });
    CreateButton("Reset shop", [shared, &services, &gameWorld] {
        ShopComponent& shop = *shared->profile().shop();
        // Purchase counts and item states are dropped before Check, so that it works on a shop
        // without them, at the clock's current time.
        shop.iapBuyCount.clear();
        shop.itemStates.clear();
        ShopExtensions::Check(shop, *shared->global().library()->library, gameWorld.clock().Now());
        services.Save(*shared);
    });
    GlobalContext& global = contexts.global();
    // The language buttons come last because of this return: without languages or resources the
    // tab still keeps the buttons above.
    if (!global.hasLanguages() || gameWorld.resources() == nullptr) return;
    const engine::Resources& resources = *gameWorld.resources();
    for (const LibLanguage& entry : LibEntries(global.languages()->value->languages)) {
        const int language = entry.language;
        // A number without a name gets the label "Language: Unknown", but its button still works,
        // since the action uses the number.
        const std::string_view name = EnumName(static_cast<SystemLanguage>(language)).value_or("Unknown");
        CreateButton("Language: " + std::string(name), [shared, &resources, language] {
            // The choice is not stored: the next start follows the device again.
            GlobalContext& global = shared->global();
            global.ReplaceLanguage(static_cast<SystemLanguage>(language));
            // The new texts go into a fresh shared object instead of overwriting the old one, so
            // code still holding the old texts keeps them unchanged.
            global.ReplaceLocalization(std::make_shared<const LibLocalization>(
                LibraryManager::LoadLocalization(resources, language)));
        });
    }
}
