/*
 * Resolves a hit in a fixed order: protection, dodge, shield, bonuses and rolls, then the loss of
 * health and what the player sees of it. The order matters because the rolls and bonuses read the
 * target's health from before the hit, and a hit stopped early must not touch the hero's streak.
 * Healing and revival write the same health and shield components. Feedback is left as requests
 * and components on entities, and the status marks are bits in one value.
 */
#include "battle/combat/BattleExtensions.h"

#include <algorithm>
#include <string>

#include "battle/combat/DamageOverTime.h"
#include "battle/combat/EffectRequests.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/Contexts.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "profile/save/SaveExtensions.h"

namespace {

constexpr std::string_view HERO_HURT_SOUND = "PlayerDamage1";
constexpr std::string_view MONSTER_HURT_SOUND = "MonsterDamage";
constexpr std::string_view HEAL_SPARKLE = "PTKM3_Hit_Leaves_A_Air_2";
constexpr float HEAL_SPARKLE_HEIGHT = 1.5f;

// 30 of 120 gives 0.25. The maximum must not be 0, and the entity must have a health component.
float HealthRatio(const GameEntity& entity) {
    const HealthComponent& health = *entity.health();
    return health.current / health.max;
}

bool Active(ProgressEntity& pse, UpgradeLogicType logic) {
    return UpgradeExtensions::UpgradeLogicActive(pse, logic);
}

bool IsBoss(const GameEntity& entity) {
    return entity.hasEnemy() && entity.enemy()->data.lib->type == EnemyType::BOSS;
}

// Request makes the text entity at the target's position, and the key is then attached to it as
// text.
void FloatingText(GameContext& context, const GameEntity& target, std::string_view key, glm::vec4 color) {
    GameEntity& text =
        EffectRequests::Request(context, EffectRequests::FLOATING_TEXT, target.position()->value,
                                EffectRequests::FLOATING_TEXT_HEIGHT, color);
    text.AddText(std::string(key));
}

// The hero's attacker bonuses: repeated hits on one enemy and the first hit on an unhurt one.
float HeroBonus(ProgressEntity& pse, GameEntity& target) {
    // This updates the streak as well as reading it, so it may be called just once for a hit, and
    // before the health is lowered, because the first-hit bonus looks for full health.
    float bonus = 1;
    if (Active(pse, UpgradeLogicType::SIMILAR_ENEMY_SHOT_ATTACK_UP)) {
        const SimilarEnemyShotAttackUpStatComponent& stat = *pse.similarEnemyShotAttackUpStat();
        SimilarEnemyDmgComponent& similar = *pse.similarEnemyDmg();
        const int targetId = target.id()->value;
        // With a coefficient of 0.1 and a maxCount of 3, hits on one enemy give 1, 1.1, 1.2, 1.3
        // and then 1.3 again. Striking another enemy starts over at 1.
        if (similar.enemyId == targetId) {
            similar.dmgCount = std::min(similar.dmgCount + 1, stat.maxCount);
        } else {
            similar.enemyId = targetId;
            similar.dmgCount = 0;
        }
        bonus = stat.shotAttackCoef * static_cast<float>(similar.dmgCount) + 1;
    }
    const HealthComponent& health = *target.health();
    if (Active(pse, UpgradeLogicType::FIRST_DMG_ATTACK_UP) && health.current == health.max)
        bonus *= pse.firstDmgAttackUpStat()->attackCoef;
    return bonus;
}

// The stored run always holds the hero's latest health, so a run continued after the game was
// closed mid-room starts from it.
void StoreHeroHealth(ProfileContext& profile, float health, const CombatServices& services) {
    if (!profile.hasRunProgress()) return;  // no stored run: nothing to keep current
    // The stored run is updated in memory even when there is no save file to write it to.
    profile.runProgress()->health = health;
    if (services.saveFile != nullptr) SaveExtensions::Save(profile, *services.saveFile);
}

void ShowHit(GameContext& context, GameEntity& target, float amount, bool crit, bool head, bool dot,
             const CombatServices& services) {
    const glm::vec4 color = crit || head ? EffectRequests::RED : EffectRequests::WHITE;
    // A headshot shows its word in place of the number, so the amount is not visible to the player
    // then.
    if (head) {
        FloatingText(context, target, EffectRequests::HEADSHOT_TEXT, color);
    } else {
        EffectRequests::Request(context, EffectRequests::FLOATING_TEXT, target.position()->value,
                                EffectRequests::FLOATING_TEXT_HEIGHT, color)
            .AddDamage(amount);
    }
    // The component keeps the amount of the first hit in a frame, and later hits leave it alone.
    // BattleSystem::Cleanup takes it off again.
    if (!target.hasDamage()) target.AddDamage(amount);
    if (!dot) services.PlaySound(target.hasPlayer() ? HERO_HURT_SOUND : MONSTER_HURT_SOUND);
}

// A defence factor that grows by `bonus` while the hero's health share is below `healthPerc`.
template <class LowHealthStat>
float Defense(float base, bool lowHealthActive, const LowHealthStat* stat, GameEntity& player) {
    // The stat is read only while its upgrade is active, so the pointer may be null otherwise. The
    // limit is strict: with healthPerc 0.5, 50 of 100 health gives the base and 49 gives base +
    // def.
    if (lowHealthActive && HealthRatio(player) < stat->healthPerc) return base + stat->def;
    return base;
}

}  // namespace

DamageResult BattleExtensions::Damage(GameContext& context, ProfileContext& profile, ProgressEntity& pse,
                                      GameEntity* owner, GameEntity& target, float attack, bool dot,
                                      const CombatServices& services) {
    // This check also keeps AddInvulnerability below from meeting a component that is already
    // there.
    if (target.hasInvulnerability() || target.hasDeath()) return {};
    // Granted before the roll, so that a dodged hit protects as well.
    if (target.hasPlayer()) target.AddInvulnerability(pse.invulnerabilityTimeStat()->current);

    if (IsEvade(pse, owner, target, services.random)) {
        FloatingText(context, target, EffectRequests::MISS_TEXT, EffectRequests::WHITE);
        return {.hit = true, .damage = 0, .evade = true};
    }
    // A charge absorbs the whole hit, whatever its size, and the shield mark goes with the last
    // charge. Returning here leaves the streak and the critical rolls untouched.
    if (ShieldComponent* shield = target.shield(); shield != nullptr && shield->count > 0) {
        if (--shield->count == 0) RemoveEffectView(target, EffectViewType::SHIELD);
        return {.hit = true, .damage = 0, .evade = false};
    }

    // Status ticks and enemy attacks get a plain 1 and do not disturb the hero's streak.
    const float bonus = owner != nullptr && owner->hasPlayer() ? HeroBonus(pse, target) : 1;
    const bool crit = IsCrit(pse, target, services.random);
    const bool head = IsHeadshot(pse, target, services.random);
    // A bonus of 1.2, a critical factor of 2 and an attack of 10 deal 24.
    const float dealt = bonus * ((crit ? CritCoef(pse, target) : 1) * attack);
    const HealthComponent health = *target.health();
    // A headshot takes at least all the health that is left.
    const float amount = std::max(head ? health.current : dealt, dealt);

    // The loss is limited to the health that is left: with 40 left and 60 dealt, health becomes 0
    // while the result still reports 60. The clamp needs current health of at least 0.
    target.ReplaceHealth(health.current - std::clamp(amount, 0.f, health.current), health.max);
    // This must follow the replacement above, or the stored run would keep the health from before
    // the hit.
    if (target.hasPlayer()) StoreHeroHealth(profile, target.health()->current, services);
    if (amount > 0) ShowHit(context, target, amount, crit, head, dot, services);
    return {.hit = true, .damage = amount, .evade = false};
}

DamageResult BattleExtensions::BulletDamage(GameContext& context, ProfileContext& profile,
                                            ProgressEntity& pse, GameEntity& bullet, GameEntity& target,
                                            float attack, bool dot, const CombatServices& services) {
    // A shooter that is gone gives null, and the hit then counts as ownerless, which in IsEvade
    // also takes away the hero's low-health dodge bonus.
    GameEntity* shooter = ContextsExtensions::GetEntityWithId(context, bullet.owner()->value);
    const DamageResult result = Damage(context, profile, pse, shooter, target, attack, dot, services);
    if (!result.evade) DamageOverTime::InflictBulletEffect(target, *bullet.bullet()->data.lib);
    return result;
}

void BattleExtensions::Heal(GameContext& context, GameEntity& target, float value) {
    const HealthComponent health = *target.health();
    // At 90 of 100, a heal of 25 gives 10. A negative value gives 0, and the clamp needs current
    // health no higher than the maximum.
    const float healed = std::clamp(value, 0.f, health.max - health.current);
    target.ReplaceHealth(health.current + healed, health.max);
    if (healed <= 0) return;
    const engine::Vec2 at = target.position()->value;
    EffectRequests::Request(context, EffectRequests::FLOATING_TEXT, at, EffectRequests::FLOATING_TEXT_HEIGHT,
                            EffectRequests::GREEN)
        .AddHeal(healed);
    EffectRequests::Request(context, HEAL_SPARKLE, at, HEAL_SPARKLE_HEIGHT);
}

// Needs a Player entity with health. The Revive flag is raised last, when health, shield and
// protection are already in place.
void BattleExtensions::PlayerRevive(GameContext& context) {
    GameEntity& hero = *context.playerEntity();
    if (hero.hasDeath()) hero.RemoveDeath();
    const float max = hero.health()->max;
    hero.ReplaceHealth(max, max);
    hero.ReplaceShield(1);
    // The mark is set together with the charge because Damage removes it when the charge is spent.
    AddEffectView(hero, EffectViewType::SHIELD);
    // Replace is needed here, since the blow that killed him may have left its own invulnerability
    // on him.
    hero.ReplaceInvulnerability(REVIVE_INVULNERABILITY);
    // The flag may still stand from an earlier revive in this room; set anew, it is heard again.
    hero.isRevive(false);
    hero.isRevive(true);
}

float BattleExtensions::AttackCoef(ProgressEntity& pse, EnemyGroup group) {
    const auto has = [group](EnemyGroup bit) {
        return (static_cast<int>(group) & static_cast<int>(bit)) != 0;
    };
    // An enemy that is both FLYING and RANGE, with coefficients 1.5 and 1.2, gives 1.8. With no
    // bit set the factor stays 1.
    float coef = 1;
    if (has(EnemyGroup::FLYING)) coef *= pse.enemyFlyingDmgCoefStat()->current;
    if (has(EnemyGroup::GROUND)) coef *= pse.enemyGroundDmgCoefStat()->current;
    if (has(EnemyGroup::MELEE)) coef *= pse.enemyMeleeDmgCoefStat()->current;
    if (has(EnemyGroup::RANGE)) coef *= pse.enemyRangeDmgCoefStat()->current;
    return coef;
}

float BattleExtensions::PlayerMeleeDefense(ProgressEntity& pse, GameEntity& player) {
    return Defense(pse.meleeDefStat()->current, Active(pse, UpgradeLogicType::PLAYER_HP_DOWN_MELEE_DEF_UP),
                   pse.playerHpDownMeleeDefUpStat(), player);
}

float BattleExtensions::PlayerRangeDefense(ProgressEntity& pse, GameEntity& player) {
    return Defense(pse.rangeDefStat()->current, Active(pse, UpgradeLogicType::PLAYER_HP_DOWN_RANGE_DEF_UP),
                   pse.playerHpDownRangeDefUpStat(), player);
}

bool BattleExtensions::IsEvade(ProgressEntity& pse, GameEntity* owner, GameEntity& target,
                               engine::Random& random) {
    if (target.hasEnemy()) return false;
    const float ratio = HealthRatio(target);
    // The second part grows evenly as health falls: a base of 0.1, health at 40% and a healthEvade
    // of 0.2 give 0.1 + 0.6 * 0.2 = 0.22.
    float chance = pse.evadeChanceStat()->current + (1 - ratio) * pse.healthEvadeStat()->current;
    // An ownerless hit, such as a status tick, can still be dodged, but without this extra chance.
    if (owner != nullptr && Active(pse, UpgradeLogicType::PLAYER_HP_DOWN_EVADE_CHANCE_UP)) {
        const PlayerHpDownEvadeChanceUpStatComponent& low = *pse.playerHpDownEvadeChanceUpStat();
        if (ratio < low.healthPerc) chance += low.evadeChance;
    }
    return random.Chance(chance);
}

bool BattleExtensions::IsCrit(ProgressEntity& pse, GameEntity& target, engine::Random& random) {
    if (target.hasPlayer()) return false;
    // The upgrade adds in proportion to lost health: at 25% health a critChance of 0.2 adds 0.15,
    // and an unhurt enemy adds nothing.
    float chance = pse.critChanceStat()->current;
    if (Active(pse, UpgradeLogicType::ENEMY_HP_LOW_CRIT_CHANCE_UP))
        chance += (1 - HealthRatio(target)) * pse.enemyHpLowCritChanceUpStat()->critChance;
    return random.Chance(chance);
}

bool BattleExtensions::IsHeadshot(ProgressEntity& pse, GameEntity& target, engine::Random& random) {
    if (target.hasPlayer() || IsBoss(target)) return false;
    float chance = pse.headshotChanceStat()->current;
    if (Active(pse, UpgradeLogicType::ENEMY_HP_DOWN_HEADSHOT_UP)) {
        const EnemyHpDownHeadshotUpStatComponent& low = *pse.enemyHpDownHeadshotUpStat();
        // Unlike the critical bonus, this one is all or nothing: the full headshotChance below the
        // limit, and none at or above it.
        if (HealthRatio(target) < low.healthPerc) chance += low.headshotChance;
    }
    return random.Chance(chance);
}

float BattleExtensions::CritCoef(ProgressEntity& pse, GameEntity& target) {
    return target.hasPlayer() ? 1 : pse.critDamageCoefStat()->current;
}

void BattleExtensions::AddEffectView(GameEntity& entity, EffectViewType mark) {
    // An entity without the component counts as having no marks. Setting a bit that is already set
    // changes nothing: 5 with bit 4 stays 5.
    const int marks = entity.hasEffectViewState() ? static_cast<int>(entity.effectViewState()->value) : 0;
    entity.ReplaceEffectViewState(static_cast<EffectViewType>(marks | static_cast<int>(mark)));
}

void BattleExtensions::RemoveEffectView(GameEntity& entity, EffectViewType mark) {
    const int marks = entity.hasEffectViewState() ? static_cast<int>(entity.effectViewState()->value) : 0;
    // Clearing the last mark leaves the component in place with the value 0; clearing bit 4 from 5
    // leaves 1.
    entity.ReplaceEffectViewState(static_cast<EffectViewType>(marks & ~static_cast<int>(mark)));
}
