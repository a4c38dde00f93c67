#pragma once
/// The timed conditions of Game entities, each counted down by its own system just before hit
/// resolution: invulnerability, frost (slower walking), freeze (no behaviour, no walking),
/// poison and fire (damage every interval), and the hero's attack aura. The system that ends a
/// condition also takes its mark off the entity's view. All of them stand still while game time
/// does and while no room exists.

#include "battle/combat/CombatServices.h"
#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"
#include "library/EnemyRecords.h"

struct FrostStatComponent;

/// The walking speed factor of a frosted enemy: a boss's own power, or that of any other.
float FrostPower(const FrostStatComponent& frost, EnemyType type);

/// Lowers the time left of every entity with Component, then takes the condition off.
template <class Component>
class CountdownSystem : public engine::IExecuteSystem {
public:
    void Execute() override;

protected:
    explicit CountdownSystem(Contexts& contexts);

private:
    GlobalContext& _global;
    GameContext& _game;
    engine::Group<GameEntity>& _group;
};

/// Ticks poison or fire: each interval that has passed deals its damage through the damage path,
/// with no attacker and no hit sound; a condition whose interval is not above 0 never ticks. The
/// ticks of a frame come before the end of the condition, so one due in its last frame lands.
template <class Component>
class DamageOverTimeSystem : public engine::IExecuteSystem {
public:
    void Execute() override;

protected:
    DamageOverTimeSystem(Contexts& contexts, const CombatServices& services);

private:
    GlobalContext& _global;
    GameContext& _game;
    ProgressContext& _progress;
    ProfileContext& _profile;
    const CombatServices& _services;
    engine::Group<GameEntity>& _group;
};

struct InvulnerabilityComponent;
struct FrostComponent;
struct FreezeComponent;
struct PoisonComponent;
struct FireComponent;

class InvulnerabilitySystem final : public CountdownSystem<InvulnerabilityComponent> {
public:
    explicit InvulnerabilitySystem(Contexts& contexts) : CountdownSystem(contexts) {}
};

class FrostSystem final : public CountdownSystem<FrostComponent> {
public:
    explicit FrostSystem(Contexts& contexts) : CountdownSystem(contexts) {}
};

class FreezeSystem final : public CountdownSystem<FreezeComponent> {
public:
    explicit FreezeSystem(Contexts& contexts) : CountdownSystem(contexts) {}
};

class PoisonSystem final : public DamageOverTimeSystem<PoisonComponent> {
public:
    PoisonSystem(Contexts& contexts, const CombatServices& services)
        : DamageOverTimeSystem(contexts, services) {}
};

class FireSystem final : public DamageOverTimeSystem<FireComponent> {
public:
    FireSystem(Contexts& contexts, const CombatServices& services)
        : DamageOverTimeSystem(contexts, services) {}
};

/// While the hero has the ATTACK_AURA upgrade, every AttackAuraStat.interval seconds his aura
/// strikes each enemy within its radius. The first pulse comes in the first frame the upgrade is
/// active. The clock belongs to the system, not to the run: it stands while the upgrade is
/// missing and carries over from room to room and from run to run.
class AttackAuraSystem final : public engine::IExecuteSystem {
public:
    AttackAuraSystem(Contexts& contexts, const CombatServices& services);
    void Execute() override;

private:
    void Pulse(GameEntity& hero);

    GlobalContext& _global;
    GameContext& _game;
    ProgressContext& _progress;
    ProfileContext& _profile;
    const CombatServices& _services;
    engine::Group<GameEntity>& _enemies;
    float _interval = 0;  // seconds to the next pulse
};
