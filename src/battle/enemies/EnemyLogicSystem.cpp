/*
 * Takes each enemy through the same frame: gather an EnemyTurn, run its behaviours, move its body,
 * then begin or continue its death. Control passes from Behave to one of three Run methods, which
 * share StartState, UpdateLogic and EndState. Progress lives in the enemy's own logic component,
 * so the system holds nothing per enemy. Direction carries the velocity from the behaviours to
 * Move, which is why Behave comes first, and the Death component switches an enemy from behaving
 * to dying.
 */
#include "battle/enemies/EnemyLogicSystem.h"

#include <algorithm>

#include "battle/combat/BattleExtensions.h"
#include "battle/combat/DropExtensions.h"
#include "battle/combat/EffectRequests.h"
#include "battle/combat/StatusSystems.h"
#include "battle/hero/ViewBody.h"
#include "battle/room/LevelData.h"
#include "battle/upgrades/RageExtension.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/IView.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/physics/Rigidbody.h"
#include "library/LibraryData.h"

namespace {

constexpr const char* DEATH_EFFECT = "PTKM2_EnemyDeathGhost_Ground White";
constexpr float DEATH_EFFECT_HEIGHT = 0.1f;

// Kinds that EndState must bring to a halt. A new kind that sets Direction has to be listed here,
// or the enemy would keep its last velocity after the behaviour ends.
bool Walks(EnemyLogicType type) {
    switch (type) {
        case EnemyLogicType::MOVE_TO_PLAYER_PATH:
        case EnemyLogicType::MOVE_TO_PLAYER_DIRECTLY:
        case EnemyLogicType::RUN_BOUNCE:
        case EnemyLogicType::MOVE_TO_RANDOM_PATH:
        case EnemyLogicType::JUMP:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The group is taken from _game, and members are initialised in the order the class declares them,
// so _game must stay declared before _enemies.
EnemyLogicSystem::EnemyLogicSystem(Contexts& contexts, const CombatServices& services)
    : _game(contexts.game()),
      _global(contexts.global()),
      _progress(contexts.progress()),
      _profile(contexts.profile()),
      _services(services),
      _enemies(_game.GetGroup(GameMatcher::Enemy())),
      _collisionLayers(engine::Layers::Standard().Mask({"LevelWall", "Player"})),
      _levelCollisionLayers(engine::Layers::Standard().Mask({"LevelWall"})) {}

void EnemyLogicSystem::Execute() {
    if (!_game.hasLevel()) return;
    GameEntity* hero = _game.playerEntity();
    const float dt = _global.time()->delta;
    for (GameEntity& enemy : engine::GroupSnapshot<GameEntity>(_enemies)) {
        // Without a hero no behaviour runs, yet the enemy still moves by the last Direction it was
        // given, and can still die.
        if (hero != nullptr) {
            EnemyTurn turn = TurnOf(enemy, *hero, dt);
            Behave(turn);
        }
        if (!enemy.hasView()) continue;  // neither moves nor dies until it is shown
        Move(enemy, dt);
        // Having no Death component yet is what makes the sound, drops and boost happen once per
        // enemy. The countdown starts on the following frame, as the two branches exclude each
        // other.
        if (enemy.health()->current <= 0 && !enemy.hasDeath())
            StartDeath(enemy);
        else if (enemy.hasDeath())
            Dying(enemy, dt);
    }
}

EnemyTurn EnemyLogicSystem::TurnOf(GameEntity& enemy, GameEntity& hero, float dt) {
    const LibEnemy& lib = *enemy.enemy()->data.lib;
    ProgressEntity& playerState = *_progress.playerStateEntity();
    const float frost = enemy.hasFrost() ? FrostPower(*playerState.frostStat(), lib.type) : 1.0f;
    // Any view of the room leads to its physics, so the hero's serves while the enemy has none of
    // its own.
    IView* view = enemy.hasView() ? enemy.view()->value : (hero.hasView() ? hero.view()->value : nullptr);
    return EnemyTurn{
        .game = _game,
        .profile = _profile,
        .progress = _progress,
        .playerState = playerState,
        .library = *_global.library()->library,
        .services = _services,
        .level = *_game.level()->data,
        .enemy = enemy,
        .hero = hero,
        .dt = dt,
        .frost = frost,
        .physics = view != nullptr ? &ViewBody::PhysicsOf(*view) : nullptr,
        .sightLayers = _collisionLayers,
        .wallLayers = _levelCollisionLayers,
    };
}

void EnemyLogicSystem::Behave(EnemyTurn& turn) {
    GameEntity& enemy = turn.enemy;
    // The behaviour's values and index are left untouched here, and knock-back still moves the
    // enemy, because Move adds it separately.
    if (enemy.hasDeath() || enemy.hasFreeze()) {
        enemy.direction()->value = engine::Vec2(0.0f);  // a frozen step resumes where it stood
        return;
    }
    EnemyLogicStateComponent& logic = *enemy.enemyLogicState();
    // The Run methods index the list and take a remainder by its length, so an empty one must stop
    // here.
    if (logic.states.empty()) return;
    switch (logic.updeate) {
        case EnemyLogicUpdateType::SEQUENCE:
            RunSequence(turn, logic);
            break;
        case EnemyLogicUpdateType::RANDOM:
            RunRandom(turn, logic);
            break;
        case EnemyLogicUpdateType::PARALLEL:
            RunParallel(turn, logic);
            break;
    }
}

void EnemyLogicSystem::RunSequence(EnemyTurn& turn, EnemyLogicStateComponent& logic) {
    const int count = static_cast<int>(logic.states.size());
    if (logic.logicIndex == -1) {
        logic.logicIndex = 0;
        StartState(turn, logic.states[0]);
    }
    // The update comes before the limit is tested. In a list of 2 whose guards all fail, states 0,
    // 1 and 0 are updated, two switches are made, and state 0 is left started for the next frame.
    for (int switches = 0; !UpdateLogic(turn, logic.states[logic.logicIndex]) && switches < count;
         ++switches) {
        EndState(turn, logic.states[logic.logicIndex]);
        logic.logicIndex = (logic.logicIndex + 1) % count;
        StartState(turn, logic.states[logic.logicIndex]);
    }
}

void EnemyLogicSystem::RunRandom(EnemyTurn& turn, EnemyLogicStateComponent& logic) {
    const int count = static_cast<int>(logic.states.size());
    if (logic.logicIndex == -1) {
        logic.logicIndex = _services.random.Range(0, count);
        StartState(turn, logic.states[logic.logicIndex]);
    }
    // Same limit as in RunSequence. The redraw loop needs at least two entries to end, so a lone
    // behaviour skips it and simply restarts.
    for (int switches = 0; !UpdateLogic(turn, logic.states[logic.logicIndex]) && switches < count;
         ++switches) {
        EndState(turn, logic.states[logic.logicIndex]);
        int next = logic.logicIndex;
        while (count > 1 && next == logic.logicIndex) next = _services.random.Range(0, count);
        logic.logicIndex = next;
        StartState(turn, logic.states[logic.logicIndex]);
    }
}

// Here logicIndex merely tells whether the list was started. A finished behaviour restarts at once
// but is not updated again until the next frame. All of them share one Direction, so the last to
// write it in list order decides the velocity, the stop in EndState included.
void EnemyLogicSystem::RunParallel(EnemyTurn& turn, EnemyLogicStateComponent& logic) {
    const bool first = logic.logicIndex == -1;
    for (EnemyLogicState& state : logic.states) {
        if (first) StartState(turn, state);
        if (!UpdateLogic(turn, state)) {
            EndState(turn, state);
            StartState(turn, state);
        }
    }
    logic.logicIndex = 0;
}

void EnemyLogicSystem::StartState(EnemyTurn& turn, EnemyLogicState& state) {
    // Must come before the switch, because the start functions may store their own values in the
    // state.
    state.value1 = state.value2 = state.value3 = state.value4 = 0;
    switch (state.lib->type) {
        case EnemyLogicType::MOVE_TO_PLAYER_PATH:
        case EnemyLogicType::MOVE_TO_PLAYER_DIRECTLY:
            turn.enemy.ReplaceMoveTrigger(true, 0);
            break;
        case EnemyLogicType::ATTACK:
            EnemyBehaviours::StartAttack(turn, state);
            break;
        case EnemyLogicType::MOVE_TO_RANDOM_PATH:
            EnemyBehaviours::StartMoveToRandomPath(turn, state);
            break;
        case EnemyLogicType::JUMP:
            EnemyBehaviours::StartJump(turn, state);
            break;
        case EnemyLogicType::RUN_BOUNCE:
        case EnemyLogicType::SELF_DESTRUCTION:
            turn.enemy.ReplacePrepareTrigger(true, 0);
            break;
        case EnemyLogicType::DELAY:
        case EnemyLogicType::TELEPORT:
        case EnemyLogicType::SPAWN:
            break;
    }
}

void EnemyLogicSystem::EndState(EnemyTurn& turn, EnemyLogicState& state) {
    if (!Walks(state.lib->type)) return;
    turn.enemy.direction()->value = engine::Vec2(0.0f);
    turn.enemy.ReplaceMoveTrigger(false, 0);
}

bool EnemyLogicSystem::UpdateLogic(EnemyTurn& turn, EnemyLogicState& state) {
    const LibEnemyLogicCondition always{};
    const LibEnemyLogicCondition& guard = state.lib->condition ? *state.lib->condition : always;
    // A plain guard fails when the condition is false, an inverted one when it is true; both cases
    // are the result being equal to `inverse`.
    if (CheckLogicCondition(turn, guard) == guard.inverse) return false;
    using namespace EnemyBehaviours;
    switch (state.lib->type) {
        case EnemyLogicType::MOVE_TO_PLAYER_PATH:
            return MoveToPlayerPath(turn, state);
        case EnemyLogicType::MOVE_TO_PLAYER_DIRECTLY:
            return MoveToPlayerDirectly(turn, state);
        case EnemyLogicType::DELAY:
            return Delay(turn, state);
        case EnemyLogicType::ATTACK:
            return Attack(turn, state);
        case EnemyLogicType::RUN_BOUNCE:
            return RunBounce(turn, state);
        case EnemyLogicType::TELEPORT:
            return Teleport(turn, state);
        case EnemyLogicType::MOVE_TO_RANDOM_PATH:
            return MoveToRandomPath(turn, state);
        case EnemyLogicType::SELF_DESTRUCTION:
            return SelfDestruction(turn, state);
        case EnemyLogicType::JUMP:
            return Jump(turn, state);
        case EnemyLogicType::SPAWN:
            return Spawn(turn, state);
    }
    return true;  // an unknown kind does nothing and runs on
}

bool EnemyLogicSystem::CheckLogicCondition(EnemyTurn& turn, const LibEnemyLogicCondition& condition) {
    return EnemyBehaviours::Condition(turn, condition);
}

bool EnemyLogicSystem::Cmp(float val, float t, CmpType type) {
    return EnemyBehaviours::Cmp(val, t, type);
}

void EnemyLogicSystem::Move(GameEntity& enemy, float dt) {
    engine::Rigidbody* body = ViewBody::Of(enemy);
    if (body == nullptr) return;
    // The step starts from the position ViewBody reports for the body, not from the Position
    // component, which is then overwritten to agree with the move asked of the body.
    const engine::Vec2 from = ViewBody::Position(enemy, *body, 0);
    const engine::Vec2 to = from + (enemy.direction()->value + enemy.bounceDirection()->value) * dt;
    enemy.position()->value = to;
    body->MovePosition(to);
    engine::Vec2& knockBack = enemy.bounceDirection()->value;
    // At a dt of 0.02 the factor is 0.3, so a knock-back of 10 drops to 7. The cap matters in
    // frames longer than 1/15 second, where the push would otherwise reverse; there it becomes
    // zero instead.
    knockBack -= knockBack * std::min(1.0f, dt * KNOCK_BACK_DECAY);  // a lerp toward rest
}

void EnemyLogicSystem::StartDeath(GameEntity& enemy) {
    const LibEnemy& lib = *enemy.enemy()->data.lib;
    const LibraryData& library = *_global.library()->library;
    if (lib.deathSound) _services.PlaySound(*lib.deathSound);
    // From here on Behave holds the enemy still and PlayerAttackSystem passes it over as a target,
    // though the entity lives on until Dying is done.
    enemy.ReplaceDeath(DEATH_DELAY);
    enemy.ReplaceCollisionActive(false);
    EffectRequests::Request(_game, DEATH_EFFECT, enemy.position()->value, DEATH_EFFECT_HEIGHT);
    _progress.boost()->to += library.boost->killAdd / library.boost->max;
    DropExtensions::GenerateDrop(_game, _profile, _progress, enemy, library, _services);
    RageExtension::AddEnemyKillRage(_progress, _game, library);
    GameEntity* hero = _game.playerEntity();
    // The stat is a share of the hero's maximum health: 0.05 with a maximum of 100 asks for a heal
    // of 5.
    if (hero != nullptr && UpgradeExtensions::UpgradeLogicActive(_progress, UpgradeLogicType::KILL_HEAL))
        BattleExtensions::Heal(_game, *hero,
                               _progress.playerStateEntity()->killHealStat()->value * hero->health()->max);
}

// The two constants fit together: from scale 1, a rate of 2 per second reaches 0 in 0.5 seconds,
// just as the delay runs out. Change one without the other and the enemy vanishes while still
// visible, or lingers at scale zero.
void EnemyLogicSystem::Dying(GameEntity& enemy, float dt) {
    float& delay = enemy.death()->delay;
    delay -= dt;
    enemy.ReplaceScale(engine::Vec3(std::max(0.0f, enemy.scale()->value.x - DEATH_SHRINK_RATE * dt)));
    if (delay <= 0) enemy.isDestroyed(true);
}

// The triggers are requests for one frame, so this has to run after whatever reads them.
void EnemyLogicSystem::Cleanup() {
    if (!_game.hasLevel()) return;
    for (GameEntity& enemy : engine::GroupSnapshot<GameEntity>(_enemies)) {
        if (enemy.hasAttackTrigger()) enemy.RemoveAttackTrigger();
        if (enemy.hasMoveTrigger()) enemy.RemoveMoveTrigger();
    }
}
