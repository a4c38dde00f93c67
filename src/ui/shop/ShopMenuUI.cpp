/*
 * Builds the shop page and fills it with cells: BuildShopPage lays out three sections and
 * registers a builder for each offer type, and Refresh walks the library's offers and puts a cell
 * for each available one in its type's section. A cell is built asleep, wired, switched on and
 * then given its offer by Init; waking it attaches listeners to the wired button, so that order
 * matters. Packs hand purchases to the store, while timed rewards are taken on the spot and count
 * down to the next. Shop refresh events rebuild the flagged sections; badge events only update
 * existing reward cells.
 */
#include "ui/shop/ShopMenuUI.h"

#include "ecs/Contexts.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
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
#include "profile/shop/ShopExtensions.h"
#include "services/IapManager.h"
#include "services/IconCatalogues.h"
#include "services/SoundManager.h"
#include "ui/menu/MenuServices.h"
#include "ui/menu/PageLayout.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

#include <fmt/format.h>

namespace {

// The width left between the page's side margins. BuildShopPage pads the column by the same
// Theme::MARGIN, so the two must change together.
constexpr float CONTENT_WIDTH = engine::Canvas::REFERENCE_WIDTH - 2.0f * Theme::MARGIN;  // canvas units
constexpr float SECTION_TITLE = 90.0f;
constexpr float SECTION_GAP = 30.0f;
constexpr float WIDE_CELL_HEIGHT = 300.0f;
constexpr engine::Vec2 GOLD_CELL{400.0f, 470.0f};
constexpr engine::Vec2 PRICE_BUTTON{300.0f, Theme::BUTTON_HEIGHT};
constexpr float ROW_ICON = 64.0f;
constexpr const char* NO_PRICE = "---";

// The type's number doubles as the index of its section, so the arrays in Refresh must follow the
// order of ShopItemType.
constexpr std::size_t Section(ShopItemType type) {
    return static_cast<std::size_t>(type);
}

/// A readable price, or the placeholder while the store does not know the product.
std::string PriceOf(const LibSku* sku) {
    IapManager* store = IapManager::Instance();
    // Without a sku or a store instance the product stays null, just as when the store finds none,
    // so callers can pass a failed sku lookup straight in.
    const StoreProduct* product = sku != nullptr && store != nullptr ? store->GetProduct(*sku) : nullptr;
    return product != nullptr ? product->priceText : NO_PRICE;
}

// An offer's amounts are told apart by their position in the list. A missing or short list reads
// as 0: with two parameters, index 2 gives 0 and the cell can still be filled.
float Parameter(const LibShopItem& lib, std::size_t index) {
    if (!lib.parameters || index >= lib.parameters->size()) return 0.0f;
    return (*lib.parameters)[index];
}

engine::UiRect& Card(engine::GameObject& parent, std::string name, engine::Vec2 size) {
    engine::UiRect& card = engine::CreateElement(parent, std::move(name));
    // Anchors and pivot meet at the top left, so sizeDelta is the card's plain size and not a
    // difference from its parent's.
    card.anchorMin = card.anchorMax = card.pivot = {0.0f, 0.0f};
    card.sizeDelta = size;
    // Made asleep, so that the cell's behaviour wakes wired (Refresh switches it on).
    card.gameObject().SetActive(false);
    Theme::Picture(card.gameObject(), Theme::PANEL, Theme::CREAM);
    return card;
}

// The anchors span the card's width, so sizeDelta.x is a difference from it: in a gold cell, 400
// wide with insets of 30 and 30, the title is 340 wide. The text stays empty until the cell's Init
// sets it through the returned LocalizationText.
LocalizationText& Title(engine::GameObject& card, float top, float left, float right) {
    engine::UiRect& rect = engine::CreateElement(card, "Name");
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = {left, top};
    rect.sizeDelta = {-left - right, 70.0f};
    engine::Label& label = rect.gameObject().AddBehaviour<engine::Label>("", Theme::BODY_SIZE, Theme::INK);
    label.shrinkToFit = true;
    label.wrap = false;
    label.align = engine::HorizontalAlign::Left;
    return rect.gameObject().AddBehaviour<LocalizationText>();
}

/// A theme icon followed by an amount, at a place of the card, anchored at its top left.
engine::Label& Amount(engine::GameObject& card, std::string name, const char* icon, engine::Vec2 at,
                      float width) {
    engine::UiRect& row = engine::CreateElement(card, std::move(name));
    row.anchorMin = row.anchorMax = row.pivot = {0.0f, 0.0f};
    row.anchoredPosition = at;
    row.sizeDelta = {width, ROW_ICON};
    engine::UiRect& picture = engine::CreateElement(row.gameObject(), "Icon");
    picture.anchorMin = picture.anchorMax = picture.pivot = {0.0f, 0.0f};
    picture.sizeDelta = engine::Vec2(ROW_ICON);
    Theme::Picture(picture.gameObject(), icon, Theme::WHITE);
    engine::UiRect& text = engine::CreateElement(row.gameObject(), "Value");
    // The number starts 12 units past the icon, at 64 + 12 = 76. A row 220 wide leaves it 144, and
    // a longer amount shrinks instead of wrapping.
    text.Stretch(ROW_ICON + 12.0f, 0.0f, 0.0f, 0.0f);
    engine::Label& label = text.gameObject().AddBehaviour<engine::Label>("", Theme::BODY_SIZE, Theme::INK);
    label.align = engine::HorizontalAlign::Left;
    label.shrinkToFit = true;
    label.wrap = false;
    return label;
}

// The label goes back through `text`: the packs keep it as priceText and write the price in Init,
// while the timed reward turns it into a localized caption.
engine::Button& PriceButton(engine::GameObject& card, std::string name, engine::Vec2 anchor, engine::Vec2 at,
                            engine::Color color, engine::Label*& text) {
    engine::Button& button = Theme::KeyButton(card, std::move(name), anchor, at, PRICE_BUTTON, color);
    button.gameObject().AddBehaviour<SoundButton>(Theme::CLICK_SOUND);
    text = &Theme::Text(button.gameObject(), NO_PRICE, Theme::BUTTON_SIZE, Theme::WHITE);
    return button;
}

/// A content sprite on an element, or the element's plain colour without one.
void ShowSprite(engine::UiImage& image, int spriteHash) {
    // Colour and sprite change together: white leaves a found sprite untinted, and without one
    // TRACK fills its place.
    image.sprite = IconCatalogues::Of(image.world()).Find(spriteHash);
    image.color = image.sprite != nullptr ? Theme::WHITE : Theme::TRACK;
}

ShopItemBase& BuildGoldCell(engine::GameObject& parent, std::string name) {
    engine::UiRect& card = Card(parent, std::move(name), GOLD_CELL);
    engine::GameObject& object = card.gameObject();
    ShopItemGold& cell = object.AddBehaviour<ShopItemGold>();
    cell.nameText = &Title(object, 24.0f, 30.0f, 30.0f);
    // Title puts the label on the same object as the LocalizationText, so this lookup finds it;
    // only the gold cell overrides the left alignment.
    cell.nameText->gameObject().Get<engine::Label>()->align = engine::HorizontalAlign::Center;
    engine::UiRect& icon = engine::CreateElement(object, "Icon");
    icon.Place({0.5f, 0.0f}, {0.0f, 100.0f}, engine::Vec2(130.0f));
    cell.icon = &icon.gameObject().AddBehaviour<engine::UiImage>();
    cell.goldText = &Amount(object, "Gold", Theme::ICON_COIN, {110.0f, 246.0f}, 220.0f);
    cell.button = &PriceButton(object, "Buy", {0.5f, 1.0f}, {0.0f, -28.0f}, Theme::ACCEPT, cell.priceText);
    return cell;
}

ShopItemBase& BuildStartCell(engine::GameObject& parent, std::string name) {
    engine::UiRect& card = Card(parent, std::move(name), {CONTENT_WIDTH, WIDE_CELL_HEIGHT});
    engine::GameObject& object = card.gameObject();
    // Card has already put the panel image on this object, so the lookup succeeds and only the
    // colour changes.
    object.Get<engine::UiImage>()->color = Theme::OFFER;
    ShopItemStart& cell = object.AddBehaviour<ShopItemStart>();
    cell.nameText = &Title(object, 24.0f, 40.0f, 40.0f);
    engine::UiRect& icon = engine::CreateElement(object, "Item");
    icon.anchorMin = icon.anchorMax = icon.pivot = {0.0f, 0.0f};
    icon.anchoredPosition = {40.0f, 100.0f};
    icon.sizeDelta = engine::Vec2(170.0f);
    Theme::Picture(icon.gameObject(), Theme::PANEL, Theme::WHITE);
    engine::UiRect& iconInner = Theme::Cover(icon.gameObject(), "Icon");
    // Leaves a 16 unit rim of the white panel around the icon, which gets 170 - 2 * 16 = 138 units
    // a side.
    iconInner.Stretch(16.0f, 16.0f, 16.0f, 16.0f);
    cell.itemIcon = &iconInner.gameObject().AddBehaviour<engine::UiImage>();
    cell.goldText = &Amount(object, "Gold", Theme::ICON_COIN, {240.0f, 110.0f}, 240.0f);
    cell.reviveCountText = &Amount(object, "Revives", Theme::ICON_HEART, {240.0f, 190.0f}, 240.0f);
    cell.button = &PriceButton(object, "Buy", {1.0f, 1.0f}, {-40.0f, -40.0f}, Theme::ACCEPT, cell.priceText);
    return cell;
}

ShopItemBase& BuildTimeRewardCell(engine::GameObject& parent, std::string name) {
    engine::UiRect& card = Card(parent, std::move(name), {CONTENT_WIDTH, WIDE_CELL_HEIGHT});
    engine::GameObject& object = card.gameObject();
    ShopItemTimeReward& cell = object.AddBehaviour<ShopItemTimeReward>();
    cell.nameText = &Title(object, 24.0f, 40.0f, 40.0f);
    engine::UiRect& chest = engine::CreateElement(object, "Icon");
    chest.anchorMin = chest.anchorMax = chest.pivot = {0.0f, 0.0f};
    chest.anchoredPosition = {40.0f, 100.0f};
    chest.sizeDelta = engine::Vec2(170.0f);
    cell.icon = &Theme::Picture(chest.gameObject(), Theme::ICON_CHEST, Theme::WHITE);
    cell.energyText = &Amount(object, "Energy", Theme::ICON_ENERGY, {240.0f, 110.0f}, 200.0f);
    cell.goldText = &Amount(object, "Gold", Theme::ICON_COIN, {240.0f, 190.0f}, 200.0f);
    // Only needed to reach the button's label: this reward has no price, so a localized caption
    // takes the place of NO_PRICE and the cell keeps no pointer to it.
    engine::Label* caption = nullptr;
    cell.button = &PriceButton(object, "Take", {1.0f, 1.0f}, {-40.0f, -40.0f}, Theme::ACCEPT, caption);
    caption->gameObject().AddBehaviour<LocalizationText>("str_take");
    engine::UiRect& time = engine::CreateElement(object, "Timer");
    time.anchorMin = time.anchorMax = time.pivot = {1.0f, 0.0f};
    time.anchoredPosition = {-40.0f, 30.0f};
    time.sizeDelta = {330.0f, 60.0f};
    cell.timeText = &time.gameObject().AddBehaviour<engine::Label>("", Theme::SMALL_SIZE, Theme::INK);
    cell.timeText->shrinkToFit = true;
    cell.timeText->wrap = false;
    // Shares the top right corner with the timer; RefreshTimeRewardButton shows one of them and
    // hides the other.
    engine::UiRect& badge = engine::CreateElement(object, "Badge");
    badge.Place({1.0f, 0.0f}, {-24.0f, 24.0f}, engine::Vec2(56.0f));
    Theme::Picture(badge.gameObject(), Theme::DOT, Theme::CANCEL).raycastTarget = false;
    Theme::Text(badge.gameObject(), "!", Theme::SMALL_SIZE, Theme::WHITE, 4.0f);
    cell.badge = &badge.gameObject();
    return cell;
}

/// One titled section of the shop's column; returns the container its cells go in.
engine::GameObject& BuildSection(engine::GameObject& column, std::string name, const char* title,
                                 engine::LayoutGroup*& layout, bool grid) {
    engine::UiRect& section = engine::CreateElement(column, name);
    section.anchorMin = section.anchorMax = section.pivot = {0.0f, 0.0f};
    // The height starts at 0 and fitContent grows it around the title and the items. The items'
    // container below works the same way, so Refresh can add cells without setting a height.
    section.sizeDelta = {CONTENT_WIDTH, 0.0f};
    auto& sectionLayout = section.gameObject().AddBehaviour<engine::LinearLayout>();
    sectionLayout.fitContent = true;
    sectionLayout.spacing = 10.0f;
    engine::UiRect& header = engine::CreateElement(section.gameObject(), "Title");
    header.anchorMin = header.anchorMax = header.pivot = {0.0f, 0.0f};
    header.sizeDelta = {CONTENT_WIDTH, SECTION_TITLE};
    engine::Label& label =
        header.gameObject().AddBehaviour<engine::Label>("", Theme::TITLE_SIZE, Theme::CREAM);
    label.align = engine::HorizontalAlign::Left;
    label.shrinkToFit = true;
    label.wrap = false;
    header.gameObject().AddBehaviour<LocalizationText>(title);
    engine::UiRect& container = engine::CreateElement(section.gameObject(), "Items");
    container.anchorMin = container.anchorMax = container.pivot = {0.0f, 0.0f};
    container.sizeDelta = {CONTENT_WIDTH, 0.0f};
    if (grid) {
        auto& cells = container.gameObject().AddBehaviour<engine::GridLayout>();
        cells.cellSize = GOLD_CELL;
        // The horizontal gap is what two columns leave of the width, so the outer cells touch both
        // edges: a content width of 840, for example, would give 840 - 2 * 400 = 40.
        cells.cellSpacing = {CONTENT_WIDTH - 2.0f * GOLD_CELL.x, 30.0f};
        cells.columns = 2;
        cells.fitContent = true;
        layout = &cells;
    } else {
        auto& cells = container.gameObject().AddBehaviour<engine::LinearLayout>();
        cells.spacing = 30.0f;
        cells.fitContent = true;
        layout = &cells;
    }
    return container.gameObject();
}

// One refresh can carry several kinds as bits, so an equality test would miss combined values: 6
// holds the bits 2 and 4, but not 1.
bool HasBit(BadgeRefreshType value, BadgeRefreshType bit) {
    return (static_cast<int>(value) & static_cast<int>(bit)) != 0;
}

}  // namespace

MenuBaseUI& BuildShopPage(engine::GameObject& page) {
    engine::UiRect& content = PageLayout::ScrollingColumn(
        page, "Content", {Theme::MARGIN, 20.0f, Theme::MARGIN, 60.0f}, SECTION_GAP);
    engine::LayoutGroup* unused = nullptr;
    ShopMenuUI& ui = page.AddBehaviour<ShopMenuUI>();
    // The order of these calls is the order of the sections on the page. All three containers must
    // be set before the first Refresh, which dereferences them.
    ui.offersContainer = &BuildSection(content.gameObject(), "Offers", "str_shop_offers", unused, false);
    ui.goldContainer = &BuildSection(content.gameObject(), "Gold", "str_shop_gold", unused, true);
    ui.timeRewardContainer = &BuildSection(content.gameObject(), "Free", "str_shop_free", unused, false);
    // Refresh finds a builder by its type, so the order of the rows is free; an offer whose type
    // has no row gets no cell.
    ui.prefabs = {
        {ShopItemType::START_PACK, "StartPack", BuildStartCell},
        {ShopItemType::GOLD_PACK, "GoldPack", BuildGoldCell},
        {ShopItemType::TIME_REWARD, "TimeReward", BuildTimeRewardCell},
    };
    return ui;
}

void ShopItemBase::Init(Contexts&, const LibraryData&, const LibShopItem&) {}

// Runs when the finished cell is switched on, so the builder must have set `button` by then.
void ShopItemPack::OnCreate() {
    button->onClick.AddListener([this] { OnBuy(); });
}

void ShopItemPack::Init(Contexts&, const LibraryData& ld, const LibShopItem& offer) {
    // May be null for an unknown sku: the price then shows the placeholder and OnBuy does nothing.
    sku = ld.GetSku(offer.skuId);
    nameText->Text(offer.title);
    // The price is read once per Init; a product the store learns of later shows its price when
    // Refresh builds the cell anew.
    priceText->text = PriceOf(sku);
    goldText->text = std::to_string(engine::TruncateToInt(Parameter(offer, 0)));
}

// Only starts the purchase. Nothing in the cell changes here, so a bought offer leaves the page
// through a later Refresh, once IsAvailable turns it down.
void ShopItemPack::OnBuy() {
    IapManager* store = IapManager::Instance();
    if (store != nullptr && sku != nullptr) store->Purchase(*sku);
}

void ShopItemGold::Init(Contexts& contexts, const LibraryData& ld, const LibShopItem& offer) {
    ShopItemPack::Init(contexts, ld, offer);
    ShowSprite(*icon, offer.icon);
}

void ShopItemStart::Init(Contexts& contexts, const LibraryData& ld, const LibShopItem& offer) {
    ShopItemPack::Init(contexts, ld, offer);
    // A start pack's parameters are the gold, the item's id and the number of revives, in that
    // order. The id is stored as a float and truncated for the lookup; an unknown item passes
    // sprite hash 0 on.
    const LibItem* item = ld.GetItem(engine::TruncateToInt(Parameter(offer, 1)));
    ShowSprite(*itemIcon, item != nullptr ? item->icon : 0);
    reviveCountText->text = std::to_string(engine::TruncateToInt(Parameter(offer, 2)));
}

void ShopItemTimeReward::OnCreate() {
    button->onClick.AddListener([this] { OnTakeTimeReward(); });
}

void ShopItemTimeReward::OnEnable() {
    // Refresh switches the cell on before Init hands it any contexts, so the first wake falls back
    // on the shared instance.
    if (_contexts == nullptr) _contexts = &Contexts::sharedInstance();
    if (GlobalEntity* entity = _contexts->global().badgeRefreshEntity())
        entity->AddBadgeRefreshListener(*this);
}

// Mirrors OnEnable, so a cell that is switched off is no longer called by the badge entity.
void ShopItemTimeReward::OnDisable() {
    if (GlobalEntity* entity = _contexts->global().badgeRefreshEntity())
        entity->RemoveBadgeRefreshListener(*this);
}

void ShopItemTimeReward::Init(Contexts& contexts, const LibraryData&, const LibShopItem& offer) {
    lib = &offer;
    _contexts = &contexts;
    // The cell keeps pointers to the offer and its state, not copies, so a reward taken later
    // shows in the next date it reads. A null state leaves the cell not ready.
    state = ShopExtensions::StateOf(*contexts.profile().shop(), offer);
    nameText->Text(offer.title);
    // Unlike ShowSprite, this keeps the chest picture from the builder when the catalogue has no
    // sprite for the offer.
    if (const engine::UiSprite* picture = IconCatalogues::Of(world()).Find(offer.icon))
        icon->sprite = picture;
    energyText->text = fmt::format("{}", Parameter(offer, ShopExtensions::REWARD_ENERGY));
    goldText->text = fmt::format("{}", Parameter(offer, ShopExtensions::REWARD_GOLD));
    RefreshTimeRewardButton();
    // Refresh calls Init once per new cell; a second call on the same cell would start a second
    // countdown beside the first.
    StartRoutine(UpdateTimeRewardTimer());
}

bool ShopItemTimeReward::ready() const {
    if (state == nullptr) return false;
    const engine::Ticks now = world().clock().Now();
    // The moment itself counts as ready: with a next date of 1000 ticks, 999 is too early and 1000
    // is enough.
    return ShopExtensions::NextDate(*state, now) <= now;
}

// Sets badge, button and timer from a single reading of ready(), so they agree. The timer's text
// is written at once, since the routine's next pass may be up to a second away.
void ShopItemTimeReward::RefreshTimeRewardButton() {
    const bool isReady = ready();
    badge->SetActive(isReady);
    button->interactable(isReady);
    timeText->gameObject().SetActive(!isReady);
    if (!isReady) RefreshTimeRewardTimer();
}

void ShopItemTimeReward::RefreshTimeRewardTimer() {
    if (state == nullptr) return;
    const engine::Ticks now = world().clock().Now();
    // The clock is read again after the caller's check, so the date may have passed in between;
    // the clamp then shows 0:00:00 and no negative time.
    const engine::Ticks span = std::max<engine::Ticks>(0, ShopExtensions::NextDate(*state, now) - now);
    // Each unit is cut down to whole numbers and the larger ones taken off: 3725 seconds give 1
    // hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds, shown as 1:02:05.
    const auto hours = (span / engine::TICKS_PER_HOUR) % 24;
    const auto minutes = (span / engine::TICKS_PER_MINUTE) % 60;
    const auto seconds = (span / engine::TICKS_PER_SECOND) % 60;
    // Without a translation the word is left empty and the time is still shown.
    const std::string after = _contexts->global().localization()->value->GetString("str_after").value_or("");
    timeText->text = fmt::format("{} {}:{:02}:{:02}", after, hours, minutes, seconds);
}

// Checks once at the start and then every real second. It touches only the timer's text: when the
// wait ends the text disappears, while badge and button change on the next TIME_REWARD refresh.
engine::Routine ShopItemTimeReward::UpdateTimeRewardTimer() {
    while (true) {
        if (state != nullptr) {
            const engine::Ticks now = world().clock().Now();
            const bool waiting = ShopExtensions::NextDate(*state, now) > now;
            timeText->gameObject().SetActive(waiting);
            if (waiting) RefreshTimeRewardTimer();
        }
        co_await engine::WaitRealSeconds(1.0f);
    }
}

// This is how the button opens once a wait is over; refreshes of other kinds leave the cell alone.
void ShopItemTimeReward::OnBadgeRefresh(GlobalEntity&, BadgeRefreshType value) {
    if (HasBit(value, BadgeRefreshType::TIME_REWARD)) RefreshTimeRewardButton();
}

void ShopItemTimeReward::OnTakeTimeReward() {
    // A second finger, or a second tap in the same frame, finds the reward already taken.
    if (!ready()) return;
    // ready() has also ruled out a null state, which the dereference here relies on.
    ShopExtensions::TakeTimeReward(*_contexts, *state, MenuServices::Of(world()).file(),
                                   world().clock().Now());
    // Reads the state the reward has just changed, so the button closes and the countdown starts
    // without waiting for a badge refresh.
    RefreshTimeRewardButton();
}

void ShopMenuUI::OnCreate() {
    // OnEnable needs contexts and can run before Init, so the shared instance serves until Init
    // sets its own.
    _contexts = &Contexts::sharedInstance();
}

// The page listens only while it is enabled. Refreshes it misses in between do no harm, because
// Init rebuilds every section when the page is opened.
void ShopMenuUI::OnEnable() {
    if (GlobalEntity* entity = _contexts->global().shopRefreshEntity()) entity->AddShopRefreshListener(*this);
}

void ShopMenuUI::OnDisable() {
    if (GlobalEntity* entity = _contexts->global().shopRefreshEntity())
        entity->RemoveShopRefreshListener(*this);
}

// The cells must be in place before scrolling, since ScrollToTop lays out the column as it stands.
void ShopMenuUI::Init(Contexts& contexts) {
    _contexts = &contexts;
    Refresh(true, true, true);
    PageLayout::ScrollToTop(gameObject());
}

// Doesn't scroll to the top as Init does, so a refresh while the page is open doesn't send the
// player back there.
void ShopMenuUI::OnShopRefresh(GlobalEntity&, bool offers, bool gold, bool timeReward) {
    Refresh(offers, gold, timeReward);
}

const ShopMenuUI::ShopPrefabs* ShopMenuUI::GetPrefab(ShopItemType type) const {
    for (const ShopPrefabs& row : prefabs) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

// Expects a type that has a section. The pointers are borrowed and last until the next Refresh of
// that section.
const std::vector<ShopItemBase*>& ShopMenuUI::cells(ShopItemType type) const {
    return _cells[Section(type)];
}

void ShopMenuUI::Refresh(bool offers, bool gold, bool timeReward) {
    // By offer type: the gold packs, the start packs, the timed rewards.
    const std::array<bool, 3> flags{gold, offers, timeReward};
    // In the same order as the flags, because one section index picks the flag, the container and
    // the cell list. Refresh(false, true, false) gives the flags {true, false, false} and so
    // touches only goldContainer.
    const std::array<engine::GameObject*, 3> containers{goldContainer, offersContainer, timeRewardContainer};
    for (std::size_t section : {Section(ShopItemType::START_PACK), Section(ShopItemType::GOLD_PACK),
                                Section(ShopItemType::TIME_REWARD)}) {
        if (!flags[section]) continue;
        // The cells and the pointers to them go together; a list kept after this would point at
        // removed cells.
        TransformExtensions::Clear(*containers[section]);
        _cells[section].clear();
    }
    const LibraryData& ld = *_contexts->global().library()->library;
    const ShopComponent& shop = *_contexts->profile().shop();
    for (const LibShopItem& offer : LibEntries(ld.shopItems)) {
        if (!ShopExtensions::IsAvailable(shop, offer)) continue;
        const std::size_t section = Section(offer.type);
        // The range test comes first, as it guards the index: a type numbered 3 or higher has no
        // section and is skipped.
        if (section >= flags.size() || !flags[section]) continue;
        const ShopPrefabs* prefab = GetPrefab(offer.type);
        if (prefab == nullptr || !prefab->prefab) continue;
        ShopItemBase& cell = prefab->prefab(*containers[section], prefab->name + std::to_string(offer.id));
        // Waking runs the cell's OnCreate and OnEnable on wired fields, and it comes before Init
        // because a timed reward starts its countdown routine there.
        cell.gameObject().SetActive(true);
        cell.Init(*_contexts, ld, offer);
        _cells[section].push_back(&cell);
    }
    // A section left without offers (the start pack bought) takes no room.
    for (std::size_t section = 0; section < containers.size(); ++section) {
        // The container's parent is the whole section, so the title is hidden along with the empty
        // list. Sections that weren't refreshed keep their visibility.
        if (flags[section]) containers[section]->parent()->SetActive(!_cells[section].empty());
    }
}

// Reads the offers from the library and profile and not from the cells, so the badge is right even
// before the page has been opened and filled.
void ShopMenuUI::UpdateBadge(Contexts& contexts, engine::GameObject& badge, BadgeRefreshType type) {
    // A refresh of other kinds says nothing about timed rewards, so the badge keeps its present
    // state instead of being switched off.
    if (!HasBit(type, BadgeRefreshType::TIME_REWARD)) return;
    const LibraryData& ld = *contexts.global().library()->library;
    ShopComponent& shop = *contexts.profile().shop();
    const engine::Ticks now = world().clock().Now();
    for (const LibShopItem& offer : LibEntries(ld.shopItems)) {
        if (!ShopExtensions::IsAvailable(shop, offer)) continue;
        const ShopItemState* state = ShopExtensions::StateOf(shop, offer);
        // One offer is enough to light the badge, so the search ends at the first; it goes dark
        // only after all offers have been passed over.
        if (state != nullptr && ShopExtensions::IsBadge(*state, now)) {
            badge.SetActive(true);
            return;
        }
    }
    badge.SetActive(false);
}
