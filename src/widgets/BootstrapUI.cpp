/*
 * Builds the boot canvas and turns changes of the global loading and waiting states into overlays
 * opening and closing. Build creates the whole tree under one root; Init then registers the
 * listeners, and until it has run no state change reaches the screen. A loading change starts an
 * animation whose completion writes the next state back, while a waiting change is only followed.
 * OnDestroy takes the listeners off again.
 */
#include "widgets/BootstrapUI.h"

#include "ecs/Contexts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "widgets/CommonPopups.h"
#include "widgets/LocalizationText.h"
#include "widgets/RewardPopup.h"
#include "widgets/Theme.h"
#include "widgets/TutorialUI.h"

namespace {

constexpr float SPINNER_SIZE = 72.0f;
constexpr float SPINNER_GAP = 36.0f;

/// A full-screen overlay: an opaque or shaded cover and, on it, three dots and a line of text.
template <typename Overlay>
Overlay& BuildOverlay(engine::GameObject& parent, std::string name, engine::Color cover, const char* key) {
    engine::UiRect& root = Theme::Cover(parent, std::move(name));
    engine::GameObject& object = root.gameObject();
    // Inactive from the start, so the parts added below stay hidden until the overlay is opened.
    object.SetActive(false);
    engine::UiRect& backdrop = Theme::Cover(object, "Background");
    Theme::Picture(backdrop.gameObject(), engine::SpriteSheet::WHITE, cover);
    Overlay& overlay = object.AddBehaviour<Overlay>();
    // The dots and the caption are created under the backdrop, the object carrying the fade group,
    // not beside it.
    overlay.background = &Theme::FadeGroup(backdrop.gameObject());

    // The centres lie 72 + 36 = 108 units apart, at x = -108, 0 and 108, which leaves 36 units
    // between neighbours; the middle dot is the gold one.
    for (int i = -1; i <= 1; ++i) {
        engine::UiRect& dot = engine::CreateElement(backdrop.gameObject(), "Dot");
        dot.Place({0.5f, 0.5f}, {static_cast<float>(i) * (SPINNER_SIZE + SPINNER_GAP), 0.0f},
                  engine::Vec2(SPINNER_SIZE));
        Theme::Picture(dot.gameObject(), Theme::DOT, i == 0 ? Theme::GOLD : Theme::CREAM);
    }
    engine::UiRect& line = engine::CreateElement(backdrop.gameObject(), "Caption");
    line.Place({0.5f, 0.5f}, {0.0f, SPINNER_SIZE + 2 * SPINNER_GAP}, {700.0f, 80.0f});
    engine::Label& label = line.gameObject().AddBehaviour<engine::Label>("", Theme::BODY_SIZE, Theme::CREAM);
    label.shrinkToFit = true;
    // LocalizationText looks up the Label on its own object when it is created, so the label has
    // to be there first.
    line.gameObject().AddBehaviour<LocalizationText>(key);
    return overlay;
}

}  // namespace

BootstrapUI& BootstrapUI::Build(engine::Scene& scene, SaveFile* saveFile) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Boot", SORTING_ORDER);
    engine::GameObject& root = canvas.gameObject();
    BootstrapUI& ui = root.AddBehaviour<BootstrapUI>();
    // The popups lie above the overlays: the start-up's questions are asked while the loading
    // overlay still covers the screen.
    ui.loading = &BuildOverlay<LoadingUI>(root, "Loading", Theme::NIGHT, "str_loading");
    ui.waiting = &BuildOverlay<WaitingUI>(root, "Waiting", Theme::SHADE, "str_waiting");
    ui.enumPopup = &EnumPopup::Build(root);
    ui.enumPopup->saveFile = saveFile;
    ui.tutorial = &TutorialUI::Build(root);
    ui.dialogPopup = &DialogPopup::Build(root);
    ui.rewardPopup = &RewardPopup::Build(root, nullptr, nullptr);
    return ui;
}

void BootstrapUI::Init(Contexts& contexts) {
    _contexts = &contexts;
    GlobalContext& global = contexts.global();
    // Both state entities must exist by now: they are dereferenced here without a check.
    global.loadingEntity()->AddLoadingListener(*this);
    global.waitingEntity()->AddWaitingListener(*this);
}

void BootstrapUI::OnLoading(GlobalEntity&, LoadingState value) {
    GlobalContext& global = _contexts->global();
    switch (value) {
        case LoadingState::END:
            // The completion refers to the global context, which therefore has to outlive the
            // animation.
            loading->Hide([&global] { global.ReplaceLoading(LoadingState::NONE); });
            break;
        case LoadingState::START:
            loading->Show([&global] { global.ReplaceLoading(LoadingState::PROGRESS); });
            break;
        // These are the values the completions above set themselves, so the handshake ends here
        // without another animation.
        case LoadingState::PROGRESS:
        case LoadingState::NONE:
            break;
    }
}

void BootstrapUI::OnWaiting(GlobalEntity&, WaitingState value) {
    if (value == WaitingState::HIDE) {
        waiting->Hide();
    } else {
        waiting->Show();
    }
}

void BootstrapUI::OnDestroy() {
    // Without Init nothing was registered, and there is no context to ask.
    if (_contexts == nullptr) return;
    GlobalContext& global = _contexts->global();
    // At teardown an entity may already be gone, so each is looked up again and skipped when null.
    if (GlobalEntity* entity = global.loadingEntity()) entity->RemoveLoadingListener(*this);
    if (GlobalEntity* entity = global.waitingEntity()) entity->RemoveWaitingListener(*this);
}
