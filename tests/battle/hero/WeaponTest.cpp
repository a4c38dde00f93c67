/*
 * Throws weapons through small rooms drawn as rows of text and steps the battle frame by frame,
 * checking wall contacts, touch reports, spin and heading. Each test sets the stats and
 * weaponRecord it needs before Throw, which creates the entity, normalizes its direction and gives
 * it a view. What happens is then read from the entity's own components after each Frame. A weapon
 * can vanish during a frame, so tests that expect this look it up again by id.
 */
#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/ActorFixture.h"
#include "battle/hero/WeaponExtensions.h"
#include "battle/hero/WeaponSystem.h"
#include "library/EnemyRecords.h"

namespace battle::testing {
namespace {

class WeaponTest : public ActorTest {
protected:
    WeaponTest() { Add<WeaponSystem>(); }
    GameEntity& Throw(engine::Vec2 from, engine::Vec2 along) {
        GameEntity& weapon = WeaponExtensions::CreateWeapon(game(), contexts.progress(), weaponRecord, from,
                                                            glm::normalize(along));
        ShowWeapon(weapon);
        return weapon;
    }
    /// Frames until the weapon is gone, at most `limit`; every frame it must be inside the room.
    int FlyOut(GameEntity& weapon, int limit) {
        // Taken before the first frame, because the weapon may be destroyed in one and its entity
        // reused for something else. The lookup by id then gives null, which a held reference
        // could not show.
        const int id = weapon.id()->value;
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            GameEntity* flying = ContextsExtensions::GetEntityWithId(game(), id);
            if (flying == nullptr) return frame;
            EXPECT_TRUE(InsideRoom(flying->view()->value->Body()->position())) << "frame " << frame;
        }
        // One more than the limit means the weapon never went: with a limit of 600 the caller gets
        // 601 and its EXPECT_LE fails.
        return limit + 1;
    }
};

TEST_F(WeaponTest, SurvivesAsManyWallContactsAsItHasBounces) {
    Room({".....", ".....", "....."});
    // Two bounces allow three contacts: the first leaves 1, the second leaves 0 and the third
    // removes the weapon. That gives the list {1, 0} and three puffs.
    stats().axeBounceStat()->current = 2;
    Hero({0, 0.5f});
    GameEntity& weapon = Throw({0, 1.5f}, {1, 0});
    std::vector<int> bounces;
    const int id = weapon.id()->value;
    for (int frame = 0; frame < 120; ++frame) {
        const int before = weapon.bounce()->value;
        Frame();
        if (ContextsExtensions::GetEntityWithId(game(), id) == nullptr) break;
        if (weapon.bounce()->value != before) bounces.push_back(weapon.bounce()->value);
    }
    EXPECT_EQ(bounces, (std::vector<int>{1, 0})) << "one bounce a contact frame";
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(game(), id), nullptr) << "gone at the third contact";
    EXPECT_EQ(Count(GameMatcher::Effect()), 3) << "a hit puff at every wall";
}

TEST_F(WeaponTest, WeaponsAlongWallsIntoCornersAndFromAgainstAWallAllEndInsideTheRoom) {
    struct Case {
        const char* name;
        // With the radius of 0.25, x -3.25 touches the left wall exactly, while -3.24 and y 0.26
        // leave a gap of 0.01.
        engine::Vec2 from;
        engine::Vec2 along;
    };
    // The room spans x -3.5 .. 3.5 and y 0 .. 5; a weapon's radius is 0.25.
    for (const Case& c :
         {Case{"along the floor", {-3, 0.26f}, {1, 0}}, Case{"along the left wall", {-3.24f, 1}, {0, 1}},
          Case{"into a corner", {0, 2.5f}, {3.5f, 2.5f}}, Case{"into the far corner", {-3, 0.3f}, {1, 0.7f}},
          Case{"from against a wall, away", {-3.25f, 2.5f}, {1, 0}},
          Case{"from against a wall, into it", {-3.25f, 2.5f}, {-1, 0}},
          Case{"from a corner, out", {-3.25f, 0.25f}, {1, 1}}}) {
        SCOPED_TRACE(c.name);
        Clear();
        Room({".......", ".......", ".......", ".......", "......."});
        Hero({0, 4.5f});
        EXPECT_LE(FlyOut(Throw(c.from, c.along), 600), 600) << "still flying after ten seconds";
    }
}

TEST_F(WeaponTest, OneTouchOfAnEnemyIsReportedOnce) {
    Room({"...........", "...........", "..........."});
    stats().axeSpeedStat()->current = 4;
    Hero({0, 0.5f});
    LibEnemy record;
    GameEntity& enemy = game().CreateEntity();
    enemy.AddEnemy(EnemyData{&record});
    enemy.AddPosition(engine::Vec2(0, 1.5f));
    enemy.AddTrigger(std::vector<int>{}, std::vector<int>{});
    ShowEnemy(enemy, 0.5f);
    enemy.view()->value->Body()->velocity({0, 0});
    GameEntity& weapon = Throw({-4, 1.5f}, {1, 0});
    int enemyHeard = 0, weaponHeard = 0;
    // Counts are summed over all frames, so a second report in a later frame fails too. At 4 units
    // a second, 90 frames carry the weapon about 6 units, from x -4 to about 2, past the enemy at
    // 0.
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        const std::vector<int>& byEnemy = enemy.trigger()->enter;
        const std::vector<int>& byWeapon = weapon.trigger()->enter;
        enemyHeard += static_cast<int>(std::count(byEnemy.begin(), byEnemy.end(), weapon.id()->value));
        weaponHeard += static_cast<int>(std::count(byWeapon.begin(), byWeapon.end(), enemy.id()->value));
    }
    EXPECT_GT(weapon.position()->value.x, 1.5f) << "it flew through";
    EXPECT_EQ(enemyHeard, 1) << "a body and a hit box meeting it are one touch";
    EXPECT_EQ(weaponHeard, 1);
}

TEST_F(WeaponTest, SpinsWithItsSpeedOrPointsWhereItFlies) {
    Room({"...........", "...........", "...........", "...........", "...........", "..........."});
    Hero({0, 0.5f});
    stats().axeSpeedStat()->current = 10;
    weaponRecord.moveType = WeaponMoveType::ROTATE;
    GameEntity& spinning = Throw({-5, 3}, {1, 0});
    RunFor(0.5f);
    // Half a second at 10 units a second is 5 units, and 5 * 36 = 180 degrees; clockwise is
    // negative.
    EXPECT_NEAR(spinning.rotation()->value, -180, 1) << "10 units a second at 36 degrees a unit, clockwise";
    EXPECT_FLOAT_EQ(spinning.scale()->value.x, 1) << "grown to full size";

    weaponRecord.moveType = WeaponMoveType::DIRECTION;
    GameEntity& pointing = Throw({0, 3}, {-1, 1});
    Frame();
    // Up and to the left is 45 degrees counterclockwise from straight up, so rotation 0 stands for
    // a weapon flying up.
    EXPECT_FLOAT_EQ(pointing.rotation()->value, 45);
}

}  // namespace
}  // namespace battle::testing
