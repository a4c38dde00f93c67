/*
 * Lays a see-through button over a control of a loaded scene and passes the tap on to it.
 * Highlight looks the control up by path and keeps only a weak handle, which Update resolves again
 * each time to keep the shade's window and the button on it. A tap raises the global flag, hides
 * the overlay and then clicks the control. Build must fill the fields before OnCreate runs,
 * because the tap listener is attached there. A separate behaviour fits anchors to the safe area.
 */
#include "widgets/TutorialUI.h"

#include "ecs/state/GlobalComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Hole.h"
#include "engine/ui/Selectable.h"
#include "widgets/PopupController.h"
#include "widgets/Theme.h"
#include "widgets/TransformExtensions.h"

namespace {

constexpr float WINDOW_MARGIN = 12.0f;  // canvas units the shade keeps clear around the control

/// The control at the path below the scene's controller, or else below another of the scene's
/// roots in order: a screen's canvas is a root of its own beside the controller's.
engine::UiRect* FindInScene(engine::World& world, const engine::Scene& scene, std::string_view path) {
    engine::GameObject& controller = scene.controller()->gameObject();
    // The first object that matches the path settles the search, even if it has no UiRect: the
    // result is then null and the other roots are not tried.
    if (engine::GameObject* object = TransformExtensions::FindChildByPath(world, &controller, path))
        return object->Get<engine::UiRect>();
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        engine::GameObject& root = scene.root(i);
        // Already searched above when the controller sits on a root.
        if (&root == &controller) continue;
        if (engine::GameObject* object = TransformExtensions::FindChildByPath(world, &root, path))
            return object->Get<engine::UiRect>();
    }
    return nullptr;
}

bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

/// Whether an open popup lies at or below the object that does not hold the control.
bool OpenPopupBeside(engine::GameObject& object, const engine::GameObject& control) {
    if (!object.activeInHierarchy()) return false;
    // A popup counts as open when its object is active in the hierarchy. One that holds the
    // control does not end the search, since another popup nested inside it may still lie beside
    // the control.
    if (object.Get<PopupController>() != nullptr && !IsWithin(control, object)) return true;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (OpenPopupBeside(object.child(i), control)) return true;
    }
    return false;
}

}  // namespace

TutorialUI& TutorialUI::Build(engine::GameObject& parent) {
    engine::UiRect& root = Theme::Cover(parent, "Tutorial");
    engine::GameObject& object = root.gameObject();
    object.SetActive(false);
    TutorialUI& tutorial = object.AddBehaviour<TutorialUI>();

    engine::UiRect& shade = Theme::Cover(object, "Shade");
    tutorial.hole = &shade.gameObject().AddBehaviour<engine::Hole>();
    tutorial.hole->color = Theme::SHADE;
    tutorial.hole->margin = WINDOW_MARGIN;

    engine::UiRect& rect = engine::CreateElement(object, "Button");
    // With anchors and pivot all at the top left, position and size are plain canvas numbers,
    // provided the parent covers the canvas. Bounds from (100, 200) to (300, 260) become position
    // (100, 200) and size (200, 60) in SyncTarget.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    tutorial.buttonRect = &rect;
    // Clear: the control itself shows through the window.
    Theme::Picture(rect.gameObject(), engine::SpriteSheet::WHITE, engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    tutorial.button = &rect.gameObject().AddBehaviour<engine::Button>();
    return tutorial;
}

void TutorialUI::OnCreate() {
    if (button != nullptr) button->onClick.AddListener([this] { OnButtonTap(); });
}

engine::UiRect* TutorialUI::Find(GlobalContext& global, std::string_view path) {
    engine::World& world = gameObject().world();
    engine::UiRect* found = nullptr;
    for (GlobalEntity& record : global.GetGroup(GlobalMatcher::Scene()).Snapshot()) {
        const SceneComponent& scene = *record.scene();
        if (scene.controller == nullptr) continue;
        engine::Scene* loaded = world.FindScene(scene.name);
        if (loaded == nullptr || loaded->controller() == nullptr) continue;
        // No early exit, so that a match in a later scene replaces an earlier one.
        if (engine::UiRect* rect = FindInScene(world, *loaded, path)) found = rect;
    }
    return found;
}

bool TutorialUI::Covered(GlobalContext& global, std::string_view path) {
    engine::UiRect* found = Find(global, path);
    // A control that isn't found also gives false, so false alone does not prove that the path
    // exists.
    if (found == nullptr) return false;
    const engine::Scene& scene = found->gameObject().scene();
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        if (OpenPopupBeside(scene.root(i), found->gameObject())) return true;
    }
    return false;
}

bool TutorialUI::Highlight(GlobalContext& global, std::string_view path) {
    _global = &global;
    engine::UiRect* found = Find(global, path);
    _target = found != nullptr ? engine::WeakOf(*found) : engine::Weak<engine::UiRect>();
    if (found == nullptr) return false;
    // Placed before it is shown, so the button does not appear at its previous spot.
    SyncTarget();
    gameObject().SetActive(true);
    return true;
}

void TutorialUI::SyncTarget() {
    engine::UiRect* target = _target.get();
    // Null is passed on too, so the shade does not keep pointing at an element that has been
    // destroyed.
    if (hole != nullptr) hole->target = target;
    if (target == nullptr || buttonRect == nullptr) return;
    // Every canvas is the same units across, so the control's canvas bounds are ours as well.
    engine::Rect bounds = target->CanvasBounds();
    buttonRect->anchoredPosition = bounds.min;
    buttonRect->sizeDelta = bounds.size();
}

void TutorialUI::Update() {
    SyncTarget();
}

void TutorialUI::OnButtonTap() {
    if (_global != nullptr) _global->isTutorialHighlightEnd(true);
    gameObject().SetActive(false);
    // Resolved only now, as the control may have gone since the last frame. Its click comes last,
    // so its listeners run with the flag already raised and the overlay closed.
    engine::UiRect* target = _target.get();
    if (hole != nullptr) hole->target = nullptr;
    if (target == nullptr) return;
    if (auto* control = target->gameObject().Get<engine::Button>()) {
        control->Click();
    } else if (auto* toggle = target->gameObject().Get<engine::Toggle>()) {
        toggle->Click();
    }
}

void SafeAreaUI::OnCreate() {
    if (canvas == nullptr || rectTransform == nullptr) return;
    engine::Vec2 size = canvas->size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    engine::Rect safe = canvas->safeArea();
    // Anchors are fractions of the canvas, hence the check for an empty size before dividing. On a
    // canvas 1600 high, a safe area from 80 to 1560 gives 0.05 and 0.975.
    rectTransform->anchorMin = safe.min / size;
    rectTransform->anchorMax = safe.max / size;
}
