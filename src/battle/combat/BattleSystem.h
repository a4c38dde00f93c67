#pragma once
/// Turns the contacts the views recorded this frame into hits: enemy bullets on the hero, the
/// hero's thrown weapons on enemies (with their status, knock-back and chain upgrades), and traps
/// and enemy bodies touching the hero. Each touch of two objects is reported on both of them; a
/// hit is read from one side only, so it lands once. Its cleanup takes off this frame's Damage
/// marks, which the views have read by then.

#include "battle/combat/CombatServices.h"
#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

struct LibBoost;
struct LibGlobals;

class BattleSystem final : public engine::IExecuteSystem, public engine::ICleanupSystem {
public:
    BattleSystem(Contexts& contexts, const CombatServices& services);
    void Execute() override;
    void Cleanup() override;

private:
    void BulletsOnHero(GameEntity& hero);
    void BulletHit(GameEntity& hero, GameEntity& bullet);
    void WeaponsOnEnemies(GameEntity& hero);
    void WeaponHit(GameEntity& hero, GameEntity& weapon, GameEntity& target);
    void ChainOn(GameEntity& weapon, GameEntity& target);
    void ContactsOnHero(GameEntity& hero);
    void EnemyTouch(GameEntity& hero, GameEntity& enemy);
    void FreezeEnemy(GameEntity& enemy);
    void HeroHurt();

    const LibGlobals& globals();
    const LibBoost& boost();

    GlobalContext& _global;
    GameContext& _game;
    ProgressContext& _progress;
    ProfileContext& _profile;
    const CombatServices& _services;
    engine::Group<GameEntity>& _weapons;
    engine::Group<GameEntity>& _enemies;
    engine::Group<GameEntity>& _bullets;
    engine::Group<GameEntity>& _damaged;
};
