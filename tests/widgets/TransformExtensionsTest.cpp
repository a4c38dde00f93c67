#include "widgets/TransformExtensions.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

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
    EXPECT_EQ(TransformExtensions::FindDeepChild(screen, "Play"), &deep);
    EXPECT_NE(&deep, &nearer);
    GameObject& direct = screen.CreateChild("Play");
    EXPECT_EQ(TransformExtensions::FindDeepChild(screen, "Play"), &direct);
    EXPECT_EQ(TransformExtensions::FindDeepChild(screen, "Missing"), nullptr);
}

TEST_F(TransformExtensionsTest, PathsNameStationsAtAnyDepthAndIgnoreEmptyParts) {
    GameObject& world_ = Root("World");
    GameObject& play = world_.CreateChild("Panel").CreateChild("Buttons").CreateChild("Play");
    for (const char* path : {"World/Play", "//World//Play/", "/World/Panel/Play"}) {
        EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, path), &play) << path;
    }
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, &world_, "Buttons/Play"), &play);
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, "Shop/Play"), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, "World/Missing"), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, "World|Play", "|"), &play);
    world_.SetActive(false);
    EXPECT_EQ(TransformExtensions::FindChildByPath(world, nullptr, "World/Play"), nullptr);
}

TEST_F(TransformExtensionsTest, ClearDestroysTheChildrenAtTheEndOfTheFrame) {
    GameObject& grid = Root("Grid");
    EXPECT_EQ(&TransformExtensions::Clear(grid), &grid);
    grid.CreateChild("a");
    grid.CreateChild("b");
    TransformExtensions::Clear(grid);
    grid.CreateChild("c");
    EXPECT_EQ(grid.childCount(), 3u);
    world.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(grid.childCount(), 1u);
    EXPECT_EQ(grid.child(0).name(), "c");
}

}  // namespace
