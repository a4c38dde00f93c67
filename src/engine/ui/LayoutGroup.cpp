/*
 * Places an element's active children by rewriting their anchors, size and position, in a line or
 * in a grid. Both layouts gather the children, measure what they take, resize the element first if
 * it follows its content, and then place each child from the top left. The resize has to come
 * before the placing, because alignment is worked out from the element's final size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

std::vector<UiRect*> Children(const UiRect& self) {
    std::vector<UiRect*> children;
    GameObject& object = self.gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (!child.activeSelf()) continue;
        if (auto* rect = child.Get<UiRect>()) children.push_back(rect);
    }
    return children;
}

/// Puts a child's top left corner at a point of the parent's top-left-based inner space.
void PlaceChild(UiRect& child, Vec2 topLeft, Vec2 size) {
    // Anchors pinned to one point make sizeDelta the child's whole size. The position is that of
    // the pivot: a 100 by 40 child with a centred pivot and its corner at (10, 10) gets (60, 30).
    child.anchorMin = child.anchorMax = Vec2(0.0f);
    child.sizeDelta = size;
    child.anchoredPosition = topLeft + size * child.pivot;
}

float AlignOffset(LayoutAlign align, float room) {
    return align == LayoutAlign::Start ? 0.0f : align == LayoutAlign::Center ? room * 0.5f : room;
}

}  // namespace

void LayoutGroup::Resize(UiRect& self, int axis, float size) {
    // With a size of 300 and a sizeDelta of -20 the anchors give 320, so asking for 500 sets
    // sizeDelta to 180.
    const float span = self.size()[axis] - self.sizeDelta[axis];  // what the anchors give
    self.sizeDelta[axis] = size - span;
    if (UiRect* parent = self.parentRect()) {
        self.LayOut(parent->size(), parent->pivot);
    } else if (GameObject* above = self.gameObject().parent()) {
        if (UiRect* canvasRect = above->Get<UiRect>()) self.LayOut(canvasRect->size(), canvasRect->pivot);
    }
}

void LinearLayout::Arrange(UiRect& self) {
    const std::vector<UiRect*> children = Children(self);
    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 low{padding.left, padding.top};
    const Vec2 high{padding.right, padding.bottom};
    float total = 0.0f;
    for (UiRect* child : children) total += child->sizeDelta[along];
    // The max keeps the unsigned count from wrapping below zero when there are no children.
    total += spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
    if (fitContent) Resize(self, along, total + low[along] + high[along]);
    const Vec2 inner = self.size() - low - high;
    // Children that overflow start at the padding whatever the alignment. With 160 taken out of
    // 200, centring moves the pen in by 20.
    float pen = low[along] + AlignOffset(align, std::max(0.0f, inner[along] - total));
    for (UiRect* child : children) {
        Vec2 size = child->sizeDelta;
        if (stretch) size[across] = inner[across];
        Vec2 topLeft;
        topLeft[along] = pen;
        topLeft[across] = low[across] + AlignOffset(align, inner[across] - size[across]);
        PlaceChild(*child, topLeft, size);
        pen += size[along] + spacing;
    }
}

void GridLayout::Arrange(UiRect& self) {
    const std::vector<UiRect*> children = Children(self);
    const float innerWidth = self.size().x - padding.left - padding.right;
    // n cells need only n - 1 gaps, hence the one spacing added to the width: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    _columns = columns > 0 ? columns
                           : std::max(1, static_cast<int>(std::floor((innerWidth + cellSpacing.x) /
                                                                     (cellSize.x + cellSpacing.x))));
    // Rounds up, so 7 children in 3 columns take 3 rows, and no children take none.
    const int rows = (static_cast<int>(children.size()) + _columns - 1) / _columns;
    if (fitContent) {
        const float height =
            static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * cellSpacing.y;
        Resize(self, 1, height + padding.top + padding.bottom);
    }
    const float used =
        static_cast<float>(_columns) * cellSize.x + static_cast<float>(_columns - 1) * cellSpacing.x;
    // Measured from full rows, so a short last row still starts at the same left edge as the
    // others.
    const float left = padding.left + AlignOffset(align, std::max(0.0f, innerWidth - used));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % _columns;
        const int row = static_cast<int>(i) / _columns;
        const Vec2 topLeft{left + static_cast<float>(column) * (cellSize.x + cellSpacing.x),
                           padding.top + static_cast<float>(row) * (cellSize.y + cellSpacing.y)};
        PlaceChild(*children[i], topLeft, cellSize);
    }
}

}  // namespace engine
