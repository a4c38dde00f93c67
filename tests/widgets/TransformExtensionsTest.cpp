/*
 * Checks the transform helpers on small object trees: finding children by name or path, clearing,
 * measuring rectangles, moving margins and setting layers. The fixture loads the boot scene first,
 * because Root creates its objects there. Tests then build a tree and call the helper directly; a
 * frame is run only for Clear, whose effect is deferred, while the rectangle test asks the canvas
 * for its layout itself. The layer test does without the fixture and sets up its own world.
 */
#include "widgets/TransformExtensions.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class TransformExtensionsTest : public ::testing::Test {
protected:
    TransformExtensionsTest() { world.LoadBootScene("Boot"); }

    GameObject& Root(const char* name) { return world.bootScene().CreateRoot(name); }

    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world{{clock, random, nullptr, {}}};
};

TEST_F(TransformExtensionsTest, TheFirstChildWhoseSubtreeHoldsTheNameWinsButADirectChildWinsOverAll) {
    GameObject& screen = Root("Screen");
    GameObject& deep = screen.CreateChild("List").CreateChild("Row").CreateChild("Play");
    GameObject& nearer = screen.CreateChild("Other").CreateChild("Play");
    // The search goes down one child before it looks at the next: List comes before Other, so its
    // Play wins although it lies one level deeper.
    EXPECT_EQ(TransformExtensions::FindDeepChild(screen, "Play"), &deep);
    EXPECT_NE(&deep, &nearer);
    // Added last, yet it beats both, so direct children are compared before any subtree is
    // entered.
    GameObject& direct = screen.CreateChild("Play");
    EXPECT_EQ(TransformExtensions::FindDeepChild(screen, "Play"), &direct);
    EXPECT_EQ(TransformExtensions::FindDeepChild(screen, "Missing"), nullptr);
}

TEST_F(TransformExtensionsTest, PathsNameStationsAtAnyDepthAndIgnoreEmptyParts) {
    // The trailing underscore keeps this object from hiding the fixture's world, which the calls
    // below need.
    GameObject& world_ = Root("World");
    GameObject& play = world_.CreateChild("Panel").CreateChild("Buttons").CreateChild("Play");
    // The first path skips Panel and Buttons, the second has doubled and trailing separators, and
    // the third skips Buttons alone. All three lead to the same object.
    for (const char* path : {"World/Play", "//World//Play/", "/World/Panel/Play"}) {
        EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, path), &play) << path;
    }
    // With a starting object the path begins below it; with null, as in the other calls, its first
    // part names a root.
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, &world_, "Buttons/Play"), &play);
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, "Shop/Play"), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, "World/Missing"), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, "World|Play", "|"), &play);
    // Without a starting object an inactive root is not found, so nothing below it is either.
    world_.SetActive(false);
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, "World/Play"), nullptr);
}

TEST_F(TransformExtensionsTest, ClearDestroysTheChildrenAtTheEndOfTheFrame) {
    GameObject& grid = Root("Grid");
    // Clear hands back its argument, also when there is nothing to destroy.
    EXPECT_EQ(&TransformExtensions::Clear(grid), &grid);
    grid.CreateChild("a");
    grid.CreateChild("b");
    TransformExtensions::Clear(grid);
    grid.CreateChild("c");
    // a and b are marked but still attached, so with c there are three until the frame ends. Code
    // that refills a cleared container must not rely on the count or on child indices before then.
    EXPECT_EQ(grid.childCount(), 3u);
    world.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(grid.childCount(), 1u);
    EXPECT_EQ(grid.child(0).name(), "c");
}

TEST_F(TransformExtensionsTest, BoundsOfATurnedAndScaledElementHoldAllItsCorners) {
    engine::Ui::Of(world).Screen({450, 800}, {0, 0, 450, 800});  // half a pixel per unit
    engine::Canvas& canvas = engine::CreateCanvas(world.bootScene(), "Screen");
    engine::UiRect& panel = engine::CreateElement(canvas.gameObject(), "Panel");
    panel.Place({0.0f, 0.0f}, {300.0f, 400.0f}, {200.0f, 100.0f});
    engine::UiRect& icon = engine::CreateElement(panel.gameObject(), "Icon");
    // Centred in the panel: 300 + 100 = 400 and 400 + 50 = 450. With half sizes of 20 and 10 the
    // edges come to 380, 440 and 420, 460.
    icon.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 20.0f});
    // No frame runs in this test, so the layout must be asked for before anything is measured.
    canvas.LayOut();

    const engine::Rect local{{-20.0f, -10.0f}, {20.0f, 10.0f}};
    EXPECT_EQ(TransformExtensions::GetLocalBounds(icon), local);
    // The panel hangs from its top left (its pivot), so the icon sits 100, 50 into it.
    EXPECT_EQ(TransformExtensions::GetWorldBounds(icon), (engine::Rect{{380.0f, 440.0f}, {420.0f, 460.0f}}));
    EXPECT_EQ(TransformExtensions::GetRelativeBounds(icon, panel),
              (engine::Rect{{80.0f, 40.0f}, {120.0f, 60.0f}}));
    engine::Rect seen;
    ASSERT_TRUE(TransformExtensions::FindRelativeRect(icon, panel, seen));
    EXPECT_NEAR(seen.min.x, 80.0f, 1e-3f);
    EXPECT_NEAR(seen.max.y, 60.0f, 1e-3f);

    // A quarter turn and twice the size: the box is the turned rectangle's, 40 by 80.
    icon.gameObject().transform().localRotation(glm::angleAxis(glm::half_pi<float>(), engine::Vec3(0, 0, 1)));
    // 40 by 20 doubles to 80 by 40, and the quarter turn swaps the sides. The turn is about the
    // icon's centre, so that stays at 400.
    icon.gameObject().transform().localScale(engine::Vec3(2.0f));
    engine::Rect turned = TransformExtensions::GetWorldBounds(icon);
    EXPECT_NEAR(turned.size().x, 40.0f, 1e-3f);
    EXPECT_NEAR(turned.size().y, 80.0f, 1e-3f);
    EXPECT_NEAR(turned.center().x, 400.0f, 1e-3f);

    EXPECT_EQ(TransformExtensions::FindRootCanvas(icon.gameObject()), &canvas);
    EXPECT_EQ(TransformExtensions::FindRootCanvas(Root("Loose")), nullptr);
}

TEST_F(TransformExtensionsTest, MarginSettersMoveOneEdgeAndKeepTheOpposite) {
    engine::UiRect& rect = Root("Band").AddBehaviour<engine::UiRect>();
    rect.Stretch(10.0f, 20.0f, 30.0f, 40.0f);
    // The setters return the rectangle, which lets them nest. Left and Top write offsetMin, so
    // offsetMax must keep -30, -40.
    TransformExtensions::Top(TransformExtensions::Left(rect, 5.0f), 6.0f);
    EXPECT_EQ(rect.offsetMin(), engine::Vec2(5.0f, 6.0f));
    EXPECT_EQ(rect.offsetMax(), engine::Vec2(-30.0f, -40.0f));
    // Right and bottom margins are stored negated in offsetMax: a margin of 7 becomes -7.
    TransformExtensions::Bottom(TransformExtensions::Right(rect, 7.0f), 8.0f);
    EXPECT_EQ(rect.offsetMin(), engine::Vec2(5.0f, 6.0f));
    EXPECT_EQ(rect.offsetMax(), engine::Vec2(-7.0f, -8.0f));
}

}  // namespace

// Arm is inactive and has no renderer of its own, so the walk must pass through it to reach Hand.
// GameObject needs no prefix here, because the using declaration in the unnamed namespace holds
// for the rest of the file.
TEST(TransformLayers, SetLayerReachesEveryRendererBelowInactivePartsIncluded) {
    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world{{clock, random, nullptr, {}}};
    world.LoadBootScene("Boot");
    GameObject& model = world.bootScene().CreateRoot("Model");
    auto& body = model.AddBehaviour<engine::MeshRenderer>(engine::Primitive::Box);
    GameObject& hidden = model.CreateChild("Arm");
    hidden.SetActive(false);
    auto& arm = hidden.CreateChild("Hand").AddBehaviour<engine::MeshRenderer>(engine::Primitive::Sphere);
    TransformExtensions::SetLayerRecoursively(model, 7);
    EXPECT_EQ(body.layer, 7);
    EXPECT_EQ(arm.layer, 7);
}
