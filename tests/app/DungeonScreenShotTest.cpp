// The first launch's start screen, the dungeon's heads-up display and every run popup, drawn by
// the real game off screen in the three screen shapes and saved beside the build for a look. Each
// popup is opened by its level state, as the run opens it, and must offer its keys with their texts.

#include "app/Application.h"
#include "battle/combat/DropExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/battle/ActorComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "library/LibraryData.h"
#include "presentation/DungeonController.h"
#include "presentation/popups/GameRevivePopup.h"
#include "presentation/popups/RunEndPopups.h"
#include "presentation/popups/UpgradePopups.h"
#include "support/Lessons.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

struct Shape {
    const char* name;
    glm::ivec2 size;
};

class DungeonScreenShot : public ::testing::TestWithParam<Shape>, public testing_support::TestGame {
protected:
    DungeonScreenShot() : TestGame("cinderdeep-dungeon-shots", CINDERDEEP_RESOURCES) {
        Launch(DrawnOptions(GetParam().size));
        testing_support::SettleLessons(contexts());
    }
    using TestGame::Run;  // not the test's own
    /// Saves the screen; every listed control must be reachable, with its text.
    void Shot(const char* what, const std::vector<std::string>& texts) {
        std::string error;
        std::string file =
            std::string(CINDERDEEP_SHOTS) + "/dungeon-" + what + "-" + GetParam().name + ".png";
        EXPECT_TRUE(app->SaveScreen(file, &error)) << error;
        std::vector<std::string> shown;
        for (const auto& control : engine::Controls::Reachable(app->world())) shown.push_back(control.text);
        for (const std::string& text : texts)
            EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << what << ": " << text;
    }
    void State(LevelState state) { contexts().global().ReplaceLevelState(state); }
};

TEST_P(DungeonScreenShot, StartScreenHudAndRunPopups) {
    Run(3.0f);
    ASSERT_EQ(contexts().global().sceneState()->value, SceneState::START);
    Shot("start", {"Play"});
    Tap("Start/Play");
    Run(3.0f);
    ASSERT_EQ(contexts().global().sceneState()->value, SceneState::DUNGEON);
    engine::GameObject* screen = app->world().FindActiveObject("DungeonUI");
    ASSERT_NE(screen, nullptr);
    DungeonUI& ui = *screen->Get<DungeonUI>();
    contexts().progress().ReplaceGold(1234);
    contexts().progress().ReplaceUpgradeLevel(30, 3, 0);
    Run(0.5f);
    Shot("hud", {""});

    // A popup at a time, as its state opens it; each is then put away without its follow-up.
    auto open = [&](LevelState state, PopupController& popup, const char* what,
                    const std::vector<std::string>& texts) {
        State(state);
        Run(0.8f);
        Shot(what, texts);
        popup.gameObject().SetActive(false);
        State(LevelState::BATTLE);
        Run(0.1f);
    };
    State(LevelState::UPGRADE);
    Run(0.8f);
    Tap("Upgrade/Window/Choice1");
    Run(0.2f);
    Shot("upgrade", {"Take"});
    ui.upgradeController->gameObject().SetActive(false);
    State(LevelState::BATTLE);
    Run(0.1f);
    open(LevelState::ANGEL, *ui.angelController, "angel", {});
    open(LevelState::PAUSE, *ui.pauseController, "pause", {"Continue"});

    // With nothing left lying in the room the window holds no empty band where the loot would be.
    open(LevelState::REVIVE, *ui.revivePopup, "revive-nothing", {"Watch a video", "Give up"});
    State(LevelState::PAUSE);  // the game stands still, so the drops stay where they fell
    Run(1.0f);
    ui.pauseController->gameObject().SetActive(false);
    // Loot still lying in the room, for the revive popup to show.
    const LibraryData& library = *contexts().global().library()->library;
    for (const LibDrop& drop : LibEntries<LibDrop>(library.drops)) {
        const LibItem* item = drop.type == DropType::ITEM ? &*library.items->front() : nullptr;
        DropExtensions::CreateDrop(contexts().game(), *contexts().game().playerEntity(),
                                   DropData{.lib = &drop, .value = 0, .exp = 0, .gold = 25, .litem = item},
                                   app->world().random());
    }
    open(LevelState::REVIVE, *ui.revivePopup, "revive", {"Watch a video", "Give up"});
    ProgressContext& progress = contexts().progress();
    progress.dropStat()->drop = {{&*library.items->front(), 2}, {&*library.items->back(), 3}};
    open(LevelState::LOOSE, *ui.endController, "end", {"OK"});
    open(LevelState::UNLOCK_DUNGEON, *ui.unlockDungeonController, "unlock", {"OK"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, DungeonScreenShot,
                         ::testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x19.5", {540, 1170}},
                                           Shape{"3x4", {720, 960}}),
                         [](const auto& info) {
                             std::string name = std::string("Shape") + info.param.name;
                             std::erase(name, '.');
                             return name;
                         });

}  // namespace
