/*
 * Runs BattleSystem on hand-made contacts and checks what one frame of fighting does to health,
 * statuses, weapons, bullets and the room statistics. A test places objects with the fixture's
 * helpers, reports touches between them, runs a frame and reads the components back. Contacts are
 * plain id lists that stay filled until cleared, so most tests use Frame(), which forgets them
 * afterwards. Where no second frame follows, Execute() may be called directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "battle/combat/BattleSystem.h"

using testing::ElementsAre;

namespace {

class BattleSystemTest : public CombatFixture {
protected:
    // Contacts are dropped after Execute; left in place, the next frame would resolve the same
    // touches a second time.
    void Frame() {
        battle.Execute();
        ForgetContacts();
    }

    BattleSystem battle{contexts, services};
};

}  // namespace

// Touch() writes the contact on both sides, yet the rat loses 10 once and not twice. The bullet is
// resolved before the rat's own touch, although that touch was reported first.
TEST_F(BattleSystemTest, OneTouchOfTwoObjectsHitsOnce) {
    GameEntity& rat = Enemy({0, 2}, 100, &EnemyKind(7));
    GameEntity& axe = Weapon(10, {0, 1}, 5);  // a chain, so the weapon lives on
    GameEntity& shot = Bullet(rat, BulletKind(4));
    GameEntity& spikes = Trap();
    // Even with an invulnerability time of 0, the first hit shields the hero for the rest of this
    // frame, so the rat's 7 and the trap's 10 never land.
    pse->invulnerabilityTimeStat()->current = 0;
    Touch(axe, rat);
    Touch(rat, *hero);
    Touch(shot, *hero);
    Touch(spikes, *hero);
    battle.Execute();
    EXPECT_EQ(rat.health()->current, 90);
    EXPECT_EQ(hero->health()->current, 96);  // the bullet came first; its hit protects him
    EXPECT_THAT(FloatingTexts(), ElementsAre("-4", "-10"));
}

TEST_F(BattleSystemTest, ABulletIsScaledByTheRoomAndTheHerosRangeDefence) {
    GameEntity& archer = Enemy();
    const LibBullet& arrow = BulletKind(10);
    GameEntity& shot = Bullet(archer, arrow);
    // The damage is 10 * 2 for the room * 1.5 from enemyHealthCoef * 0.5 for the range defence =
    // 15, leaving 85 health. The statistics record the same 15, after defence.
    pse->enemyAttackCoef()->value = 2;
    library->globals->enemyHealthCoef = 1.5f;
    library->globals->enemyAttackCoef = 100;  // read by nothing
    pse->rangeDefStat()->current = 0.5f;
    Touch(shot, *hero);
    Frame();
    EXPECT_EQ(hero->health()->current, 85);
    // A hit taken lowers the boost target by damageDown: 0.5 - 0.2 = 0.3.
    EXPECT_FLOAT_EQ(progress.boost()->to, 0.3f);
    EXPECT_EQ(progress.statisticsRoom()->bulletDamage[arrow.id], 15);
    EXPECT_TRUE(shot.isDestroyed());
    EXPECT_EQ(Requests("PTKM4 Hit Paint A (Green)"), 1);
}

TEST_F(BattleSystemTest, WithTheRoomClearedAStrayBulletNoLongerHurts) {
    GameEntity& archer = Enemy();
    LibBullet& wisp = BulletKind(10);
    wisp.destroyOnCollision = false;
    GameEntity& shot = Bullet(archer, wisp);
    // The archer is the only enemy, so the room is now cleared while its bullet is still flying.
    // The hit effect still plays, and the bullet survives because destroyOnCollision is off.
    archer.Destroy();
    Touch(shot, *hero);
    Frame();
    EXPECT_EQ(hero->health()->current, 100);
    EXPECT_FALSE(shot.isDestroyed());
    EXPECT_EQ(Requests("PTKM4 Hit Paint A (Green)"), 1);
}

TEST_F(BattleSystemTest, APoisonBulletPoisonsThroughAShieldButNotThroughADodge) {
    GameEntity& spitter = Enemy();
    LibBullet& venom = BulletKind(10);
    venom.effectType = BulletEffectType::POISON;
    // The first number becomes the poison's duration and the third its damage.
    venom.effectParameters = std::vector<float>{3, 1, 5};
    hero->AddShield(1);
    Touch(Bullet(spitter, venom), *hero);
    Frame();
    EXPECT_EQ(hero->health()->current, 100);
    ASSERT_TRUE(hero->hasPoison());
    EXPECT_EQ(hero->poison()->duration, 3);
    EXPECT_EQ(hero->poison()->damage, 5);
    EXPECT_TRUE(HasMark(*hero, EffectViewType::POISON));

    hero->RemovePoison();
    // The blocked hit left the hero invulnerable. Clearing that, along with the old poison, leaves
    // the dodge to decide the second shot.
    hero->RemoveInvulnerability();
    pse->evadeChanceStat()->current = ALWAYS;
    Touch(Bullet(spitter, venom), *hero);
    Frame();
    EXPECT_FALSE(hero->hasPoison());
}

TEST_F(BattleSystemTest, TheFreezeUpgradeFreezesShootersAndTouchersButNoBoss) {
    Upgrade(UpgradeLogicType::PLAYER_DMG_ENEMY_FREEZE);
    // The upgrade bit switches the effect on, while this component supplies the duration of 2 that
    // lands in the enemy's freeze.
    pse->AddFreezeStat(2.f);
    GameEntity& archer = Enemy({0, 3});
    GameEntity& boss = Enemy({0, 4}, 500, &EnemyKind(10, ::EnemyType::BOSS));
    GameEntity& brute = Enemy({0, 1});
    hero->AddInvulnerability(5.f);  // freezing does not need the hit to land
    Touch(Bullet(archer, BulletKind()), *hero);
    Touch(Bullet(boss, BulletKind()), *hero);
    Touch(brute, *hero);
    Frame();
    EXPECT_EQ(archer.freeze()->value, 2);
    EXPECT_TRUE(HasMark(archer, EffectViewType::FREEZE));
    EXPECT_TRUE(brute.hasFreeze());
    EXPECT_FALSE(boss.hasFreeze());
}

TEST_F(BattleSystemTest, AWeaponHitScalesByGroupAndPushesTheEnemyAway) {
    // The bat stands 3-4-5 from the origin, where both hero and axe are, so the push direction is
    // exactly (0.6, 0.8). Its length is the enemy's speed of 2 times 3.
    GameEntity& bat = Enemy({3, 4}, 100, &EnemyKind(10, ::EnemyType::NORMAL, EnemyGroup::FLYING));
    pse->enemyFlyingDmgCoefStat()->current = 1.5f;
    GameEntity& axe = Weapon(10, {0, 0});
    Touch(axe, bat);
    Frame();
    // 10 * 1.5 for a flying enemy = 15 damage.
    EXPECT_EQ(bat.health()->current, 85);
    EXPECT_EQ(progress.statisticsRoom()->playerDamage, 15);
    // A landed hit raises the boost target by hitAdd / max: 0.5 + 1 / 10 = 0.6.
    EXPECT_FLOAT_EQ(progress.boost()->to, 0.6f);
    EXPECT_EQ(bat.bounceDirection()->value, engine::Vec2(0.6f, 0.8f) * 2.f * 3.f);
    // With a chain of 0 the weapon is spent on its first hit.
    EXPECT_TRUE(axe.isDestroyed());
}

TEST_F(BattleSystemTest, WeaponStatusesRenewWithoutLosingTheirTickPhase) {
    Upgrade(UpgradeLogicType::FROST);
    Upgrade(UpgradeLogicType::POISON);
    Upgrade(UpgradeLogicType::FIRE);
    pse->AddFrostStat(1.5f, 0.5f, 0.8f);
    pse->AddPoisonStat(3.f, 1.f, 0.2f);
    pse->AddFireStat(2.f, 0.5f, 0.1f);
    GameEntity& rat = Enemy();
    rat.AddPoison(0.5f, 1.f, 1.f, 0.4f);  // 0.4 s into its interval
    rat.AddDeath(1.f);                    // a dying enemy still takes them
    Touch(Weapon(), rat);
    Frame();
    EXPECT_EQ(rat.frost()->value, 1.5f);
    // The new 3 s are extended by the 0.4 s already counted toward the next tick. Resetting the
    // time instead would delay that tick whenever the enemy is hit again.
    EXPECT_FLOAT_EQ(rat.poison()->duration, 3.4f);
    EXPECT_FLOAT_EQ(rat.poison()->time, 0.4f);
    // The status damage is a share of the attack: 10 * 0.2 = 2 for poison and 10 * 0.1 = 1 for
    // fire.
    EXPECT_FLOAT_EQ(rat.poison()->damage, 2);
    EXPECT_EQ(rat.fire()->duration, 2);
    EXPECT_EQ(rat.fire()->time, 0);
    EXPECT_FLOAT_EQ(rat.fire()->damage, 1);
    for (EffectViewType mark : {EffectViewType::FROST, EffectViewType::POISON, EffectViewType::FIRE})
        EXPECT_TRUE(HasMark(rat, mark));
}

TEST_F(BattleSystemTest, AChainingWeaponTurnsToTheNearestLivingEnemy) {
    // Two further targets, each hit halving the weapon's attack.
    pse->ReplaceChainStat(2, 0.5f);
    GameEntity& first = Enemy({0, 2});
    // The dying enemy (0.5 away) and the inactive one (0.5 away) are closer than `near` (3) and
    // `far` (4), so picking by distance alone would choose wrongly.
    GameEntity& dead = Enemy({0, 2.5f});
    dead.AddDeath(1.f);
    GameEntity& asleep = Enemy({0.5f, 2});
    asleep.ReplaceActive(false);
    GameEntity& far = Enemy({4, 2});
    GameEntity& near = Enemy({0, 5});
    GameEntity& axe = Weapon(10, {0, 2}, 2);
    Touch(axe, first);
    Frame();
    EXPECT_EQ(axe.chain()->value, 1);
    EXPECT_THAT(axe.chain()->enemies, ElementsAre(first.id()->value));
    EXPECT_EQ(axe.attack()->value, 5);
    EXPECT_EQ(axe.direction()->value, engine::Vec2(0, 1));
    EXPECT_FALSE(axe.isDestroyed());

    // The axe has not moved from (0, 2). `first` stands right there but is in the list of enemies
    // already struck, which leaves `far`.
    Touch(axe, near);
    Frame();
    EXPECT_EQ(near.health()->current, 95);
    EXPECT_EQ(axe.direction()->value, engine::Vec2(1, 0));  // toward `far`
    Touch(axe, far);
    Frame();
    // The chain counts 2, 1, 0, -1; the weapon is destroyed when it drops below zero, so a chain
    // of 2 gives three hits.
    EXPECT_EQ(axe.chain()->value, -1);
    EXPECT_TRUE(axe.isDestroyed());
}

TEST_F(BattleSystemTest, ASpectralWeaponOutlivesItsChain) {
    Upgrade(UpgradeLogicType::WEAPON_SPECTRAL);
    GameEntity& rat = Enemy();
    GameEntity& axe = Weapon();
    Touch(axe, rat);
    Frame();
    // The chain still runs down to -1, but with this upgrade that no longer destroys the weapon.
    EXPECT_EQ(axe.chain()->value, -1);
    EXPECT_FALSE(axe.isDestroyed());
}

TEST_F(BattleSystemTest, AnEnemyTouchIsMeleeDamageAndTheHeroStrikesBack) {
    const LibEnemy& brute = EnemyKind(20);
    GameEntity& enemy = Enemy({0, 1}, 100, &brute);
    // 20 * 0.5 = 10 damage to the hero, booked under the enemy kind's id. The 20 struck back
    // counts as player damage.
    pse->meleeDefStat()->current = 0.5f;
    pse->meleeDmgReflectStat()->current = 2;
    Touch(enemy, *hero);
    Frame();
    EXPECT_EQ(hero->health()->current, 90);
    EXPECT_EQ(progress.statisticsRoom()->meleeDamage[brute.id], 10);
    EXPECT_EQ(enemy.health()->current, 80);
    EXPECT_EQ(progress.statisticsRoom()->playerDamage, 20);
    EXPECT_EQ(enemy.bounceDirection()->value, engine::Vec2(0, 6));
}

TEST_F(BattleSystemTest, AnInvulnerableHeroStillPushesTouchersOff) {
    GameEntity& enemy = Enemy({-1, 0});
    pse->meleeDmgReflectStat()->current = 1;
    // With the hit blocked there is no damage, no strike back and no boost loss, but the push of
    // speed 2 * 3 = 6 still happens.
    hero->AddInvulnerability(1.f);
    Touch(enemy, *hero);
    Frame();
    EXPECT_EQ(hero->health()->current, 100);
    EXPECT_EQ(enemy.health()->current, 100);
    EXPECT_EQ(progress.boost()->to, 0.5f);
    EXPECT_EQ(enemy.bounceDirection()->value, engine::Vec2(-6, 0));
}

TEST_F(BattleSystemTest, TrapsHurtByTheTrapDefenceAndSplashEvenWhenBlocked) {
    GameEntity& spikes = Trap();
    // 10 from the library's trapDamage * 0.5 = 5. That hit makes the hero invulnerable, so the
    // second touch costs nothing yet adds another splash.
    pse->trapDefStat()->current = 0.5f;
    Touch(spikes, *hero);
    Frame();
    EXPECT_EQ(hero->health()->current, 95);
    EXPECT_EQ(progress.statisticsRoom()->trapDamage, 5);
    Touch(spikes, *hero);
    Frame();
    EXPECT_EQ(hero->health()->current, 95);
    EXPECT_EQ(Requests("PTKM4 Hit Paint A (Green)"), 2);
}

TEST_F(BattleSystemTest, GoneEntitiesAreSkippedAndTheFramesMarksCleared) {
    GameEntity& rat = Enemy();
    GameEntity& ghost = Enemy();
    GameEntity& axe = Weapon(10, {0, 1}, 5);
    // The stale id comes first on purpose: skipping it must not end the loop before the rat is
    // reached. The contact is written on the axe's side alone.
    axe.trigger()->enter = {ghost.id()->value, rat.id()->value};
    ghost.Destroy();
    battle.Execute();
    EXPECT_EQ(rat.damage()->value, 10);
    // The damage mark outlives Execute so it can be read during the frame; Cleanup is what removes
    // it.
    battle.Cleanup();
    EXPECT_FALSE(rat.hasDamage());
}

TEST_F(BattleSystemTest, NothingIsResolvedOutsideARoom) {
    GameEntity& rat = Enemy();
    Touch(Weapon(), rat);
    // Without a level Execute leaves the reported touch unresolved.
    game.RemoveLevel();
    Frame();
    EXPECT_EQ(rat.health()->current, 100);
}
