/*
 * Builds and runs two popups that pay currency into the profile. Each Build lays out a window and
 * stores its buttons in the popup's fields, and OnCreate ties those buttons to the handlers. Init
 * must come before a reward is taken, since it stores the contexts the handlers work on. A handler
 * changes the profile, saves through MenuServices and then hides the popup; for energy this
 * happens in the callback of the video.
 */
#include "ui/menu/EnergyPopups.h"

#include "ecs/Contexts.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "profile/items/ProfileExtensions.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"
#include "ui/menu/MenuServices.h"
#include "widgets/CommonPopups.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"

namespace {

constexpr engine::Vec2 WINDOW_SIZE{760.0f, 760.0f};
constexpr engine::Vec2 WIDE_BUTTON{460.0f, Theme::BUTTON_HEIGHT};
constexpr float CLOSE_SIZE = 110.0f;
constexpr float PRIZE_ICON = 150.0f;

// The button hangs from the window's bottom edge. As y grows downwards, the negative offset lifts
// it by the margin and half its own height. The label starts empty and gets its text from the key.
engine::Button& WideButton(engine::GameObject& window, std::string name, const char* key,
                           engine::Color color) {
    engine::Button& button =
        Theme::KeyButton(window, std::move(name), {0.5f, 1.0f},
                         {0.0f, -Theme::MARGIN - Theme::BUTTON_HEIGHT * 0.5f}, WIDE_BUTTON, color);
    button.gameObject().AddBehaviour<SoundButton>(Theme::CLICK_SOUND);
    engine::Label& label = Theme::Text(button.gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE);
    label.gameObject().AddBehaviour<LocalizationText>(key);
    return button;
}

/// The prize in the middle of the window: a big icon with its amount beside it.
engine::Label& Prize(engine::GameObject& window, const char* icon) {
    engine::UiRect& row = engine::CreateElement(window, "Prize");
    row.Place({0.5f, 0.5f}, {0.0f, 20.0f}, {520.0f, PRIZE_ICON + 20.0f});
    engine::UiRect& picture = engine::CreateElement(row.gameObject(), "Icon");
    picture.Place({0.5f, 0.5f}, {-110.0f, 0.0f}, engine::Vec2(PRIZE_ICON));
    Theme::Picture(picture.gameObject(), icon, Theme::WHITE);
    engine::UiRect& amount = engine::CreateElement(row.gameObject(), "Amount");
    // Offsets count from the row's centre: the icon covers -185 to -35 and the amount -10 to 230,
    // which leaves 25 units between them.
    amount.Place({0.5f, 0.5f}, {110.0f, 0.0f}, {240.0f, PRIZE_ICON});
    engine::Label& label =
        amount.gameObject().AddBehaviour<engine::Label>("", Theme::TITLE_SIZE * 1.25f, Theme::INK);
    label.align = engine::HorizontalAlign::Left;
    label.shrinkToFit = true;
    label.wrap = false;
    return label;
}

}  // namespace

AddEnergyPopup& AddEnergyPopup::Build(engine::GameObject& parent) {
    PopupFrame frame = BuildPopupFrame(parent, "AddEnergyPopup", WINDOW_SIZE);
    AddEnergyPopup& popup = AddPopup<AddEnergyPopup>(frame);
    engine::GameObject& window = popup.windowTransform->gameObject();
    // The cast to a reference throws std::bad_cast if the frame's background is not a Behaviour.
    // Its object becomes a button of its own, so a tap beside the window closes the popup.
    engine::GameObject& backdrop = dynamic_cast<engine::Behaviour&>(*frame.background).gameObject();
    popup.backgroundButton = &backdrop.AddBehaviour<engine::Button>();
    LocalizationText& header = KeyText(window, "Header", Theme::MARGIN, 100.0f, Theme::TITLE_SIZE);
    header.TextString("str_energy_header");
    // Clear of the close button in the corner.
    header.gameObject().parent()->Get<engine::UiRect>()->sizeDelta.x = -2.0f * (CLOSE_SIZE + 30.0f);
    KeyText(window, "Body", 140.0f, 110.0f, Theme::BODY_SIZE).TextString("str_energy_body");
    Prize(window, Theme::ICON_ENERGY).text = "+" + std::to_string(VIDEO_ENERGY);
    popup.receiveButton = &WideButton(window, "Receive", "str_energy_watch", Theme::ACCEPT);
    popup.closeButton = &Theme::KeyButton(window, "Close", {1.0f, 0.0f}, {-20.0f, 20.0f},
                                          engine::Vec2(CLOSE_SIZE), Theme::CANCEL);
    // With the pivot in the same corner as the anchor, the offset of -20, 20 is the gap between
    // the button's corner and the window's.
    popup.closeButton->gameObject().Get<engine::UiRect>()->pivot = {1.0f, 0.0f};
    popup.closeButton->gameObject().AddBehaviour<SoundButton>(Theme::CLICK_SOUND);
    Theme::Text(popup.closeButton->gameObject(), "X", Theme::TITLE_SIZE, Theme::WHITE);
    return popup;
}

void AddEnergyPopup::OnCreate() {
    PopupController::OnCreate();
    receiveButton->onClick.AddListener(WhileOpen([this] { OnReceive(); }));
    closeButton->onClick.AddListener(WhileOpen([this] { OnClose(); }));
    backgroundButton->onClick.AddListener(WhileOpen([this] { OnClose(); }));
}

void AddEnergyPopup::Init(Contexts& contexts) {
    _contexts = &contexts;
    AdsManager* ads = AdsManager::Instance();
    // Readiness is looked up once per Init, so a video that becomes ready while the popup is open
    // does not enable the button here.
    receiveButton->interactable(ads != nullptr && ads->IsReady(placement));
}

void AddEnergyPopup::OnReceive() {
    AdsManager* ads = AdsManager::Instance();
    if (_watching || ads == nullptr || _contexts == nullptr) return;
    // The flag and the waiting state go up before ShowVideo, so a callback run at once inside that
    // call would still find them set and be the last to change them.
    _watching = true;
    GlobalContext& global = _contexts->global();
    global.ReplaceWaiting(WaitingState::SHOW);
    // The video may end after the popup is gone, so the callback holds the popup weakly; the
    // contexts go in as a plain pointer and must outlive the video.
    engine::Weak<AddEnergyPopup> self = engine::WeakOf(*this);
    Contexts* contexts = _contexts;
    ads->ShowVideo(placement, [self, contexts](std::string_view, AdShowResult result) {
        // Done before the checks below, so the waiting state comes down for every result and even
        // when the popup no longer exists.
        contexts->global().ReplaceWaiting(WaitingState::HIDE);
        AddEnergyPopup* popup = self.get();
        if (popup == nullptr) return;
        popup->_watching = false;
        if (result != AdShowResult::FINISHED) return;
        ProfileContext& profile = contexts->profile();
        // A copy, because the replacement below may overwrite the component this reads from. Only
        // the value grows: 3 becomes 8, and no maximum is applied, while the restore time goes
        // back unchanged.
        const EnergyComponent energy = *profile.energy();
        profile.ReplaceEnergy(energy.value + VIDEO_ENERGY, energy.restoreTime);
        // Saved at once: quitting right after the video must not lose what it paid for.
        MenuServices::Of(popup->world()).Save(*contexts);
        popup->Hide();
    });
}

void AddEnergyPopup::OnClose() {
    Hide();
}

CongratulationsPopup& CongratulationsPopup::Build(engine::GameObject& parent) {
    CongratulationsPopup& popup =
        AddPopup<CongratulationsPopup>(BuildPopupFrame(parent, "CongratulationsPopup", WINDOW_SIZE));
    engine::GameObject& window = popup.windowTransform->gameObject();
    KeyText(window, "Header", Theme::MARGIN, 100.0f, Theme::TITLE_SIZE).TextString("str_congrats_header");
    KeyText(window, "Body", 140.0f, 110.0f, Theme::BODY_SIZE).TextString("str_congrats_body");
    popup.goldCount = &Prize(window, Theme::ICON_COIN);
    popup.okButton = &WideButton(window, "Ok", "str_take", Theme::ACCEPT);
    return popup;
}

void CongratulationsPopup::OnCreate() {
    PopupController::OnCreate();
    okButton->onClick.AddListener(WhileOpen([this] { OnOkTap(); }));
}

void CongratulationsPopup::Init(Contexts& contexts) {
    _contexts = &contexts;
    // The library must be loaded by now. OnOkTap reads the same field again, so the amount shown
    // is the amount paid as long as the library stays the same.
    goldCount->text = std::to_string(contexts.global().library()->library->globals->tutorialGoldReward);
    Show();
}

void CongratulationsPopup::OnOkTap() {
    ProfileContext& profile = _contexts->profile();
    // Set before the save, so the flag and the gold are stored together. MainMenuUI::Init tests
    // this flag and could offer the gold again without it.
    profile.tutorial()->reward = true;
    ProfileExtensions::AddGold(profile, _contexts->global(),
                               _contexts->global().library()->library->globals->tutorialGoldReward);
    MenuServices::Of(world()).Save(*_contexts);
    Hide([] {});
}
