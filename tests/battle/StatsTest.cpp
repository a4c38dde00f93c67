/*
 * Checks how a single stat change is computed and where it lands. The StatCalcTest cases call the
 * two calculation functions directly and need no run. The StatsTest cases send changes through
 * ApplyStat on the fixture's player state; a snapshot of the listed stats before and a comparison
 * after show which stats moved, and by how much. The last tests keep the hero in the room and
 * follow his health, size and radius as well.
 */
#include <functional>

#include "RunFixture.h"
#include "battle/upgrades/UpgradeExtensions.h"

namespace {

using UpgradeExtensions::ApplyStat;
using UpgradeExtensions::FloatStatCalc;
using UpgradeExtensions::IntStatCalc;

/// Reads one stat's current value, int stats as floats.
using Reader = std::function<float(const ProgressEntity&)>;

// Wraps a getter of the state entity, such as attackStat, into a Reader. The component it returns
// is dereferenced unchecked, so it must already exist; RunFixture sees to that by calling
// InitStats. The cast lets int stats such as the bounce share one signature with the float ones.
template <class Getter>
Reader Current(Getter getter) {
    return [getter](const ProgressEntity& s) { return static_cast<float>((s.*getter)()->current); };
}

/// Every start/current stat of the run, by name, so a change can be shown to touch only its own.
const std::vector<std::pair<const char*, Reader>>& AllStats() {
    // Built once and shared by all tests. A name serves as the key in Snapshot, so it must be
    // unique: a second entry under the same name would overwrite the first and hide its changes. A
    // stat left out of this list can change without EachStatTypeChangesItsOwnStatAndNoOther
    // noticing.
    static const std::vector<std::pair<const char*, Reader>> stats = {
        {"attack", Current(&ProgressEntity::attackStat)},
        {"health", Current(&ProgressEntity::healthStat)},
        {"speed", Current(&ProgressEntity::speedStat)},
        {"rotation", Current(&ProgressEntity::rotationSpeed)},
        {"attackSpeed", Current(&ProgressEntity::attackSpeedStat)},
        {"axeSpeed", Current(&ProgressEntity::axeSpeedStat)},
        {"goldDrop", Current(&ProgressEntity::goldDropCoefStat)},
        {"itemDrop", Current(&ProgressEntity::itemDropChanceCoefStat)},
        {"collisionRadius", Current(&ProgressEntity::playerCollisionRadiusStat)},
        {"size", Current(&ProgressEntity::playerSizeStat)},
        {"levelUpHeal", Current(&ProgressEntity::levelUpHealStat)},
        {"heartHeal", Current(&ProgressEntity::heartHealStat)},
        {"evade", Current(&ProgressEntity::evadeChanceStat)},
        {"berserkAttack", Current(&ProgressEntity::berserkAttackStat)},
        {"berserkAttackSpeed", Current(&ProgressEntity::berserkAttackSpeedStat)},
        {"healthEvade", Current(&ProgressEntity::healthEvadeStat)},
        {"headshot", Current(&ProgressEntity::headshotChanceStat)},
        {"bulletSpeed", Current(&ProgressEntity::enemyBulletSpeedStat)},
        {"crit", Current(&ProgressEntity::critChanceStat)},
        {"startUpgrade", Current(&ProgressEntity::startUpgradeStat)},
        {"bounce", Current(&ProgressEntity::axeBounceStat)},
        {"invulnerability", Current(&ProgressEntity::invulnerabilityTimeStat)},
        {"meleeDef", Current(&ProgressEntity::meleeDefStat)},
        {"rangeDef", Current(&ProgressEntity::rangeDefStat)},
        {"trapDef", Current(&ProgressEntity::trapDefStat)},
        {"critDamage", Current(&ProgressEntity::critDamageCoefStat)},
        {"reflect", Current(&ProgressEntity::meleeDmgReflectStat)},
        {"flyingDmg", Current(&ProgressEntity::enemyFlyingDmgCoefStat)},
        {"groundDmg", Current(&ProgressEntity::enemyGroundDmgCoefStat)},
        {"meleeDmg", Current(&ProgressEntity::enemyMeleeDmgCoefStat)},
        {"rangeDmg", Current(&ProgressEntity::enemyRangeDmgCoefStat)},
    };
    return stats;
}

// Adds the before-and-after comparison to the fixture's run. Both methods read the player state
// that RunFixture stored after InitStats.
class StatsTest : public RunFixture {
protected:
    std::map<std::string, float> Snapshot() const {
        std::map<std::string, float> values;
        for (const auto& [name, read] : AllStats()) values[name] = read(*state);
        return values;
    }
    /// The stats whose current value differs from the snapshot, by how much.
    std::map<std::string, float> ChangedSince(const std::map<std::string, float>& before) const {
        // The comparison is exact, so even a tiny drift counts as a change. Unchanged stats are
        // left out, which makes an empty map mean that nothing moved.
        std::map<std::string, float> changed;
        for (const auto& [name, value] : Snapshot())
            if (value != before.at(name)) changed[name] = value - before.at(name);
        return changed;
    }
};

}  // namespace

TEST(StatCalcTest, MultiplyingAddsAShareOfTheStartValue) {
    struct Case {
        float start, current, value;
        UpgradeApplyType apply;
        float expected;
    };
    // The first two rows apply 10 % twice: 13 + 0.1 * 10 = 14, then 14 + 1 = 15. Counted from the
    // current value, the second step would give 15.4. SET ignores both start and current, and an
    // apply type outside the enum's known values leaves the current 13 alone.
    for (const Case& c :
         {Case{10, 13, 0.1f, UpgradeApplyType::MUL, 14}, Case{10, 14, 0.1f, UpgradeApplyType::MUL, 15},
          Case{10, 13, 2, UpgradeApplyType::ADD, 15}, Case{10, 13, -0.5f, UpgradeApplyType::SET, -0.5f},
          Case{10, 13, 9, static_cast<UpgradeApplyType>(7), 13}}) {
        EXPECT_FLOAT_EQ(FloatStatCalc(c.start, c.current, c.value, c.apply), c.expected);
    }
}

TEST(StatCalcTest, IntStatsRoundDown) {
    struct Case {
        int start, current;
        float value;
        UpgradeApplyType apply;
        int expected;
    };
    // The negative cases tell rounding down from cutting off the fraction: 1 - 1.5 = -0.5 becomes
    // -1, where a plain cast would give 0. MUL again takes its share of the start: 3 + 0.5 * 3 =
    // 4.5 becomes 4.
    for (const Case& c :
         {Case{1, 1, 1.5f, UpgradeApplyType::ADD, 2}, Case{3, 3, 0.5f, UpgradeApplyType::MUL, 4},
          Case{3, 3, 2.9f, UpgradeApplyType::SET, 2}, Case{1, 1, -1.5f, UpgradeApplyType::ADD, -1},
          Case{3, 3, -0.5f, UpgradeApplyType::MUL, 1}, Case{0, 2, 7, static_cast<UpgradeApplyType>(7), 2}}) {
        EXPECT_EQ(IntStatCalc(c.start, c.current, c.value, c.apply), c.expected)
            << c.start << " " << c.current << " " << c.value;
    }
}

TEST_F(StatsTest, EachStatTypeChangesItsOwnStatAndNoOther) {
    game.playerEntity()->RemovePlayer();  // as on the equipment screen: no hero in a room
    struct Case {
        StatType type;
        std::map<std::string, float> changed;
    };
    // Most types move one stat. DEFENSE moves all three defences, HEAL moves none as it acts on
    // the hero's health, and the bare numbers 2 and 14 are expected to do nothing.
    const std::vector<Case> cases = {
        {StatType::MAX_HEALTH, {{"health", 2}}},
        {StatType::AXE_SPEED, {{"axeSpeed", 2}}},
        {StatType::ATTACK, {{"attack", 2}}},
        {StatType::MELEE_DEF, {{"meleeDef", 2}}},
        {StatType::RANGE_DEF, {{"rangeDef", 2}}},
        {StatType::TRAP_DEF, {{"trapDef", 2}}},
        {StatType::BOUNCE, {{"bounce", 2}}},
        {StatType::ATTACK_SPEED, {{"attackSpeed", 2}}},
        {StatType::CRIT_CHANCE, {{"crit", 2}}},
        {StatType::LEVEL_UP_HEAL, {{"levelUpHeal", 2}}},
        {StatType::HEART_HEAL, {{"heartHeal", 2}}},
        {StatType::HEAL, {}},
        {StatType::EVADE_CHANCE, {{"evade", 2}}},
        {StatType::BERSERK_ATTACK, {{"berserkAttack", 2}}},
        {StatType::HEALTH_EVADE, {{"healthEvade", 2}}},
        {StatType::HEADSHOT_CHANCE, {{"headshot", 2}}},
        {StatType::ENEMY_BULLET_SPEED, {{"bulletSpeed", 2}}},
        {StatType::START_UPGRADE, {{"startUpgrade", 2}}},
        {StatType::DEFENSE, {{"meleeDef", 2}, {"rangeDef", 2}, {"trapDef", 2}}},
        {StatType::INVUL_TIME, {{"invulnerability", 2}}},
        {StatType::BERSERK_ATTACK_SPEED, {{"berserkAttackSpeed", 2}}},
        {StatType::GOLD_DROP_COEF, {{"goldDrop", 2}}},
        {StatType::ITEM_DROP_CHANCE_COEF, {{"itemDrop", 2}}},
        {StatType::PLAYER_SPEED, {{"speed", 2}}},
        {StatType::PLAYER_SIZE, {{"size", 2}}},
        {StatType::PLAYER_COLLISION_RADIUS, {{"collisionRadius", 2}}},
        {StatType::MELEE_DMG_REFLECT, {{"reflect", 2}}},
        {StatType::CRIT_DAMAGE_COEF, {{"critDamage", 2}}},
        {StatType::ENEMY_MELEE_DMG_COEF, {{"meleeDmg", 2}}},
        {StatType::ENEMY_RANGE_DMG_COEF, {{"rangeDmg", 2}}},
        {StatType::ENEMY_GROUND_DMG_COEF, {{"groundDmg", 2}}},
        {StatType::ENEMY_FLYING_DMG_COEF, {{"flyingDmg", 2}}},
        {static_cast<StatType>(2), {}},
        {static_cast<StatType>(14), {}},
    };
    for (const Case& c : cases) {
        // The state is not reset between cases, so the changes pile up: meleeDef rises by 2 for
        // MELEE_DEF and by 2 more for DEFENSE. A fresh snapshot for each case keeps the expected
        // difference at 2.
        const auto before = Snapshot();
        ApplyStat(game, *state, c.type, UpgradeApplyType::ADD, 2);
        // Comparing whole maps fails on a missing change as well as on an extra one. Exact
        // equality works because adding 2 to values such as 0.5, 4 or 100 loses nothing in a
        // float.
        EXPECT_EQ(ChangedSince(before), c.changed) << "stat type " << static_cast<int>(c.type);
    }
}

TEST_F(StatsTest, DefenceChangesEachOfTheThreeFromItsOwnStart) {
    state->ReplaceMeleeDefStat(1.f, 1.f);
    // Start and current differ here to show which one the share is taken from: 1.5 - 0.1 * 2 =
    // 1.3, while a share of the current value would give 1.35.
    state->ReplaceRangeDefStat(2.f, 1.5f);
    state->ReplaceTrapDefStat(0.5f, 0.5f);
    ApplyStat(game, *state, StatType::DEFENSE, UpgradeApplyType::MUL, -0.1f);
    EXPECT_FLOAT_EQ(state->meleeDefStat()->current, 0.9f);
    EXPECT_FLOAT_EQ(state->rangeDefStat()->current, 1.3f);
    EXPECT_FLOAT_EQ(state->trapDefStat()->current, 0.45f);
}

// The steps build on each other, so their order matters: the second health change starts from the
// 70 of 120 that the first one leaves.
TEST_F(StatsTest, TheHeroInTheRoomFollowsHisHealthSizeAndRadius) {
    ApplyStat(game, *state, StatType::MAX_HEALTH, UpgradeApplyType::ADD, 20);
    EXPECT_EQ(hero->health()->current, 70);  // from 50 of 100
    EXPECT_EQ(hero->health()->max, 120);
    // The hero's health moves by as much as the maximum does: from 120 to 60 is -60, so 70 becomes
    // 10.
    ApplyStat(game, *state, StatType::MAX_HEALTH, UpgradeApplyType::SET, 60);
    EXPECT_EQ(hero->health()->current, 10);
    EXPECT_EQ(hero->health()->max, 60);

    // A share of the start size: 1 + 0.5 * 1 = 1.5.
    ApplyStat(game, *state, StatType::PLAYER_SIZE, UpgradeApplyType::MUL, 0.5f);
    EXPECT_EQ(hero->visualSize()->value, 1.5f);
    ApplyStat(game, *state, StatType::PLAYER_COLLISION_RADIUS, UpgradeApplyType::ADD, 0.25f);
    EXPECT_EQ(hero->collisionRadius()->value, 0.75f);
}

TEST_F(StatsTest, HealChangesNoStatAndHealsTheHeroByItsApplyRule) {
    struct Case {
        UpgradeApplyType apply;
        float value;
        float expectedHealth;
    };
    // The health stat stands at 100; the hero at 50 of 100.
    for (const Case& c : {Case{UpgradeApplyType::ADD, 10, 60}, Case{UpgradeApplyType::MUL, 0.25f, 75},
                          Case{UpgradeApplyType::SET, 130, 80}, Case{UpgradeApplyType::ADD, 80, 100}}) {
        // Each case starts again from 50; otherwise the heals would add up and soon hit the
        // maximum.
        hero->ReplaceHealth(50.f, 100.f);
        const auto before = Snapshot();
        ApplyStat(game, *state, StatType::HEAL, c.apply, c.value);
        EXPECT_EQ(hero->health()->current, c.expectedHealth) << static_cast<int>(c.apply) << " " << c.value;
        EXPECT_TRUE(ChangedSince(before).empty());
    }
}
