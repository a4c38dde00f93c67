/*
 * Shows the dungeons as a row of pages to swipe through and starts a run in the one on view.
 * BuildWorldPage makes the controls and wires them to the behaviour; Init then builds the
 * pictures, shows the stored page and scrolls to it once the layout is known. Page changes from
 * the scroller come back through OnPageChange, which writes the index into the profile, where
 * RefreshPlayButton and OnPlayButton read it. The page list and its dungeon ids come from the
 * player's A/B record. The last page is special: it shows neither the best run nor the play
 * button.
 */
#include "ui/world/WorldMenuUI.h"

#include "battle/run/RunProgress.h"
#include "ecs/Contexts.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "library/LocalizationRecords.h"
#include "profile/records/AbExtensions.h"
#include "services/IconCatalogues.h"
#include "services/SoundManager.h"
#include "ui/menu/EnergyPopups.h"
#include "ui/menu/MenuServices.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float NAME_HEIGHT = 120.0f;  // canvas units
constexpr float SIDE = 130.0f;         // room for the arrows beside the pictures
constexpr float BOTTOM = 330.0f;       // the best run and the play button under the pictures
constexpr float ARROW = 110.0f;
constexpr engine::Vec2 PLAY_SIZE{520.0f, 160.0f};
constexpr float PLAY_BOTTOM = 40.0f;  // above the page's bottom
constexpr float BEST_HEIGHT = 70.0f;
constexpr float PICTURE_MARGIN = 16.0f;
// The reference width less 130 on each side. Each page in the row is this wide, the same as the
// view, so one page fills it.
constexpr float VIEW_WIDTH = engine::Canvas::REFERENCE_WIDTH - 2.0f * SIDE;

engine::Button& Arrow(engine::GameObject& arrows, std::string name, float anchorX, float x,
                      const char* text) {
    engine::Button& button = Theme::KeyButton(arrows, std::move(name), {anchorX, 0.5f}, {x, 0.0f},
                                              engine::Vec2(ARROW), Theme::NEUTRAL);
    button.gameObject().AddBehaviour<SoundButton>(Theme::CLICK_SOUND);
    Theme::Text(button.gameObject(), text, Theme::TITLE_SIZE, Theme::WHITE);
    return button;
}

}  // namespace

MenuBaseUI& BuildWorldPage(engine::GameObject& page) {
    engine::UiRect& nameRect = Theme::TopBand(page, "Name", 10.0f, NAME_HEIGHT);
    engine::Label& name = Theme::Text(nameRect.gameObject(), "", Theme::TITLE_SIZE, Theme::CREAM, 0.0f);
    name.wrap = false;
    LocalizationText& dungeonName = name.gameObject().AddBehaviour<LocalizationText>();

    engine::UiRect& view = engine::CreateElement(page, "Dungeons");
    view.Stretch(SIDE, NAME_HEIGHT + 20.0f, SIDE, BOTTOM);
    // Clips the row to the view, so the neighbouring pages do not show under the arrows.
    view.gameObject().AddBehaviour<engine::RectMask>();
    // Catches the drags between and on the pictures.
    Theme::Picture(view.gameObject(), engine::SpriteSheet::WHITE, engine::Color(0.0f));
    engine::UiRect& content = engine::CreateElement(view.gameObject(), "Content");
    // Pinned to the view's left edge at full height; the row sets the width from its pages and
    // grows to the right, past the view.
    content.anchorMin = {0.0f, 0.0f};
    content.anchorMax = {0.0f, 1.0f};
    content.pivot = {0.0f, 0.5f};
    content.sizeDelta = {VIEW_WIDTH, 0.0f};
    auto& row = content.gameObject().AddBehaviour<engine::LinearLayout>(engine::LinearLayout::Direction::Row);
    row.stretch = true;
    row.fitContent = true;
    auto& scroller = view.gameObject().AddBehaviour<engine::PageScroller>();
    scroller.content = &content;

    // The arrows stand beside the pictures, at their middle height.
    engine::UiRect& arrows = engine::CreateElement(page, "Arrows");
    // Same top and bottom margins as the view, which is what puts the arrows at the pictures'
    // middle height.
    arrows.Stretch(0.0f, NAME_HEIGHT + 20.0f, 0.0f, BOTTOM);
    // Centres an arrow in its side strip: (130 - 110) / 2 leaves 10 units on either side.
    constexpr float ARROW_GAP = (SIDE - ARROW) * 0.5f;
    engine::Button& prev = Arrow(arrows.gameObject(), "Prev", 0.0f, ARROW_GAP, "<");
    engine::Button& next = Arrow(arrows.gameObject(), "Next", 1.0f, -ARROW_GAP, ">");
    // The page is read at the time of the tap, so the step starts from wherever a swipe has left
    // the scroller. OnPageChange hides the arrow that would step past an end.
    prev.onClick.AddListener([&scroller] { scroller.ScrollToPage(scroller.page() - 1); });
    next.onClick.AddListener([&scroller] { scroller.ScrollToPage(scroller.page() + 1); });

    engine::UiRect& best = engine::CreateElement(page, "BestRun");
    best.anchorMin = {0.0f, 1.0f};
    best.anchorMax = {1.0f, 1.0f};
    best.pivot = {0.5f, 0.5f};  // its line of text stands between the pictures and the play button
    best.anchoredPosition = {0.0f, -BOTTOM};
    best.sizeDelta = {-2.0f * Theme::MARGIN, BEST_HEIGHT};
    engine::Label& bestText = Theme::Text(best.gameObject(), "", Theme::BODY_SIZE, Theme::CREAM, 0.0f);

    // The offset goes to the key's middle: 40 + 160 / 2 = 120 units up, which leaves its lower
    // edge 40 above the page's bottom.
    engine::Button& play = Theme::KeyButton(
        page, "Play", {0.5f, 1.0f}, {0.0f, -PLAY_BOTTOM - PLAY_SIZE.y * 0.5f}, PLAY_SIZE, Theme::ACCEPT);
    play.gameObject().AddBehaviour<SoundButton>(Theme::CLICK_SOUND);
    engine::Label& caption = Theme::Text(play.gameObject(), "", Theme::TITLE_SIZE, Theme::WHITE);
    // The wide right margin keeps the caption clear of the energy icon and the cost.
    caption.gameObject().Get<engine::UiRect>()->Stretch(30.0f, 16.0f, 200.0f, 24.0f);
    caption.gameObject().AddBehaviour<LocalizationText>("str_play");
    engine::UiRect& costIcon = engine::CreateElement(play.gameObject(), "EnergyIcon");
    costIcon.Place({1.0f, 0.5f}, {-150.0f, -4.0f}, engine::Vec2(64.0f));
    Theme::Picture(costIcon.gameObject(), Theme::ICON_ENERGY, Theme::WHITE);
    engine::UiRect& costRect = engine::CreateElement(play.gameObject(), "Cost");
    costRect.Place({1.0f, 0.5f}, {-70.0f, -4.0f}, {90.0f, 80.0f});
    engine::Label& cost =
        costRect.gameObject().AddBehaviour<engine::Label>("", Theme::TITLE_SIZE, Theme::WHITE);
    cost.align = engine::HorizontalAlign::Left;
    // With wrapping off, a cost too long for its box gets smaller instead of breaking into a
    // second line.
    cost.shrinkToFit = true;
    cost.wrap = false;

    // OnCreate uses scroll and playButton without a check. On an active page it would run inside
    // AddBehaviour, before the lines below, so the page has to be inactive while it is built.
    WorldMenuUI& ui = page.AddBehaviour<WorldMenuUI>();
    ui.playButton = &play;
    ui.energyPlayText = &cost;
    ui.scroll = &scroller;
    ui.dungeonName = &dungeonName;
    ui.bestRunText = &bestText;
    ui.bestRunContainer = &best.gameObject();
    ui.prevButton = &prev.gameObject();
    ui.nextButton = &next.gameObject();
    ui.pagesContent = &content.gameObject();
    return ui;
}

void WorldMenuUI::OnCreate() {
    // Taken from the shared instance so that OnEnable and OnDisable have contexts even before Init
    // has been called.
    _contexts = &Contexts::sharedInstance();
    scroll->onPageChanged.AddListener([this](int index) { OnPageChange(index); });
    playButton->onClick.AddListener([this] { OnPlayButton(); });
}

void WorldMenuUI::OnEnable() {
    // Follows the energy so that the cost changes colour while the page is open. Without an energy
    // entity nothing is followed until the page is next enabled.
    if (ProfileEntity* energy = _contexts->profile().energyEntity()) energy->AddProfileEnergyListener(*this);
}

void WorldMenuUI::OnDisable() {
    if (ProfileEntity* energy = _contexts->profile().energyEntity())
        energy->RemoveProfileEnergyListener(*this);
}

int WorldMenuUI::PageCount() const {
    const LibAbCoef* coef = AbExtensions::GetCoef(*_contexts->profile().ab(), ABCoefType::DUNGEONS);
    // Without a coefficient there are no pages; callers must cope with 0.
    return coef != nullptr ? coef->count : 0;
}

int WorldMenuUI::DungeonId(int index) const {
    // Ids are stored as floats; a cast truncates toward zero, as every stored id is read.
    return static_cast<int>(AbExtensions::GetValue(*_contexts->profile().ab(), ABCoefType::DUNGEONS, index));
}

void WorldMenuUI::BuildPictures() {
    const int count = PageCount();
    // Only the count is compared, so a change of progress alone goes unnoticed here. Init resets
    // _picturesFor to -1, which no count equals, to force a rebuild.
    if (count == _picturesFor) return;
    _picturesFor = count;
    TransformExtensions::Clear(*pagesContent);
    const LibraryData& ld = *_contexts->global().library()->library;
    const IconCatalogues& art = IconCatalogues::Of(world());
    const int progress = _contexts->profile().dungeons()->progress;
    for (int i = 0; i < count; ++i) {
        engine::UiRect& cell = engine::CreateElement(*pagesContent, "Page" + std::to_string(i));
        cell.sizeDelta = {VIEW_WIDTH, 0.0f};
        // Square, as the pictures are drawn; FitPictures sizes it to the page once laid out.
        engine::UiRect& card = engine::CreateElement(cell.gameObject(), "Card");
        card.Place({0.5f, 0.5f}, {0.0f, 0.0f}, engine::Vec2(VIEW_WIDTH - 2.0f * PICTURE_MARGIN));
        // The card, picture and padlock let touches through, so that a drag begun on them reaches
        // the view behind.
        Theme::Picture(card.gameObject(), Theme::PANEL, Theme::CREAM).raycastTarget = false;
        engine::UiRect& picture = engine::CreateElement(card.gameObject(), "Picture");
        picture.Stretch(20.0f, 20.0f, 20.0f, 20.0f);
        const LibDungeon* dungeon = ld.GetDungeon(DungeonId(i));
        // A dungeon missing from the library and an image missing from the catalogues both end as
        // a null sprite, drawn below as a plain dark square.
        const engine::UiSprite* sprite = dungeon != nullptr ? art.Find(dungeon->image) : nullptr;
        auto& image = picture.gameObject().AddBehaviour<engine::UiImage>(sprite);
        image.raycastTarget = false;
        if (sprite == nullptr) image.color = Theme::NIGHT;
        // A dungeon not reached yet is veiled, with a padlock.
        if (i > progress) {
            // With progress 2, pages 0 to 2 stay clear and page 3 is the first one veiled.
            // Multiplying keeps the dark colour of a page without a picture under the veil.
            image.color = image.color * Theme::VEIL;
            engine::UiRect& lock = engine::CreateElement(card.gameObject(), "Lock");
            lock.Place({0.5f, 0.5f}, {0.0f, 0.0f}, engine::Vec2(160.0f));
            Theme::Picture(lock.gameObject(), Theme::ICON_LOCK, Theme::WHITE).raycastTarget = false;
        }
    }
}

void WorldMenuUI::FitPictures() {
    // Valid only after a layout pass. A view of 820 by 900 gives cards of 820 - 32 = 788; the
    // clamp to 0 keeps a tiny view from giving a negative size. Cards are found by the name that
    // BuildPictures gives them.
    const engine::Vec2 view = scroll->gameObject().Get<engine::UiRect>()->size();
    const float side = std::max(0.0f, std::min(view.x, view.y) - 2.0f * PICTURE_MARGIN);
    for (std::size_t i = 0; i < pagesContent->childCount(); ++i) {
        engine::GameObject* card = TransformExtensions::FindDeepChild(pagesContent->child(i), "Card");
        if (card != nullptr) card->Get<engine::UiRect>()->sizeDelta = engine::Vec2(side);
    }
}

void WorldMenuUI::Init(Contexts& contexts) {
    _contexts = &contexts;
    _picturesFor = -1;  // progress may have moved since the last opening
    BuildPictures();
    const int index = contexts.profile().dungeons()->currentDungeonIndex;
    const int count = PageCount();
    // Called directly so that the name, arrows and best run are right at once, without waiting for
    // the scroll.
    OnPageChange(index);
    // A list of one page has nowhere to scroll: it rests at 0.
    const float pos = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    // The scroll waits for the layout. For page 2 of 5 the position is 2 / 4 = 0.5, which
    // WaitSetScroll turns back into page 2.
    StartRoutine(WaitSetScroll(pos));
    // Needed although OnPageChange ends with the same call: it returns early when the index has no
    // page or the library lacks the dungeon.
    RefreshPlayButton();
}

engine::Routine WorldMenuUI::WaitSetScroll(float pos) {
    // The order matters: the new cells get their sizes in the forced layout, the cards are fitted
    // to those sizes, and only then is there a settled row to scroll.
    co_await engine::EndOfFrame();
    engine::Ui::Of(world()).LayOut();
    FitPictures();
    const int count = PageCount();
    // Rounded, not cut: page 1 of 4 travels as about 0.333, and three times that may fall just
    // short of 1, which a cast would turn into page 0.
    const int page = count > 1 ? static_cast<int>(std::lround(pos * static_cast<float>(count - 1))) : 0;
    // Set without a glide: the page change it reports is the page already shown.
    scroll->ScrollToPage(page, false);
}

void WorldMenuUI::OnPageChange(int index) {
    DungeonsComponent& dungeons = *_contexts->profile().dungeons();
    // Stored before any check, since RefreshPlayButton and OnPlayButton take the page from the
    // profile and not from the scroller.
    dungeons.currentDungeonIndex = index;
    const int count = PageCount();
    prevButton->SetActive(index != 0);
    nextButton->SetActive(count != index + 1);
    // The stored index may lie past the end when the list has become shorter or is empty;
    // DungeonId must not be asked for such a page.
    if (index > count - 1) return;
    const LibraryData& ld = *_contexts->global().library()->library;
    const LibDungeon* dungeon = ld.GetDungeon(DungeonId(index));
    if (dungeon == nullptr) {
        engine::Log::Warning("World page {} names dungeon {}, which the library lacks", index,
                             DungeonId(index));
        return;
    }
    dungeonName->Text(dungeon->title);
    const std::string pattern =
        _contexts->global().localization()->value->GetString("str_best_run").value_or("{0}/{1}");
    int floors = 0;
    for ([[maybe_unused]] const LibDungeonFloor& floor : LibEntries(dungeon->floors)) ++floors;
    // The list of best runs may be shorter than the list of pages; a dungeon without an entry
    // counts as 0.
    const int best = index < static_cast<int>(dungeons.bestRuns.size()) ? dungeons.bestRuns[index] : 0;
    // The pattern is localized text known only at run time, and a malformed one makes fmt throw.
    // The line then falls back to the plain form, such as 3/10.
    try {
        bestRunText->text = fmt::format(fmt::runtime(pattern), best, floors);
    } catch (const fmt::format_error&) {
        bestRunText->text = fmt::format("{}/{}", best, floors);
    }
    bestRunContainer->SetActive(count != index + 1);
    RefreshPlayButton();
}

void WorldMenuUI::RefreshPlayButton() {
    const int cost = _contexts->global().library()->library->globals->energyPlayCost;
    const int energy = _contexts->profile().energy()->value;
    const DungeonsComponent& dungeons = *_contexts->profile().dungeons();
    const bool reached = dungeons.progress >= dungeons.currentDungeonIndex;
    // With progress 2 and five pages, the key shows on pages 0 to 2; page 4, the last, has none
    // whatever the progress.
    playButton->gameObject().SetActive(reached && PageCount() != dungeons.currentDungeonIndex + 1);
    energyPlayText->text = std::to_string(cost);
    // Too little energy only changes the colour. The key stays active, because a tap on it then
    // opens the energy popup.
    energyPlayText->color = energy < cost ? Theme::SHORT : Theme::WHITE;
}

void WorldMenuUI::OnPlayButton() {
    if (_started) return;
    const int cost = _contexts->global().library()->library->globals->energyPlayCost;
    // Checked before _started is set, so a tap that only opens the popup does not block a later
    // one. BuildWorldPage does not fill addEnergyPopup; it must be set before such a tap.
    if (_contexts->profile().energy()->value < cost) {
        addEnergyPopup->Init(*_contexts);
        addEnergyPopup->Show();
        return;
    }
    // From here on further taps are ignored, so energy cannot be spent twice while the run is
    // starting.
    _started = true;
    const int index = _contexts->profile().dungeons()->currentDungeonIndex;
    // Passes both the library's dungeon id and the page index; the two are different numbers and
    // must not be swapped.
    ProgressExtensions::PlayDungeon(*_contexts, DungeonId(index), index, &MenuServices::Of(world()).file());
}

void WorldMenuUI::OnEnergy(ProfileEntity&, int, std::int64_t) {
    // The values in the signal are ignored; the refresh reads the energy from the profile again.
    RefreshPlayButton();
}

void WorldMenuUI::UpdateBadge(Contexts&, engine::GameObject& badge, BadgeRefreshType type) {
    // This tab has no badge of its own to raise: it only switches the badge off, and only when the
    // TIME_REWARD bit is set. Other signals leave the badge as it is.
    if ((static_cast<int>(type) & static_cast<int>(BadgeRefreshType::TIME_REWARD)) != 0)
        badge.SetActive(false);
}
