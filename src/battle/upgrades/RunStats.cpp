/*
 * Builds the hero's stats for a run in layers. Base values come from the library, the equipped
 * weapon then overwrites a few of them, and the level modules of gear and unlocked talents are
 * applied on top. The order matters: the first two layers replace values outright and would wipe
 * out module effects applied before them. CurrentToStart closes the sequence.
 */
#include "battle/upgrades/RunStats.h"

#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "profile/items/ItemExtensions.h"
#include "profile/records/AbExtensions.h"
#include "profile/talents/TalentExtensions.h"

namespace ProgressExtensions {
namespace {

/// A/B index meaning "no index": the coefficient's default.
constexpr int DEFAULT_INDEX = -1;

constexpr float HERO_COLLISION_RADIUS = 0.5f;
constexpr float HERO_SIZE = 1;
constexpr float CRIT_DAMAGE_FACTOR = 2;
constexpr int DONATE_REVIVES = 1;  // revives by video in a run

// Sets each stat anew, so nothing from an earlier run survives in them. Most take two numbers,
// which start out equal.
void SetBaseStats(ProgressEntity& s, ProfileContext& profile, const LibraryData& library) {
    // If the library has no player or globals record, the default values of these structs are
    // used, so the stats are still all set.
    static const LibPlayer noPlayer;
    static const LibGlobals noGlobals;
    const LibPlayer& player = library.player ? *library.player : noPlayer;
    const LibGlobals& globals = library.globals ? *library.globals : noGlobals;
    // The A/B factor scales the movement speed alone, and is 1 when the profile has no A/B data.
    const float moveSpeedFactor =
        profile.hasAb() ? AbExtensions::GetValue(*profile.ab(), ABCoefType::PLAYER_MOVE_SPEED, DEFAULT_INDEX)
                        : 1;

    s.ReplaceAttackStat(player.attack, player.attack);
    s.ReplaceHealthStat(player.health, player.health);
    s.ReplaceSpeedStat(player.speed * moveSpeedFactor, player.speed * moveSpeedFactor);
    s.ReplaceRotationSpeed(player.rotationSpeed, player.rotationSpeed);
    s.ReplaceAttackSpeedStat(player.attackSpeed, player.attackSpeed);
    s.ReplaceAxeSpeedStat(player.weaponSpeed, player.weaponSpeed);
    s.ReplaceGoldDropCoefStat(1.f, 1.f);
    s.ReplaceItemDropChanceCoefStat(1.f, 1.f);
    s.ReplacePlayerCollisionRadiusStat(HERO_COLLISION_RADIUS, HERO_COLLISION_RADIUS);
    s.ReplacePlayerSizeStat(HERO_SIZE, HERO_SIZE);
    // The library's two heal fields feed each other's stat.
    s.ReplaceLevelUpHealStat(player.heartHeal, player.heartHeal);
    s.ReplaceHeartHealStat(player.levelUpHeal, player.levelUpHeal);
    // Neutral values: chances and bonuses begin at 0, while the factors below begin at 1. A factor
    // left at 0 would cancel whatever is multiplied by it.
    s.ReplaceEvadeChanceStat(0.f, 0.f);
    s.ReplaceBerserkAttackStat(0.f, 0.f);
    s.ReplaceBerserkAttackSpeedStat(0.f, 0.f);
    s.ReplaceHealthEvadeStat(0.f, 0.f);
    s.ReplaceHeadshotChanceStat(0.f, 0.f);
    s.ReplaceEnemyBulletSpeedStat(1.f, 1.f);
    s.ReplaceCritChanceStat(0.f, 0.f);
    s.ReplaceStartUpgradeStat(0, 0);
    s.ReplaceAxeBounceStat(0, 0);
    s.ReplaceInvulnerabilityTimeStat(globals.invulnerabilityTtl, globals.invulnerabilityTtl);
    s.ReplaceMeleeDefStat(1.f, 1.f);
    s.ReplaceRangeDefStat(1.f, 1.f);
    s.ReplaceTrapDefStat(1.f, 1.f);
    s.ReplaceEnemyAttackCoef(1.f);
    s.ReplaceEnemyHealthCoef(1.f);
    s.ReplaceStartSpeedStat(0.f);
    s.ReplaceDonateReviveStat(DONATE_REVIVES);
    s.ReplaceCritDamageCoefStat(CRIT_DAMAGE_FACTOR, CRIT_DAMAGE_FACTOR);
    s.ReplaceMeleeDmgReflectStat(0.f, 0.f);
    s.ReplaceEnemyFlyingDmgCoefStat(1.f, 1.f);
    s.ReplaceEnemyGroundDmgCoefStat(1.f, 1.f);
    s.ReplaceEnemyMeleeDmgCoefStat(1.f, 1.f);
    s.ReplaceEnemyRangeDmgCoefStat(1.f, 1.f);
}

/// The weapon's own numbers replace the hero's base ones.
void TakeWeaponNumbers(ProgressEntity& s, const ItemProfile& item, const LibraryData& library) {
    const LibWeapon* weapon = item.lib != nullptr ? library.GetWeapon(item.lib->contentId) : nullptr;
    // With no library weapon behind the item, the hero keeps the base numbers set from the player
    // record.
    if (weapon == nullptr) return;
    s.ReplaceAxeBounceStat(weapon->bounce, weapon->bounce);
    // Replaces the weapon speed that SetBaseStats took from the player record; attack and health
    // are not touched by the weapon's own numbers.
    s.ReplaceAxeSpeedStat(weapon->speed, weapon->speed);
    s.ReplaceAttackSpeedStat(weapon->attackSpeed, weapon->attackSpeed);
    s.ReplaceCritChanceStat(weapon->critChance, weapon->critChance);
}

void ApplyLevelModules(ProgressContext& progress, GameContext& game,
                       const LibList<LibUpgradeLevelModule>& modules, int level) {
    // Every module in the list gets the same level, that of the item or talent it belongs to.
    for (const LibUpgradeLevelModule& module : LibEntries<LibUpgradeLevelModule>(modules))
        UpgradeExtensions::ApplyLevelModule(progress, game, module, level);
}

void ApplyItem(ProgressContext& progress, GameContext& game, const ItemProfile* item,
               const LibraryData& library) {
    if (item == nullptr) return;
    // An item's modules hang on its colour, not on the item itself, so an item for which no colour
    // is found adds none.
    if (const LibColor* color = ItemExtensions::GetColor(*item, library))
        ApplyLevelModules(progress, game, color->modules, item->level);
}

}  // namespace

void InitStats(ProgressContext& progress, GameContext& game, ProfileContext& profile,
               const LibraryData& library) {
    // Comes first because the stats live on the entity that holds the player state. The 0 is
    // provisional: InitPlayerState sets the real health after this function returns.
    progress.ReplacePlayerState(0.f);
    ProgressEntity& s = *progress.playerStateEntity();
    // Abilities and taken upgrades are emptied before any module is applied, so a new run does not
    // inherit those of the last one.
    s.ReplaceUpgradeLogic(UpgradeLogicType::NONE);
    s.ReplaceUpgrades(std::vector<const LibUpgrade*>{});
    SetBaseStats(s, profile, library);

    if (profile.hasEquip()) {
        const EquipComponent& equip = *profile.equip();
        if (equip.weapon) TakeWeaponNumbers(s, *equip.weapon, library);
        // The weapon counts twice: its own numbers went in above and its colour modules follow
        // here with the other three slots. Empty slots arrive as null and are skipped by
        // ApplyItem.
        for (const ItemProfile* item :
             {equip.weapon.get(), equip.armor.get(), equip.ring.get(), equip.boots.get()})
            ApplyItem(progress, game, item, library);
    }
    if (profile.hasTalents()) {
        for (const TalentProfile& talent : profile.talents()->value) {
            // A locked talent adds nothing, whatever its level; the null test guards the lookup of
            // its modules.
            if (talent.lib != nullptr && !TalentExtensions::IsLocked(talent, profile))
                ApplyLevelModules(progress, game, talent.lib->modules, talent.level);
        }
    }
    // Has to stay last, so that it works on numbers that already include gear and talents.
    // Upgrades taken during the run are added later.
    UpgradeExtensions::CurrentToStart(progress);
}

}  // namespace ProgressExtensions
