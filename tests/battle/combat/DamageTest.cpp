/*
 * Lands single blows on the hero, a common enemy or a boss and compares the returned DamageResult
 * with what the blow leaves behind: health, shield count, protection, the damage mark, floating
 * texts and sounds. Chances are set straight on the stats of pse, to ALWAYS or to zero, so the
 * outcome does not hang on a roll. A blow on the hero gives him a short protection, so it has to
 * be taken off before a second one can land in the same test. The last tests cover healing,
 * reviving and the attack and defence coefficients.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "CombatFixture.h"
#include "profile/save/SaveExtensions.h"
#include "profile/save/SaveSerializer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DamageTest : public CombatFixture {
protected:
    // Takes the component off at once instead of letting time run. Both callers have just hit the
    // hero, which is what gives him the component in the first place.
    void WaitOutInvulnerability() { hero->RemoveInvulnerability(); }
};

}  // namespace

TEST_F(DamageTest, TheDamagePathDecidesInOrder) {
    enum class Who { HERO, ENEMY, BOSS };
    // The defaults describe a blow that connects but does no harm: hit, no damage, full health, no
    // text. A row names only what differs, so the dodge and shield rows stay short.
    struct Case {
        const char* story;
        Who target;
        float attack;
        float evade = 0;
        float crit = 0;
        float head = 0;
        int shield = 0;
        bool invulnerable = false;
        bool dying = false;
        // A dodged or absorbed blow still counts as a hit; this is false only for targets that are
        // protected or dying.
        bool hit = true;
        float damage = 0;
        float health = 100;
        std::vector<std::string> shown = {};
    };
    // Rows that set two conditions at once show which is decided first. With a crit and a headshot
    // together, the crit makes 60 x 2 = 120 and the headshot would take the 100 health, so 120 is
    // dealt.
    const Case cases[] = {
        {.story = "a plain blow",
         .target = Who::ENEMY,
         .attack = 30,
         .damage = 30,
         .health = 70,
         .shown = {"-30"}},
        {.story = "a crit",
         .target = Who::ENEMY,
         .attack = 30,
         .crit = ALWAYS,
         .damage = 60,
         .health = 40,
         .shown = {"-60"}},
        {.story = "a headshot takes all",
         .target = Who::ENEMY,
         .attack = 30,
         .head = ALWAYS,
         .damage = 100,
         .health = 0,
         .shown = {"str_headshot"}},
        {.story = "a crit headshot keeps the larger",
         .target = Who::ENEMY,
         .attack = 60,
         .crit = ALWAYS,
         .head = ALWAYS,
         .damage = 120,
         .health = 0,
         .shown = {"str_headshot"}},
        {.story = "a boss has no head",
         .target = Who::BOSS,
         .attack = 30,
         .head = ALWAYS,
         .damage = 30,
         .health = 70,
         .shown = {"-30"}},
        {.story = "the hero has no weak spot",
         .target = Who::HERO,
         .attack = 30,
         .crit = ALWAYS,
         .head = ALWAYS,
         .damage = 30,
         .health = 70,
         .shown = {"-30"}},
        {.story = "the hero dodges",
         .target = Who::HERO,
         .attack = 30,
         .evade = ALWAYS,
         .shown = {"str_miss"}},
        {.story = "enemies never dodge",
         .target = Who::ENEMY,
         .attack = 30,
         .evade = ALWAYS,
         .damage = 30,
         .health = 70,
         .shown = {"-30"}},
        {.story = "a dodge comes before the shield",
         .target = Who::HERO,
         .attack = 30,
         .evade = ALWAYS,
         .shield = 1,
         .shown = {"str_miss"}},
        {.story = "a shield before any crit",
         .target = Who::ENEMY,
         .attack = 30,
         .crit = ALWAYS,
         .shield = 1},
        {.story = "protection before all",
         .target = Who::HERO,
         .attack = 30,
         .evade = ALWAYS,
         .invulnerable = true,
         .hit = false},
        {.story = "the dying take nothing", .target = Who::ENEMY, .attack = 30, .dying = true, .hit = false},
    };
    const LibEnemy& boss = EnemyKind(10, ::EnemyType::BOSS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // Drops the texts of the previous row, or FloatingTexts would report them again. The loop
        // walks a snapshot because destroying an entity changes the group.
        for (GameEntity& request : game.GetGroup(GameMatcher::Effect()).Snapshot()) request.Destroy();
        // All three chances are written for each row, zeros included, since an ALWAYS left from
        // the row before would decide this one.
        pse->evadeChanceStat()->current = c.evade;
        pse->critChanceStat()->current = c.crit;
        pse->headshotChanceStat()->current = c.head;
        // The hero is one entity shared by his rows, while an enemy or boss is new each time. The
        // resets below are there for him.
        GameEntity& target = c.target == Who::HERO   ? *hero
                             : c.target == Who::BOSS ? Enemy({0, 2}, 100, &boss)
                                                     : Enemy();
        target.ReplaceHealth(100.f, 100.f);
        // An earlier row's blow leaves the hero protected, and the next one would then come back
        // as no hit.
        if (target.hasInvulnerability()) target.RemoveInvulnerability();
        target.ReplaceShield(c.shield);
        if (c.invulnerable) target.AddInvulnerability(1.f);
        if (c.dying) target.AddDeath(1.f);

        const DamageResult result = Hit(target, c.attack, c.target == Who::HERO ? nullptr : hero);
        EXPECT_EQ(result.hit, c.hit);
        EXPECT_EQ(result.damage, c.damage);
        EXPECT_EQ(target.health()->current, c.health);
        EXPECT_EQ(FloatingTexts(), c.shown);
        // A shield is spent only by a blow that gets as far as the shield. In the dodge row the
        // count stays at 1, and in the crit row it falls from 1 to 0.
        const bool shieldTaken = c.shield > 0 && c.hit && c.evade == 0;
        EXPECT_EQ(target.shield()->count, shieldTaken ? c.shield - 1 : c.shield);
    }
}

// Two charges swallow the first two blows whole, and the third takes 10 from 100. Absorbed blows
// show no text, so the single "-10" comes from the third.
TEST_F(DamageTest, ShieldAbsorbsHitsThenBreaks) {
    hero->AddShield(2);
    BattleExtensions::AddEffectView(*hero, EffectViewType::SHIELD);
    for (float expected : {100.f, 100.f, 90.f}) {
        EXPECT_TRUE(Hit(*hero, 10).hit);
        EXPECT_EQ(hero->health()->current, expected);
        // The mark outlives the first blow, with one charge left, and goes with the second, when
        // the count reaches 0. On the third pass the health test fails first, so the shield is not
        // read.
        EXPECT_EQ(HasMark(*hero, EffectViewType::SHIELD), expected == 100.f && hero->shield()->count > 0);
        WaitOutInvulnerability();
    }
    EXPECT_THAT(FloatingTexts(), ElementsAre("-10"));
}

// A dodge reports both hit and evade, and grants the 0.5 of protection without damage or a sound.
TEST_F(DamageTest, ADodgedHitStillProtectsTheHero) {
    pse->evadeChanceStat()->current = ALWAYS;
    const DamageResult result = Hit(*hero, 30);
    EXPECT_TRUE(result.hit);
    EXPECT_TRUE(result.evade);
    EXPECT_EQ(result.damage, 0);
    EXPECT_EQ(hero->health()->current, 100);
    // Stops the test here if the component is absent, because the next line reads through it.
    ASSERT_TRUE(hero->hasInvulnerability());
    EXPECT_EQ(hero->invulnerability()->ttl, 0.5f);
    EXPECT_THAT(FloatingTexts(), ElementsAre("str_miss"));
    EXPECT_THAT(sounds, IsEmpty());
}

// The chance is taken from the health before the blow. The first one removes 50 but is rolled at a
// missing share of 0; the second is rolled at 0.5 x 4 = 2, which is more than certain.
TEST_F(DamageTest, MissingHealthRaisesTheHerosDodgeAndEnemiesNeverDodge) {
    pse->healthEvadeStat()->current = 4;  // a chance of 4 x the missing share
    EXPECT_FALSE(Hit(*hero, 50).evade);   // from full health: chance 0
    WaitOutInvulnerability();
    EXPECT_TRUE(Hit(*hero, 10).evade);  // from half health: chance 2
    pse->evadeChanceStat()->current = ALWAYS;
    GameEntity& bat = Enemy();
    EXPECT_FALSE(Hit(bat, 10, hero).evade);
    EXPECT_EQ(bat.health()->current, 90);
}

TEST_F(DamageTest, InvulnerableAndDyingTargetsAreLeftAlone) {
    GameEntity& dying = Enemy();
    dying.AddDeath(1.f);
    hero->AddInvulnerability(1.f);
    for (GameEntity* target : {hero, &dying}) {
        const DamageResult result = Hit(*target, 10);
        EXPECT_FALSE(result.hit);
        EXPECT_EQ(result.damage, 0);
        EXPECT_EQ(target->health()->current, 100);
        EXPECT_FALSE(target->hasDamage());
    }
    // Still the 1 given above: a refused blow does not replace the running protection with its own
    // 0.5.
    EXPECT_EQ(hero->invulnerability()->ttl, 1);
    EXPECT_THAT(FloatingTexts(), IsEmpty());
}

// The headshot takes the current 100, not the maximum of 500, and its text replaces the number.
TEST_F(DamageTest, AHeadshotTakesAllTheHealthThatIsLeft) {
    pse->headshotChanceStat()->current = ALWAYS;
    GameEntity& brute = Enemy({0, 2}, 500);
    brute.ReplaceHealth(100.f, 500.f);
    const DamageResult result = Hit(brute, 20, hero);
    EXPECT_EQ(result.damage, 100);
    EXPECT_EQ(brute.health()->current, 0);
    EXPECT_THAT(FloatingTexts(), ElementsAre("str_headshot"));
    // Reads the request itself, as FloatingTexts gives only the wording. The colour is opaque red.
    const GameEntity& text = static_cast<GameEntity&>(*game.GetGroup(GameMatcher::Effect()).entities()[0]);
    EXPECT_EQ(text.effect()->color, glm::vec4(1, 0, 0, 1));
}

TEST_F(DamageTest, BossesAreNeverHeadshotAndTheHeroNeverCritOrHeadshot) {
    pse->headshotChanceStat()->current = ALWAYS;
    pse->critChanceStat()->current = ALWAYS;
    GameEntity& boss = Enemy({0, 2}, 500, &EnemyKind(10, ::EnemyType::BOSS));
    EXPECT_EQ(Hit(boss, 20, hero).damage, 40);  // a crit of coefficient 2, no headshot
    // Both chances still stand at ALWAYS, so the plain 20 shows that they do not apply to blows on
    // the hero.
    EXPECT_EQ(Hit(*hero, 20, &boss).damage, 20);
}

// Health stops at 0 after losing 15, but the result, the text and the damage mark all carry the
// full 40.
TEST_F(DamageTest, AnOverkillShowsTheWholeBlow) {
    GameEntity& rat = Enemy({0, 2}, 15);
    const DamageResult result = Hit(rat, 40, hero);
    EXPECT_EQ(result.damage, 40);
    EXPECT_EQ(rat.health()->current, 0);
    EXPECT_THAT(FloatingTexts(), ElementsAre("-40"));
    EXPECT_EQ(rat.damage()->value, 40);
}

TEST_F(DamageTest, AZeroBlowLandsQuietly) {
    GameEntity& rat = Enemy();
    // Kept only to compare addresses later; it is not read through after the blow.
    const HealthComponent* before = rat.health();
    const DamageResult result = Hit(rat, 0, hero);
    EXPECT_TRUE(result.hit);
    EXPECT_EQ(result.damage, 0);
    EXPECT_NE(rat.health(), before);  // replaced, so its listeners hear of it
    EXPECT_EQ(rat.health()->current, 100);
    EXPECT_THAT(FloatingTexts(), IsEmpty());
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_FALSE(rat.hasDamage());
}

// The rat loses 10 + 5 + 3 = 18 and ends at 82. The tick shows its text like the others but adds
// no sound, so four blows give three sounds.
TEST_F(DamageTest, HitSoundsAndTheFramesFirstDamageMark) {
    GameEntity& rat = Enemy();
    Hit(rat, 10, hero);
    Hit(rat, 5, hero);
    BattleExtensions::Damage(game, profile, *pse, nullptr, rat, 3, true, services);  // a tick: silent
    Hit(*hero, 7, &rat);
    EXPECT_THAT(sounds, ElementsAre("MonsterDamage", "MonsterDamage", "PlayerDamage1"));
    // The first blow's value stays: not the sum of 18, nor the last 3. Nothing between these blows
    // clears the mark.
    EXPECT_EQ(rat.damage()->value, 10);
    EXPECT_EQ(rat.health()->current, 82);
    EXPECT_THAT(FloatingTexts(), ElementsAre("-10", "-5", "-3", "-7"));
}

TEST_F(DamageTest, EveryHitOnTheHeroIsSavedWithHisHealth) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "combat-save";
    std::filesystem::create_directories(folder);
    SaveFile file(folder);
    // The folder name is fixed, so a save left by an interrupted run could otherwise be found
    // here.
    file.Delete();
    SaveExtensions::FromSaveData(profile, *library, SaveData{}, 0);  // a whole new profile
    // The run starts with 100 health, so the 65 read later can only come from the blow of 35.
    profile.ReplaceRunProgress(std::vector<int>{}, 100.f, 0, 0, 1, 0, 0, std::map<int, int>{},
                               std::vector<int>{});
    // Attached after the profile is ready and right before the blow whose single write is counted.
    services.saveFile = &file;

    Hit(*hero, 35);
    EXPECT_EQ(profile.runProgress()->health, 65);
    // Stops here if nothing was written, since the next step reads the file's content without a
    // check.
    ASSERT_EQ(file.writes(), 1u);
    const SaveSerializer::Document saved = SaveSerializer::Deserialize(*file.Read());
    EXPECT_EQ(saved.root->runProgress->health, 65);

    Hit(Enemy(), 10, hero);  // the hero's blows are not his health
    EXPECT_EQ(file.writes(), 1u);
    std::filesystem::remove_all(folder);
}

// A coefficient of 3 changes nothing while the chance is unraised: 10 stays 10. Once the crit is
// certain the same blow deals 30.
TEST_F(DamageTest, CritsMultiplyOnlyWhenRolled) {
    GameEntity& rat = Enemy();
    pse->critDamageCoefStat()->current = 3;
    EXPECT_EQ(Hit(rat, 10, hero).damage, 10);
    pse->critChanceStat()->current = ALWAYS;
    EXPECT_EQ(Hit(rat, 10, hero).damage, 30);
}

TEST_F(DamageTest, TheFirstHitOnAnUnhurtEnemyIsStronger) {
    Upgrade(UpgradeLogicType::FIRST_DMG_ATTACK_UP);
    // The factor for an enemy at full health: 10 x 2 = 20. The rat is hurt after that, so its
    // second blow is a plain 10.
    pse->AddFirstDmgAttackUpStat(2.f);
    GameEntity& rat = Enemy();
    EXPECT_EQ(Hit(rat, 10, hero).damage, 20);
    EXPECT_EQ(Hit(rat, 10, hero).damage, 10);
    EXPECT_EQ(Hit(Enemy(), 10).damage, 10);  // no attacker, no bonus
}

TEST_F(DamageTest, RepeatedHitsOnOneEnemyGrowUpToTheCap) {
    Upgrade(UpgradeLogicType::SIMILAR_ENEMY_SHOT_ATTACK_UP);
    pse->AddSimilarEnemyShotAttackUpStat(0.1f, 3);
    // Enough health for the whole series: the rat takes 590 in all, so death cannot cut the growth
    // short.
    GameEntity& rat = Enemy({0, 2}, 1000);
    GameEntity& bat = Enemy({0, 3}, 1000);
    std::vector<float> dealt;
    for (GameEntity* target : {&rat, &rat, &rat, &rat, &rat, &bat})
        dealt.push_back(Hit(*target, 100, hero).damage);
    // Each repeat adds 0.1 of the base, three times at most, so the fourth and fifth blows both
    // deal 130. Changing to the bat starts again at 100. The match allows for rounding because 0.1
    // has no exact binary form.
    EXPECT_THAT(dealt,
                testing::Pointwise(testing::FloatEq(), std::vector<float>{100, 110, 120, 130, 130, 100}));
}

TEST_F(DamageTest, HealFillsUpToTheMaximumAndShowsWhatItGave) {
    struct Case {
        float current;
        float heal;
        float after;
        std::vector<std::string> shown;
    };
    // From 95 only 5 of the 10 fit, and the text says so. A full hero gains nothing, and a
    // negative heal is ignored instead of hurting him.
    for (const Case& c : {Case{95, 10, 100, {"+5"}}, Case{100, 10, 100, {}}, Case{50, -5, 50, {}}}) {
        SCOPED_TRACE(c.current);
        hero->ReplaceHealth(c.current, 100.f);
        for (GameEntity& request : game.GetGroup(GameMatcher::Effect()).Snapshot()) request.Destroy();
        BattleExtensions::Heal(game, *hero, c.heal);
        EXPECT_EQ(hero->health()->current, c.after);
        EXPECT_EQ(FloatingTexts(), c.shown);
        // The particle is requested together with the text, so a heal that gives nothing shows
        // neither.
        EXPECT_EQ(Requests("PTKM3_Hit_Leaves_A_Air_2"), c.shown.empty() ? 0 : 1);
    }
}

// The second pass finds the shield from the first still unspent and must end with a count of 1
// again, so reviving sets the charge and does not pile it up.
TEST_F(DamageTest, EveryReviveIsHeardEvenTwiceInARoom) {
    auto revives = game.CreateCollector(GameMatcher::Revive());
    for (int revive = 0; revive < 2; ++revive) {
        hero->ReplaceHealth(0.f, 100.f);
        hero->ReplaceDeath(1.f);
        BattleExtensions::PlayerRevive(game);
        EXPECT_EQ(revives->count(), 1);
        // Emptied so that the second revive has to be collected anew to make the count 1.
        revives->ClearCollectedEntities();
        EXPECT_FALSE(hero->hasDeath());
        EXPECT_EQ(hero->health()->current, 100);
        EXPECT_EQ(hero->shield()->count, 1);
        EXPECT_TRUE(HasMark(*hero, EffectViewType::SHIELD));
        EXPECT_EQ(hero->invulnerability()->ttl, 2);
    }
}

TEST_F(DamageTest, GroupCoefficientsMultiplyAndLowHealthDefencesAdd) {
    pse->enemyFlyingDmgCoefStat()->current = 2;
    pse->enemyRangeDmgCoefStat()->current = 1.5f;
    pse->enemyGroundDmgCoefStat()->current = 5;
    // Groups are bits, so one enemy can be in two. Its coefficients multiply, 2 x 1.5 = 3, and the
    // ground value of 5 stays out.
    const auto flyingShooter =
        static_cast<EnemyGroup>(static_cast<int>(EnemyGroup::FLYING) | static_cast<int>(EnemyGroup::RANGE));
    EXPECT_EQ(BattleExtensions::AttackCoef(*pse, flyingShooter), 3);
    EXPECT_EQ(BattleExtensions::AttackCoef(*pse, EnemyGroup::NONE), 1);

    // The -0.25 is added to the defence and not multiplied in: at 40 of 100 health 0.8 becomes
    // 0.55. It needs both the low health and the taken upgrade, and leaves the range defence at 1.
    pse->AddPlayerHpDownMeleeDefUpStat(0.5f, -0.25f);
    pse->meleeDefStat()->current = 0.8f;
    EXPECT_EQ(BattleExtensions::PlayerMeleeDefense(*pse, *hero), 0.8f);
    hero->ReplaceHealth(40.f, 100.f);
    EXPECT_EQ(BattleExtensions::PlayerMeleeDefense(*pse, *hero), 0.8f);  // the upgrade is not taken
    Upgrade(UpgradeLogicType::PLAYER_HP_DOWN_MELEE_DEF_UP);
    EXPECT_FLOAT_EQ(BattleExtensions::PlayerMeleeDefense(*pse, *hero), 0.55f);
    EXPECT_EQ(BattleExtensions::PlayerRangeDefense(*pse, *hero), 1);
}
