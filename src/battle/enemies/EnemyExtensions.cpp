/*
 * Builds enemy entities component by component and expands one volley into separate CreateBullet
 * calls. A new enemy gets one logic state per behaviour of its record and an index of -1, which
 * the behaviour runner reads as "not started yet". Neither function keeps state of its own: all
 * they make goes into the given context, and the random pattern also needs a loaded level there.
 */
#include "battle/enemies/EnemyExtensions.h"

#include <glm/geometric.hpp>

#include "battle/combat/BulletExtensions.h"
#include "battle/room/LevelData.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/GameContext.h"
#include "ecs/state/ProgressComponents.h"
#include "ecs/state/ProgressContext.h"
#include "library/LibraryData.h"

namespace EnemyExtensions {

namespace {

constexpr float FACING_DOWN = 180;  // degrees: toward the bottom of the room, where the hero enters
constexpr float RANDOM_MARGIN = 1;  // random targets keep this far inside the room

}  // namespace

GameEntity& CreateEnemy(GameContext& context, int id, const LibraryData& libraryData, ProgressEntity& pse,
                        engine::Vec2 pos) {
    const LibEnemy& lib = *libraryData.GetEnemy(id);
    const float health = lib.health * pse.enemyHealthCoef()->value * libraryData.globals->enemyHealthCoef;

    std::vector<EnemyLogicState> states;
    // Each state keeps a pointer to its record, not a copy, so the records must outlive the enemy.
    for (const LibEnemyLogic& logic : LibEntries<LibEnemyLogic>(lib.logics))
        states.push_back({.lib = &logic});

    GameEntity& enemy = context.CreateEntity();
    enemy.isVisible(true);
    enemy.AddEnemy(EnemyData{&lib});
    enemy.AddSpeed(lib.speed);
    enemy.AddPosition(pos);
    enemy.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
    enemy.AddTrigger(std::vector<int>{}, std::vector<int>{});
    enemy.AddHealth(health, health);
    enemy.AddDirection(engine::Vec2(0.0f));
    enemy.AddBounceDirection(engine::Vec2(0.0f));
    enemy.AddRotation(FACING_DOWN);
    enemy.AddScale(engine::Vec3(1.0f));
    enemy.AddActive(true);
    enemy.AddCollisionActive(true);
    enemy.AddShield(0);
    enemy.AddEffectViewState(EffectViewType::NONE);
    enemy.AddDropItems(std::vector<const LibItem*>{});
    enemy.AddEnemyLogicState(lib.logicUpdateType, -1, std::move(states));
    return enemy;
}

void EnemyAttack(GameContext& context, GameEntity& e, const LibBullet& libBullet, engine::Vec2 to,
                 AttackType type, float angle, int bullets, engine::Random& random) {
    const engine::Vec2 from = e.position()->value;
    const engine::Vec2 toward = to - from;
    const float reach = glm::length(toward);
    const float heading = engine::Heading(toward);
    // All four patterns end here, so they differ in nothing but the target point they pass; each
    // bullet starts at the enemy's position.
    auto fire = [&](engine::Vec2 target) {
        BulletExtensions::CreateBullet(context, e, libBullet, from, target);
    };

    switch (type) {
        case AttackType::SINGLE:
            fire(to);
            break;
        case AttackType::SPREAD:
            for (int i = 0; i < bullets; ++i) {
                // The half-count shift centres the fan. With an angle of 20, 3 bullets get offsets
                // -20, 0 and 20, while 4 get -30, -10, 10 and 30, so an even count sends none
                // straight at the target.
                const float offset =
                    (static_cast<float>(i) - static_cast<float>(bullets) * 0.5f + 0.5f) * angle;
                fire(from + engine::HeadingVector(heading + offset) * reach);
            }
            break;
        case AttackType::ROUND:
            // With 4 bullets the step is 90 degrees. The division sits inside the loop, so a count
            // of 0 never reaches it.
            for (int i = 0; i < bullets; ++i)
                fire(from + engine::HeadingVector(heading + 360.0f / static_cast<float>(bullets) *
                                                                static_cast<float>(i)) *
                                reach);
            break;
        case AttackType::RANDOM: {
            const engine::Vec2 size = context.level()->data->room->size;
            for (int i = 0; i < bullets; ++i) {
                // The room's x runs to both sides of 0 but its y starts at 0: a 10 by 16 room
                // gives x from -4 to 4 and y from 1 to 15.
                const float x = random.Range(-(size.x * 0.5f - RANDOM_MARGIN), size.x * 0.5f - RANDOM_MARGIN);
                const float y = random.Range(RANDOM_MARGIN, size.y - RANDOM_MARGIN);
                fire({x, y});
            }
            break;
        }
    }
}

}  // namespace EnemyExtensions
