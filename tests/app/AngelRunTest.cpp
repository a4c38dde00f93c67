// The angel met in a run, played by touches alone: the hero is walked into her with the joystick,
// her popup offers one upgrade of each of her sources, and the one picked and taken with OK joins
// the run, which then goes on through the door.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "battle/run/RunProgress.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "presentation/DungeonController.h"
#include "presentation/popups/GameRevivePopup.h"
#include "presentation/popups/RunEndPopups.h"
#include "presentation/popups/UpgradePopups.h"

#include <algorithm>

namespace run_testing {
namespace {

constexpr glm::ivec2 SCREEN{540, 960};
constexpr engine::Vec2 THUMB{270.0f, 760.0f};     // where the finger lands to steer
constexpr engine::Vec2 THUMB_UP{270.0f, 640.0f};  // and where it drags to, straight up
constexpr float POPUP_FADE = 0.6f;                // a little more than a popup's fade
constexpr int ANGEL = 1;
constexpr int FIRST_GIFT = 101;   // of the angel's first source
constexpr int SECOND_GIFT = 102;  // of her second

/// Wires the dungeon screen to the world once the scene is made, as the scene's controller does,
/// and drives its display every frame.
class ScreenHost final : public engine::Behaviour {
public:
    DungeonUI* ui = nullptr;
    Contexts* contexts = nullptr;

protected:
    void OnCreate() override { ui->Init(*contexts); }
    void Update() override { ui->OnUpdate(); }
};

class AngelRunTest : public RunTest {
protected:
    AngelRunTest() {
        engine::Ui::Of(world).Screen(SCREEN, {0, 0, SCREEN.x, SCREEN.y});
        engine::Ui::Of(world).AttachTouches(touches);
        world.RegisterScene("Dungeon", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateRoot("Game");
            contexts.global().ReplaceGame(&root.transform(), nullptr);
            ui = &DungeonUI::Build(scene, contexts);
            ScreenHost& host = scene.CreateRoot("Controller").AddBehaviour<ScreenHost>();
            host.ui = ui;
            host.contexts = &contexts;
        });
        LibNpc& angel = library->npcs->emplace_back(std::in_place).value();
        angel.id = ANGEL;
        angel.prefab = "Angel";
        angel.logic = NpcLogicType::ANGEL;
        steered.id = 1;
        steered.active = true;
        steered.controls = ControlsType::NORMAL_MOVE_ATTACK;
        steered.coefs.emplace();
        for (auto [type, value] :
             {std::pair{ABCoefType::JOYSTICK_RADIUS, 120.0f}, {ABCoefType::JOYSTICK_DEADZONE, 0.12f}}) {
            LibAbCoef& coef = steered.coefs->emplace_back(std::in_place).value();
            coef.type = type;
            coef.def = value;
        }
        Gift(FIRST_GIFT, UpgradeSourceType::ANGEL_FIRST);
        Gift(SECOND_GIFT, UpgradeSourceType::ANGEL_SECOND);
    }

    void Gift(int id, UpgradeSourceType source) {
        LibUpgrade& upgrade = library->upgrades->emplace_back(std::in_place).value();
        upgrade.id = id;
        upgrade.name = "Gift" + std::to_string(id);
        upgrade.weight = upgrade.tutorialWeight = 1;
        upgrade.maxCount = 2;
        upgrade.source = source;
    }

    void Tap(std::string_view path) {
        engine::Selectable* control = engine::Controls::Find(world, path);
        ASSERT_NE(control, nullptr) << path;
        const engine::Vec2 at = control->gameObject().Get<engine::UiRect>()->ScreenCenter();
        touches.Down(0, at);
        Frame();
        touches.Up(0, at);
        Frame();
    }
    /// The finger on the joystick, dragged up: the hero walks up the room while it stays there.
    void HoldUp() {
        touches.Down(0, THUMB);
        Frame();
        touches.Move(0, THUMB_UP);
        Frame();
    }
    void LetGo() {
        touches.Up(0, THUMB_UP);
        Frame();
    }
    bool AnyPopupOpen() const {
        const PopupController* popups[] = {ui->upgradeController, ui->angelController,
                                           ui->pauseController,   ui->revivePopup,
                                           ui->endController,     ui->unlockDungeonController};
        return std::any_of(std::begin(popups), std::end(popups),
                           [](const PopupController* popup) { return popup->isOpen(); });
    }
    int PoolCopies(int id) {
        const auto& pool = contexts.progress().dungeonProgress()->upgradesPool;
        return static_cast<int>(std::count_if(pool.begin(), pool.end(),
                                              [id](const LibUpgrade* upgrade) { return upgrade->id == id; }));
    }
    int floorIndex() { return contexts.progress().dungeonProgress()->floorIndex; }

    engine::TouchQueue touches;
    DungeonUI* ui = nullptr;
    LibAbGroup steered;  // the hero walks only while he is steered
};

TEST_F(AngelRunTest, TheAngelTouchedOffersHerTwoGiftsAndThePickedOneJoinsTheRun) {
    const int shrine = RunWorld::AddRoom(1, {"..D..", ".....", "..A..", ".....", "..@.."},
                                         {{'A', testing_support::Cell(ContentType::NPC, ANGEL)}});
    const int stair = AddRoom(2, {"..D..", ".....", "..@.."});
    Dungeon({shrine, stair});
    Start();
    contexts.profile().ReplaceAb(1, &steered);
    ProgressExtensions::PlayDungeon(contexts, DUNGEON, 0, saveFile.get());
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::POST_BATTLE; }, 20));
    ASSERT_EQ(CountGame(GameMatcher::Npc()), 1);

    // Walked up into the angel: her popup opens and the game stands still.
    HoldUp();
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::ANGEL; }, 10));
    LetGo();
    RunUntil([] { return false; }, POPUP_FADE);
    ASSERT_TRUE(ui->angelController->isOpen());
    const std::vector<const LibUpgrade*>& offer = ui->angelController->upgrades;
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_EQ(offer[0]->id, FIRST_GIFT) << "the first source's gift comes first";
    EXPECT_EQ(offer[1]->id, SECOND_GIFT);

    // The second gift picked after the first, then taken with OK.
    Tap("Angel/Window/Choice0");
    Tap("Angel/Window/Choice1");
    Tap("Angel/Window/Ok");
    // Once the popup has faded out the run is back in BATTLE, which the cleared room then turns
    // into POST_BATTLE again.
    ASSERT_TRUE(RunUntil([&] { return levelState() == LevelState::BATTLE; }, POPUP_FADE));
    EXPECT_FALSE(AnyPopupOpen());
    const ProgressEntity& run = *contexts.progress().playerStateEntity();
    ASSERT_EQ(run.upgrades()->list.size(), 1u);
    EXPECT_EQ(run.upgrades()->list[0]->id, SECOND_GIFT);
    EXPECT_EQ(PoolCopies(SECOND_GIFT), 1) << "one copy of the taken gift left the run's pool";
    EXPECT_EQ(PoolCopies(FIRST_GIFT), 2);

    // The angel has popped out, and the hero walks on through the door to the next floor.
    ASSERT_TRUE(RunUntil([&] { return CountGame(GameMatcher::Npc()) == 0; }, 2));
    HoldUp();
    ASSERT_TRUE(RunUntil([&] { return floorIndex() == 1 && levelState() == LevelState::BATTLE; }, 20));
    LetGo();
    EXPECT_EQ(run.upgrades()->list.size(), 1u);
    EXPECT_FALSE(AnyPopupOpen());
}

}  // namespace
}  // namespace run_testing
