#pragma once
/// Poison and fire, the twin statuses that hurt every `interval` seconds for `duration` seconds.
/// They share every rule and differ only in their component, their mark and the statistic that
/// counts what they do to the hero; a Status names one of the two.

#include "ecs/battle/GameComponents.h"
#include "ecs/battle/GameContext.h"
#include "ecs/state/ProgressComponents.h"

struct LibBullet;

namespace DamageOverTime {

/// How one of the twins is kept.
template <class Component>
struct Status;

template <>
struct Status<PoisonComponent> {
    static constexpr int index = GameComponentsLookup::Poison;
    static constexpr EffectViewType mark = EffectViewType::POISON;
    static float& HeroStatistic(StatisticsRoomComponent& room) { return room.poisonDamage; }
};

template <>
struct Status<FireComponent> {
    static constexpr int index = GameComponentsLookup::Fire;
    static constexpr EffectViewType mark = EffectViewType::FIRE;
    static float& HeroStatistic(StatisticsRoomComponent& room) { return room.fireDamage; }
};

/// Starts the status afresh: the full duration, the first tick one interval away.
template <class Component>
void Inflict(GameEntity& target, float duration, float interval, float damage);

/// Starts the status, or renews one already running to its full duration while keeping its tick
/// phase, so a steady stream of hits neither hastens nor delays the next tick.
template <class Component>
void Renew(GameEntity& target, float duration, float interval, float damage);

/// The status a bullet's record carries, from its [duration, interval, damage] parameters; a
/// record with fewer parameters carries none.
void InflictBulletEffect(GameEntity& target, const LibBullet& bullet);

}  // namespace DamageOverTime
