/*
 * Checks what InitStats writes into the run's player state, first for a hero with neither
 * equipment nor talents, then for one with a sword, an armor and two talents. The constructor
 * fills the library and the profile, a test may strip or alter them, and Init then computes the
 * stats anew. That second call is needed because RunFixture has already run InitStats on its own
 * plainer hero.
 */
#include "RunFixture.h"
#include "battle/upgrades/RunStats.h"
#include "battle/upgrades/UpgradeExtensions.h"

namespace {

// Builds a module that adds to one stat. The value grows with the level: startValue 1 and
// levelValue 1 give 1 at level 1 and 1 + 2 * 1 = 3 at level 3. A levelValue of 0 keeps it
// constant.
LibUpgradeLevelModule AddStat(StatType stat, float startValue, float levelValue) {
    LibUpgradeLevelModule module;
    module.type = UpgradeType::STAT;
    module.statType = stat;
    module.applyType = UpgradeApplyType::ADD;
    module.startValue1 = startValue;
    module.levelValue1 = levelValue;
    return module;
}

// The module list is optional in the library, so it has to be emplaced before anything is added to
// it.
LibColor Colour(ColorType color, std::vector<LibUpgradeLevelModule> modules) {
    LibColor entry;
    entry.color = color;
    entry.maxLevel = 10;
    entry.modules.emplace();
    for (auto& module : modules) entry.modules->emplace_back(module);
    return entry;
}

/// A library hero, a green sword and a blue armor, and two talents, one of them still locked.
class RunStatsTest : public RunFixture {
protected:
    // The library is changed in place through the fixture's non-const pointer, so the contexts,
    // which share the same object, see these numbers.
    RunStatsTest() {
        game.playerEntity()->RemovePlayer();  // stats are set up before the first room
        LibPlayer& player = *library->player;
        player.attack = 12;
        player.health = 150;
        player.speed = 5;
        player.rotationSpeed = 540;
        player.attackSpeed = 0.8f;
        player.weaponSpeed = 9;
        // The two heals differ so that a test can tell which field ends up in which stat.
        player.heartHeal = 7;
        player.levelUpHeal = 9;
        library->globals->invulnerabilityTtl = 0.8f;

        LibWeapon sword;
        sword.id = 5;
        sword.bounce = 2;
        sword.speed = 11;
        sword.attackSpeed = 1.5f;
        sword.critChance = 0.1f;
        sword.colors.emplace();
        // A decoy: the equipped sword is green, so these 100 points of attack must not show up in
        // the sum.
        sword.colors->emplace_back(Colour(ColorType::WHITE, {AddStat(StatType::ATTACK, 100, 0)}));
        sword.colors->emplace_back(Colour(ColorType::GREEN, {AddStat(StatType::ATTACK, 1, 1)}));
        library->weapons->emplace_back(sword);
        LibArmor armor;
        armor.id = 6;
        armor.colors.emplace();
        armor.colors->emplace_back(Colour(ColorType::BLUE, {AddStat(StatType::MAX_HEALTH, 10, 0)}));
        library->armors->emplace_back(armor);
        // An item has its own id and points to its weapon or armor by contentId: item 50 stands
        // for sword 5, item 60 for armor 6.
        library->items->emplace_back(Item(50, ItemType::WEAPON, 5));
        library->items->emplace_back(Item(60, ItemType::ARMOR, 6));

        LibTalent strength;
        strength.id = 1;
        strength.modules.emplace();
        // Applied as MUL, this is a share of the starting attack: 0.1 of 12 is 1.2.
        LibUpgradeLevelModule share = AddStat(StatType::ATTACK, 0.1f, 0);
        share.applyType = UpgradeApplyType::MUL;
        strength.modules->emplace_back(share);
        LibTalent locked;
        locked.id = 2;
        locked.unlockLevel = 5;
        locked.modules.emplace();
        locked.modules->emplace_back(AddStat(StatType::CRIT_CHANCE, 0.5f, 0));
        library->talents->emplace_back(strength);
        library->talents->emplace_back(locked);

        // The sword is at level 3, which makes its green module worth 3 attack; the armor is at
        // level 1 and adds its plain 10 health.
        auto weapon =
            std::make_shared<ItemProfile>(ItemProfile{library->GetItem(50), 3, ColorType::GREEN, 1});
        auto body = std::make_shared<ItemProfile>(ItemProfile{library->GetItem(60), 1, ColorType::BLUE, 1});
        profile.SetEquip(weapon, body, nullptr, nullptr);
        profile.SetTalents(
            std::vector<TalentProfile>{{library->GetTalent(1), 1}, {library->GetTalent(2), 1}});
    }
    static LibItem Item(int id, ItemType type, int contentId) {
        LibItem item;
        item.id = id;
        item.type = type;
        item.contentId = contentId;
        return item;
    }
    void Init() { ProgressExtensions::InitStats(progress, game, profile, *library); }
};

}  // namespace

TEST_F(RunStatsTest, ANakedHeroStartsFromTheLibrarysNumbers) {
    // With equipment and talents gone, only the library's hero and the test group below can shape
    // the stats.
    profile.RemoveEquip();
    profile.RemoveTalents();
    // The coefficient multiplies the library's speed: 5 * 1.2 = 6, the value expected in the speed
    // row. The other rows keep their library numbers.
    LibAbCoef moveSpeed;
    moveSpeed.type = ABCoefType::PLAYER_MOVE_SPEED;
    moveSpeed.def = 1.2f;
    LibAbGroup group;
    group.coefs.emplace();
    group.coefs->emplace_back(moveSpeed);
    // The profile is given the group's address, so the group has to stay alive for as long as the
    // profile may be asked about it.
    profile.SetAb(1, &group);
    Init();

    ProgressEntity& s = *progress.playerStateEntity();
    struct Case {
        const char* name;
        float start, current, expected;
    };
    // The levelUpHeal stat takes the library's heartHeal of 7, and the heartHeal stat its
    // levelUpHeal of 9. The rows from collisionRadius down expect values that neither BasePlayer
    // nor the constructor sets on the library's hero.
    for (const Case& c : {
             Case{"attack", s.attackStat()->start, s.attackStat()->current, 12},
             Case{"health", s.healthStat()->start, s.healthStat()->current, 150},
             Case{"speed", s.speedStat()->start, s.speedStat()->current, 6},
             Case{"rotation", s.rotationSpeed()->start, s.rotationSpeed()->current, 540},
             Case{"attackSpeed", s.attackSpeedStat()->start, s.attackSpeedStat()->current, 0.8f},
             Case{"axeSpeed", s.axeSpeedStat()->start, s.axeSpeedStat()->current, 9},
             Case{"levelUpHeal", s.levelUpHealStat()->start, s.levelUpHealStat()->current, 7},  // crosswise
             Case{"heartHeal", s.heartHealStat()->start, s.heartHealStat()->current, 9},
             Case{"invulnerability", s.invulnerabilityTimeStat()->start, s.invulnerabilityTimeStat()->current,
                  0.8f},
             Case{"collisionRadius", s.playerCollisionRadiusStat()->start,
                  s.playerCollisionRadiusStat()->current, 0.5f},
             Case{"size", s.playerSizeStat()->start, s.playerSizeStat()->current, 1},
             Case{"critDamage", s.critDamageCoefStat()->start, s.critDamageCoefStat()->current, 2},
             Case{"crit", s.critChanceStat()->start, s.critChanceStat()->current, 0},
             Case{"meleeDef", s.meleeDefStat()->start, s.meleeDefStat()->current, 1},
             Case{"bulletSpeed", s.enemyBulletSpeedStat()->start, s.enemyBulletSpeedStat()->current, 1},
             Case{"bounce", static_cast<float>(s.axeBounceStat()->start),
                  static_cast<float>(s.axeBounceStat()->current), 0},
         }) {
        // Both halves of each stat are checked, since later upgrades by share count from start and
        // not from current.
        EXPECT_FLOAT_EQ(c.start, c.expected) << c.name;
        EXPECT_FLOAT_EQ(c.current, c.expected) << c.name;
    }
    EXPECT_EQ(s.donateReviveStat()->count, 1);
    EXPECT_EQ(s.enemyAttackCoef()->value, 1);
    EXPECT_EQ(s.startSpeedStat()->value, 0);
}

TEST_F(RunStatsTest, EquipmentAndUnlockedTalentsAddTheirModulesAndTheSumBecomesTheStart) {
    // Leftovers planted on purpose: InitStats must wipe the active logic and the stored health, as
    // the last lines of the test check.
    progress.playerStateEntity()->upgradeLogic()->value = UpgradeLogicType::FIRE;  // from an earlier run
    progress.playerStateEntity()->playerState()->health = 33;
    Init();
    ProgressEntity& s = *progress.playerStateEntity();
    // The weapon's speeds replace the hero's and are not added to them: 11 and not 9 + 11, 1.5 and
    // not 0.8 + 1.5.
    EXPECT_EQ(s.axeBounceStat()->current, 2);  // the sword's own numbers
    EXPECT_EQ(s.axeSpeedStat()->current, 11);
    EXPECT_EQ(s.attackSpeedStat()->current, 1.5f);
    EXPECT_FLOAT_EQ(s.critChanceStat()->current, 0.1f);  // the locked talent's 0.5 is not added
    // 12, the green colour's 1 + 1 per level above the first at level 3, the talent's 10 % of 12.
    EXPECT_FLOAT_EQ(s.attackStat()->current, 12 + 3 + 1.2f);
    // Once the modules are in, the sum of 16.2 becomes the new start, so an upgrade of 10 % picked
    // during the run adds 1.62 and not 1.2.
    EXPECT_FLOAT_EQ(s.attackStat()->start, s.attackStat()->current);
    EXPECT_EQ(s.healthStat()->start, 160);  // the blue armor
    EXPECT_FALSE(UpgradeExtensions::UpgradeLogicActive(progress, UpgradeLogicType::FIRE));
    EXPECT_TRUE(s.upgrades()->list.empty());
    EXPECT_EQ(s.playerState()->health, 0);
}
