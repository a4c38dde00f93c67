#pragma once
/// Something a canvas draws in its element's rectangle: an image or a label. Drawn in the order
/// of the hierarchy (a parent before its children, children in order), each on what came before.
/// A graphic that is a raycast target catches the touches that land on its rectangle, drawn or
/// not and at any alpha: a transparent backdrop still blocks what lies under it.

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiMesh;

class Graphic : public Behaviour {
public:
    Color color{1.0f};
    bool raycastTarget = true;
    /// The look of a control's state (pressed, disabled), multiplied into color; set by the
    /// control that owns the graphic.
    Color tint{1.0f};

    UiRect& uiRect() const { return *gameObject().Get<UiRect>(); }
    /// Adds its quads in its element's own space.
    virtual void Emit(UiMesh& mesh) = 0;
    /// Whether a touch at a point of its rectangle (element space) lands on it.
    virtual bool Hit(Vec2 /*local*/) const { return true; }

protected:
    Graphic() = default;
    Color DrawColor() const { return color * tint; }
};

}  // namespace engine
