/*
 * Counts down the timed conditions through two class templates and drives the pulses of the attack
 * aura. Each template reaches its component through a traits struct, Countdown or
 * DamageOverTime::Status, so one loop serves several conditions. The loops walk a snapshot because
 * removing a component also takes the entity out of the group being walked. Poison, fire and the
 * aura all deal damage through BattleExtensions::Damage and add the amount it reports to the room
 * statistics.
 */
#include "battle/combat/StatusSystems.h"

#include <glm/geometric.hpp>

#include "battle/combat/BattleExtensions.h"
#include "battle/combat/DamageOverTime.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/Accessors.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProgressComponents.h"

namespace {

// Where each countdown keeps its time and which mark it clears (invulnerability shows none).
template <class Component>
struct Countdown;

template <>
struct Countdown<InvulnerabilityComponent> {
    static constexpr int index = GameComponentsLookup::Invulnerability;
    static constexpr EffectViewType mark = EffectViewType::NONE;
    // Returns a reference, so the system's subtraction lands in the component itself. The field is
    // ttl here but value in the frost and freeze components, which is why the traits need this
    // accessor.
    static float& Left(InvulnerabilityComponent& c) { return c.ttl; }
};

template <>
struct Countdown<FrostComponent> {
    static constexpr int index = GameComponentsLookup::Frost;
    static constexpr EffectViewType mark = EffectViewType::FROST;
    static float& Left(FrostComponent& c) { return c.value; }
};

template <>
struct Countdown<FreezeComponent> {
    static constexpr int index = GameComponentsLookup::Freeze;
    static constexpr EffectViewType mark = EffectViewType::FREEZE;
    static float& Left(FreezeComponent& c) { return c.value; }
};

float Delta(GlobalContext& global) {
    return global.time()->delta;
}

}  // namespace

float FrostPower(const FrostStatComponent& frost, EnemyType type) {
    return type == EnemyType::BOSS ? frost.bossPower : frost.normalPower;
}

template <class Component>
CountdownSystem<Component>::CountdownSystem(Contexts& contexts)
    : _global(contexts.global()),
      _game(contexts.game()),
      _group(_game.GetGroup(
          ecs::NamedMatcher(Countdown<Component>::index, GameComponentsLookup::componentNames))) {}

template <class Component>
void CountdownSystem<Component>::Execute() {
    if (!_game.hasLevel()) return;
    using Kind = Countdown<Component>;
    const float dt = Delta(_global);
    for (GameEntity& entity : _group.Snapshot()) {
        float& left = Kind::Left(*entity.template Get<Component>(Kind::index));
        left -= dt;
        // Reaching exactly 0 ends the condition too. With 0.03 left and frames of 0.02, the first
        // leaves 0.01 and the second removes the component.
        if (left > 0) continue;
        // The reference `left` points into the component, so it must not be read after this call.
        entity.RemoveComponent(Kind::index);
        if constexpr (Kind::mark != EffectViewType::NONE)
            BattleExtensions::RemoveEffectView(entity, Kind::mark);
    }
}

template <class Component>
DamageOverTimeSystem<Component>::DamageOverTimeSystem(Contexts& contexts, const CombatServices& services)
    : _global(contexts.global()),
      _game(contexts.game()),
      _progress(contexts.progress()),
      _profile(contexts.profile()),
      _services(services),
      _group(_game.GetGroup(ecs::NamedMatcher(DamageOverTime::Status<Component>::index,
                                              GameComponentsLookup::componentNames))) {}

template <class Component>
void DamageOverTimeSystem<Component>::Execute() {
    if (!_game.hasLevel()) return;
    using Twin = DamageOverTime::Status<Component>;
    const float dt = Delta(_global);
    ProgressEntity& pse = *_progress.playerStateEntity();
    for (GameEntity& entity : _group.Snapshot()) {
        Component& status = *entity.template Get<Component>(Twin::index);
        status.duration -= dt;
        status.time += dt;
        // A long frame catches up on all the ticks it owes: with an interval of 0.5 and 1.2 on the
        // clock, two ticks land and 0.2 carries over to the next frame.
        while (status.interval > 0 && status.time >= status.interval) {
            const DamageResult tick = BattleExtensions::Damage(_game, _profile, pse, nullptr, entity,
                                                               status.damage, true, _services);
            // Ticks on the hero go to the statistic that the condition's traits name; ticks on
            // anyone else count as damage dealt by the player.
            StatisticsRoomComponent& room = *_progress.statisticsRoom();
            (entity.hasPlayer() ? Twin::HeroStatistic(room) : room.playerDamage) += tick.damage;
            const float before = status.time;
            status.time -= status.interval;
            if (status.time == before) break;  // an interval too small to count down ends the frame's ticks
        }
        if (status.duration > 0) continue;
        entity.RemoveComponent(Twin::index);
        BattleExtensions::RemoveEffectView(entity, Twin::mark);
    }
}

// The template bodies live in this source file, so the classes in the header link only against the
// instantiations listed here. A new condition needs its traits and a line in this list.
template class CountdownSystem<InvulnerabilityComponent>;
template class CountdownSystem<FrostComponent>;
template class CountdownSystem<FreezeComponent>;
template class DamageOverTimeSystem<PoisonComponent>;
template class DamageOverTimeSystem<FireComponent>;

AttackAuraSystem::AttackAuraSystem(Contexts& contexts, const CombatServices& services)
    : _global(contexts.global()),
      _game(contexts.game()),
      _progress(contexts.progress()),
      _profile(contexts.profile()),
      _services(services),
      _enemies(_game.GetGroup(GameMatcher::Enemy())) {}

void AttackAuraSystem::Execute() {
    if (!_game.hasLevel()) return;
    ProgressEntity& pse = *_progress.playerStateEntity();
    if (!UpgradeExtensions::UpgradeLogicActive(pse, UpgradeLogicType::ATTACK_AURA)) return;
    _interval -= Delta(_global);
    if (_interval > 0) return;
    if (GameEntity* hero = _game.playerEntity()) Pulse(*hero);
    // Adding the interval instead of assigning it keeps the overshoot: a clock at -0.01 with an
    // interval of 2 restarts at 1.99. At most one pulse comes per frame, so after a long stall the
    // clock may stay below zero and pulse again in the next frame. With no hero the pulse is
    // skipped but the clock is still wound.
    _interval += pse.attackAuraStat()->interval;
}

void AttackAuraSystem::Pulse(GameEntity& hero) {
    ProgressEntity& pse = *_progress.playerStateEntity();
    const AttackAuraStatComponent& aura = *pse.attackAuraStat();
    const engine::Vec2 centre = hero.position()->value;
    // The aura strikes with a share of the hero's current attack: 50 attack and a coefficient of
    // 0.4 give 20.
    const float attack = pse.attackStat()->current * aura.attackCoef;
    for (GameEntity& enemy : _enemies.Snapshot()) {
        // Measured to the enemy's position, not its edge; an enemy at exactly the radius is
        // struck.
        if (glm::distance(centre, enemy.position()->value) > aura.radius) continue;
        const DamageResult result =
            BattleExtensions::Damage(_game, _profile, pse, &hero, enemy, attack, true, _services);
        _progress.statisticsRoom()->playerDamage += result.damage;
    }
}
