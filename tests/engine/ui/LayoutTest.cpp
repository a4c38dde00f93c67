/*
 * Builds small element trees, runs frames and compares the resulting rectangles with numbers
 * worked out in canvas units. The canvas is 900 units wide in the screens used here, its height
 * follows the screen's shape, and Y grows downwards. The first tests cover anchors, the safe area
 * and a tween's move; the later ones cover the grid and linear layouts, which place their children
 * and can fit their own height to them. Rectangles are read after a Frame, which brings them up to
 * date.
 */
#include "UiFixture.h"

#include "engine/motion/Tween.h"
#include "engine/ui/LayoutGroup.h"

#include <gmock/gmock.h>

namespace engine::testing {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
}

struct Shape {
    const char* name;
    glm::ivec2 screen;
    // 900 * screen height / screen width: 540 by 960 gives 1600, 540 by 1260 gives 2100 and 720 by
    // 960 gives 1200.
    float canvasHeight;  // for a canvas 900 wide
};

class LayoutInShapes : public ::testing::TestWithParam<Shape> {};

// The same screen in the three shapes the game supports: edges stay on their edges, the middle in
// the middle, and stretched parts follow the height.
TEST_P(LayoutInShapes, AnchorsHoldTheirEdges) {
    const Shape shape = GetParam();
    UiWorld ui(shape.screen);
    const float h = shape.canvasHeight;

    UiRect& topBar = CreateElement(ui.root(), "TopBar");
    topBar.anchorMin = {0.0f, 0.0f};
    topBar.anchorMax = {1.0f, 0.0f};
    topBar.pivot = {0.5f, 0.0f};
    // With the anchors at opposite sides, the width here is added to the 900 between them: 900 -
    // 40 = 860, centred by the pivot from 20 to 880. Both anchors lie at the top, so 120 is a
    // plain height.
    topBar.sizeDelta = {-40.0f, 120.0f};  // 20 in from each side
    topBar.anchoredPosition = {0.0f, 10.0f};
    UiRect& corner = ui.Element(ui.root(), "Corner", {1.0f, 1.0f}, {-30.0f, -30.0f}, {150.0f, 150.0f});
    UiRect& middle = ui.Element(ui.root(), "Middle", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 400.0f});
    UiRect& body = CreateElement(ui.root(), "Body");
    body.Stretch(0.0f, 150.0f, 0.0f, 200.0f);
    // Hangs on the body's bottom edge at h - 200: 10 above it is h - 210, and a height of 50 puts
    // the top at h - 260.
    UiRect& inBody = ui.Element(body.gameObject(), "InBody", {0.5f, 1.0f}, {0.0f, -10.0f}, {100.0f, 50.0f});
    ui.Frame();

    EXPECT_NEAR(ui.canvas->size().y, h, 0.01f);
    ExpectRect(topBar.CanvasBounds(), {{20.0f, 10.0f}, {880.0f, 130.0f}});
    ExpectRect(corner.CanvasBounds(), {{720.0f, h - 180.0f}, {870.0f, h - 30.0f}});
    ExpectRect(middle.CanvasBounds(), {{150.0f, h / 2 - 200.0f}, {750.0f, h / 2 + 200.0f}});
    ExpectRect(body.CanvasBounds(), {{0.0f, 150.0f}, {900.0f, h - 200.0f}});
    ExpectRect(inBody.CanvasBounds(), {{400.0f, h - 260.0f}, {500.0f, h - 210.0f}});
    // The screen sees it at the canvas's scale.
    const Vec2 pixel = middle.ScreenCenter();
    EXPECT_NEAR(pixel.x, shape.screen.x * 0.5f, 0.01f);
    EXPECT_NEAR(pixel.y, shape.screen.y * 0.5f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutInShapes,
                         ::testing::Values(Shape{"Tall_9x16", {540, 960}, 1600.0f},
                                           Shape{"Taller_9x21", {540, 1260}, 2100.0f},
                                           Shape{"Wide_3x4", {720, 960}, 1200.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutTest, SafeAreaFitsTheAnchorsToTheUncoveredScreen) {
    UiWorld ui;
    Ui::Of(ui.world).Screen(PHONE, {0, 60, 540, 870});  // a notch above, a bar below
    GameObject& safe = CreateElement(ui.root(), "Safe").gameObject();
    safe.SetActive(false);
    safe.AddBehaviour<SafeAreaFitter>();
    safe.SetActive(true);
    ui.Frame();
    // Pixels become units by 900 / 540, or 5/3: the top at 60 becomes 100, and the bottom at 60 +
    // 870 = 930 becomes 1550.
    ExpectRect(safe.Get<UiRect>()->CanvasBounds(), {{0.0f, 100.0f}, {900.0f, 1550.0f}});
}

// A tween moves an element through its transform; layout keeps the move as its new position
// instead of snapping it back, and turns it with the anchors when the screen changes.
TEST(LayoutTest, TransformMovesBecomeTheAnchoredPosition) {
    UiWorld ui;
    UiRect& page = ui.Element(ui.root(), "Page", {0.5f, 1.0f}, {0.0f, -100.0f}, {200.0f, 200.0f});
    ui.Frame();
    Tweens::Of(ui.world).MoveLocal(page.transform(), Axis::X, 900.0f, {.duration = 0.1f});
    ui.Frame(10);
    EXPECT_NEAR(page.anchoredPosition.x, 450.0f, 0.01f);  // the pivot was at 450 across
    // Only the height grows, from 1600 to 2100. The bottom anchor carries the page's lower edge
    // down to 2000, while the tweened 450 stays as an offset from the middle: 450 + 450 = 900.
    Ui::Of(ui.world).Screen({540, 1260}, {0, 0, 540, 1260});
    ui.Frame();
    EXPECT_NEAR(page.CanvasBounds().max.y, 2100.0f - 100.0f, 0.01f);
    EXPECT_NEAR(page.CanvasBounds().center().x, 900.0f, 0.01f);
}

TEST(LayoutTest, GridFillsRowsAndFitsItsHeightToTheCells) {
    UiWorld ui;
    UiRect& grid = ui.Element(ui.root(), "Grid", {0.0f, 0.0f}, {0.0f, 0.0f}, {900.0f, 10.0f});
    auto& layout = grid.gameObject().AddBehaviour<GridLayout>();
    layout.cellSize = {200.0f, 150.0f};
    layout.cellSpacing = {20.0f, 30.0f};
    layout.padding = {.left = 10.0f, .top = 20.0f, .right = 10.0f, .bottom = 40.0f};
    layout.fitContent = true;
    std::vector<UiRect*> cells;
    // The cells start as 1 by 1, so the sizes checked below can only come from the layout.
    for (int i = 0; i < 10; ++i)
        cells.push_back(&ui.Element(grid.gameObject(), "Cell", Vec2(0.5f), Vec2(0.0f), Vec2(1.0f)));
    ui.Frame();
    EXPECT_EQ(layout.columnCount(), 4);  // 4 * 200 + 3 * 20 = 860 of 880
    ExpectRect(cells[0]->CanvasBounds(), {{10.0f, 20.0f}, {210.0f, 170.0f}});
    // Cell 5 is column 1, row 1, counting from 0: 10 + 220 = 230 across and 20 + 180 = 200 down.
    // Cell 9 is in the same column a row lower, at 380.
    ExpectRect(cells[5]->CanvasBounds(), {{230.0f, 200.0f}, {430.0f, 350.0f}});
    ExpectRect(cells[9]->CanvasBounds(), {{230.0f, 380.0f}, {430.0f, 530.0f}});
    EXPECT_NEAR(grid.size().y, 20.0f + 3 * 150.0f + 2 * 30.0f + 40.0f, 0.01f);
}

TEST(LayoutTest, RowAndColumnPlaceChildrenInOrderSkippingHiddenOnes) {
    UiWorld ui;
    UiRect& column = ui.Element(ui.root(), "Column", {0.0f, 0.0f}, {100.0f, 100.0f}, {400.0f, 10.0f});
    auto& layout = column.gameObject().AddBehaviour<LinearLayout>(LinearLayout::Direction::Column);
    layout.spacing = 10.0f;
    layout.stretch = true;
    layout.fitContent = true;
    UiRect& a = ui.Element(column.gameObject(), "A", Vec2(0.5f), Vec2(0.0f), {50.0f, 100.0f});
    UiRect& hidden = ui.Element(column.gameObject(), "Hidden", Vec2(0.5f), Vec2(0.0f), {50.0f, 500.0f});
    UiRect& b = ui.Element(column.gameObject(), "B", Vec2(0.5f), Vec2(0.0f), {50.0f, 60.0f});
    hidden.gameObject().SetActive(false);
    UiRect& row = ui.Element(ui.root(), "Row", {0.0f, 0.0f}, {0.0f, 800.0f}, {900.0f, 100.0f});
    auto& rowLayout = row.gameObject().AddBehaviour<LinearLayout>(LinearLayout::Direction::Row);
    rowLayout.spacing = 20.0f;
    rowLayout.align = LayoutAlign::Center;
    UiRect& left = ui.Element(row.gameObject(), "L", Vec2(0.5f), Vec2(0.0f), {100.0f, 40.0f});
    UiRect& right = ui.Element(row.gameObject(), "R", Vec2(0.5f), Vec2(0.0f), {200.0f, 40.0f});
    ui.Frame();
    ExpectRect(a.CanvasBounds(), {{100.0f, 100.0f}, {500.0f, 200.0f}});
    // The hidden child takes neither its 500 nor a gap: 100 + 100 + 10 = 210. The column's height
    // becomes 100 + 10 + 60 = 170.
    ExpectRect(b.CanvasBounds(), {{100.0f, 210.0f}, {500.0f, 270.0f}});
    EXPECT_NEAR(column.size().y, 170.0f, 0.01f);
    // 320 wide in 900, centred both ways.
    ExpectRect(left.CanvasBounds(), {{290.0f, 830.0f}, {390.0f, 870.0f}});
    // The pair starts at (900 - 320) / 2 = 290, so the second child is at 290 + 100 + 20 = 410;
    // downwards, 800 + (100 - 40) / 2 = 830.
    ExpectRect(right.CanvasBounds(), {{410.0f, 830.0f}, {610.0f, 870.0f}});
}

}  // namespace
}  // namespace engine::testing
