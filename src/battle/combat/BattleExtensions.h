#pragma once
/// The one damage path of the battle and the small rules around it: every hit, status tick, aura
/// pulse, reflection and self-destruction goes through Damage; heals through Heal; the hero's
/// revive through PlayerRevive. `pse` is the run-state entity of the Progress context, which
/// carries the hero's stats; the hero is the Game context's Player entity.

#include "battle/combat/CombatServices.h"
#include "ecs/battle/GameContext.h"
#include "ecs/battle/GameEnums.h"
#include "ecs/state/ProfileContext.h"
#include "ecs/state/ProgressContext.h"
#include "library/EnemyRecords.h"

/// What became of one hit.
struct DamageResult {
    /// False only when the target was invulnerable or dying; then nothing at all happened.
    bool hit = false;
    /// The amount taken: 0 for a dodged or shielded hit; may exceed the health that was left.
    float damage = 0;
    /// The hero dodged it.
    bool evade = false;
};

namespace BattleExtensions {

/// Seconds of protection a revived hero gets.
inline constexpr float REVIVE_INVULNERABILITY = 2;

/// Deals `attack` to `target`. `owner` is the attacker, or none (status ticks); the hero's
/// bonuses apply only when it is the hero. `dot` marks damage over time, which plays no hit
/// sound. A hit on the hero makes him invulnerable (a dodged one too), stores his health in the
/// run snapshot and saves the profile.
DamageResult Damage(GameContext& context, ProfileContext& profile, ProgressEntity& pse, GameEntity* owner,
                    GameEntity& target, float attack, bool dot, const CombatServices& services);

/// Damage by an enemy bullet: the attacker is its shooter while he exists. Unless the hit was
/// dodged the bullet's status effect takes hold afresh, even when a shield or invulnerability
/// took the damage itself.
DamageResult BulletDamage(GameContext& context, ProfileContext& profile, ProgressEntity& pse,
                          GameEntity& bullet, GameEntity& target, float attack, bool dot,
                          const CombatServices& services);

/// Gives back up to `value` health, never above the maximum, and shows what was healed.
void Heal(GameContext& context, GameEntity& target, float value);

/// Brings the dead hero back with full health, one shield charge and a short invulnerability,
/// and raises his Revive event, a second revive in the same room too.
void PlayerRevive(GameContext& context);

/// The hero's damage factor against an enemy of these groups: the product of his coefficient of
/// every group bit that is set.
float AttackCoef(ProgressEntity& pse, EnemyGroup group);
/// Factors of the damage the hero takes from touching enemies and from bullets.
float PlayerMeleeDefense(ProgressEntity& pse, GameEntity& player);
float PlayerRangeDefense(ProgressEntity& pse, GameEntity& player);

/// The rolls of a hit; enemies never dodge, the hero is never struck critically or in the head,
/// bosses never take headshots.
bool IsEvade(ProgressEntity& pse, GameEntity* owner, GameEntity& target, engine::Random& random);
bool IsCrit(ProgressEntity& pse, GameEntity& target, engine::Random& random);
bool IsHeadshot(ProgressEntity& pse, GameEntity& target, engine::Random& random);
float CritCoef(ProgressEntity& pse, GameEntity& target);

/// The status marks a view shows, switched one bit at a time (the entity may have no mark yet).
void AddEffectView(GameEntity& entity, EffectViewType mark);
void RemoveEffectView(GameEntity& entity, EffectViewType mark);

}  // namespace BattleExtensions
