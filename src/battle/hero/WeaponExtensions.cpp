/*
 * Builds a thrown weapon by copying the hero's present stats and upgrades into a new entity. No
 * body is attached here, so WeaponSystem leaves the weapon alone until its view brings one. The
 * hero and the player state must exist, as neither is checked.
 */
#include "battle/hero/WeaponExtensions.h"

#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/GameContext.h"
#include "ecs/state/ProgressComponents.h"
#include "ecs/state/ProgressContext.h"
#include "library/UpgradeRecords.h"

namespace WeaponExtensions {

namespace {

constexpr float THROW_HEIGHT = 1.2f;  // above the floor, at the hero's hand

/// The berserk bonus grows as the hero's health falls.
float ThrowAttack(GameContext& game, ProgressEntity& stats) {
    // With 25 of 100 health, a starting attack of 40, a current attack of 50 and a berserk stat of
    // 0.5, the bonus is 0.75 * 40 * 0.5 = 15 and the throw hits for 65.
    const HealthComponent& health = *game.playerEntity()->health();
    const float missing = 1 - health.current / health.max;
    return stats.attackStat()->current +
           missing * stats.attackStat()->start * stats.berserkAttackStat()->current;
}

// Marks are combined as bits, so one weapon can carry several statuses at once.
EffectViewType StatusMarks(ProgressContext& progress) {
    int marks = static_cast<int>(EffectViewType::NONE);
    if (UpgradeExtensions::UpgradeLogicActive(progress, UpgradeLogicType::FIRE))
        marks |= static_cast<int>(EffectViewType::FIRE);
    if (UpgradeExtensions::UpgradeLogicActive(progress, UpgradeLogicType::POISON))
        marks |= static_cast<int>(EffectViewType::POISON);
    if (UpgradeExtensions::UpgradeLogicActive(progress, UpgradeLogicType::FROST))
        marks |= static_cast<int>(EffectViewType::FROST);
    return static_cast<EffectViewType>(marks);
}

}  // namespace

GameEntity& CreateWeapon(GameContext& game, ProgressContext& progress, const LibWeapon& lib, engine::Vec2 pos,
                         engine::Vec2 dir) {
    ProgressEntity& stats = *progress.playerStateEntity();
    const int chain = UpgradeExtensions::UpgradeLogicActive(progress, UpgradeLogicType::CHAIN)
                          ? stats.chainStat()->count
                          : 0;
    GameEntity& weapon = game.CreateEntity();
    weapon.isVisible(true);
    // Only the address of `lib` is kept and read on every frame of flight, so the record must
    // outlive the weapon.
    weapon.AddWeapon(WeaponData{&lib});
    weapon.AddDirection(dir);
    weapon.AddSpeed(stats.axeSpeedStat()->current);
    weapon.AddPosition(pos);
    weapon.AddScale(engine::Vec3(0.0f));
    // Added empty because WeaponSystem reads the contact list without asking whether the component
    // is there.
    weapon.AddCollision(std::vector<CollisionData>{}, std::vector<CollisionData>{});
    weapon.AddTrigger(std::vector<int>{}, std::vector<int>{});
    weapon.AddBounce(stats.axeBounceStat()->current);
    weapon.AddAttack(ThrowAttack(game, stats));
    weapon.AddRotation(0.0f);
    weapon.AddHeight(THROW_HEIGHT);
    weapon.AddChain(chain, std::vector<int>{});
    weapon.AddEffectViewState(StatusMarks(progress));
    return weapon;
}

}  // namespace WeaponExtensions
