/*
 * Shows the profile's talents as a grid of cells and lets a tap open the upgrade popup for one of
 * them. BuildTalentsPage makes the page's fixed parts, and Init then fills the grid with one cell
 * per talent. A cell points at the profile's own record, so Redraw shows the current level without
 * being handed new data. Taps travel from the button through the cell's stored action to
 * OnTalentTap, and the popup's callback redraws the whole grid. Badges follow the GOLD bit of the
 * refresh signal, both on the cells and on the tab.
 */
#include "ui/talents/TalentsMenuUI.h"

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
#include "profile/talents/TalentExtensions.h"
#include "services/IconCatalogues.h"
#include "services/SpritesAsset.h"
#include "ui/items/BadgeFollowing.h"
#include "ui/items/ItemLayout.h"
#include "ui/items/MenuTexts.h"
#include "ui/items/UpgradePopup.h"
#include "widgets/FormatUtils.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <utility>

namespace {

constexpr engine::Vec2 CELL_SIZE{260.0f, 330.0f};
constexpr float CELL_SPACING = 20.0f;
constexpr float ICON_TOP = 20.0f;
constexpr float ICON_SIZE = 160.0f;
constexpr float NAME_TOP = 188.0f;
constexpr float NAME_HEIGHT = 64.0f;
constexpr float LEVEL_TOP = 256.0f;
constexpr float LEVEL_HEIGHT = 56.0f;
constexpr float GRID_TOP = ItemLayout::PAGE_TOP + 20.0f;
constexpr const char* LOCK_SPRITE = "mark_lock";

constexpr float BAND_INSET = 12.0f;

/// A band across the cell, `top` units below its top edge.
engine::UiRect& CellBand(engine::GameObject& cell, std::string name, float top, float height) {
    engine::UiRect& band = Theme::TopBand(cell, std::move(name), top, height);
    // The width is relative to the parent: in a cell 260 wide, -24 leaves a band of 236 with 12
    // free on each side.
    band.sizeDelta.x = -2.0f * BAND_INSET;  // the cell is narrow: a thinner margin than a window's
    return band;
}

}  // namespace

// ---- A talent's cell

TalentItem& TalentItem::Build(engine::GameObject& parent, std::string name, const SpritesAsset* icons) {
    engine::UiRect& rect = engine::CreateElement(parent, std::move(name));
    rect.Place({0.5f, 0.5f}, {0.0f, 0.0f}, CELL_SIZE);
    engine::GameObject& object = rect.gameObject();
    TalentItem& cell = object.AddBehaviour<TalentItem>();
    // Must be set before Init, which looks up the talent's icon in this catalogue.
    cell.icons = icons;
    engine::UiImage& back = Theme::Picture(object, Theme::PANEL, Theme::CREAM);
    cell.button = &object.AddBehaviour<engine::Button>();
    cell.button->targetGraphic = &back;
    // Bound here, not on creation: a cell made under an active grid is created inside AddBehaviour.
    cell.button->onClick.AddListener([&cell] { cell.OnTap(); });

    engine::UiRect& icon = engine::CreateElement(object, "Icon");
    icon.Place({0.5f, 0.0f}, {0.0f, ICON_TOP}, engine::Vec2(ICON_SIZE));
    cell.icon = &ItemLayout::Decoration(icon.gameObject(), nullptr, Theme::WHITE);

    engine::UiRect& title = CellBand(object, "Name", NAME_TOP, NAME_HEIGHT);
    cell.nameText = &Theme::Text(title.gameObject(), "", Theme::SMALL_SIZE, Theme::INK, 0.0f)
                         .gameObject()
                         .AddBehaviour<LocalizationText>();

    engine::UiRect& level = CellBand(object, "Level", LEVEL_TOP, LEVEL_HEIGHT);
    cell.levelObject = &level.gameObject();
    cell.levelText = &Theme::Text(level.gameObject(), "", Theme::BODY_SIZE, Theme::INK, 0.0f);

    // Lies on the same band as Level; Redraw shows one of the two and hides the other.
    engine::UiRect& lock = CellBand(object, "Lock", LEVEL_TOP, LEVEL_HEIGHT);
    cell.lockObject = &lock.gameObject();
    engine::UiRect& padlock = engine::CreateElement(lock.gameObject(), "Padlock");
    padlock.Place({0.0f, 0.5f}, {0.0f, 0.0f}, engine::Vec2(LEVEL_HEIGHT));
    ItemLayout::Decoration(padlock.gameObject(), LOCK_SPRITE, Theme::WHITE);
    cell.lockText = &Theme::Text(lock.gameObject(), "", Theme::BODY_SIZE, Theme::INK, 0.0f);
    // The left margin equals the padlock's width, so the text starts where the padlock ends.
    cell.lockText->uiRect().Stretch(LEVEL_HEIGHT, 0.0f, 0.0f, 0.0f);

    cell.badge = &ItemLayout::Badge(object);
    return cell;
}

void TalentItem::OnEnable() {
    // Keeps whether following succeeded, so that OnDisable leaves only what was really joined.
    _listening = BadgeFollowing::Follow(*this);
}

void TalentItem::OnDisable() {
    // The exchange clears the flag as it reads it, so a second disable without an enable between
    // does not leave twice.
    if (std::exchange(_listening, false)) BadgeFollowing::Leave(*this);
}

// Redraw comes last because it reads the talent and the contexts stored above it. The action is
// kept for OnTap, which does nothing while it is empty.
void TalentItem::Init(TalentProfile& talent, TapAction tapAction) {
    _contexts = &Contexts::sharedInstance();
    _talent = &talent;
    _tapAction = std::move(tapAction);
    nameText->Text(talent.lib->title);
    ItemLayout::ShowIcon(*icon, _iconSprite, icons, talent.lib->icon);
    Redraw();
}

void TalentItem::Redraw() {
    if (_talent == nullptr) return;
    badge->SetActive(TalentExtensions::CanUpgrade(*_talent, *_contexts));
    const bool locked = TalentExtensions::IsLocked(*_talent, _contexts->profile());
    lockObject->SetActive(locked);
    levelObject->SetActive(!locked);
    if (locked) {
        // The colour tags go round the pattern before the number is filled in, so the whole line
        // turns red, number included.
        const std::string pattern = "<color=#FF0000>" + MenuTexts::String(*_contexts, "str_lv") + "</color>";
        lockText->text =
            FormatUtils::FillPattern(pattern, {std::to_string(_talent->lib->unlockLevel), {}, {}});
    }
    // Written for a locked talent too; its band is hidden then, so the text does not show.
    levelText->text = MenuTexts::Format(*_contexts, "str_lv", std::to_string(_talent->level));
}

void TalentItem::OnTap() {
    if (_tapAction) _tapAction(*this);
}

void TalentItem::OnBadgeRefresh(GlobalEntity&, BadgeRefreshType value) {
    // The value is a set of flags, so a signal that carries GOLD along with other bits still
    // passes. A cell can be enabled, and so be listening, before Init has given it a talent and
    // contexts; such a signal is dropped.
    if ((static_cast<int>(value) & static_cast<int>(BadgeRefreshType::GOLD)) == 0 || _talent == nullptr)
        return;
    badge->SetActive(TalentExtensions::CanUpgrade(*_talent, *_contexts));
}

// ---- The tab

MenuBaseUI& BuildTalentsPage(engine::GameObject& page) {
    // Catalogue, grid and popup must all be in place before Init runs, as it builds cells from the
    // first two and their taps use the third.
    IconCatalogues& icons = IconCatalogues::Of(page.world());
    TalentsMenuUI& tab = page.AddBehaviour<TalentsMenuUI>(page.world().dataFolder());
    tab.talentIcons = &icons.talentIcons;
    ItemLayout::ScrollList list =
        ItemLayout::BuildScrollList(page, "Grid", 0.0f, GRID_TOP, 0.0f, ItemLayout::PAGE_BOTTOM);
    ItemLayout::AddGrid(*list.content, CELL_SIZE, CELL_SPACING, true).padding = {0.0f, CELL_SPACING, 0.0f,
                                                                                 CELL_SPACING};
    tab.grid = list.content;
    engine::GameObject& popups = ItemLayout::PopupLayer(page, "TalentsPopups");
    // The popup gets the address of the save file that the tab holds as a member, so it must not
    // use it after the tab is gone.
    tab.upgradePopup = &UpgradePopup::Build(popups, &icons.itemIcons, &icons.itemTypeIcons, tab.talentIcons,
                                            &tab.saveFile());
    return tab;
}

void TalentsMenuUI::Init(Contexts& contexts) {
    _contexts = &contexts;
    // The old cells go first and the list of pointers is emptied with them, so a repeated Init
    // neither doubles the grid nor leaves pointers to removed cells for the redraw in OnTalentTap.
    TransformExtensions::Clear(*grid);
    _talentItems.clear();
    for (TalentProfile& talent : contexts.profile().talents()->value) {
        TalentItem& cell = TalentItem::Build(*grid, "Talent" + std::to_string(talent.lib->id), talentIcons);
        cell.Init(talent, [this](TalentItem& item) { OnTalentTap(item); });
        _talentItems.push_back(&cell);
    }
}

bool TalentsMenuUI::IsLocked(Contexts& contexts) {
    const LibraryData& library = *contexts.global().library()->library;
    const int unlock = library.globals ? library.globals->talentsRunUnlock : 0;
    const DungeonsComponent& dungeons = *contexts.profile().dungeons();
    // Either condition opens the tab. With an unlock of 3, 2 runs and progress 0 keep it locked,
    // while 3 runs, or 2 runs with progress 1, open it. Without globals the unlock is 0, so a
    // player with no runs gets in too.
    return dungeons.runs < unlock && dungeons.progress == 0;
}

void TalentsMenuUI::UpdateBadge(Contexts& contexts, engine::GameObject& badge, BadgeRefreshType type) {
    if ((static_cast<int>(type) & static_cast<int>(BadgeRefreshType::GOLD)) == 0) return;
    // Stays false for a locked tab, even if some talent could be upgraded, so the badge does not
    // point at a page that cannot be opened. Otherwise the first talent that can be upgraded
    // settles it.
    bool some = false;
    if (!IsLocked(contexts)) {
        for (const TalentProfile& talent : contexts.profile().talents()->value) {
            if (TalentExtensions::CanUpgrade(talent, contexts)) {
                some = true;
                break;
            }
        }
    }
    badge.SetActive(some);
}

void TalentsMenuUI::OnTalentTap(TalentItem& item) {
    if (item.Talent() == nullptr) return;
    // All cells are redrawn, not just the tapped one, because each badge depends on the contexts
    // as well as on the cell's own talent.
    upgradePopup->Show(*item.Talent(), [this](TalentProfile&) {
        for (TalentItem* cell : _talentItems) cell->Redraw();
    });
}
