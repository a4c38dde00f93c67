/*
 * Drives a SceneSystem frame by frame over an engine world and checks the loading state, the scene
 * state, the loaded scenes and the scene records it leaves. A test posts requests into the Global
 * context, then calls Frame until the expected change appears or a frame limit runs out. No
 * overlay runs here, so the tests play its part: they set the loading state to PROGRESS when the
 * screen counts as covered, and read END as the system's leave to uncover it.
 */
#include <gtest/gtest.h>

#include "app/SceneSystem.h"
#include "battle/run/SceneRequests.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "widgets/SceneController.h"

namespace {

class Host final : public engine::Behaviour {};
class MenuController final : public SceneController {};

class SceneSystemTest : public ::testing::Test {
protected:
    SceneSystemTest() : world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
        host = &world.LoadBootScene("Boot").CreateRoot("Bootstrap").AddBehaviour<Host>();
        world.RegisterScene("MainMenu", [](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateRoot("Menu");
            // The menu's scene record is expected to carry this controller; the dungeon's builder
            // sets none.
            scene.controller(&root.AddBehaviour<MenuController>());
        });
        world.RegisterScene("Dungeon", [](engine::Scene& scene) { scene.CreateRoot("Game"); });
        // loading() reads the component unchecked, so it has to exist before the first frame. No
        // scene state is set here, and state() reports its absence as NONE.
        contexts.global().SetLoading(LoadingState::NONE);
        scenes = std::make_unique<SceneSystem>(contexts, world, *host);
    }

    // The system runs before the world, so what the world changes during its 1/60 s is there for
    // the system's next Execute, not for this one.
    void Frame() {
        scenes->Execute();
        scenes->Cleanup();
        world.RunFrame(1.f / 60);
    }
    LoadingState loading() { return contexts.global().loading()->value; }
    SceneState state() {
        return contexts.global().hasSceneState() ? contexts.global().sceneState()->value : SceneState::NONE;
    }
    int records() { return contexts.global().GetGroup(GlobalMatcher::Scene()).count(); }

    // The order matters: clock and random are handed to the world's constructor and must exist
    // before it. scenes comes last, so it is destroyed before the contexts and the world it was
    // built from.
    engine::ManualClock clock{0};
    engine::Random random{1};
    Contexts contexts;
    engine::World world;
    Host* host = nullptr;
    std::unique_ptr<SceneSystem> scenes;
};

TEST_F(SceneSystemTest, ASceneLoadsOnlyOnceTheScreenIsCoveredAndUncoversWhenAllIsDone) {
    SceneRequests::Load(contexts.global(), SceneState::MAIN_MENU, SceneRequests::MAIN_MENU_SCENE);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(loading(), LoadingState::START) << "a pending request waits for the overlay";
    EXPECT_EQ(world.FindScene("MainMenu"), nullptr);

    contexts.global().ReplaceLoading(LoadingState::PROGRESS);
    // The frame limit turns a load that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 5 && state() != SceneState::MAIN_MENU; ++i) Frame();
    ASSERT_EQ(state(), SceneState::MAIN_MENU);
    // The menu is the one scene loaded through the system so far, so the first record in the group
    // is the menu's.
    const SceneComponent& menu =
        *(*contexts.global().GetGroup(GlobalMatcher::Scene()).Snapshot().begin()).scene();
    EXPECT_NE(menu.controller, nullptr);
    Frame();
    EXPECT_EQ(loading(), LoadingState::END);

    // Replacing it: the new scene's state comes when it has loaded, the overlay goes only when the
    // old one has unloaded too.
    contexts.global().ReplaceLoading(LoadingState::NONE);
    SceneRequests::Load(contexts.global(), SceneState::DUNGEON, SceneRequests::DUNGEON_SCENE);
    Frame();
    contexts.global().ReplaceLoading(LoadingState::PROGRESS);
    for (int i = 0; i < 10 && loading() == LoadingState::PROGRESS; ++i) Frame();
    EXPECT_EQ(loading(), LoadingState::END);
    EXPECT_EQ(state(), SceneState::DUNGEON);
    EXPECT_EQ(world.FindScene("MainMenu"), nullptr);
    EXPECT_NE(world.FindScene("Dungeon"), nullptr);
    // The menu's record has gone together with its scene.
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(contexts.global().GetGroup(GlobalMatcher::SceneAction()).count(), 0);
}

TEST_F(SceneSystemTest, ACoveredScreenWithNothingPendingIsLetGoAtOnce) {
    contexts.global().ReplaceLoading(LoadingState::PROGRESS);
    Frame();
    EXPECT_EQ(loading(), LoadingState::END);
    EXPECT_EQ(state(), SceneState::NONE);
}

TEST_F(SceneSystemTest, TwoRequestsInOneFrameBothLoad) {
    SceneRequests::Load(contexts.global(), SceneState::MAIN_MENU, SceneRequests::MAIN_MENU_SCENE);
    // Neither scene is loaded yet when the other is requested, so both stay and there are two
    // records. In the first test the menu was already loaded, and the same dungeon request
    // replaced it.
    SceneRequests::Load(contexts.global(), SceneState::DUNGEON, SceneRequests::DUNGEON_SCENE);
    Frame();
    contexts.global().ReplaceLoading(LoadingState::PROGRESS);
    for (int i = 0; i < 10 && loading() == LoadingState::PROGRESS; ++i) Frame();
    EXPECT_NE(world.FindScene("MainMenu"), nullptr);
    EXPECT_NE(world.FindScene("Dungeon"), nullptr);
    EXPECT_EQ(records(), 2);
}

TEST_F(SceneSystemTest, AnUnloadReachesEveryRecordOfItsStateAndLeavesTheOthers) {
    SceneRequests::Load(contexts.global(), SceneState::MAIN_MENU, SceneRequests::MAIN_MENU_SCENE);
    contexts.global().ReplaceLoading(LoadingState::PROGRESS);
    for (int i = 0; i < 5 && state() != SceneState::MAIN_MENU; ++i) Frame();
    ASSERT_NE(world.FindScene("MainMenu"), nullptr);

    // In one frame: the dungeon beside the menu, then an unload of the dungeon's state, which
    // also takes the record that the first request has just made.
    GlobalContext& global = contexts.global();
    // The actions are made by hand because SceneRequests::Load would replace the loaded menu here,
    // as in the first test.
    global.CreateEntity().AddSceneAction(SceneState::DUNGEON, std::string(SceneRequests::DUNGEON_SCENE),
                                         SceneActionType::LOAD, true);
    global.CreateEntity().AddSceneAction(SceneState::DUNGEON, std::string(SceneRequests::DUNGEON_SCENE),
                                         SceneActionType::UNLOAD, false);
    global.ReplaceLoading(LoadingState::PROGRESS);
    for (int i = 0; i < 10 && loading() == LoadingState::PROGRESS; ++i) Frame();
    EXPECT_EQ(loading(), LoadingState::END);
    EXPECT_EQ(world.FindScene("Dungeon"), nullptr);
    EXPECT_NE(world.FindScene("MainMenu"), nullptr);
    EXPECT_EQ(records(), 1);
    // The dungeon's load was cancelled out by the unload, so the state still names the menu.
    EXPECT_EQ(state(), SceneState::MAIN_MENU);
}

}  // namespace
