/*
 * Pins down how taking an upgrade changes a run: its ability bit, its parameter components, the
 * stat values, the list of taken upgrades and the dungeon's pool. Small builders make library
 * records by hand; the calls under test write to the player-state entity, which the tests read
 * back through `state`. Calls within one test share that entity, so later expectations build on
 * earlier ones: bits pile up and added stat values stay. The pool lives in the dungeon progress
 * instead, so the fixture sets that up before any upgrade is taken.
 */
#include <functional>

#include "RunFixture.h"
#include "battle/upgrades/UpgradeExtensions.h"

namespace {

using UpgradeExtensions::AddUpgrade;
using UpgradeExtensions::ApplyLogic;
using UpgradeExtensions::UpgradeLogicActive;

// Sets value1 alone, the one number these stat modules need; the remaining fields keep their
// defaults.
LibUpgradeModule StatModule(StatType stat, UpgradeApplyType apply, float value) {
    LibUpgradeModule module;
    module.type = UpgradeType::STAT;
    module.statType = stat;
    module.applyType = apply;
    module.value1 = value;
    return module;
}

// What a value means depends on the ability: for CHAIN value1 becomes the count and value2 the
// downCoef. Values left out are 0.
LibUpgradeModule LogicModule(UpgradeLogicType logic, float v1, float v2 = 0, float v3 = 0) {
    LibUpgradeModule module;
    module.type = UpgradeType::LOGIC;
    module.logicType = logic;
    module.value1 = v1;
    module.value2 = v2;
    module.value3 = v3;
    return module;
}

// The module list does not exist until emplace() creates it, so that call must precede the loop.
// An upgrade built from no modules still has a list, an empty one. Keep the result in a local
// variable: the taken list and the pool hold pointers to it.
LibUpgrade Upgrade(int id, std::vector<LibUpgradeModule> modules) {
    LibUpgrade upgrade;
    upgrade.id = id;
    upgrade.modules.emplace();
    for (LibUpgradeModule& module : modules) upgrade.modules->emplace_back(module);
    return upgrade;
}

// Walks every component index and counts the occupied ones. Taken before and after a call, the
// difference shows whether components were added; a component that is merely replaced leaves the
// count unchanged.
int ComponentCount(const engine::Entity& entity) {
    int count = 0;
    for (int index = 0; index < entity.totalComponents(); ++index)
        count += entity.HasComponent(index) ? 1 : 0;
    return count;
}

class UpgradesTest : public RunFixture {
protected:
    UpgradesTest() {
        // AddUpgrade takes upgrades out of upgradesPool, so the dungeon progress must exist even
        // though these tests need no real dungeon. Pool and item list start empty.
        progress.SetDungeonProgress(nullptr, 0, 0, 0, std::vector<const LibUpgrade*>{},
                                    std::vector<const LibItem*>{}, std::vector<int>{}, false, 0.f);
    }
    // Returns the live vector, so a test can assign the pool and later see what AddUpgrade left in
    // it.
    std::vector<const LibUpgrade*>& Pool() { return progress.dungeonProgress()->upgradesPool; }
    int LogicBits() { return static_cast<int>(state->upgradeLogic()->value); }
};

}  // namespace

// Runs through the abilities on one player state without a reset, so each step also proves that
// the earlier bits survive.
TEST_F(UpgradesTest, EveryAbilitySetsItsBitAndReplacesItsParameters) {
    using Check = std::function<void(ProgressEntity&)>;
    struct Case {
        UpgradeLogicType logic;
        Check check;  // none: a flag without parameters
    };
    // Three different values, so parameters stored in the wrong field fail the check. The
    // fractions expose conversions to int: 1.5 becomes a shield or chain count of 1.
    const float a = 1.5f, b = 2.9f, c = -3.7f;
    const std::vector<Case> cases = {
        {UpgradeLogicType::KILL_HEAL, [&](ProgressEntity& s) { EXPECT_EQ(s.killHealStat()->value, a); }},
        {UpgradeLogicType::FROST,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.frostStat()->duration, a);
             EXPECT_EQ(s.frostStat()->normalPower, b);
             EXPECT_EQ(s.frostStat()->bossPower, c);
         }},
        {UpgradeLogicType::ADD_WEAPON_45, {}},
        {UpgradeLogicType::ADD_WEAPON_90, {}},
        {UpgradeLogicType::ADD_WEAPON_180, {}},
        {UpgradeLogicType::POISON,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.poisonStat()->duration, a);
             EXPECT_EQ(s.poisonStat()->interval, b);
             EXPECT_EQ(s.poisonStat()->perc, c);
         }},
        {UpgradeLogicType::WEAPON_SPECTRAL, {}},
        {UpgradeLogicType::DOUBLE_SHOT, {}},
        {UpgradeLogicType::FIRE,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.fireStat()->duration, a);
             EXPECT_EQ(s.fireStat()->interval, b);
             EXPECT_EQ(s.fireStat()->perc, c);
         }},
        {UpgradeLogicType::SHIELD, [&](ProgressEntity& s) { EXPECT_EQ(s.shieldStat()->count, 1); }},
        {UpgradeLogicType::CHAIN,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.chainStat()->count, 1);
             EXPECT_EQ(s.chainStat()->downCoef, b);
         }},
        {UpgradeLogicType::TIME_STOP, [&](ProgressEntity& s) { EXPECT_EQ(s.timeStopStat()->power, a); }},
        {UpgradeLogicType::BOOST, [&](ProgressEntity& s) { EXPECT_EQ(s.boostStat()->bulletSpeed, a); }},
        {UpgradeLogicType::MULTI_SHOT,
         [&](ProgressEntity& s) { EXPECT_EQ(s.multiShotStat()->delayPerc, a); }},
        {UpgradeLogicType::PLAYER_DMG_ENEMY_FREEZE,
         [&](ProgressEntity& s) { EXPECT_EQ(s.freezeStat()->duration, a); }},
        {UpgradeLogicType::ATTACK_AURA,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.attackAuraStat()->interval, a);
             EXPECT_EQ(s.attackAuraStat()->attackCoef, b);
             EXPECT_EQ(s.attackAuraStat()->radius, c);
         }},
        {UpgradeLogicType::ENEMY_HP_DOWN_HEADSHOT_UP,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.enemyHpDownHeadshotUpStat()->healthPerc, a);
             EXPECT_EQ(s.enemyHpDownHeadshotUpStat()->headshotChance, b);
         }},
        {UpgradeLogicType::ENEMY_HP_LOW_CRIT_CHANCE_UP,
         [&](ProgressEntity& s) { EXPECT_EQ(s.enemyHpLowCritChanceUpStat()->critChance, a); }},
        {UpgradeLogicType::SIMILAR_ENEMY_SHOT_ATTACK_UP,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.similarEnemyShotAttackUpStat()->shotAttackCoef, a);
             EXPECT_EQ(s.similarEnemyShotAttackUpStat()->maxCount, 2);  // 2.9 truncated
             // The ability also creates its hit counter, starting with no enemy (-1) and no hits.
             EXPECT_EQ(s.similarEnemyDmg()->enemyId, -1);
             EXPECT_EQ(s.similarEnemyDmg()->dmgCount, 0);
         }},
        {UpgradeLogicType::PLAYER_HP_DOWN_EVADE_CHANCE_UP,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.playerHpDownEvadeChanceUpStat()->healthPerc, a);
             EXPECT_EQ(s.playerHpDownEvadeChanceUpStat()->evadeChance, b);
         }},
        {UpgradeLogicType::PLAYER_HP_DOWN_RANGE_DEF_UP,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.playerHpDownRangeDefUpStat()->healthPerc, a);
             EXPECT_EQ(s.playerHpDownRangeDefUpStat()->def, b);
         }},
        {UpgradeLogicType::PLAYER_HP_DOWN_MELEE_DEF_UP,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.playerHpDownMeleeDefUpStat()->healthPerc, a);
             EXPECT_EQ(s.playerHpDownMeleeDefUpStat()->def, b);
         }},
        {UpgradeLogicType::REVIVE_CHANCE,
         [&](ProgressEntity& s) {
             EXPECT_EQ(s.reviveChanceStat()->chance, a);
             EXPECT_EQ(s.reviveChanceStat()->revive, 1);
         }},
        {UpgradeLogicType::FIRST_DMG_ATTACK_UP,
         [&](ProgressEntity& s) { EXPECT_EQ(s.firstDmgAttackUpStat()->attackCoef, a); }},
    };
    // Stops the test before the loop if a row is added or dropped without adjusting the count.
    ASSERT_EQ(cases.size(), 24u);
    int expectedBits = 0;
    for (const Case& it : cases) {
        // Must be read before ApplyLogic, since `added` is meant to cover this one ability.
        const int componentsBefore = ComponentCount(*state);
        ApplyLogic(*state, it.logic, a, b, c);
        expectedBits |= static_cast<int>(it.logic);
        EXPECT_EQ(LogicBits(), expectedBits);  // ORed into the bits taken before
        EXPECT_TRUE(UpgradeLogicActive(progress, it.logic));
        const int added = ComponentCount(*state) - componentsBefore;
        // An empty std::function tests as false; calling it would throw, so flag-only rows branch
        // off here and must add no component at all.
        if (it.check) {
            it.check(*state);
            // At least one rather than exactly one, because SIMILAR_ENEMY_SHOT_ATTACK_UP is
            // checked through two components.
            EXPECT_GE(added, 1) << static_cast<int>(it.logic);
        } else {
            EXPECT_EQ(added, 0) << static_cast<int>(it.logic);
        }
    }
}

// The second shield overwrites the first: the count ends at 3, where adding to the earlier -1
// would give 2.
TEST_F(UpgradesTest, TakingAnAbilityAgainReplacesItsParameters) {
    ApplyLogic(*state, UpgradeLogicType::SHIELD, -1.9f, 0, 0);
    EXPECT_EQ(state->shieldStat()->count, -1);  // truncated toward zero
    ApplyLogic(*state, UpgradeLogicType::SHIELD, 3, 0, 0);
    EXPECT_EQ(state->shieldStat()->count, 3);
    EXPECT_FALSE(UpgradeLogicActive(progress, UpgradeLogicType::FIRE));
    // NONE counts as not taken even while another ability's bit is set.
    EXPECT_FALSE(UpgradeLogicActive(progress, UpgradeLogicType::NONE));
}

// With the player state destroyed there are no bits to look at, and the query must answer false
// instead of reading them.
TEST_F(UpgradesTest, NoRunMeansNoAbility) {
    progress.playerStateEntity()->Destroy();
    EXPECT_FALSE(UpgradeLogicActive(progress, UpgradeLogicType::SHIELD));
}

// The effective value is start + level value * (level - 1), worked out separately for each of the
// module's values.
TEST_F(UpgradesTest, ALevelModuleGrowsByItsLevelValuePerLevelAboveTheFirst) {
    LibUpgradeLevelModule module;
    module.type = UpgradeType::STAT;
    module.statType = StatType::ATTACK;
    module.applyType = UpgradeApplyType::ADD;
    module.startValue1 = 1;
    module.levelValue1 = 0.5f;
    // Level 1 adds the bare start value: 10 + 1 = 11.
    UpgradeExtensions::ApplyLevelModule(progress, game, module, 1);
    EXPECT_EQ(state->attackStat()->current, 11);
    // Level 3 is worth 1 + 0.5 * 2 = 2, and ADD works on the current value, so 11 becomes 13.
    UpgradeExtensions::ApplyLevelModule(progress, game, module, 3);
    EXPECT_EQ(state->attackStat()->current, 13);

    // The same record turns into an ability module; its stat fields stay filled in but no longer
    // matter, as the type decides which ones are used.
    module.type = UpgradeType::LOGIC;
    module.logicType = UpgradeLogicType::CHAIN;
    module.startValue1 = 1;
    module.levelValue1 = 1;
    module.startValue2 = 0.5f;
    module.levelValue2 = 0.1f;
    // Three levels above the first: the count is 1 + 3 * 1 = 4 and the coefficient 0.5 + 3 * 0.1 =
    // 0.8, compared with a float tolerance because 0.1 has no exact binary form.
    UpgradeExtensions::ApplyLevelModule(progress, game, module, 4);
    EXPECT_EQ(state->chainStat()->count, 4);
    EXPECT_FLOAT_EQ(state->chainStat()->downCoef, 0.8f);
}

TEST_F(UpgradesTest, AnUpgradeIsListedLeavesThePoolOnceAndAppliesItsModulesInOrder) {
    // The order of the two stat modules shows in the result: multiplying first would give 15,
    // which SET would then overwrite with 20 instead of ending at 25.
    const LibUpgrade strong = Upgrade(7, {StatModule(StatType::ATTACK, UpgradeApplyType::SET, 20),
                                          StatModule(StatType::ATTACK, UpgradeApplyType::MUL, 0.5f),
                                          LogicModule(UpgradeLogicType::FIRE, 3, 0.5f, 0.2f)});
    const LibUpgrade other = Upgrade(8, {});
    // The pool may hold the same upgrade several times. Taking it removes one entry, so one of the
    // two pointers to `strong` has to remain.
    Pool() = {&other, &strong, &strong};
    // The last argument says whether the upgrade is also taken out of the pool; listing it and
    // applying its modules happen either way.
    AddUpgrade(progress, game, strong, true);
    EXPECT_EQ(state->attackStat()->current, 25);  // set to 20, then half the start of 10 added
    EXPECT_TRUE(UpgradeLogicActive(progress, UpgradeLogicType::FIRE));
    // Both lists are compared by address, so they must hold these very objects and not equal
    // copies.
    EXPECT_EQ(state->upgrades()->list, (std::vector<const LibUpgrade*>{&strong}));
    EXPECT_EQ(Pool(), (std::vector<const LibUpgrade*>{&other, &strong}));

    AddUpgrade(progress, game, other, false);  // a stored upgrade taken anew keeps the pool
    EXPECT_EQ(state->upgrades()->list, (std::vector<const LibUpgrade*>{&strong, &other}));
    EXPECT_EQ(Pool().size(), 2u);
    AddUpgrade(progress, game, other, true);
    AddUpgrade(progress, game, other, true);  // none left to take out: the pool stays
    EXPECT_EQ(Pool(), (std::vector<const LibUpgrade*>{&strong}));
}

TEST_F(UpgradesTest, CurrentBecomesStartForEveryStatButTheRotationSpeed) {
    // The first argument is the start value and the second the current one, so CurrentToStart has
    // to lift the start from 10 to 13.
    state->ReplaceAttackStat(10.f, 13.f);
    state->ReplaceAxeBounceStat(1, 3);
    state->ReplaceEnemyFlyingDmgCoefStat(1.f, 1.5f);
    // The exception: the start stays 720 although the current value is 360.
    state->ReplaceRotationSpeed(720.f, 360.f);
    UpgradeExtensions::CurrentToStart(progress);
    EXPECT_EQ(state->attackStat()->start, 13);
    EXPECT_EQ(state->axeBounceStat()->start, 3);
    EXPECT_EQ(state->enemyFlyingDmgCoefStat()->start, 1.5f);
    EXPECT_EQ(state->rotationSpeed()->start, 720);
}
