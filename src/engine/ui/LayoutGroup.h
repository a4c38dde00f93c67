#pragma once
/// Layouts that place the children of an element: in a row, in a column, or in a grid of equal
/// cells. A layout runs before its children are laid out, each frame; it places every active child
/// that has a rectangle, anchored at its own top left, keeping each child's pivot. With fitContent
/// the element's own size along the layout follows its children, so a list's content grows with
/// its cells.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

class UiRect;

/// Where children sit across the layout, or along it when they take less room than it has.
enum class LayoutAlign { Start, Center, End };

class LayoutGroup : public Behaviour {
public:
    Border padding;
    float spacing = 0.0f;
    LayoutAlign align = LayoutAlign::Start;
    bool fitContent = false;

    /// Places the children inside the element's rectangle; the canvas's layout calls it.
    virtual void Arrange(UiRect& self) = 0;

protected:
    LayoutGroup() = default;
    /// Sets the element's size along an axis, keeping its anchors, and lays it out again.
    static void Resize(UiRect& self, int axis, float size);
};

/// Children side by side from the left (a row) or one under another from the top (a column),
/// each at its own size; with stretch, each takes the whole breadth across.
class LinearLayout final : public LayoutGroup {
public:
    enum class Direction { Row, Column };
    explicit LinearLayout(Direction direction = Direction::Column) : direction(direction) {}

    Direction direction;
    bool stretch = false;

    void Arrange(UiRect& self) override;
};

/// Equal cells, row by row from the top left; columns as many as fit unless fixed.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100.0f};
    Vec2 cellSpacing{0.0f};
    int columns = 0;  // 0: as many as fit

    void Arrange(UiRect& self) override;
    /// The columns of the last Arrange.
    int columnCount() const { return _columns; }

private:
    int _columns = 1;
};

}  // namespace engine
