/*
 * Carries an upgrade from the draw to its effect on the hero. GetRandomUpgrades reads the run's
 * pool without changing it and returns an offer; AddUpgrade then records the chosen upgrade and
 * sends its modules through ApplyModule, which splits them between ApplyStat and ApplyLogic.
 * Modules that grow with a level join the same path through ApplyLevelModule. The state they share
 * is the run-state entity, and the functions that look it up do nothing when it is absent.
 * CurrentToStart belongs after the set-up and before the first upgrade, because it fixes the base
 * that MUL scales.
 */
#include "battle/upgrades/UpgradeExtensions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "battle/combat/BattleExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "profile/records/AbExtensions.h"

namespace UpgradeExtensions {
namespace {

constexpr int NO_SIMILAR_ENEMY = -1;  // no enemy hit yet
constexpr int REVIVES_OF_CHANCE = 1;  // instant revives one REVIVE_CHANCE upgrade gives

// The enum's values are used as bit flags, so they pass through int to be combined and are cast
// back for storage.
int Bits(UpgradeLogicType logic) {
    return static_cast<int>(logic);
}

// The floor comes before the conversion so that negative values also go down: -2.5 becomes -3,
// where truncation alone would give -2.
int RoundDown(float value) {
    return engine::TruncateToInt(std::floor(value));
}

/// Moves one stat's current value; a run-state entity without the stat is left alone.
template <class T, class Tag>
void Change(ecs::StatPair<T, Tag>* stat, UpgradeApplyType apply, float value) {
    // Callers pass the accessor's result unchecked and rely on this test for a stat the entity
    // does not have.
    if (stat == nullptr) return;
    // The choice is made at compile time from the stat's value type, so an int stat gets the
    // rounding rules of IntStatCalc and no call site has to pick.
    if constexpr (std::is_same_v<T, int>)
        stat->current = IntStatCalc(stat->start, stat->current, value, apply);
    else
        stat->current = FloatStatCalc(stat->start, stat->current, value, apply);
}

/// The hero's health follows a change of the health stat: both his maximum and his current
/// health move by the difference, so a bigger maximum comes with that much more health.
void GrowHeroHealth(GameEntity& hero, float newMax) {
    // The caller must have checked that the hero has health. With 80 of 100 and a new maximum of
    // 120 the difference is 20, giving 100 of 120; a lower maximum takes health away in the same
    // manner.
    const HealthComponent& health = *hero.health();
    const float difference = newMax - health.max;
    hero.ReplaceHealth(health.current + difference, health.max + difference);
}

/// HEAL changes no stat: ADD heals by value, MUL by that share of the maximum health, SET by value
/// less the maximum health.
float HealAmount(const ProgressEntity& playerState, UpgradeApplyType apply, float value) {
    // Without a health stat the share counts from 0, so MUL heals nothing. With a maximum of 500,
    // MUL 0.2 gives 100.
    const float maxHealth = playerState.hasHealthStat() ? playerState.healthStat()->current : 0;
    switch (apply) {
        case UpgradeApplyType::ADD:
            return value;
        case UpgradeApplyType::MUL:
            return maxHealth * value;
        case UpgradeApplyType::SET:
            return value - maxHealth;
    }
    return 0;
}

}  // namespace

// MUL scales start and not current, so repeated upgrades add up instead of compounding. With start
// 100 and current 130, a MUL of 0.2 gives 150, not 156. SET discards what earlier upgrades added.
float FloatStatCalc(float start, float current, float value, UpgradeApplyType apply) {
    switch (apply) {
        case UpgradeApplyType::ADD:
            return current + value;
        case UpgradeApplyType::MUL:
            return current + start * value;
        case UpgradeApplyType::SET:
            return value;
    }
    return current;
}

// The point of rounding differs by case. ADD rounds the finished sum, while MUL rounds only the
// increase: start 15 with value 0.25 is 3.75, so a current of 20 becomes 23. A negative increase
// rounds away from zero, so -0.25 on the same start takes off 4.
int IntStatCalc(int start, int current, float value, UpgradeApplyType apply) {
    switch (apply) {
        case UpgradeApplyType::ADD:
            return RoundDown(static_cast<float>(current) + value);
        case UpgradeApplyType::MUL:
            return engine::SaturatingAdd(current, RoundDown(static_cast<float>(start) * value));
        case UpgradeApplyType::SET:
            return RoundDown(value);
    }
    return current;
}

// The run's stat is changed first and the hero is then brought to its new current value, so the
// stat stays the source and the hero the follower. A stat type that matches no case changes
// nothing.
void ApplyStat(GameContext& game, ProgressEntity& playerState, StatType stat, UpgradeApplyType apply,
               float value) {
    // Null while no hero exists. Stats still change then; just the steps that touch the hero are
    // skipped.
    GameEntity* hero = game.playerEntity();
    switch (stat) {
        case StatType::MAX_HEALTH:
            Change(playerState.healthStat(), apply, value);
            // The hero receives the stat's full new value, not the upgrade's value, and
            // GrowHeroHealth works out the difference from his own maximum. This must follow the
            // Change above, or he would be compared with the old stat.
            if (hero != nullptr && hero->hasHealth() && playerState.hasHealthStat())
                GrowHeroHealth(*hero, playerState.healthStat()->current);
            return;
        case StatType::AXE_SPEED:
            return Change(playerState.axeSpeedStat(), apply, value);
        case StatType::ATTACK:
            return Change(playerState.attackStat(), apply, value);
        case StatType::MELEE_DEF:
            return Change(playerState.meleeDefStat(), apply, value);
        case StatType::RANGE_DEF:
            return Change(playerState.rangeDefStat(), apply, value);
        case StatType::TRAP_DEF:
            return Change(playerState.trapDefStat(), apply, value);
        case StatType::BOUNCE:
            return Change(playerState.axeBounceStat(), apply, value);
        case StatType::ATTACK_SPEED:
            return Change(playerState.attackSpeedStat(), apply, value);
        case StatType::CRIT_CHANCE:
            return Change(playerState.critChanceStat(), apply, value);
        case StatType::LEVEL_UP_HEAL:
            return Change(playerState.levelUpHealStat(), apply, value);
        case StatType::HEART_HEAL:
            return Change(playerState.heartHealStat(), apply, value);
        case StatType::HEAL:
            // Healing has no stat to store it in, so without a hero with health the module has no
            // effect and is not kept for later.
            if (hero != nullptr && hero->hasHealth())
                BattleExtensions::Heal(game, *hero, HealAmount(playerState, apply, value));
            return;
        case StatType::EVADE_CHANCE:
            return Change(playerState.evadeChanceStat(), apply, value);
        case StatType::BERSERK_ATTACK:
            return Change(playerState.berserkAttackStat(), apply, value);
        case StatType::HEALTH_EVADE:
            return Change(playerState.healthEvadeStat(), apply, value);
        case StatType::HEADSHOT_CHANCE:
            return Change(playerState.headshotChanceStat(), apply, value);
        case StatType::ENEMY_BULLET_SPEED:
            return Change(playerState.enemyBulletSpeedStat(), apply, value);
        case StatType::START_UPGRADE:
            return Change(playerState.startUpgradeStat(), apply, value);
        case StatType::DEFENSE:
            // The same change goes to three separate stats, and a MUL scales each from its own
            // start. With starts of 10, 20 and 0, a MUL of 0.5 adds 5, 10 and 0.
            Change(playerState.meleeDefStat(), apply, value);
            Change(playerState.rangeDefStat(), apply, value);
            Change(playerState.trapDefStat(), apply, value);
            return;
        case StatType::INVUL_TIME:
            return Change(playerState.invulnerabilityTimeStat(), apply, value);
        case StatType::BERSERK_ATTACK_SPEED:
            return Change(playerState.berserkAttackSpeedStat(), apply, value);
        case StatType::GOLD_DROP_COEF:
            return Change(playerState.goldDropCoefStat(), apply, value);
        case StatType::ITEM_DROP_CHANCE_COEF:
            return Change(playerState.itemDropChanceCoefStat(), apply, value);
        case StatType::PLAYER_SPEED:
            return Change(playerState.speedStat(), apply, value);
        case StatType::PLAYER_SIZE:
            Change(playerState.playerSizeStat(), apply, value);
            // The size is copied as an absolute value, so applying it again does no harm to the
            // hero's state. The collision radius below follows the same rule.
            if (hero != nullptr && playerState.hasPlayerSizeStat())
                hero->ReplaceVisualSize(playerState.playerSizeStat()->current);
            return;
        case StatType::PLAYER_COLLISION_RADIUS:
            Change(playerState.playerCollisionRadiusStat(), apply, value);
            if (hero != nullptr && playerState.hasPlayerCollisionRadiusStat())
                hero->ReplaceCollisionRadius(playerState.playerCollisionRadiusStat()->current);
            return;
        case StatType::MELEE_DMG_REFLECT:
            return Change(playerState.meleeDmgReflectStat(), apply, value);
        case StatType::CRIT_DAMAGE_COEF:
            return Change(playerState.critDamageCoefStat(), apply, value);
        case StatType::ENEMY_MELEE_DMG_COEF:
            return Change(playerState.enemyMeleeDmgCoefStat(), apply, value);
        case StatType::ENEMY_RANGE_DMG_COEF:
            return Change(playerState.enemyRangeDmgCoefStat(), apply, value);
        case StatType::ENEMY_GROUND_DMG_COEF:
            return Change(playerState.enemyGroundDmgCoefStat(), apply, value);
        case StatType::ENEMY_FLYING_DMG_COEF:
            return Change(playerState.enemyFlyingDmgCoefStat(), apply, value);
    }
}

void ApplyLogic(ProgressEntity& playerState, UpgradeLogicType logic, float value1, float value2,
                float value3) {
    // The new bit is joined to those already held, so abilities taken earlier stay active: held
    // bits 4 with a new bit 1 give 5. This runs before the switch because the abilities without
    // parameters consist of nothing but their bit.
    if (UpgradeLogicComponent* held = playerState.upgradeLogic())
        held->value = static_cast<UpgradeLogicType>(Bits(held->value) | Bits(logic));
    else
        playerState.ReplaceUpgradeLogic(logic);

    // Truncation differs from RoundDown below zero: -0.5 becomes 0 here, where RoundDown would
    // give -1.
    const auto count = [](float value) { return engine::TruncateToInt(value); };
    // Parameters are replaced, not summed. Taking an ability a second time leaves just the values
    // of the later module in force.
    switch (logic) {
        case UpgradeLogicType::KILL_HEAL:
            return playerState.ReplaceKillHealStat(value1);
        case UpgradeLogicType::FROST:
            return playerState.ReplaceFrostStat(value1, value2, value3);
        case UpgradeLogicType::POISON:
            return playerState.ReplacePoisonStat(value1, value2, value3);
        case UpgradeLogicType::FIRE:
            return playerState.ReplaceFireStat(value1, value2, value3);
        case UpgradeLogicType::SHIELD:
            return playerState.ReplaceShieldStat(count(value1));
        case UpgradeLogicType::CHAIN:
            return playerState.ReplaceChainStat(count(value1), value2);
        case UpgradeLogicType::TIME_STOP:
            return playerState.ReplaceTimeStopStat(value1);
        case UpgradeLogicType::BOOST:
            return playerState.ReplaceBoostStat(value1);
        case UpgradeLogicType::MULTI_SHOT:
            return playerState.ReplaceMultiShotStat(value1);
        case UpgradeLogicType::PLAYER_DMG_ENEMY_FREEZE:
            return playerState.ReplaceFreezeStat(value1);
        case UpgradeLogicType::ATTACK_AURA:
            return playerState.ReplaceAttackAuraStat(value1, value2, value3);
        case UpgradeLogicType::ENEMY_HP_DOWN_HEADSHOT_UP:
            return playerState.ReplaceEnemyHpDownHeadshotUpStat(value1, value2);
        case UpgradeLogicType::ENEMY_HP_LOW_CRIT_CHANCE_UP:
            return playerState.ReplaceEnemyHpLowCritChanceUpStat(value1);
        case UpgradeLogicType::SIMILAR_ENEMY_SHOT_ATTACK_UP:
            playerState.ReplaceSimilarEnemyShotAttackUpStat(value1, count(value2));
            // The running record of the last enemy and its count is reset together with the
            // parameters, so taking the upgrade again also restarts the streak.
            playerState.ReplaceSimilarEnemyDmg(NO_SIMILAR_ENEMY, 0);
            return;
        case UpgradeLogicType::PLAYER_HP_DOWN_EVADE_CHANCE_UP:
            return playerState.ReplacePlayerHpDownEvadeChanceUpStat(value1, value2);
        case UpgradeLogicType::PLAYER_HP_DOWN_RANGE_DEF_UP:
            return playerState.ReplacePlayerHpDownRangeDefUpStat(value1, value2);
        case UpgradeLogicType::PLAYER_HP_DOWN_MELEE_DEF_UP:
            return playerState.ReplacePlayerHpDownMeleeDefUpStat(value1, value2);
        case UpgradeLogicType::REVIVE_CHANCE:
            // The number of revives is set, not added to, so a repeated upgrade brings it back to
            // one whether or not the earlier revive was used.
            return playerState.ReplaceReviveChanceStat(value1, REVIVES_OF_CHANCE);
        case UpgradeLogicType::FIRST_DMG_ATTACK_UP:
            return playerState.ReplaceFirstDmgAttackUpStat(value1);
        case UpgradeLogicType::NONE:
        case UpgradeLogicType::ADD_WEAPON_45:
        case UpgradeLogicType::ADD_WEAPON_90:
        case UpgradeLogicType::ADD_WEAPON_180:
        case UpgradeLogicType::WEAPON_SPECTRAL:
        case UpgradeLogicType::DOUBLE_SHOT:
            return;  // a flag without parameters
    }
}

// STAT modules use value1 alone, while LOGIC modules pass on all three values and leave it to the
// ability which of them count.
void ApplyModule(ProgressContext& progress, GameContext& game, const LibUpgradeModule& module) {
    ProgressEntity* playerState = progress.playerStateEntity();
    if (playerState == nullptr) return;
    switch (module.type) {
        case UpgradeType::STAT:
            return ApplyStat(game, *playerState, module.statType, module.applyType, module.value1);
        case UpgradeType::LOGIC:
            return ApplyLogic(*playerState, module.logicType, module.value1, module.value2, module.value3);
    }
}

void ApplyLevelModule(ProgressContext& progress, GameContext& game, const LibUpgradeLevelModule& module,
                      int level) {
    // The first level takes no steps, so it yields the plain start values. With a start value of
    // 10 and a level value of 5, level 3 gives 10 + 5 x 2 = 20. The level is not clamped: level 0
    // would give 5, one step below the start.
    const float steps = static_cast<float>(level - 1);
    // A temporary module with the values worked out lets levelled modules share ApplyModule, so
    // both kinds follow the same stat and ability rules.
    LibUpgradeModule atLevel;
    atLevel.type = module.type;
    atLevel.statType = module.statType;
    atLevel.applyType = module.applyType;
    atLevel.logicType = module.logicType;
    atLevel.value1 = module.startValue1 + module.levelValue1 * steps;
    atLevel.value2 = module.startValue2 + module.levelValue2 * steps;
    atLevel.value3 = module.startValue3 + module.levelValue3 * steps;
    ApplyModule(progress, game, atLevel);
}

namespace {

// The pack accepts int and float stats in one call, and a stat the entity lacks is passed over
// without stopping the rest.
template <class... Stats>
void StartFromCurrent(Stats*... stats) {
    ((stats != nullptr ? (void)(stats->start = stats->current) : (void)0), ...);
}

}  // namespace

// A stat with start 100 and current 130 gains 10 from a MUL of 0.1 before this call and 13 after
// it. Calling it again during a run would therefore make later MUL upgrades build on earlier ones.
void CurrentToStart(ProgressContext& progress) {
    ProgressEntity* s = progress.playerStateEntity();
    if (s == nullptr) return;
    // Each stat that ApplyStat can change is listed. A new stat has to be added here as well, or
    // its MUL upgrades would go on scaling the value from before the set-up.
    StartFromCurrent(s->axeSpeedStat(), s->healthStat(), s->attackStat(), s->meleeDefStat(),
                     s->rangeDefStat(), s->trapDefStat(), s->axeBounceStat(), s->attackSpeedStat(),
                     s->critChanceStat(), s->levelUpHealStat(), s->heartHealStat(), s->evadeChanceStat(),
                     s->berserkAttackStat(), s->berserkAttackSpeedStat(), s->healthEvadeStat(),
                     s->headshotChanceStat(), s->enemyBulletSpeedStat(), s->startUpgradeStat(),
                     s->invulnerabilityTimeStat(), s->speedStat(), s->playerSizeStat(),
                     s->playerCollisionRadiusStat(), s->goldDropCoefStat(), s->itemDropChanceCoefStat(),
                     s->critDamageCoefStat(), s->meleeDmgReflectStat(), s->enemyMeleeDmgCoefStat(),
                     s->enemyRangeDmgCoefStat(), s->enemyGroundDmgCoefStat(), s->enemyFlyingDmgCoefStat());
}

// The run keeps a pointer to the upgrade and not a copy, so the upgrade must outlive the run's
// list. An upgrade taken twice is listed twice. Without a run-state entity the pool is left
// untouched too.
void AddUpgrade(ProgressContext& progress, GameContext& game, const LibUpgrade& upgrade, bool remove) {
    ProgressEntity* playerState = progress.playerStateEntity();
    if (playerState == nullptr) return;
    if (UpgradesComponent* taken = playerState->upgrades())
        taken->list.push_back(&upgrade);
    else
        playerState->ReplaceUpgrades(std::vector<const LibUpgrade*>{&upgrade});

    if (remove && progress.hasDungeonProgress()) {
        std::vector<const LibUpgrade*>& pool = progress.dungeonProgress()->upgradesPool;
        // Copies are matched by address, so the caller has to pass the same object that the pool
        // points to. One copy goes and the others can still be offered; an upgrade that is not in
        // the pool removes nothing.
        if (auto copy = std::find(pool.begin(), pool.end(), &upgrade); copy != pool.end()) pool.erase(copy);
    }
    // Order matters when modules share a stat: from a current of 3, ADD 5 then SET 10 ends at 10,
    // while SET 10 then ADD 5 ends at 15.
    for (const LibUpgradeModule& module : LibEntries<LibUpgradeModule>(upgrade.modules))
        ApplyModule(progress, game, module);
}

namespace {

/// One candidate of a draw: an upgrade and the summed weight of its copies in the pool.
struct UpgraidWeight {
    const LibUpgrade* upgrade;
    int weight;
};

/// A/B value of UPGRADE_WEIGHT that selects the tutorial weights.
constexpr float TUTORIAL_WEIGHTS = 1;

/// The next fixed set when this draw is one of the profile's first DUNGEON draws; none otherwise.
/// Taking a set moves the profile on to the next one (saved with the profile's next save).
std::optional<std::vector<const LibUpgrade*>> TakeFixedSet(ProfileContext& profile, UpgradeSourceType source,
                                                           const LibraryData& library) {
    // The early exits return an empty optional, which sends the caller on to the weighted draw.
    // That differs from an engaged optional holding an empty list, which is a finished offer.
    if (source != UpgradeSourceType::DUNGEON || !profile.hasTutorial() || !library.fixedUpgrades) return {};
    const auto& sets = *library.fixedUpgrades;
    // A reference into the profile, so the increment below is stored there and not in a local
    // copy.
    int& next = profile.tutorial()->fixedUpgradeIndex;
    // Running past the end is the normal way out of the fixed sets: with three sets, indices 0 to
    // 2 are served and index 3 falls through to the pool.
    if (next < 0 || next >= static_cast<int>(sets.size())) return {};
    std::vector<const LibUpgrade*> offer;
    if (const auto& set = sets[static_cast<std::size_t>(next)]; set && set->upgrades) {
        for (int id : *set->upgrades) {
            // An id the library lacks offers nothing in its place; the choice shows fewer.
            if (const LibUpgrade* upgrade = library.GetUpgrade(id)) offer.push_back(upgrade);
        }
    }
    // The index moves on even when the set is null or none of its ids were found. Otherwise every
    // later draw would stop at that same set.
    ++next;
    return offer;
}

/// The A/B value for the player's count of runs; without a group every value is 1.
bool UsesTutorialWeights(ProfileContext& profile) {
    // A profile without a group gets the tutorial weights directly, matching the default value of
    // 1.
    if (!profile.hasAb()) return true;
    const int runs = profile.hasDungeons() ? profile.dungeons()->runs : 0;
    return AbExtensions::GetValue(*profile.ab(), ABCoefType::UPGRADE_WEIGHT, runs) == TUTORIAL_WEIGHTS;
}

/// The pool's upgrades of the source, in first-seen order, each with the weights of its copies.
std::vector<UpgraidWeight> Candidates(const std::vector<const LibUpgrade*>& pool, UpgradeSourceType source,
                                      bool tutorialWeights) {
    std::vector<UpgraidWeight> entries;
    for (const LibUpgrade* upgrade : pool) {
        // One shared bit is enough, so an upgrade may belong to several sources and a request may
        // cover several. The pool's pointers are dereferenced unchecked and must not be null.
        if ((static_cast<int>(upgrade->source) & static_cast<int>(source)) == 0) continue;
        const int weight = tutorialWeights ? upgrade->tutorialWeight : upgrade->weight;
        // Merging the copies keeps one upgrade from filling two places of an offer. A pool of A,
        // B, A with weights 3 and 2 becomes A with 6 and B with 2.
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const UpgraidWeight& e) { return e.upgrade == upgrade; });
        if (entry == entries.end())
            entries.push_back({upgrade, weight});
        else
            entry->weight = engine::SaturatingAdd(entry->weight, weight);
    }
    return entries;
}

/// The first entry whose running total of weights exceeds r.
std::vector<UpgraidWeight>::iterator EntryAt(std::vector<UpgraidWeight>& entries, int r) {
    // With weights A 6 and B 2, r from 0 to 5 picks A and r of 6 or 7 picks B. An entry of weight
    // 0 is not picked here, since it does not move the total past r.
    int running = 0;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        running = engine::SaturatingAdd(running, entry->weight);
        if (running > r) return entry;
    }
    return entries.end();  // only negative weights leave r unreached
}

}  // namespace

std::vector<const LibUpgrade*> GetRandomUpgrades(ProgressContext& progress, ProfileContext& profile,
                                                 int count, UpgradeSourceType source,
                                                 const LibraryData& library, engine::Random& random) {
    // A fixed set is returned whole: count and the weights do not apply to it, and no random
    // number is used.
    if (auto fixed = TakeFixedSet(profile, source, library)) return *fixed;

    // The static empty list gives the reference something lasting to bind to when there is no
    // dungeon progress, and the real pool need not be copied.
    static const std::vector<const LibUpgrade*> noPool;
    const auto& pool = progress.hasDungeonProgress() ? progress.dungeonProgress()->upgradesPool : noPool;
    std::vector<UpgraidWeight> entries = Candidates(pool, source, UsesTutorialWeights(profile));
    int total = 0;
    for (const UpgraidWeight& entry : entries) total = engine::SaturatingAdd(total, entry.weight);

    std::vector<const LibUpgrade*> offer;
    // The total must be above 0 for there to be a range to draw from. The offer is shorter than
    // count when the weighted candidates run out, and empty when count is 0 or less.
    while (static_cast<int>(offer.size()) < count && total > 0) {
        const auto entry = EntryAt(entries, random.Range(0, total));
        if (entry == entries.end()) break;
        offer.push_back(entry->upgrade);
        // Taking the entry out together with its weight makes the offer free of repeats and keeps
        // the total in step with the list. After A with 6 leaves A and B, the total of 8 becomes 2
        // and B is certain. The weight is read before erase, which invalidates the iterator.
        total -= entry->weight;
        entries.erase(entry);
    }
    return offer;
}

}  // namespace UpgradeExtensions
