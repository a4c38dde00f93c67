#pragma once
/// The tutorial's highlight on the boot screen: a shaded cover with a window over one control of
/// any loaded screen and a button laid exactly over that control. Tapping the button ends the
/// highlight (the Global tutorialHighlightEnd flag, raised first) and then clicks the control.
/// While open it follows the control's place and size every frame; a control that goes away
/// (its scene unloaded) leaves the button where it was, and a tap then only ends the highlight.

#include "ecs/state/GlobalContext.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Canvas;
class Hole;
class UiRect;
}  // namespace engine

class TutorialUI final : public engine::Behaviour {
public:
    /// The overlay under the parent (which should cover the canvas), inactive.
    static TutorialUI& Build(engine::GameObject& parent);

    engine::UiRect* buttonRect = nullptr;  // the overlay button's rectangle
    engine::Button* button = nullptr;
    engine::Hole* hole = nullptr;  // the shade around the window; may be none

    /// Finds the control by its path in the loaded scenes, below a scene's controller or else
    /// below its other roots, where its screens' canvases stand (a later scene wins over an
    /// earlier one), and opens the highlight over it; false, and nothing changes, when no loaded
    /// scene holds it.
    bool Highlight(GlobalContext& global, std::string_view path);
    /// Whether a popup of the screen that holds the control at the path is open and does not
    /// itself hold the control: a highlight opened now would lie over that popup.
    bool Covered(GlobalContext& global, std::string_view path);
    /// Lays the button over the control.
    void SyncTarget();
    void OnButtonTap();
    engine::UiRect* target() const { return _target.get(); }

protected:
    void OnCreate() override;
    void Update() override;

private:
    /// The control at the path in the loaded scenes, as Highlight finds it; null when none has it.
    engine::UiRect* Find(GlobalContext& global, std::string_view path);

    GlobalContext* _global = nullptr;
    engine::Weak<engine::UiRect> _target;
};

/// Fits a rectangle's anchors to the screen's safe area once, when created; it does not follow
/// rotation or resizing later.
class SafeAreaUI final : public engine::Behaviour {
public:
    engine::Canvas* canvas = nullptr;
    engine::UiRect* rectTransform = nullptr;

protected:
    void OnCreate() override;
};
