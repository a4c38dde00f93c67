/*
 * Builds the dialog and list popups in code and runs their actions once they have closed. Both
 * start from the same inactive frame, to which AddPopup attaches the behaviour and Build adds the
 * contents. The dialog keeps its widgets and changes only texts and actions at each Init, while
 * the list makes its buttons anew each time. A tap goes through Hide, and the caller's action
 * waits in the completion.
 */
#include "widgets/CommonPopups.h"

#include "ecs/Contexts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "profile/save/SaveExtensions.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

namespace {

// The body text ends at 160 + 240 = 400 of the 620 units of height, leaving the lower part to the
// button row. Across, two buttons of 300 leave 160 of the 760 units for the margins and the gap.
constexpr engine::Vec2 DIALOG_SIZE{760.0f, 620.0f};
constexpr engine::Vec2 DIALOG_BUTTON{300.0f, Theme::BUTTON_HEIGHT};
constexpr engine::Vec2 LIST_SIZE{720.0f, 900.0f};
constexpr float LIST_SPACING = 24.0f;

// The text starts without a key, so its hash is 0 and the button stays blank, with nothing logged,
// until Init names one.
LocalizationText& ButtonKeyText(engine::Button& button) {
    engine::Label& label = Theme::Text(button.gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE);
    return label.gameObject().AddBehaviour<LocalizationText>();
}

}  // namespace

LocalizationText& KeyText(engine::GameObject& window, std::string name, float top, float height, float size) {
    engine::UiRect& band = Theme::TopBand(window, std::move(name), top, height);
    engine::Label& label = Theme::Text(band.gameObject(), "", size, Theme::INK, 0.0f);
    label.wrap = true;
    return label.gameObject().AddBehaviour<LocalizationText>();
}

PopupFrame BuildPopupFrame(engine::GameObject& parent, std::string name, engine::Vec2 windowSize) {
    engine::UiRect& root = Theme::Cover(parent, std::move(name));
    engine::GameObject& object = root.gameObject();
    object.SetActive(false);

    engine::UiRect& backdrop = Theme::Cover(object, "Background");
    Theme::Picture(backdrop.gameObject(), engine::SpriteSheet::WHITE, Theme::SHADE);
    engine::Fadable& background = Theme::FadeGroup(backdrop.gameObject());

    // The window hangs under the root, not under the backdrop, so that fading the backdrop leaves
    // the panel alone.
    engine::UiRect& frame = engine::CreateElement(object, "Window");
    frame.Place({0.5f, 0.5f}, {0.0f, 0.0f}, windowSize);
    Theme::Picture(frame.gameObject(), Theme::PANEL, Theme::CREAM);
    engine::Fadable& window = Theme::FadeGroup(frame.gameObject());
    return {&object, &background, &window, &frame.gameObject().transform()};
}

DialogPopup& DialogPopup::Build(engine::GameObject& parent) {
    DialogPopup& popup = AddPopup<DialogPopup>(BuildPopupFrame(parent, "DialogPopup", DIALOG_SIZE));
    engine::GameObject& window = popup.windowTransform->gameObject();
    popup.headerText = &KeyText(window, "Header", Theme::MARGIN, 100.0f, Theme::TITLE_SIZE);
    popup.bodyText = &KeyText(window, "Body", 160.0f, 240.0f, Theme::BODY_SIZE);
    popup.cancelButton = &Theme::KeyButton(window, "Cancel", {0.0f, 1.0f}, {Theme::MARGIN, -Theme::MARGIN},
                                           DIALOG_BUTTON, Theme::CANCEL);
    popup.acceptButton = &Theme::KeyButton(window, "Accept", {1.0f, 1.0f}, {-Theme::MARGIN, -Theme::MARGIN},
                                           DIALOG_BUTTON, Theme::ACCEPT);
    popup.cancelText = &ButtonKeyText(*popup.cancelButton);
    popup.acceptText = &ButtonKeyText(*popup.acceptButton);
    return popup;
}

void DialogPopup::OnCreate() {
    PopupController::OnCreate();
    // A null button gets no listener, so the button fields must be filled before this runs.
    if (cancelButton != nullptr) cancelButton->onClick.AddListener(WhileOpen([this] { OnCancel(); }));
    if (acceptButton != nullptr) acceptButton->onClick.AddListener(WhileOpen([this] { OnAccept(); }));
}

void DialogPopup::Init(std::function<void()> cancel, std::function<void()> accept, std::string_view header,
                       std::string_view body, std::string_view cancelLabel, std::string_view acceptLabel) {
    _cancel = std::move(cancel);
    _accept = std::move(accept);
    // Unlike the actions, the four texts are required. They are set before Show, so the dialog
    // opens with its new wording.
    headerText->TextString(header);
    bodyText->TextString(body);
    cancelText->TextString(cancelLabel);
    acceptText->TextString(acceptLabel);
    Show();
}

void DialogPopup::OnCancel() {
    Hide([this] {
        // An empty action makes the button a plain close.
        if (_cancel) _cancel();
    });
}

void DialogPopup::OnAccept() {
    Hide([this] {
        if (_accept) _accept();
    });
}

void EnumButton::OnCreate() {
    if (button != nullptr) button->onClick.AddListener([this] { OnTap(); });
}

// The value is stored beside the action and handed back at the tap, so one handler can serve a
// whole list. Calling this again replaces both.
void EnumButton::Init(std::string label, int value, std::function<void(int)> action) {
    _value = value;
    _action = std::move(action);
    if (text != nullptr) text->text = std::move(label);
}

void EnumButton::OnTap() {
    if (_action) _action(_value);
}

EnumPopup& EnumPopup::Build(engine::GameObject& parent) {
    EnumPopup& popup = AddPopup<EnumPopup>(BuildPopupFrame(parent, "EnumPopup", LIST_SIZE));
    engine::UiRect& list = engine::CreateElement(popup.windowTransform->gameObject(), "List");
    list.Stretch(Theme::MARGIN, Theme::MARGIN, Theme::MARGIN, Theme::MARGIN);
    auto& layout =
        list.gameObject().AddBehaviour<engine::LinearLayout>(engine::LinearLayout::Direction::Column);
    // The column places the buttons, so MakeButton gives them no offsets of their own.
    layout.spacing = LIST_SPACING;
    layout.stretch = true;
    popup.container = &list.gameObject();
    return popup;
}

EnumButton& EnumPopup::MakeButton(int index) {
    // The width is the list's inner width: 720 less one margin on either side, matching the
    // Stretch in Build.
    engine::Button& key =
        Theme::KeyButton(*container, "Item" + std::to_string(index), {0.5f, 0.0f}, {0.0f, 0.0f},
                         {LIST_SIZE.x - 2 * Theme::MARGIN, Theme::BUTTON_HEIGHT}, Theme::NEUTRAL);
    EnumButton& button = key.gameObject().AddBehaviour<EnumButton>();
    button.button = &key;
    button.text = &Theme::Text(key.gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE);
    return button;
}

// Rebuilds the list for one question. The label function is called only during this call and need
// not outlive it, but the action is kept until the next Init. With a count of 3 the buttons Item0
// to Item2 carry the values 0 to 2; a count of 0 opens an empty list.
void EnumPopup::Init(std::function<void(int)> action, const std::function<std::string(int)>& label,
                     int count) {
    _action = std::move(action);
    TransformExtensions::Clear(*container);
    // These pointers refer to buttons under the container, so they are dropped together with its
    // contents.
    _buttons.clear();
    for (int i = 0; i < count; ++i) {
        EnumButton& button = MakeButton(i);
        button.Init(label(i), i, [this](int value) {
            // A tap arriving while the list closes is ignored, so it neither saves again nor
            // starts a second Hide.
            if (closing()) return;
            OnTap(value);
            // Saved at the tap, before the chosen action has changed anything.
            if (saveFile != nullptr) SaveExtensions::Save(Contexts::sharedInstance().profile(), *saveFile);
        });
        _buttons.push_back(&button);
    }
    Show();
}

void EnumPopup::OnTap(int value) {
    // The value is captured by copy because the completion may run after this call has returned.
    Hide([this, value] {
        if (_action) _action(value);
    });
}
