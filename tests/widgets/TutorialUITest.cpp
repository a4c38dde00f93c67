// The tutorial highlight over the screens of loaded scenes, and the safe-area fit.

#include "widgets/TutorialUI.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "widgets/SceneController.h"

#include <gtest/gtest.h>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Adds nothing to SceneController: the tests need a controller only for its place in the scene.
class StubController final : public SceneController {};

// The tutorial overlay lives on a canvas in the boot scene, while the controls it points at are in
// scenes the tests load on top.
class TutorialUITest : public ::testing::Test {
protected:
    TutorialUITest() {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        world.LoadBootScene("Boot");
        engine::Ui::Of(world).Screen({540, 960}, {0, 0, 540, 960});
        engine::GameObject& boot = engine::CreateCanvas(world.bootScene(), "Boot", 100).gameObject();
        tutorial = &TutorialUI::Build(boot);
    }
    GlobalContext& global() { return Contexts::sharedInstance().global(); }

    /// A loaded scene whose screen holds Panel/Play at the given place, recorded in the Global group.
    engine::Button& LoadScreen(const std::string& name, engine::Vec2 at) {
        engine::Button* play = nullptr;
        // The builder captures the locals by reference, so it has to run before this method
        // returns and the scene must not be loaded again afterwards.
        world.RegisterScene(name, [&](engine::Scene& scene) {
            engine::GameObject& screen = engine::CreateCanvas(scene, "Screen").gameObject();
            // The controller sits on the canvas object itself, so Panel/Play lies below it. The
            // Dungeon test covers the other arrangement, with the canvas as a separate root.
            scene.controller(&screen.AddBehaviour<StubController>());
            engine::UiRect& panel = engine::CreateElement(screen, "Panel");
            engine::UiRect& rect = engine::CreateElement(panel.gameObject(), "Play");
            rect.Place({0.0f, 0.0f}, at, {200.0f, 120.0f});
            play = &rect.gameObject().AddBehaviour<engine::Button>();
        });
        world.LoadSceneAsync(name);
        // The builder runs in one of these frames and sets play, which ends the loop; three frames
        // are the limit.
        for (int i = 0; i < 3 && play == nullptr; ++i) world.RunFrame(FRAME);
        auto* controller = static_cast<StubController*>(world.FindScene(name)->controller());
        // Highlight is handed the global context and not the world, so the scene is recorded there
        // by hand as LOADED.
        global().CreateEntity().AddScene(name, SceneState::MAIN_MENU, controller, SceneLoadState::LOADED);
        world.RunFrame(FRAME);
        return *play;
    }

    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world{{clock, random, nullptr, {}}};
    TutorialUI* tutorial = nullptr;
};

TEST_F(TutorialUITest, AScreensCanvasBesideItsControllerIsSearchedToo) {
    world.RegisterScene("Dungeon", [](engine::Scene& scene) {
        // The controller gets a root of its own and the canvas is a second root, so a search below
        // the controller alone would miss the joystick.
        scene.controller(&scene.CreateRoot("Dungeon").AddBehaviour<StubController>());
        engine::GameObject& screen = engine::CreateCanvas(scene, "DungeonUI").gameObject();
        engine::UiRect& hud = engine::CreateElement(screen, "Hud");
        engine::CreateElement(hud.gameObject(), "Joystick")
            .Place({0.0f, 0.0f}, {0.0f, 500.0f}, {540.0f, 400.0f});
    });
    world.LoadSceneAsync("Dungeon");
    for (int i = 0; i < 3 && world.FindScene("Dungeon") == nullptr; ++i) world.RunFrame(FRAME);
    // The cast holds because the builder above attached a StubController.
    auto* controller = static_cast<StubController*>(world.FindScene("Dungeon")->controller());
    global().CreateEntity().AddScene("Dungeon", SceneState::DUNGEON, controller, SceneLoadState::LOADED);
    // The path starts below the canvas, whose own name is left out.
    ASSERT_TRUE(tutorial->Highlight(global(), "Hud/Joystick"));
    EXPECT_EQ(tutorial->target()->gameObject().name(), "Joystick");
}

TEST_F(TutorialUITest, AnUnknownPathLeavesTheOverlayClosed) {
    LoadScreen("Menu", {100.0f, 300.0f});
    // Panel exists and only the last part does not, so a partial match must not open the overlay.
    EXPECT_FALSE(tutorial->Highlight(global(), "Panel/Missing"));
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

TEST_F(TutorialUITest, TheLaterSceneWinsAndTheButtonLiesOverItsControl) {
    LoadScreen("Menu", {100.0f, 300.0f});
    // Both screens hold a Panel/Play, so the path fits twice. They lie at different places, which
    // lets the bounds check tell them apart.
    engine::Button& later = LoadScreen("Dungeon", {400.0f, 700.0f});
    ASSERT_TRUE(tutorial->Highlight(global(), "Panel/Play"));
    EXPECT_TRUE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(tutorial->target(), later.gameObject().Get<engine::UiRect>());
    // The bounds are compared after a frame, not directly after Highlight.
    world.RunFrame(FRAME);
    EXPECT_EQ(tutorial->buttonRect->CanvasBounds(), tutorial->target()->CanvasBounds());

    // It follows the control while open.
    tutorial->target()->anchoredPosition = {300.0f, 500.0f};
    world.RunFrame(FRAME);
    world.RunFrame(FRAME);
    EXPECT_EQ(tutorial->buttonRect->CanvasBounds(), tutorial->target()->CanvasBounds());
}

TEST_F(TutorialUITest, TheTapEndsTheHighlightBeforeTheControlsOwnClick) {
    engine::Button& play = LoadScreen("Menu", {100.0f, 300.0f});
    bool flagFirst = false;
    int clicks = 0;
    play.onClick.AddListener([&] {
        // The flag is read inside the listener, because after the click it would be set in either
        // order.
        flagFirst = global().isTutorialHighlightEnd();
        ++clicks;
    });
    // Panel is skipped: a path may name the control alone.
    ASSERT_TRUE(tutorial->Highlight(global(), "Play"));
    tutorial->button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(flagFirst);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

TEST_F(TutorialUITest, AControlThatIsNoButtonOnlyClosesTheOverlay) {
    LoadScreen("Menu", {100.0f, 300.0f});
    // Panel has a rectangle but no Button, so it can be highlighted, but the tap has no click to
    // pass on.
    ASSERT_TRUE(tutorial->Highlight(global(), "Panel"));
    tutorial->button->Click();
    EXPECT_TRUE(global().isTutorialHighlightEnd());
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

TEST(SafeAreaUITest, AnchorsFollowTheSafeArea) {
    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world{{clock, random, nullptr, {}}};
    world.LoadBootScene("Boot");
    // The area is in pixels, the expected anchors are fractions of the screen. In the second case
    // 48 / 960 = 0.05 and 912 / 960 = 0.95.
    struct Case {
        engine::Rect safe;  // pixels
        engine::Vec2 min, max;
    };
    for (const Case& c :
         {Case{{{0, 0}, {540, 960}}, {0, 0}, {1, 1}}, Case{{{0, 48}, {540, 912}}, {0, 0.05f}, {1, 0.95f}}}) {
        // Screen takes a position and a size, so the corners are converted: 0, 48 to 540, 912 is
        // passed as 0, 48, 540, 864.
        engine::Ui::Of(world).Screen(
            {540, 960}, {int(c.safe.min.x), int(c.safe.min.y), int(c.safe.size().x), int(c.safe.size().y)});
        engine::Canvas& canvas = engine::CreateCanvas(world.bootScene(), "Screen");
        engine::UiRect& rect = engine::CreateElement(canvas.gameObject(), "Safe");
        // The object is switched off while the behaviour is added and its two fields are set.
        // Switching it on again then does the fit with both in place; no frame is run before the
        // checks.
        rect.gameObject().SetActive(false);
        SafeAreaUI& fit = rect.gameObject().AddBehaviour<SafeAreaUI>();
        fit.canvas = &canvas;
        fit.rectTransform = &rect;
        rect.gameObject().SetActive(true);
        EXPECT_NEAR(rect.anchorMin.x, c.min.x, 1e-4f);
        EXPECT_NEAR(rect.anchorMin.y, c.min.y, 1e-4f);
        EXPECT_NEAR(rect.anchorMax.x, c.max.x, 1e-4f);
        EXPECT_NEAR(rect.anchorMax.y, c.max.y, 1e-4f);
    }
}

}  // namespace
