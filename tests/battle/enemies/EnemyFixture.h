/*
 * Builds enemies in three stages: Logic makes a step record from a type and its parameters, Kind
 * groups steps into an enemy record, and Enemy places one in the room. The constructor registers
 * the runner, so the frames a test plays also run those steps. Current, State and Heard then read
 * back what happened.
 */
#pragma once
// Enemies made from records written in the test, run by the behaviour runner in a real room.

#include <vector>

#include "battle/ActorFixture.h"
#include "battle/enemies/EnemyExtensions.h"
#include "battle/enemies/EnemyLogicSystem.h"
#include "library/EnemyRecords.h"

namespace battle::testing {

class EnemyTest : public ActorTest {
protected:
    EnemyTest() : runner(Add<EnemyLogicSystem>(services)) {}

    static LibEnemyLogicCondition Guard(EnemyLogicConditionType type, std::vector<float> c = {},
                                        bool inverse = false) {
        LibEnemyLogicCondition guard;
        guard.type = type;
        guard.parameters = std::move(c);
        guard.inverse = inverse;
        return guard;
    }
    static LibEnemyLogic Logic(EnemyLogicType type, std::vector<float> p = {},
                               LibEnemyLogicCondition guard = {}) {
        LibEnemyLogic logic;
        logic.type = type;
        logic.parameters = std::move(p);
        logic.condition = std::move(guard);
        // Gives each type its own sound name, so a test can count a step's sounds: type 3 plays
        // Logic3.
        logic.sound = "Logic" + std::to_string(static_cast<int>(type));
        return logic;
    }
    LibEnemy& Kind(std::vector<LibEnemyLogic> logics,
                   EnemyLogicUpdateType mode = EnemyLogicUpdateType::SEQUENCE) {
        LibEnemy enemy;
        // Ids start at 1 and stay unique as long as records are only ever added.
        enemy.id = static_cast<int>(library().enemies->size()) + 1;
        enemy.size = 0.8f;
        enemy.health = 10;
        enemy.speed = 2;
        enemy.deathSound = "Death";
        enemy.logicUpdateType = mode;
        enemy.logics.emplace();
        for (LibEnemyLogic& logic : logics) enemy.logics->push_back(std::move(logic));
        return AddEnemyRecord(std::move(enemy));
    }
    /// A shown enemy of that kind.
    GameEntity& Enemy(const LibEnemy& kind, engine::Vec2 at) {
        GameEntity& enemy = EnemyExtensions::CreateEnemy(game(), kind.id, library(), stats(), at);
        // Half the size is the radius: 0.4 for the default 0.8.
        ShowEnemy(enemy, kind.size / 2);
        return enemy;
    }
    // Shares its name with the record builder above but returns the live state. The entity must
    // already have that component, as enemies from CreateEnemy do.
    static EnemyLogicStateComponent& Logic(GameEntity& enemy) { return *enemy.enemyLogicState(); }
    static int Current(GameEntity& enemy) { return Logic(enemy).logicIndex; }
    static EnemyLogicState& State(GameEntity& enemy, int index) {
        return Logic(enemy).states[static_cast<std::size_t>(index)];
    }
    int Heard(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    EnemyLogicSystem& runner;
};

}  // namespace battle::testing
