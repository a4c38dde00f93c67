// No frame of a fight waits on loading: once a room is built, what its fight shows comes from the
// caches. The real game is drawn off screen with the compiled content; the first room is filled
// with one enemy of every kind of the content, bosses included, and built again, as a room of them
// would be. Then every one of them fires each of its shots and calls its minions, every drop
// falls, every effect of the battle is asked for and floating numbers and words rise: the caches
// count no file, mesh, glyph or shader loaded in all those frames.

#include "app/Application.h"
#include "battle/combat/BulletExtensions.h"
#include "battle/combat/DropExtensions.h"
#include "battle/combat/EffectRequests.h"
#include "battle/enemies/EnemyExtensions.h"
#include "battle/room/LevelData.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/core/Loads.h"
#include "engine/scene/World.h"
#include "library/DungeonRecords.h"
#include "library/EnemyRecords.h"
#include "library/LibraryData.h"
#include "library/LootRecords.h"
#include "services/PrefabsAsset.h"
#include "support/Lessons.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

constexpr float FRAME = testing_support::TestGame::FRAME;
constexpr float ENDLESS = 1e9f;

class FightLoadsTest : public ::testing::Test, public testing_support::TestGame {
protected:
    FightLoadsTest() : TestGame("cinderdeep-fight-loads", CINDERDEEP_RESOURCES) {
        Launch(DrawnOptions({540, 960}));
        testing_support::SettleLessons(contexts());
    }
    using TestGame::Run;  // not the test's own
    const LibraryData& library() { return *contexts().global().library()->library; }
};

TEST_F(FightLoadsTest, AFightOfEveryEnemyShotDropAndEffectLoadsNothingOnceItsRoomIsBuilt) {
    Run(3.0f);
    Tap("Start/Play");
    Run(3.0f);
    ASSERT_EQ(contexts().global().sceneState()->value, SceneState::DUNGEON);
    GameContext& game = contexts().game();
    ASSERT_TRUE(game.hasLevel());
    GameEntity& hero = *game.playerEntity();
    hero.ReplaceHealth(ENDLESS, ENDLESS);

    // The room again, as it would be built with every kind of enemy in it.
    ProgressEntity& playerState = *contexts().progress().playerStateEntity();
    const engine::Vec2 centre{0, game.level()->data->room->size.y * 0.5f};
    std::vector<GameEntity*> enemies;
    for (const LibEnemy& enemy : LibEntries(library().enemies)) {
        GameEntity& made = EnemyExtensions::CreateEnemy(game, enemy.id, library(), playerState, centre);
        made.ReplaceHealth(ENDLESS, ENDLESS);
        enemies.push_back(&made);
    }
    contexts().global().ReplaceLevelState(LevelState::START);
    Run(FRAME);
    contexts().global().ReplaceLevelState(LevelState::BATTLE);
    Run(0.5f);
    const engine::Loads built = engine::Loads::Counted();

    for (GameEntity* enemy : enemies) {
        for (const LibEnemyLogic& logic : LibEntries(enemy->enemy()->data.lib->logics)) {
            const std::vector<float> parameters = logic.parameters.value_or(std::vector<float>{});
            if (logic.type == EnemyLogicType::ATTACK && parameters.size() > 3) {
                if (const LibBullet* bullet = library().GetBullet(static_cast<int>(parameters[3])))
                    BulletExtensions::CreateBullet(game, *enemy, *bullet, centre, hero.position()->value);
            } else if (logic.type == EnemyLogicType::SPAWN && !parameters.empty()) {
                EnemyExtensions::CreateEnemy(game, static_cast<int>(parameters[0]), library(), playerState,
                                             centre)
                    .ReplaceHealth(ENDLESS, ENDLESS);
            }
        }
    }
    for (const LibDrop& drop : LibEntries(library().drops)) {
        const LibItem* item = drop.type == DropType::ITEM ? &*library().items->front() : nullptr;
        DropExtensions::CreateDrop(game, *enemies.front(),
                                   DropData{.lib = &drop, .value = 0, .exp = 0, .gold = 5, .litem = item},
                                   app->world().random());
    }
    for (const std::string& effect : contexts().global().prefabs()->prefabs->effectsPrefab)
        EffectRequests::Request(game, effect, centre, 0);
    EffectRequests::Request(game, EffectRequests::FLOATING_TEXT, centre, 1).AddDamage(1234567890);
    EffectRequests::Request(game, EffectRequests::FLOATING_TEXT, centre, 1).AddHeal(-0.5f);
    for (std::string_view word : EffectRequests::FLOATING_WORDS)
        EffectRequests::Request(game, EffectRequests::FLOATING_TEXT, centre, 1).AddText(std::string(word));
    Run(1.0f);
    ASSERT_EQ(contexts().global().levelState()->value, LevelState::BATTLE) << "the fight went on";

    const engine::Loads fought = engine::Loads::Counted();
    EXPECT_EQ(fought.files, built.files) << "model, clip or effect files";
    EXPECT_EQ(fought.meshes, built.meshes);
    EXPECT_EQ(fought.glyphs, built.glyphs);
    EXPECT_EQ(fought.shaders, built.shaders);
}

}  // namespace
