/*
 * Steps the six timed systems together through frames of a chosen length and checks what time does
 * to a status: damage at each interval, the end of the status and its mark, and the pulses of the
 * aura. Frames runs them in the order of one list, and the expected values lean on that order as
 * well as on the step. The systems count only while the game has a level, which two of the tests
 * take away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "battle/combat/StatusSystems.h"

namespace {

class StatusTest : public CombatFixture {
protected:
    static constexpr float STEP = 0.25f;  // exact in binary, so intervals end on whole frames

    StatusTest() { global.time()->delta = STEP; }

    // The length of a frame is written on each call, so a long frame in one call does not carry
    // over into the next.
    void Frames(int count, float dt = STEP) {
        global.time()->delta = dt;
        for (int i = 0; i < count; ++i)
            for (engine::IExecuteSystem* system : systems) system->Execute();
    }

    InvulnerabilitySystem invulnerability{contexts};
    FrostSystem frost{contexts};
    PoisonSystem poison{contexts, services};
    FireSystem fire{contexts, services};
    FreezeSystem freeze{contexts};
    AttackAuraSystem aura{contexts, services};
    // Protection counts down first. One that runs out in a frame is gone before that frame's
    // ticks, and one granted by a tick keeps its full length until the next frame.
    std::vector<engine::IExecuteSystem*> systems{&invulnerability, &frost, &poison, &fire, &freeze, &aura};
};

// The twins, told apart only by their component, mark and statistic.
struct Twin {
    const char* name;
    void (*inflict)(GameEntity&, float duration, float interval, float damage);
    bool (*has)(const GameEntity&);
    EffectViewType mark;
    // A pointer to a member lets one loop read either twin's own damage field.
    float StatisticsRoomComponent::*heroStatistic;
};

// The final 0 given to each component is its tick clock, so the first tick comes a whole interval
// after the status is inflicted.
const Twin TWINS[] = {
    {"poison", [](GameEntity& e, float d, float i, float v) { e.ReplacePoison(d, i, v, 0.f); },
     [](const GameEntity& e) { return e.hasPoison(); }, EffectViewType::POISON,
     &StatisticsRoomComponent::poisonDamage},
    {"fire", [](GameEntity& e, float d, float i, float v) { e.ReplaceFire(d, i, v, 0.f); },
     [](const GameEntity& e) { return e.hasFire(); }, EffectViewType::FIRE,
     &StatisticsRoomComponent::fireDamage},
};

}  // namespace

// The third tick falls on the frame in which the status ends and still lands, hence 85 and not 90.
TEST_F(StatusTest, PoisonAndFireTickEachIntervalThenWearOff) {
    for (const Twin& twin : TWINS) {
        SCOPED_TRACE(twin.name);
        GameEntity& rat = Enemy();
        twin.inflict(rat, 3, 1, 5);
        BattleExtensions::AddEffectView(rat, twin.mark);
        std::vector<float> health;
        for (int second = 0; second < 3; ++second) {
            Frames(4);
            health.push_back(rat.health()->current);
        }
        EXPECT_THAT(health, testing::ElementsAre(95, 90, 85));
        EXPECT_FALSE(twin.has(rat));
        EXPECT_FALSE(HasMark(rat, twin.mark));
        EXPECT_THAT(sounds, testing::IsEmpty());
        rat.Destroy();
    }
    // Three ticks of 5 from each twin, all booked as damage dealt by the player.
    EXPECT_EQ(progress.statisticsRoom()->playerDamage, 30);
}

TEST_F(StatusTest, ALongFrameTicksForEveryIntervalItCovers) {
    GameEntity& rat = Enemy();
    rat.ReplacePoison(10.f, 0.5f, 5.f, 0.f);
    // One second holds two intervals of 0.5, so 2 x 5 is taken in a single frame and nothing is
    // left on the clock.
    Frames(1, 1.f);
    EXPECT_EQ(rat.health()->current, 90);
    EXPECT_EQ(rat.poison()->time, 0);
}

TEST_F(StatusTest, TicksOnTheHeroAreLostWhileHeIsProtectedAndProtectHimWhenTheyLand) {
    for (const Twin& twin : TWINS) {
        SCOPED_TRACE(twin.name);
        hero->ReplaceHealth(100.f, 100.f);
        // Replaced, not added, because the first twin's last tick leaves the hero protected when
        // the second pass begins.
        hero->ReplaceInvulnerability(1.5f);
        twin.inflict(*hero, 2, 1, 5);
        Frames(4);  // the tick at 1 s finds him protected
        EXPECT_EQ(hero->health()->current, 100);
        Frames(4);  // the one at 2 s lands
        EXPECT_EQ(hero->health()->current, 95);
        // Only the tick that landed is counted; the one lost to protection is not.
        EXPECT_EQ(progress.statisticsRoom()->*twin.heroStatistic, 5);
        EXPECT_EQ(hero->invulnerability()->ttl, 0.5f);
        EXPECT_FALSE(twin.has(*hero));
    }
    EXPECT_EQ(progress.statisticsRoom()->playerDamage, 0);
}

// Counting the intervals that fit in a frame has no answer for 0 or a negative one, so such a
// status must skip its ticks and only run out.
TEST_F(StatusTest, AStatusWithoutAPositiveIntervalNeverTicksButStillEnds) {
    GameEntity& rat = Enemy();
    rat.ReplaceFire(1.f, 0.f, 5.f, 0.f);
    rat.ReplacePoison(1.f, -1.f, 5.f, 0.f);
    Frames(4);
    EXPECT_EQ(rat.health()->current, 100);
    EXPECT_FALSE(rat.hasFire());
    EXPECT_FALSE(rat.hasPoison());
}

TEST_F(StatusTest, CountdownsEndWithTheirMarks) {
    GameEntity& rat = Enemy();
    rat.AddFrost(0.5f);
    rat.AddFreeze(1.f);
    BattleExtensions::AddEffectView(rat, EffectViewType::FROST);
    BattleExtensions::AddEffectView(rat, EffectViewType::FREEZE);
    BattleExtensions::AddEffectView(rat, EffectViewType::SHIELD);
    hero->AddInvulnerability(0.75f);
    // Half a second ends the frost exactly and leaves 0.5 of the freeze. The next frame ends the
    // hero's 0.75, and the fourth ends the freeze.
    Frames(2);
    EXPECT_FALSE(rat.hasFrost());
    EXPECT_FALSE(HasMark(rat, EffectViewType::FROST));
    EXPECT_TRUE(HasMark(rat, EffectViewType::FREEZE));
    EXPECT_EQ(rat.freeze()->value, 0.5f);
    EXPECT_TRUE(hero->hasInvulnerability());
    Frames(1);
    EXPECT_FALSE(hero->hasInvulnerability());
    Frames(1);
    EXPECT_FALSE(rat.hasFreeze());
    // The whole value is compared, which shows that both timed marks are gone and that removing
    // them left the third alone.
    EXPECT_EQ(rat.effectViewState()->value, EffectViewType::SHIELD);  // counted by hits, not time
}

// Four frames would use up the 0.25 four times over if the clock ran without a level.
TEST_F(StatusTest, NothingCountsDownOutsideARoom) {
    hero->AddInvulnerability(0.25f);
    game.RemoveLevel();
    Frames(4);
    EXPECT_EQ(hero->invulnerability()->ttl, 0.25f);
}

TEST_F(StatusTest, FrostSlowsBossesByTheirOwnPower) {
    FrostStatComponent frost{.duration = 2, .normalPower = 0.5f, .bossPower = 0.8f};
    EXPECT_EQ(FrostPower(frost, ::EnemyType::NORMAL), 0.5f);
    EXPECT_EQ(FrostPower(frost, ::EnemyType::BOSS), 0.8f);
}

TEST_F(StatusTest, TheAuraPulsesAtOnceThenEveryIntervalOnEnemiesInReach) {
    // A pulse each second with a reach of 2. The enemy at exactly 2 is inside, the one at 2.5 is
    // not, and the dying one is near enough but passed over.
    pse->AddAttackAuraStat(1.f, 0.5f, 2.f);
    GameEntity& near = Enemy({0, 2});
    GameEntity& far = Enemy({0, 2.5f});
    GameEntity& dying = Enemy({1, 0});
    dying.AddDeath(1.f);
    Frames(2);
    EXPECT_EQ(near.health()->current, 100);  // no aura yet, and its clock stands
    Upgrade(UpgradeLogicType::ATTACK_AURA);
    Frames(1);
    EXPECT_EQ(near.health()->current, 95);
    // The clock goes from 0.25 to 0.75 here, still short of the full second.
    Frames(2);
    EXPECT_EQ(near.health()->current, 95);
    Frames(1);  // the first pulse's overshoot of 0.25 s is carried into the next interval
    EXPECT_EQ(near.health()->current, 90);
    EXPECT_EQ(far.health()->current, 100);
    EXPECT_EQ(dying.health()->current, 100);
    // Two pulses of 5 on the one enemy that was hit.
    EXPECT_EQ(progress.statisticsRoom()->playerDamage, 10);
    EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(StatusTest, TheAurasClockCarriesOverFromRoomToRoom) {
    pse->AddAttackAuraStat(1.f, 0.5f, 2.f);
    Upgrade(UpgradeLogicType::ATTACK_AURA);
    Frames(2);  // pulsed at once; 0.5 s to the next
    game.RemoveLevel();
    // Two seconds without a level. Had the clock run on, the first frame in the new room would
    // already pulse; instead it goes from 0.5 to 0.75, and the second frame completes the
    // interval.
    Frames(8);
    game.SetLevel(std::make_shared<LevelData>(room));
    GameEntity& rat = Enemy({0, 1});
    Frames(1);
    EXPECT_EQ(rat.health()->current, 100);
    Frames(1);
    EXPECT_EQ(rat.health()->current, 95);
}
