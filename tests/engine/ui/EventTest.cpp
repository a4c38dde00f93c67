/*
 * Plays scripted touches into a UI world and checks which controls answer: clicks, pressed and
 * disabled states, drags, scrolling and lookup by path. Touches are queued in screen pixels and
 * take effect when a frame runs, so the checks come after one; elements are placed in canvas
 * units, and Pixels converts between the two. Buttons wrapped in Counted share one click counter,
 * which ListTest inherits for the cells of its scrolling grid. Pad logs its pointer calls instead,
 * where the exact order of events matters.
 */
#include "UiFixture.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Hole.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"

#include <gmock/gmock.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

/// Records what a finger does to it, as a joystick would see it.
class Pad final : public Behaviour,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerCancelHandler,
                  public DragHandler {
public:
    void OnPointerDown(PointerEvent&) override { log.push_back("down"); }
    void OnPointerUp(PointerEvent&) override { log.push_back("up"); }
    void OnPointerCancel(PointerEvent&) override { log.push_back("cancel"); }
    void OnInitializePotentialDrag(PointerEvent& event) override {
        // Asked before a drag begins; clearing the flag on the event lets the first move, however
        // short, start it.
        if (!threshold) event.useDragThreshold = false;
    }
    void OnBeginDrag(PointerEvent&) override { log.push_back("begin"); }
    void OnDrag(PointerEvent& event) override {
        log.push_back("drag " + std::to_string(static_cast<int>(event.position.x)));
    }
    void OnEndDrag(PointerEvent&) override { log.push_back("end"); }

    bool threshold = true;
    std::vector<std::string> log;
};

class EventTest : public ::testing::Test, public UiWorld {
protected:
    int clicks = 0;
    // Hands back the same button, so it can wrap the creating call. The wrapped buttons feed one
    // counter: it tells how many clicks there were, not whose they were.
    Button& Counted(Button& button) {
        button.onClick.AddListener([this] { ++clicks; });
        return button;
    }
};

TEST_F(EventTest, AButtonClicksOnReleaseOverItAndNotWhenTheFingerLeavesIt) {
    Button& button = Counted(MakeButton(root(), "Play", {100.0f, 100.0f}));
    const Vec2 inside = Pixels({200.0f, 150.0f});
    touches.Down(0, inside);
    Frame();
    EXPECT_EQ(button.state(), SelectableState::Pressed);
    EXPECT_EQ(clicks, 0);  // not on the press
    touches.Up(0, inside);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.state(), SelectableState::Normal);

    touches.Down(0, inside);
    Frame();
    touches.Move(0, Pixels({600.0f, 700.0f}));
    Frame();
    touches.Up(0, Pixels({600.0f, 700.0f}));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventTest, DisabledButtonsNeitherPressNorClick) {
    Button& own = Counted(MakeButton(root(), "Own", {0.0f, 0.0f}));
    // One button is switched off by itself, the other only through its parent's group; both must
    // end up in the same Disabled state.
    own.interactable(false);
    GameObject& panel = CreateElement(root(), "Panel").gameObject();
    UiGroup& group = panel.AddBehaviour<UiGroup>();
    group.interactable = false;
    Button& grouped = Counted(MakeButton(panel, "Grouped", {0.0f, 300.0f}));
    Frame();
    Tap(Pixels({100.0f, 50.0f}));
    Tap(Pixels({100.0f, 350.0f}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(own.state(), SelectableState::Disabled);
    EXPECT_EQ(grouped.state(), SelectableState::Disabled);
    EXPECT_EQ(own.targetGraphic->tint, own.look.disabled);
    group.interactable = true;
    Tap(Pixels({100.0f, 350.0f}));
    EXPECT_EQ(clicks, 1);
}

// A popup opened by a click, its backdrop still fully transparent: the very next touch, in the same
// frame, lands on the backdrop and not on the button under it.
TEST_F(EventTest, ABackdropTakesEveryNewTouchFromItsFirstFrameAtAnyAlpha) {
    Button& under = Counted(MakeButton(root(), "Under", {100.0f, 100.0f}));
    UiRect& popup = CreateElement(root(), "Popup");
    popup.gameObject().AddBehaviour<UiGroup>().alpha(0.0f);
    popup.gameObject().AddBehaviour<UiImage>();
    popup.gameObject().SetActive(false);
    under.onClick.AddListener([&] { popup.gameObject().SetActive(true); });
    Frame();

    const Vec2 at = Pixels({200.0f, 150.0f});
    // Both taps are queued before a single Frame, so the click of the first has to activate the
    // popup before the second press looks for its target; otherwise the button would be clicked
    // twice.
    touches.Down(0, at);
    touches.Up(0, at);
    touches.Down(1, at);
    touches.Up(1, at);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(popup.gameObject().activeInHierarchy());
    // The backdrop has an image but no control, so being hit first it yields null here rather than
    // the button behind it.
    EXPECT_EQ(Controls::At(world, at), nullptr);
    EXPECT_TRUE(Controls::Reachable(world).empty());
}

// A highlight over the whole screen with a window over one control: only that control is reached.
TEST_F(EventTest, AHighlightsWindowLetsTouchesReachOnlyTheControlUnderIt) {
    Button& play = Counted(MakeButton(root(), "Play", {100.0f, 100.0f}));
    Button& other = Counted(MakeButton(root(), "Other", {500.0f, 100.0f}));
    UiRect& cover = CreateElement(root(), "Highlight");
    Hole& hole = cover.gameObject().AddBehaviour<Hole>();
    hole.target = play.gameObject().Get<UiRect>();
    hole.windowPassesTouches = true;
    Frame();
    EXPECT_THAT(Controls::Reachable(world), ::testing::SizeIs(1));
    Tap(Pixels({600.0f, 150.0f}));
    EXPECT_EQ(clicks, 0);
    Tap(Pixels({200.0f, 150.0f}));
    EXPECT_EQ(clicks, 1);
    // The control moves; the window follows it.
    play.transform().localPosition(play.transform().localPosition() + Vec3(0.0f, 500.0f, 0.0f));
    // The touch point inside the button was at 150 and is now 500 lower, at 650; the hole has not
    // been told of the move.
    Tap(Pixels({200.0f, 650.0f}));
    EXPECT_EQ(clicks, 2);
    hole.windowPassesTouches = false;
    Tap(Pixels({200.0f, 650.0f}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other.state(), SelectableState::Normal);
}

class ListTest : public EventTest {
protected:
    ListTest() {
        UiRect& view = Element(root(), "List", Vec2(0.0f), {0.0f, 200.0f}, {900.0f, 600.0f});
        view.gameObject().AddBehaviour<UiImage>();
        view.gameObject().AddBehaviour<RectMask>();
        list = &view.gameObject().AddBehaviour<ScrollView>();
        UiRect& content = Element(view.gameObject(), "Content", Vec2(0.0f), Vec2(0.0f), {900.0f, 0.0f});
        // Four columns fit: 4 * 200 + 3 * 25 = 875 of 900. Forty cells make ten rows, 10 * 200 + 9
        // * 25 = 2225 high, well over the 600 shown, so there is room to scroll.
        auto& grid = content.gameObject().AddBehaviour<GridLayout>();
        grid.cellSize = {200.0f, 200.0f};
        grid.cellSpacing = {25.0f, 25.0f};
        grid.fitContent = true;
        for (int i = 0; i < 40; ++i) {
            UiRect& cell = CreateElement(content.gameObject(), "Cell" + std::to_string(i));
            cell.gameObject().AddBehaviour<UiImage>();
            Counted(cell.gameObject().AddBehaviour<Button>());
        }
        list->content = &content;
        Frame();
    }
    ScrollView* list = nullptr;
};

TEST_F(ListTest, DraggingAListScrollsItAndClicksNoCell) {
    const Vec2 from = Pixels({100.0f, 700.0f});
    touches.Down(0, from);
    Frame();
    Selectable* pressed = Controls::At(world, from);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->state(), SelectableState::Pressed);
    // The finger climbs 300 pixels in ten steps, far past the threshold, so the list takes over a
    // touch that began on a cell, and the pressed cell is let go without a click.
    for (int i = 1; i <= 10; ++i) {
        touches.Move(0, from - Vec2(0.0f, 30.0f * i));
        Frame();
    }
    EXPECT_EQ(pressed->state(), SelectableState::Normal);  // the drag took the press away
    touches.Up(0, from - Vec2(0.0f, 300.0f));
    Frame();
    EXPECT_EQ(clicks, 0);
    // Y grows downwards, so content that moves up goes negative. The limit of -400 leaves room for
    // travel used up before the drag starts.
    EXPECT_LT(list->content->anchoredPosition.y, -400.0f);  // 300 pixels are 500 units
}

TEST_F(ListTest, ASmallWobbleStillClicksACellAndClippedCellsCannotBeTouched) {
    const Vec2 at = Pixels({100.0f, 300.0f});
    touches.Down(0, at);
    Frame();
    touches.Move(0, at + Vec2(4.0f, 3.0f));  // under the drag threshold
    Frame();
    touches.Up(0, at + Vec2(4.0f, 3.0f));
    Frame();
    EXPECT_EQ(clicks, 1);
    // Row four lies past the list's bottom edge: cut off, it takes no touch.
    EXPECT_EQ(Controls::At(world, Pixels({100.0f, 850.0f})), nullptr);
    // Rows start 225 units apart, at 0, 225, 450 and 675, in a list 600 high with nothing
    // scrolled. Three rows of four cells therefore show at least in part: 3 * 4 = 12.
    EXPECT_EQ(Controls::Reachable(world).size(), 12u);  // three whole rows and the part shown of a fourth
}

TEST_F(EventTest, WithoutTheThresholdADragStartsOnTheFirstMoveAndCancelEndsIt) {
    UiRect& area = Element(root(), "Area", Vec2(0.0f), Vec2(0.0f), {900.0f, 800.0f});
    area.gameObject().AddBehaviour<UiImage>();
    Pad& pad = area.gameObject().AddBehaviour<Pad>();
    pad.threshold = false;
    Frame();
    touches.Down(0, {100.0f, 100.0f});
    Frame();
    touches.Move(0, {102.0f, 100.0f});
    Frame();
    touches.CancelAll();  // focus lost
    Frame();
    // The 2-pixel move gives both the begin and the first drag. A cancelled touch has no up: the
    // pad hears the cancel first, then the end of its drag.
    EXPECT_THAT(pad.log, ElementsAre("down", "begin", "drag 102", "cancel", "end"));
}

TEST_F(EventTest, ToggleGroupKeepsExactlyOneOn) {
    GameObject& bar = CreateElement(root(), "Tabs").gameObject();
    ToggleGroup& group = bar.AddBehaviour<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        UiRect& rect =
            Element(bar, "Tab" + std::to_string(i), Vec2(0.0f), {300.0f * i, 1400.0f}, {300.0f, 200.0f});
        // The tab stays inactive while its toggle is set up, so that its group and starting state
        // are in place before it first becomes active.
        rect.gameObject().SetActive(false);
        rect.gameObject().AddBehaviour<UiImage>();
        Toggle& toggle = rect.gameObject().AddBehaviour<Toggle>();
        toggle.group = &group;
        toggle.SetIsOn(i == 0, false);
        toggle.onValueChanged.AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        rect.gameObject().SetActive(true);
        tabs.push_back(&toggle);
    }
    Frame();
    // Tab 1 covers 300 to 600 across and 1400 to 1600 down, so this is its centre.
    Tap(Pixels({450.0f, 1500.0f}));
    EXPECT_EQ(group.active(), tabs[1]);
    Tap(Pixels({450.0f, 1500.0f}));  // tapping the one that is on leaves it on
    EXPECT_EQ(group.active(), tabs[1]);
    EXPECT_THAT(heard, ElementsAre("0-", "1+"));  // the others go off before the new one is heard
}

TEST_F(EventTest, ControlsAreNamedByPathWithTheirText) {
    GameObject& page = CreateElement(root(), "World").gameObject();
    Button& play = MakeButton(page, "Play", {300.0f, 1200.0f}, {300.0f, 150.0f});
    CreateElement(play.gameObject(), "Text")
        .gameObject()
        .AddBehaviour<Label>("<color=#ff0>Play</color> now", 40.0f);
    MakeButton(page, "Hidden", {0.0f, 0.0f}).gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(Controls::Find(world, "World/Play"), &play);
    EXPECT_EQ(Controls::Find(world, "Play"), &play);
    // A path may be shortened from the front by whole names only: "Play" finds the button, a
    // cut-off "orld/Play" does not.
    EXPECT_EQ(Controls::Find(world, "orld/Play"), nullptr);
    EXPECT_EQ(Controls::Find(world, "World/Hidden"), nullptr);
    const std::vector<ControlInfo> reachable = Controls::Reachable(world);
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].path, "World/Play");
    EXPECT_EQ(reachable[0].text, "Play now");
    Tap(reachable[0].screenCenter);
    int taps = 0;
    // Added after the first tap, so taps counts only the second.
    play.onClick.AddListener([&] { ++taps; });
    Tap(reachable[0].screenCenter);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace engine::testing
