#include "UiFixture.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"

#include <cmath>

namespace engine::testing {
namespace {

class ScrollTest : public ::testing::Test, public UiWorld {
protected:
    /// A viewport over content of the given size, laid out.
    template <typename View = ScrollView>
    View& Scroller(Vec2 viewSize, Vec2 contentSize) {
        UiRect& view = Element(root(), "View", Vec2(0.0f), {0.0f, 200.0f}, viewSize);
        view.gameObject().AddBehaviour<UiImage>();
        view.gameObject().AddBehaviour<RectMask>();
        View& scroller = view.gameObject().AddBehaviour<View>();
        scroller.content = &Element(view.gameObject(), "Content", Vec2(0.0f), Vec2(0.0f), contentSize);
        Frame();
        return scroller;
    }
    static float Y(const ScrollView& view) { return view.content->anchoredPosition.y; }
    static float X(const ScrollView& view) { return view.content->anchoredPosition.x; }
};

TEST_F(ScrollTest, AFlickGlidesOnSlowingDownUntilItStops) {
    ScrollView& list = Scroller({900.0f, 600.0f}, {900.0f, 6000.0f});
    // Fast upward: 40 pixels a frame.
    Drag(Pixels({450.0f, 700.0f}), Pixels({450.0f, 700.0f}) - Vec2(0.0f, 240.0f), 6);
    const float released = Y(list);
    const float speed = list.velocity().y;
    EXPECT_LT(speed, -1000.0f);
    Frame(30);
    const float halfSecond = Y(list);
    EXPECT_LT(halfSecond, released - 300.0f);    // still moving after the finger left
    EXPECT_GT(list.velocity().y, speed * 0.5f);  // and slower: 0.135 a second leaves ~37% after half
    Frame(600);
    EXPECT_EQ(list.velocity().y, 0.0f);
    const float rest = Y(list);
    Frame(10);
    EXPECT_EQ(Y(list), rest);
    EXPECT_EQ(X(list), 0.0f);  // a list that scrolls up and down never moves sideways
}

TEST_F(ScrollTest, PulledPastItsEndItStretchesLessThanTheFingerAndSpringsBack) {
    ScrollView& list = Scroller({900.0f, 600.0f}, {900.0f, 2000.0f});
    const Vec2 from = Pixels({450.0f, 300.0f});
    Drag(from, from + Vec2(0.0f, 180.0f), 6, false);  // 300 units down at the top: past the start
    EXPECT_GT(Y(list), 50.0f);
    EXPECT_LT(Y(list), 250.0f);  // rubber
    touches.Up(0, from + Vec2(0.0f, 180.0f));
    Frame(60);
    EXPECT_NEAR(Y(list), 0.0f, 0.5f);
    EXPECT_EQ(list.Overshoot(), Vec2(0.0f));
}

TEST_F(ScrollTest, AListShownForTheFirstTimeRestsAtItsStart) {
    // A page that was never shown was never laid out: the list's first frame on it must not take
    // the content's unplaced transform for an overshoot and scroll the list away.
    GameObject& page = CreateElement(root(), "Page").gameObject();
    page.SetActive(false);
    UiRect& view = Element(page, "View", Vec2(0.5f), Vec2(0.0f), {900.0f, 600.0f});
    view.gameObject().AddBehaviour<UiImage>();
    view.gameObject().AddBehaviour<RectMask>();
    ScrollView& list = view.gameObject().AddBehaviour<ScrollView>();
    UiRect& content = CreateElement(view.gameObject(), "Content");
    content.anchorMin = {0.0f, 0.0f};
    content.anchorMax = {1.0f, 0.0f};
    content.pivot = {0.5f, 0.0f};
    content.sizeDelta = {0.0f, 2000.0f};
    list.content = &content;
    Frame();
    page.SetActive(true);
    Frame(60);
    EXPECT_EQ(Y(list), 0.0f);
    EXPECT_EQ(list.Overshoot(), Vec2(0.0f));
}

class PageTest : public ScrollTest {
protected:
    PageTest() : pages(Scroller<PageScroller>({900.0f, 1200.0f}, {4500.0f, 1200.0f})) {
        pages.onPageChanged.AddListener([this](int page) { heard.push_back(page); });
    }
    PageScroller& pages;
    std::vector<int> heard;
};

TEST_F(PageTest, ASlowDragPastHalfAPageSettlesOnTheNextAndAShortOneReturns) {
    EXPECT_EQ(pages.pageCount(), 5);
    const Vec2 from = Pixels({800.0f, 800.0f});
    Drag(from, from - Vec2(300.0f, 0.0f), 60);  // 500 units slowly: more than half
    Frame(60);
    EXPECT_EQ(pages.page(), 1);
    EXPECT_NEAR(X(pages), -900.0f, 0.01f);
    Drag(from, from - Vec2(120.0f, 0.0f), 60);  // 200 units slowly
    Frame(60);
    EXPECT_EQ(pages.page(), 1);
    EXPECT_NEAR(X(pages), -900.0f, 0.01f);
    EXPECT_EQ(heard, std::vector<int>{1});
}

TEST_F(PageTest, AFlickTurnsOnePageAndTheEndsHold) {
    const Vec2 from = Pixels({800.0f, 800.0f});
    Drag(from, from - Vec2(60.0f, 0.0f), 3);  // 100 units, fast
    Frame(60);
    EXPECT_EQ(pages.page(), 1);
    EXPECT_NEAR(X(pages), -900.0f, 0.01f);
    pages.ScrollToPage(4, false);
    Drag(from - Vec2(300.0f, 0.0f), from - Vec2(480.0f, 0.0f), 3);  // past the last page
    Frame(60);
    EXPECT_EQ(pages.page(), 4);
    EXPECT_NEAR(X(pages), -3600.0f, 0.01f);
    Drag(from - Vec2(480.0f, 0.0f), from - Vec2(300.0f, 0.0f), 3);  // back
    Frame(60);
    EXPECT_EQ(pages.page(), 3);
    EXPECT_EQ(heard, (std::vector<int>{1, 4, 3}));
}

// An up-and-down list on a page: a sideways drag turns the page, an upward one scrolls the list.
TEST_F(PageTest, ASidewaysDragOnAListOnAPageTurnsThePage) {
    UiRect& listView =
        Element(pages.content->gameObject(), "List", Vec2(0.0f), {0.0f, 0.0f}, {900.0f, 1200.0f});
    listView.gameObject().AddBehaviour<UiImage>();
    ScrollView& list = listView.gameObject().AddBehaviour<ScrollView>();
    list.content = &Element(listView.gameObject(), "Content", Vec2(0.0f), Vec2(0.0f), {900.0f, 5000.0f});
    Frame();
    const Vec2 from = Pixels({800.0f, 800.0f});
    Drag(from, from - Vec2(300.0f, 20.0f), 60);
    Frame(60);
    EXPECT_EQ(pages.page(), 1);
    EXPECT_EQ(Y(list), 0.0f);
}

}  // namespace
}  // namespace engine::testing
