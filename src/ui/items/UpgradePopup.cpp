/*
 * Runs one window that serves both items and talents: each Show overload stores its subject,
 * clears the other kind, redraws the widgets and then opens the popup. Button taps change the
 * profile through the item or talent extensions, redraw from the changed state, tell the owner
 * through a callback and then save. Salvage takes a longer way, through a second popup and the
 * closing of this one. Since both kinds share the same widgets, whatever one redraw sets or hides,
 * the other has to set again, or a leftover of the previous subject stays visible.
 */
#include "ui/items/UpgradePopup.h"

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
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "profile/talents/TalentExtensions.h"
#include "services/SpritesAsset.h"
#include "ui/items/BagItem.h"
#include "ui/items/FusePopups.h"
#include "ui/items/ItemLayout.h"
#include "ui/items/MenuTexts.h"
#include "widgets/CommonPopups.h"
#include "widgets/FormatUtils.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"

namespace {

constexpr engine::Vec2 WINDOW_SIZE{820.0f, 1120.0f};
constexpr engine::Vec2 CLOSE_SIZE{110.0f, 110.0f};
constexpr float CLOSE_INSET = 20.0f;
// The bands below are stacked by hand and must not overlap: title 40 to 130, picture 145 to 345,
// level 355 to 415, description 420 to 570, parameters 580 to 800, price 815 to 895. A change to
// one height means shifting the tops after it.
constexpr float TITLE_TOP = 40.0f;
constexpr float TITLE_HEIGHT = 90.0f;
constexpr float PICTURE_TOP = 145.0f;
constexpr float PICTURE_SIZE = 200.0f;
constexpr float LEVEL_TOP = 355.0f;
constexpr float LEVEL_HEIGHT = 60.0f;
constexpr float DESCRIPTION_TOP = 420.0f;
constexpr float DESCRIPTION_HEIGHT = 150.0f;
constexpr float PARAMETERS_TOP = 580.0f;
constexpr float PARAMETERS_HEIGHT = 220.0f;
constexpr float PRICE_TOP = 815.0f;
constexpr float PRICE_HEIGHT = 80.0f;
constexpr float PRICE_PART_WIDTH = 360.0f;
// Three buttons and two gaps take 3 * 236 + 2 * 20 = 748 of the window's 820. Four would need
// 1004, so no more than three can be visible together.
constexpr engine::Vec2 ACTION_SIZE{236.0f, Theme::BUTTON_HEIGHT};
constexpr float ACTION_SPACING = 20.0f;
constexpr engine::Color SHORT{1.0f, 0.0f, 0.0f, 1.0f};  // a price the purse can't pay
constexpr engine::Color PARAMETERS_BACK = engine::ColorFromHex(0xF3E2BFFF);

/// A band of the window whose children stand side by side in its middle; hidden ones take no room.
engine::UiRect& CentredRow(engine::GameObject& window, std::string name, float top, float height,
                           float spacing) {
    engine::UiRect& row = Theme::TopBand(window, std::move(name), top, height);
    auto& layout = row.gameObject().AddBehaviour<engine::LinearLayout>(engine::LinearLayout::Direction::Row);
    layout.align = engine::LayoutAlign::Center;
    layout.spacing = spacing;
    return row;
}

// The fixed size lets the row centre one part alone or both together; both take 360 + 20 + 360 =
// 740 of the window's 820.
engine::UiRect& PricePart(engine::GameObject& row, std::string name) {
    engine::UiRect& part = engine::CreateElement(row, std::move(name));
    part.sizeDelta = {PRICE_PART_WIDTH, PRICE_HEIGHT};
    return part;
}

}  // namespace

// Creates the widgets with empty texts; the redraws fill them in and decide which are visible. The
// sprite catalogues and the save file are kept as plain pointers, so they must outlive the popup.
UpgradePopup& UpgradePopup::Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                  const SpritesAsset* itemTypeIcons, const SpritesAsset* talentIcons,
                                  SaveFile* saveFile) {
    PopupFrame frame = BuildPopupFrame(parent, "UpgradePopup", WINDOW_SIZE);
    UpgradePopup& popup = AddPopup<UpgradePopup>(frame);
    popup.itemIcons = itemIcons;
    popup.talentIcons = talentIcons;
    popup.saveFile = saveFile;
    engine::GameObject& window = popup.windowTransform->gameObject();

    // Relies on BuildPopupFrame giving the frame a child of exactly this name; the result is
    // dereferenced at once.
    engine::GameObject& backdrop = *frame.object->FindChild("Background");
    popup.backgroundButton = &backdrop.AddBehaviour<engine::Button>();
    // White as the pressed colour keeps the backdrop from changing its look when it is tapped to
    // close the popup.
    popup.backgroundButton->look.pressed = Theme::WHITE;
    popup.closeButton = &Theme::KeyButton(window, "Close", {1.0f, 0.0f}, {-CLOSE_INSET, CLOSE_INSET},
                                          CLOSE_SIZE, Theme::CANCEL);
    Theme::Text(popup.closeButton->gameObject(), "X", Theme::BUTTON_SIZE, Theme::WHITE);

    engine::UiRect& title = Theme::TopBand(window, "Title", TITLE_TOP, TITLE_HEIGHT);
    // Takes 2 * (110 + 20) = 260 off the band, leaving 560 of 820. Both sides shrink equally, so
    // the title stays centred in the window.
    title.sizeDelta.x = -2.0f * (CLOSE_SIZE.x + CLOSE_INSET);  // clear of the close button
    popup.titleText = &Theme::Text(title.gameObject(), "", Theme::TITLE_SIZE, Theme::INK, 0.0f)
                           .gameObject()
                           .AddBehaviour<LocalizationText>();

    // The item cell and the talent picture share this place, so a redraw must show one and hide
    // the other.
    const engine::Vec2 pictureTop{0.0f, PICTURE_TOP};
    popup.itemView = &BagItem::Build(window, "Item", itemIcons, itemTypeIcons);
    popup.itemView->gameObject().Get<engine::UiRect>()->Place({0.5f, 0.0f}, pictureTop,
                                                              engine::Vec2(PICTURE_SIZE));
    // The cell is only a picture here. Its button is switched off, and the white disabled colour
    // keeps it from looking greyed out.
    popup.itemView->button->interactable(false);
    popup.itemView->button->look.disabled = Theme::WHITE;

    engine::UiRect& talent = engine::CreateElement(window, "Talent");
    talent.Place({0.5f, 0.0f}, pictureTop, engine::Vec2(PICTURE_SIZE));
    popup.talentView = &talent.gameObject();
    ItemLayout::Decoration(talent.gameObject(), Theme::PANEL, Theme::WHITE);
    engine::UiRect& talentIcon = engine::CreateElement(talent.gameObject(), "Icon");
    talentIcon.Stretch(16.0f, 16.0f, 16.0f, 16.0f);
    popup.talentIcon = &talentIcon.gameObject().AddBehaviour<engine::UiImage>();
    popup.talentIcon->raycastTarget = false;
    // The dark shade and the padlock hang on one object, so switching lockView shows or hides
    // both.
    engine::UiRect& lock = engine::CreateElement(talent.gameObject(), "Lock");
    ItemLayout::Decoration(lock.gameObject(), engine::SpriteSheet::WHITE,
                           engine::Color(0.1f, 0.07f, 0.16f, 0.6f));
    engine::UiRect& padlock = engine::CreateElement(lock.gameObject(), "Padlock");
    padlock.Stretch(50.0f, 50.0f, 50.0f, 50.0f);
    ItemLayout::Decoration(padlock.gameObject(), "mark_lock", Theme::WHITE);
    popup.lockView = &lock.gameObject();

    engine::UiRect& level = Theme::TopBand(window, "Level", LEVEL_TOP, LEVEL_HEIGHT);
    popup.levelText = &Theme::Text(level.gameObject(), "", Theme::BODY_SIZE, Theme::INK, 0.0f);
    engine::UiRect& description = Theme::TopBand(window, "Description", DESCRIPTION_TOP, DESCRIPTION_HEIGHT);
    popup.descriptionText = &Theme::Text(description.gameObject(), "", Theme::BODY_SIZE, Theme::INK, 0.0f);

    engine::UiRect& parameters = Theme::TopBand(window, "Parameters", PARAMETERS_TOP, PARAMETERS_HEIGHT);
    ItemLayout::Decoration(parameters.gameObject(), Theme::PANEL, PARAMETERS_BACK);
    popup.parametersContainer = &parameters.gameObject();
    popup.parametersText = &Theme::Text(parameters.gameObject(), "", Theme::BODY_SIZE, Theme::INK, 20.0f);

    engine::UiRect& price = CentredRow(window, "Price", PRICE_TOP, PRICE_HEIGHT, ACTION_SPACING);
    popup.upgradePriceObj = &price.gameObject();
    engine::UiRect& gold = PricePart(price.gameObject(), "Gold");
    popup.upgradeGoldPriceObj = &gold.gameObject();
    popup.upgradeGoldPriceText = &ItemLayout::AmountLine(gold.gameObject(), "icon_coin", Theme::BODY_SIZE);
    engine::UiRect& scroll = PricePart(price.gameObject(), "Scroll");
    popup.upgradeScrollPriceObj = &scroll.gameObject();
    // No sprite yet, because the kind of scroll depends on the item; RedrawItem puts the picture
    // on through ShowIcon.
    popup.upgradeScrollPriceText = &ItemLayout::AmountLine(scroll.gameObject(), nullptr, Theme::BODY_SIZE);
    popup.upgradeScrollPriceIcon = scroll.gameObject().FindChild("Icon")->Get<engine::UiImage>();

    // Measured up from the window's bottom edge, so the buttons keep their margin when the window
    // height changes.
    const float actionsTop = WINDOW_SIZE.y - Theme::MARGIN - ACTION_SIZE.y;
    engine::UiRect& actions = CentredRow(window, "Actions", actionsTop, ACTION_SIZE.y, ACTION_SPACING);
    // The zero anchor and position are mere fillers, since the row's layout places the buttons.
    auto action = [&](const char* name, const char* key, engine::Color color) {
        return &ItemLayout::KeyButton(actions.gameObject(), name, key, {0.0f, 0.0f}, {0.0f, 0.0f},
                                      ACTION_SIZE, color);
    };
    popup.salvageButton = action("Salvage", "str_salvage", Theme::CANCEL);
    popup.equipButton = action("Equip", "str_equip", Theme::NEUTRAL);
    popup.unequipButton = action("Unequip", "str_unequip", Theme::NEUTRAL);
    popup.upgradeButton = action("Upgrade", "str_upgrade", Theme::ACCEPT);
    popup.equipBadge = &ItemLayout::Badge(popup.equipButton->gameObject());
    popup.upgradeBadge = &ItemLayout::Badge(popup.upgradeButton->gameObject());

    // Built under the same parent rather than inside this window. OnSalvage opens it while this
    // popup stays open, and this one hides only if the player accepts.
    popup.salvagePopup = &SalvagePopup::Build(parent, itemIcons, itemTypeIcons);
    return popup;
}

// Dereferences the button pointers that Build assigns after AddPopup, so it must run once Build
// has filled them.
void UpgradePopup::OnCreate() {
    PopupController::OnCreate();
    closeButton->onClick.AddListener(WhileOpen([this] { OnClose(); }));
    backgroundButton->onClick.AddListener(WhileOpen([this] { OnClose(); }));
    salvageButton->onClick.AddListener(WhileOpen([this] { OnSalvage(); }));
    upgradeButton->onClick.AddListener(WhileOpen([this] { OnUpgrade(); }));
    equipButton->onClick.AddListener(WhileOpen([this] { OnEquip(); }));
    unequipButton->onClick.AddListener(WhileOpen([this] { OnUnequip(); }));
}

// Keeps a plain pointer to the talent, so the profile entry must stay in place while the popup can
// still use it. The redraw comes before the base Show, so the window opens with the new subject
// already in it.
void UpgradePopup::Show(TalentProfile& talent, TalentAction onUpgrade) {
    onUpgradeTalent = std::move(onUpgrade);
    _contexts = &Contexts::sharedInstance();
    _talent = &talent;
    _item = nullptr;
    RedrawTalent();
    PopupController::Show();
}

// Shares ownership of the item, which therefore stays valid here even after it leaves the bag.
// Clearing the talent matters because OnUpgrade checks the talent first and would otherwise
// upgrade the previous one.
void UpgradePopup::Show(std::shared_ptr<ItemProfile> item, ItemAction onUpgrade, ItemAction onRefresh) {
    onUpgradeItem = std::move(onUpgrade);
    onItemRefresh = std::move(onRefresh);
    _contexts = &Contexts::sharedInstance();
    _talent = nullptr;
    _item = std::move(item);
    RedrawItem();
    PopupController::Show();
}

// The colour follows the caller's flag and not a comparison made here. A price of 50 with 120
// owned reads 50 / 120.
void UpgradePopup::ShowPrice(engine::Label& text, int price, int owned, bool enough) {
    // The affordable price keeps the label's own ink: white on the cream window would not read.
    text.color = enough ? Theme::INK : SHORT;
    text.text = std::to_string(price) + " / " + std::to_string(owned);
}

// An item's modules and level cap come from its colour, so an unknown colour gives an empty text.
// The library and the localization must already be set in the global context, as both are
// dereferenced directly.
std::string UpgradePopup::ItemParameterFormat() {
    const LibraryData& library = *_contexts->global().library()->library;
    const LibColor* color = ItemExtensions::GetColor(*_item, library);
    if (color == nullptr) return "";
    return FormatUtils::ModuleParametersFormatChange(*_contexts->global().localization()->value,
                                                     color->modules, _item->level, color->maxLevel);
}

void UpgradePopup::RedrawItem() {
    Contexts& contexts = *_contexts;
    const LibraryData& library = *contexts.global().library()->library;
    ItemProfile& item = *_item;
    const int maxLevel = ItemExtensions::GetMaxLevel(item, library);
    const bool equipable = ItemExtensions::Equipable(item);

    // The title is handed to LocalizationText as a key, while the description and level are turned
    // into text here and change language only with the next redraw.
    titleText->Text(item.lib->title);
    descriptionText->text = MenuTexts::String(contexts, item.lib->description);
    // Level and cap go in as one argument: level 3 with a cap of 10 passes 3/10 for {0}. Items
    // that can't be equipped show no level.
    levelText->text = equipable
                          ? MenuTexts::Format(contexts, "str_level",
                                              std::to_string(item.level) + "/" + std::to_string(maxLevel))
                          : "";

    const bool equipped = ItemExtensions::IsEquiped(item, contexts);
    equipButton->gameObject().SetActive(ItemExtensions::CanEquip(item, contexts));
    unequipButton->gameObject().SetActive(ItemExtensions::CanUnequip(item, contexts));
    // An equipped item offers no salvage. After OnUnequip the redraw runs this test again and can
    // bring the button back.
    salvageButton->gameObject().SetActive(ItemExtensions::CanSalvage(item) && !equipped);
    equipBadge->SetActive(ItemExtensions::EquipBadge(item, contexts));

    itemView->Init(_item, item.lib->type, nullptr);
    itemView->gameObject().SetActive(true);
    talentView->SetActive(false);

    parametersContainer->SetActive(equipable);
    parametersText->text = ItemParameterFormat();

    const bool canUpgrade = ItemExtensions::CanUpgrade(item, contexts);
    // The badge asks for more than the button: an item lying in the bag can be upgraded, but only
    // an equipped one draws attention to it.
    upgradeBadge->SetActive(canUpgrade && equipped);
    upgradeButton->interactable(canUpgrade);

    ProfileContext& profile = contexts.profile();
    // Null when there is no price for the item, in which case both price parts stay hidden. A zero
    // amount hides its own part, and the row then centres the other one.
    const LibItemLevelCost* price = ItemExtensions::GetPrice(item, library);
    upgradeGoldPriceObj->SetActive(price != nullptr && price->gold > 0);
    if (price != nullptr && price->gold > 0)
        ShowPrice(*upgradeGoldPriceText, price->gold, profile.gold()->value,
                  ProfileExtensions::EnoughGold(profile, price->gold));
    const LibItem* scroll = library.GetItem(item.lib->scrollId);
    // The scroll item must also exist in the library, because its owned count and its icon are
    // read from it.
    const bool scrollShown = price != nullptr && price->scroll > 0 && scroll != nullptr;
    upgradeScrollPriceObj->SetActive(scrollShown);
    if (scrollShown) {
        ShowPrice(*upgradeScrollPriceText, price->scroll, ProfileExtensions::ItemCount(profile, *scroll),
                  ProfileExtensions::EnoughItem(profile, *scroll, price->scroll));
        // _scrollSprite has to be a member, since the image goes on pointing at it after this
        // method returns. If the catalogue lacks the sprite, the icon is hidden and the numbers
        // stay.
        ItemLayout::ShowIcon(*upgradeScrollPriceIcon, _scrollSprite, itemIcons, scroll->icon);
    }

    // At the cap, say level 10 of 10, the button and the whole price row disappear, whatever was
    // set for the parts above.
    const bool belowMax = item.level < maxLevel;
    upgradeButton->gameObject().SetActive(belowMax);
    upgradePriceObj->SetActive(belowMax);
    lockView->SetActive(false);
}

void UpgradePopup::RedrawTalent() {
    Contexts& contexts = *_contexts;
    TalentProfile& talent = *_talent;
    const LibTalent& lib = *talent.lib;
    const bool locked = TalentExtensions::IsLocked(talent, contexts.profile());

    titleText->Text(lib.title);
    std::string description = MenuTexts::String(contexts, lib.description);
    // Appended without a separator, so any space or line break before the lock text has to come
    // from its own pattern.
    if (locked)
        description += MenuTexts::Format(contexts, "str_talent_lock_text", std::to_string(lib.unlockLevel));
    descriptionText->text = std::move(description);
    levelText->text = MenuTexts::Format(contexts, "str_level",
                                        std::to_string(talent.level) + "/" + std::to_string(lib.maxLevel));
    ItemLayout::ShowIcon(*talentIcon, _talentSprite, talentIcons, lib.icon);

    // These widgets belong to items; they are switched off here because an item shown earlier may
    // have left them on.
    equipButton->gameObject().SetActive(false);
    unequipButton->gameObject().SetActive(false);
    salvageButton->gameObject().SetActive(false);
    equipBadge->SetActive(false);
    talentView->SetActive(true);
    itemView->gameObject().SetActive(false);
    parametersContainer->SetActive(true);
    parametersText->text = FormatUtils::ModuleParametersFormatChange(*contexts.global().localization()->value,
                                                                     lib.modules, talent.level, lib.maxLevel);

    const bool canUpgrade = TalentExtensions::CanUpgrade(talent, contexts);
    upgradeBadge->SetActive(canUpgrade);
    upgradeButton->interactable(canUpgrade);
    // Switched on again because RedrawItem hides this part for an item without a gold price.
    // Talents are paid in gold alone, hence the hidden scroll part.
    upgradeGoldPriceObj->SetActive(true);
    // The price turns red whenever the upgrade is refused, not just for lack of gold. For a locked
    // or fully upgraded talent that doesn't show, as the row is hidden below.
    ShowPrice(*upgradeGoldPriceText, TalentExtensions::GetPrice(talent), contexts.profile().gold()->value,
              canUpgrade);
    upgradeScrollPriceObj->SetActive(false);

    // A locked talent shows the padlock in place of the button and price, and one at level 5 of 5
    // shows neither padlock nor button.
    const bool offered = talent.level != lib.maxLevel && !locked;
    upgradeButton->gameObject().SetActive(offered);
    upgradePriceObj->SetActive(offered);
    lockView->SetActive(locked);
}

// Without a save file the change stays in the profile in memory and nothing is written.
void UpgradePopup::Save() {
    if (saveFile != nullptr) SaveExtensions::Save(_contexts->profile(), *saveFile);
}

void UpgradePopup::OnClose() {
    Hide();
}

// The subject is upgraded before the redraw so that the new level, price and button state are
// read. Saving comes last, so anything the callback changes in the profile is written too.
void UpgradePopup::OnUpgrade() {
    if (_talent != nullptr) {
        TalentExtensions::Upgrade(*_talent, *_contexts);
        RedrawTalent();
        if (onUpgradeTalent) onUpgradeTalent(*_talent);
    } else if (_item) {
        ItemExtensions::Upgrade(*_item, *_contexts);
        RedrawItem();
        if (onUpgradeItem) onUpgradeItem(*_item);
    }
    Save();
}

// Does nothing while a talent is shown. The redraw brings the equip and unequip buttons in line
// with the new state, and the owner hears of it through onItemRefresh rather than the upgrade
// callback.
void UpgradePopup::OnEquip() {
    if (!_item) return;
    ItemExtensions::Equip(_item, *_contexts);
    RedrawItem();
    if (onItemRefresh) onItemRefresh(*_item);
    Save();
}

void UpgradePopup::OnUnequip() {
    if (!_item) return;
    ItemExtensions::Unequip(*_item, *_contexts);
    RedrawItem();
    if (onItemRefresh) onItemRefresh(*_item);
    Save();
}

// Nothing is changed here: the salvage waits until the player accepts in the second popup. The
// popup itself is captured as a plain pointer, so it must still exist when the callbacks run.
void UpgradePopup::OnSalvage() {
    if (!_item) return;
    salvagePopup->Init(
        *_contexts,
        [this, item = _item] {
            // The work is handed to Hide as its callback instead of being done first. No redraw
            // follows, because the window that showed the item is closing.
            Hide([this, item] {
                ItemExtensions::Salvage(item, *_contexts);
                if (onItemRefresh) onItemRefresh(*item);
                Save();
            });
        },
        *_item);
}
