// The pool hands objects out and takes them back; the delayed calls and handles of one use never
// reach the next.

#include "WorldFixture.h"

namespace engine::testing {
namespace {

class PoolTest : public WorldTest {
protected:
    PoolTest() {
        // Runs once for each object the pool has to make, not for each spawn, so reused objects
        // keep the behaviours and children they got here.
        world.templates().Register("bullet", [this](GameObject& root) {
            Record(root, "bullet");
            root.CreateChild("trail");
        });
    }

    Pool& pool = world.pool();
    GameObject& parent = Root("game");
};

TEST_F(PoolTest, ReusesObjectsCreatingThemOnce) {
    GameObject* first = pool.Spawn("bullet", parent, Vec3(1, 2, 0), RotationZ(90));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &parent);
    EXPECT_EQ(first->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(Take(), (Lines{"bullet create", "bullet enable"}));

    // Without a delay the object goes back at once, so it is inactive before any frame runs.
    pool.Despawn(*first);
    EXPECT_FALSE(first->activeSelf()) << "pooled objects are deactivated, not destroyed";
    EXPECT_EQ(Take(), (Lines{"bullet disable"}));

    // Spawned without a position, under another parent. The object must not keep the place or
    // parent of its earlier use.
    GameObject* second = pool.Spawn("bullet", Root("elsewhere"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->parent()->name(), "elsewhere");
    EXPECT_EQ(second->transform().localPosition(), Vec3(0.0f));
    // Only the enable line appears: OnCreate ran in the first use and doesn't run again.
    EXPECT_EQ(Take(), (Lines{"bullet enable"}));
    EXPECT_EQ(pool.Spawn("nothing", parent), nullptr);
}

TEST_F(PoolTest, ReturningTwiceIsHarmless) {
    GameObject* bullet = pool.Spawn("bullet", parent);
    pool.Despawn(*bullet);
    // If the second return were recorded too, the free list would hold the object twice, and the
    // two spawns below would get the same pointer.
    pool.Despawn(*bullet);
    EXPECT_EQ(pool.freeCount("bullet"), 1u);
    GameObject* a = pool.Spawn("bullet", parent);
    GameObject* b = pool.Spawn("bullet", parent);
    EXPECT_NE(a, b) << "one object is never handed out twice";
}

TEST_F(PoolTest, DelayedReturnIsOvertakenByAnEarlierOne) {
    GameObject* bullet = pool.Spawn("bullet", parent);
    // Due in half a second, and still in use ten frames later.
    pool.Despawn(*bullet, 0.5f);
    Frames(10);
    EXPECT_TRUE(pool.IsInUse(*bullet));
    pool.Despawn(*bullet);
    EXPECT_EQ(pool.Spawn("bullet", parent), bullet) << "handed out again for a new use";
    // Long enough to pass the time set by the first delayed return, which belonged to the earlier
    // use.
    Frames(60);
    EXPECT_TRUE(pool.IsInUse(*bullet)) << "the old delayed return does not take back the new use";

    pool.Despawn(*bullet, 0.5f);
    // A delayed return set in the current use does take effect.
    Frames(31);
    EXPECT_FALSE(pool.IsInUse(*bullet));
}

TEST_F(PoolTest, PooledObjectsLoseTheirHandlesAndDelayedCalls) {
    GameObject* bullet = pool.Spawn("bullet", parent);
    Behaviour& behaviour = bullet->behaviour(0);
    // This handle covers a single use and goes empty when the object is returned. The lifetime
    // handle stays valid for as long as the object exists, pooled or not.
    const Weak<GameObject> use = bullet->handle();
    const Weak<GameObject> life = bullet->lifetimeHandle();
    int calls = 0;
    behaviour.Invoke("Explode", 0.1f, [&] { ++calls; });
    pool.Despawn(*bullet);
    // Takes the freed object out again, so a delayed call left over from the first use would have
    // an active object to run on.
    pool.Spawn("bullet", parent);
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(use);
    EXPECT_TRUE(life);
}

TEST_F(PoolTest, PreloadAndDespawnAll) {
    pool.Preload("bullet", 3, parent);
    EXPECT_EQ(pool.freeCount("bullet"), 3u);
    EXPECT_TRUE(Take().empty()) << "preloaded objects sleep until spawned";
    // Three spawns use up the preloaded objects and the fourth has to make a new one, so four are
    // free after DespawnAll.
    for (int i = 0; i < 4; ++i) pool.Spawn("bullet", parent);
    EXPECT_EQ(pool.inUseCount(), 4u);
    pool.DespawnAll();
    EXPECT_EQ(pool.inUseCount(), 0u);
    EXPECT_EQ(pool.freeCount("bullet"), 4u);
}

TEST_F(PoolTest, ObjectsOfAnUnloadedSceneDropOut) {
    world.RegisterScene("Dungeon", [](Scene& scene) { scene.CreateRoot("root"); });
    world.LoadSceneAsync("Dungeon");
    Frames(1);
    GameObject& root = *world.FindScene("Dungeon")->FindRoot("root");
    // Stays in use, so the next spawn must make a second object, which goes straight back. The
    // unload then meets one object in use with a return pending and one that is free.
    GameObject* inUse = pool.Spawn("bullet", root);
    pool.Despawn(*pool.Spawn("bullet", root));
    pool.Despawn(*inUse, 1.0f);
    world.UnloadSceneAsync("Dungeon");
    Frames(1);
    Take();

    EXPECT_EQ(pool.inUseCount(), 0u);
    EXPECT_EQ(pool.freeCount("bullet"), 0u);
    // With both counts at zero this has nothing to return, and must not reach for the objects that
    // went with the scene.
    pool.DespawnAll();
    Frames(120);  // the delayed return finds nothing
    GameObject* fresh = pool.Spawn("bullet", parent);
    ASSERT_NE(fresh, nullptr);
    // The create line shows that this is a new object and not one from the unloaded scene.
    EXPECT_EQ(Take(), (Lines{"bullet create", "bullet enable"}));
}

TEST_F(PoolTest, AnObjectThePoolNeverMadeIsDestroyed) {
    GameObject& stray = parent.CreateChild("stray");
    const Weak<GameObject> handle = stray.handle();
    pool.Despawn(stray);
    // Destruction waits for the end of a frame, so the handle empties only after one has run.
    Frames(1);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine::testing
