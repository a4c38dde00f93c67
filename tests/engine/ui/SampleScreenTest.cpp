// A menu screen built the way the game builds its screens, drawn off screen in the three shapes
// the game supports and saved for a look: a framed panel, buttons, tabs, a scrolling grid.

#include "RenderedUi.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"

namespace engine::testing {
namespace {

constexpr Color CREAM{1.0f, 0.96f, 0.86f, 1.0f};
constexpr Color BROWN{0.35f, 0.22f, 0.12f, 1.0f};
constexpr Color GREEN{0.36f, 0.80f, 0.30f, 1.0f};
constexpr Color ORANGE{1.0f, 0.62f, 0.18f, 1.0f};
constexpr Color SKY{0.45f, 0.75f, 1.0f, 1.0f};
constexpr float THUMB = 96.0f;  // canvas units: about 7 mm on a phone 6.5 cm across

// One screen to test: the name ends up in the test's name and in the saved picture's, the size is
// in pixels.
struct Shape {
    const char* name;
    glm::ivec2 screen;
};

// Builds the whole screen in its constructor, so a test body starts with a finished one. GetParam
// can be used that early because the parameter is set before the fixture is created, and
// RenderedUi, a base, already has its sheet and canvas when Build runs.
class SampleScreen : public ::testing::TestWithParam<Shape>, public RenderedUi {
protected:
    SampleScreen() : RenderedUi(GetParam().screen) { Build(); }

    UiImage& Picture(GameObject& on, const char* sprite, ImageType type, Color color) {
        return on.AddBehaviour<UiImage>(sheet.Find(sprite), type, color);
    }
    // Fills the parent less the inset, so the room for the text follows from the parent's size: a
    // 420 by 170 key with an inset of 16 by 8 leaves 388 by 154. The label may shrink to fit, and
    // it is remembered so that the test can measure it.
    Label& Text(GameObject& parent, std::string text, float size, Color color, Vec2 inset = Vec2(10.0f)) {
        UiRect& rect = CreateElement(parent, "Text");
        rect.Stretch(inset.x, inset.y, inset.x, inset.y);
        Label& label = rect.gameObject().AddBehaviour<Label>(std::move(text), size, color);
        label.shrinkToFit = true;
        labels.push_back(&label);
        return label;
    }
    // The anchor is the pivot too, so with {0.5, 1} the position is that of the key's bottom
    // centre, and a negative y lifts it off the parent's bottom edge.
    Button& KeyButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                      Color color, std::string text) {
        UiRect& rect = Element(parent, std::move(name), anchor, position, size);
        Picture(rect.gameObject(), "Button", ImageType::Sliced, color);
        Button& button = rect.gameObject().AddBehaviour<Button>();
        Text(rect.gameObject(), std::move(text), 60.0f, Color(1.0f), {16.0f, 8.0f});
        return button;
    }

    // Apart from the backdrop, everything hangs below "Safe". The element names are part of the
    // control paths that the test looks up, such as "Safe/Tabs/Talents", so renaming one here
    // means changing it there.
    void Build() {
        GameObject& screen = root();
        Picture(CreateElement(screen, "Backdrop").gameObject(), SpriteSheet::WHITE, ImageType::Simple,
                Color(0.98f, 0.80f, 0.55f, 1.0f));
        UiRect& safe = CreateElement(screen, "Safe");
        safe.gameObject().AddBehaviour<SafeAreaFitter>();

        // The top bar: gold and energy.
        UiRect& bar = Element(safe.gameObject(), "Energy", {0.0f, 0.0f}, {30.0f, 30.0f}, {420.0f, 100.0f});
        Picture(bar.gameObject(), "Pill", ImageType::Sliced, BROWN);
        UiRect& fill = CreateElement(bar.gameObject(), "Fill");
        fill.Stretch(8.0f, 24.0f, 8.0f, 24.0f);
        UiImage& meter = Picture(fill.gameObject(), "Pill", ImageType::Filled, GREEN);
        // Three quarters, to agree with the 15/20 written over it.
        meter.fillAmount = 0.75f;
        Text(bar.gameObject(), "<b>15</b>/20", 36.0f, Color(1.0f));
        UiRect& timer = Element(safe.gameObject(), "Timer", {1.0f, 0.0f}, {-30.0f, 30.0f}, {100.0f, 100.0f});
        Picture(timer.gameObject(), "Dot", ImageType::Simple, BROWN);
        UiRect& sweep = CreateElement(timer.gameObject(), "Sweep");
        sweep.Stretch(12.0f, 12.0f, 12.0f, 12.0f);
        UiImage& clock = Picture(sweep.gameObject(), "Dot", ImageType::Filled, ORANGE);
        clock.fillMethod = FillMethod::Radial;
        clock.fillAmount = 0.6f;

        // The panel: a framed header and a line with colour tags.
        UiRect& panel = CreateElement(safe.gameObject(), "Panel");
        // The anchors span the parent's width but share one height, so sizeDelta.x is a difference
        // from that width (-60 leaves 30 on both sides) while sizeDelta.y is the height itself.
        // The top, at 160, lies 30 below the energy bar, which ends at 30 + 100 = 130.
        panel.anchorMin = {0.0f, 0.0f};
        panel.anchorMax = {1.0f, 0.0f};
        panel.pivot = {0.5f, 0.0f};
        panel.sizeDelta = {-60.0f, 300.0f};
        panel.anchoredPosition = {0.0f, 160.0f};
        Picture(panel.gameObject(), "Panel", ImageType::Sliced, CREAM);
        UiRect& header = Element(panel.gameObject(), "Header", {0.5f, 0.0f}, {0.0f, 20.0f}, {700.0f, 90.0f});
        Text(header.gameObject(), "Снаряжение героя", 60.0f, BROWN, Vec2(0.0f));
        UiRect& body = Element(panel.gameObject(), "Body", {0.5f, 0.0f}, {0.0f, 110.0f}, {760.0f, 170.0f});
        Text(body.gameObject(),
             "Найдено <color=#e07a00><b>120 золота</b></color> и <color=#2f8f2f>3 предмета</color>. "
             "Отличная вылазка!",
             44.0f, BROWN, Vec2(0.0f));

        // The bag: a grid of cells that scrolls inside its frame.
        UiRect& frame = CreateElement(safe.gameObject(), "Bag");
        // The bag takes the height that is left: the panel ends at 160 + 300 = 460, and 490 leaves
        // a gap of 30; the Play key reaches 220 + 170 = 390 up from the bottom, and 440 leaves 50.
        frame.Stretch(30.0f, 490.0f, 30.0f, 440.0f);
        Picture(frame.gameObject(), "Panel", ImageType::Sliced, Color(0.95f, 0.88f, 0.75f, 1.0f));
        UiRect& view = CreateElement(frame.gameObject(), "View");
        view.Stretch(16.0f, 16.0f, 16.0f, 16.0f);
        view.gameObject().AddBehaviour<RectMask>();
        // With an alpha of 0 the view has a picture yet leaves the frame's colour as it is.
        Picture(view.gameObject(), SpriteSheet::WHITE, ImageType::Simple, Color(1.0f, 1.0f, 1.0f, 0.0f));
        auto& list = view.gameObject().AddBehaviour<ScrollView>();
        UiRect& content = Element(view.gameObject(), "Content", {0.0f, 0.0f}, Vec2(0.0f), {808.0f, 0.0f});
        // Moving only the right anchor makes the content as wide as the view. The width of 808
        // given above would now be added to the view's, so it is set to 0. The height starts at 0
        // and is left to the grid's fitContent.
        content.anchorMax = {1.0f, 0.0f};
        content.sizeDelta.x = 0.0f;
        auto& grid = content.gameObject().AddBehaviour<GridLayout>();
        // On a canvas 900 wide the view is 900 - 60 - 32 = 808 across. Four cells take 4 * 180 + 3
        // * 16 + 2 * 12 = 792, and a fifth would not fit. The 24 cells then make six rows, 1184
        // high, which is more than the view shows on a 9:16 screen, so there is something to
        // scroll.
        grid.cellSize = {180.0f, 180.0f};
        grid.cellSpacing = {16.0f, 16.0f};
        grid.padding = {12.0f, 12.0f, 12.0f, 12.0f};
        grid.align = LayoutAlign::Center;
        grid.fitContent = true;
        const Color gems[] = {SKY, GREEN, ORANGE, Color(0.85f, 0.4f, 0.9f, 1.0f)};
        for (int i = 0; i < 24; ++i) {
            UiRect& cell = CreateElement(content.gameObject(), "Cell" + std::to_string(i));
            Picture(cell.gameObject(), "Cell", ImageType::Sliced, Color(1.0f));
            cell.gameObject().AddBehaviour<Button>();
            UiRect& icon = CreateElement(cell.gameObject(), "Icon");
            // Leaves a square of 120 by 120 in the cell of 180, so the gem keeps its proportions,
            // and the larger inset at the bottom makes way for the count.
            icon.Stretch(30.0f, 24.0f, 30.0f, 36.0f);
            Picture(icon.gameObject(), "Gem", ImageType::Simple, gems[i % 4]);
            UiRect& count =
                Element(cell.gameObject(), "Count", {1.0f, 1.0f}, {-12.0f, -6.0f}, {90.0f, 50.0f});
            // Made without Text, because it sits in a corner instead of filling its parent;
            // shrinkToFit is not set here, so "x24" has to fit at its full size.
            Label& label = count.gameObject().AddBehaviour<Label>("x" + std::to_string(i + 1), 36.0f, BROWN);
            label.align = HorizontalAlign::Right;
            // Text does this for its own labels; without this line the test would not measure the
            // counts.
            labels.push_back(&label);
        }
        list.content = &content;

        // Play, and a purchase that can't be made now.
        KeyButton(safe.gameObject(), "Play", {0.5f, 1.0f}, {-150.0f, -220.0f}, {420.0f, 170.0f}, GREEN,
                  "Играть");
        Button& buy = KeyButton(safe.gameObject(), "Buy", {0.5f, 1.0f}, {280.0f, -220.0f}, {260.0f, 150.0f},
                                ORANGE, "Купить");
        // Disabled, so that the test can see it left out of the reachable controls.
        buy.interactable(false);

        // The tabs along the bottom.
        UiRect& tabs = CreateElement(safe.gameObject(), "Tabs");
        tabs.anchorMin = {0.0f, 1.0f};
        tabs.anchorMax = {1.0f, 1.0f};
        tabs.pivot = {0.5f, 1.0f};
        // Less the row's padding of 20 above and below, 170 leaves 130, the height of a tab.
        tabs.sizeDelta = {0.0f, 170.0f};
        auto& row = tabs.gameObject().AddBehaviour<LinearLayout>(LinearLayout::Direction::Row);
        row.padding = {24.0f, 20.0f, 24.0f, 20.0f};
        row.spacing = 12.0f;
        ToggleGroup& group = tabs.gameObject().AddBehaviour<ToggleGroup>();
        const char* names[] = {"Shop", "World", "Talents"};
        const char* texts[] = {"Магазин", "Мир", "Таланты"};
        for (int i = 0; i < 3; ++i) {
            // Anchor and position are left at zero because the row places its children.
            UiRect& tab = Element(tabs.gameObject(), names[i], Vec2(0.0f), Vec2(0.0f),
                                  {276.0f, 130.0f});  // 3 * 276 + 2 * 12 + 2 * 24 = 900
            // The tab stays inactive while it is put together, so by the time it is switched on
            // its toggle has its mark, its group and its state.
            tab.gameObject().SetActive(false);
            Picture(tab.gameObject(), "Button", ImageType::Sliced, SKY);
            Toggle& toggle = tab.gameObject().AddBehaviour<Toggle>();
            UiRect& mark = CreateElement(tab.gameObject(), "Mark");
            mark.Stretch(0.0f, 0.0f, 0.0f, 0.0f);
            toggle.graphic =
                &Picture(mark.gameObject(), "Button", ImageType::Sliced, Color(0.2f, 0.45f, 0.95f, 1.0f));
            Text(tab.gameObject(), texts[i], 44.0f, Color(1.0f), {14.0f, 12.0f});
            toggle.group = &group;
            // Only the middle tab, World, starts on; the test checks it at its end.
            toggle.SetIsOn(i == 1, false);
            tab.gameObject().SetActive(true);
        }
        // A frame passes before the test body, so the picture taken by Draw is of the screen's
        // second frame.
        Frame();
    }

    // Not owned: the labels belong to objects in the world, which outlives this list.
    std::vector<Label*> labels;
};

TEST_P(SampleScreen, DrawsWholeInFewDrawsWithThumbSizedControls) {
    const Image image = Draw();
    Save(image, std::string("ui_sample_") + GetParam().name + ".png");
    Ui& ui = Ui::Of(world);
    // Each texture (the sheet, a glyph atlas for each size of text) in one draw.
    EXPECT_EQ(ui.lastDrawCalls(), static_cast<int>(ui.lastTextures()));
    EXPECT_LE(ui.lastTextures(), 5u);  // the sheet, three sizes of text and one shrunk to fit
    // A screen that drew nothing would pass the two checks above with zero draws and zero
    // textures; this one would catch it.
    EXPECT_GT(ui.lastQuads(), 200u);

    // Nothing clipped: every label's text fits its rectangle.
    for (const Label* label : labels) {
        // Sizes are compared in canvas units, with half a unit of slack for rounding.
        const Vec2 room = label->uiRect().size();
        EXPECT_LE(label->textSize().x, room.x + 0.5f) << label->plainText();
        EXPECT_LE(label->textSize().y, room.y + 0.5f) << label->plainText();
    }

    // Every control a finger reaches is big enough for a thumb; the disabled one is not offered.
    const std::vector<ControlInfo> reachable = Controls::Reachable(world);
    std::vector<std::string> paths;
    for (const ControlInfo& control : reachable) {
        paths.push_back(control.path);
        // The smaller side is what counts: a tab of 276 by 130 is judged by its 130.
        const Vec2 size = control.control->gameObject().Get<UiRect>()->size();
        EXPECT_GE(std::min(size.x, size.y), THUMB) << control.path;
    }
    EXPECT_NE(std::find(paths.begin(), paths.end(), "Safe/Play"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "Safe/Tabs/Talents"), paths.end());
    EXPECT_EQ(std::find(paths.begin(), paths.end(), "Safe/Buy"), paths.end());
    // Find is given only the end of the path here, without "Safe/", unlike the full paths compared
    // above.
    EXPECT_EQ(Controls::Find(world, "Tabs/World")->gameObject().Get<Toggle>()->isOn(), true);
}

// The last argument turns a shape's name into the end of the test's name. GoogleTest wants these
// names unique and made of letters, digits and underscores, so "9x16" works where "9:16" would
// not.
INSTANTIATE_TEST_SUITE_P(Shapes, SampleScreen,
                         ::testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x21", {540, 1260}},
                                           Shape{"3x4", {720, 960}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
