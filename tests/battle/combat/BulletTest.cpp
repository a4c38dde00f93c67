/*
 * Steps BulletSystem with a fixed time step and checks how bullets appear, fly, bounce, home in
 * and end. Bullets come from the fixture through BulletExtensions::CreateBullet, so their starting
 * components are tested along with their movement. Wall geometry is replaced by a callback that
 * returns the normal stored in `wall` and records the query in `rays`. At the default speed of 6 a
 * bullet covers 0.75 units a frame, a number many expectations rest on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CombatFixture.h"
#include "battle/combat/BulletSystem.h"

namespace {

class BulletTest : public CombatFixture {
protected:
    static constexpr float STEP = 0.125f;  // exact in binary, so phases end on whole frames

    BulletTest() {
        // Overrides the 1/60 s frame that the base fixture has set.
        global.time()->delta = STEP;
        // Stands in for a ray cast. An empty `wall` means that nothing was hit, and `rays` lets a
        // test count how often the system asked.
        services.wallNormal = [this](engine::Vec2 from,
                                     engine::Vec2 direction) -> std::optional<engine::Vec2> {
            rays.push_back({from, direction});
            return wall;
        };
    }

    // Contacts are cleared after each step, so a touch reported before the call counts in the
    // first frame and not in the following ones.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            bullets.Execute();
            ForgetContacts();
        }
    }

    GameEntity& Archer(engine::Vec2 at = {0, 2}) { return Enemy(at); }

    // Needs no position: the contact tells the bullet that it met a wall, and the normal comes
    // from the callback.
    GameEntity& Wall() {
        GameEntity& wall = game.CreateEntity();
        wall.isWall(true);
        wall.AddTrigger(std::vector<int>{}, std::vector<int>{});
        return wall;
    }

    std::optional<engine::Vec2> wall;
    std::vector<std::pair<engine::Vec2, engine::Vec2>> rays;
    BulletSystem bullets{contexts, services};
};

}  // namespace

// With 0.125 s a frame, the 0.5 s activation delay takes 4 frames and the 2 s of active time 16
// more.
TEST_F(BulletTest, ABulletGrowsInThenLivesItsActiveTimeAndShrinksOut) {
    LibBullet& lib = BulletKind(10, BulletMoveType::ZONE);
    lib.activateDelay = 0.5f;
    lib.activeTime = 2;
    GameEntity& shot = Bullet(Archer(), lib, {1, 1});
    EXPECT_FALSE(shot.active()->value);
    // The delay component does double duty: it counts down the activation first and is then
    // reloaded with the active time.
    EXPECT_EQ(shot.delay()->value, 0.5f);
    EXPECT_EQ(shot.position()->value, engine::Vec2(1, 1));

    Frames(3);
    EXPECT_FALSE(shot.active()->value);
    // Already at full size after 0.375 s, while the bullet is still inactive.
    EXPECT_EQ(shot.scale()->value, engine::Vec3(1, 1, 1));
    Frames(1);
    EXPECT_TRUE(shot.active()->value);
    EXPECT_EQ(shot.delay()->value, 2);
    Frames(14);  // 2.25 s in: 0.25 s of its active time left
    EXPECT_EQ(shot.scale()->value, engine::Vec3(1, 1, 1));
    Frames(1);
    // Shrinking shows once less than 0.25 s is left; at exactly 0.25 s the scale was still 1.
    EXPECT_LT(shot.scale()->value.x, 1);
    EXPECT_FALSE(shot.isDestroyed());
    Frames(1);
    EXPECT_TRUE(shot.isDestroyed());
    EXPECT_EQ(shot.position()->value, engine::Vec2(1, 1));  // a zone stands where it was put
}

TEST_F(BulletTest, WithoutAnActivationDelayABulletIsActiveAtOnce) {
    LibBullet& lib = BulletKind();
    lib.activeTime = 1.5f;
    GameEntity& shot = Bullet(Archer(), lib, {0, 5});
    EXPECT_TRUE(shot.active()->value);
    EXPECT_EQ(shot.delay()->value, 1.5f);
    EXPECT_EQ(shot.direction()->value, engine::Vec2(0, 1));
    // The owner is kept as the shooter's creationIndex, not as its id component.
    EXPECT_EQ(shot.owner()->value, game.GetGroup(GameMatcher::Enemy()).entities()[0]->creationIndex());
}

TEST_F(BulletTest, AStraightBulletBouncesOffWallsUntilItsBouncesAreSpent) {
    LibBullet& lib = BulletKind();
    lib.bounce = 1;
    GameEntity& shot = Bullet(Archer({0, 2}), lib, {0, 5});
    GameEntity& top = Wall();
    // This normal faces down, so a bullet flying up is mirrored into flying down.
    wall = engine::Vec2(0, -1);
    Touch(shot, top);
    shot.trigger()->enter.push_back(Wall().id()->value);  // two walls at once count one bounce
    Frames(1);
    EXPECT_EQ(shot.bounce()->value, 0);
    EXPECT_EQ(shot.direction()->value, engine::Vec2(0, -1));
    // The bounce is settled before the move, so the whole 0.75 units of this frame already lead
    // downward.
    EXPECT_FLOAT_EQ(shot.position()->value.y, 2 - 0.75f);
    EXPECT_FALSE(shot.isDestroyed());

    wall = engine::Vec2(0, 1);
    Touch(shot, top);
    Frames(1);
    // The bounces were used up at 0, so this contact takes the count to -1. The bullet is still
    // turned around, then destroyed with its hit effect.
    EXPECT_EQ(shot.bounce()->value, -1);
    EXPECT_EQ(shot.direction()->value, engine::Vec2(0, 1));
    EXPECT_TRUE(shot.isDestroyed());
    EXPECT_EQ(Requests("PTKM4 Hit Paint A (Green)"), 1);
    // One query per frame, though three wall contacts were reported in total.
    EXPECT_EQ(rays.size(), 2u);
}

// The bullet has no bounces to spend, so counting either contact as a wall would bring it to -1
// and destroy it.
TEST_F(BulletTest, TheHeroAndThrownWeaponsAreNoWalls) {
    GameEntity& shot = Bullet(Archer(), BulletKind(), {0, 5});
    Touch(shot, *hero);
    Touch(shot, Weapon());
    Frames(1);
    EXPECT_EQ(shot.bounce()->value, 0);
    EXPECT_TRUE(rays.empty());
    EXPECT_FALSE(shot.isDestroyed());
}

TEST_F(BulletTest, AHomingBulletTurnsTowardTheHeroAtItsRate) {
    LibBullet& lib = BulletKind();
    lib.playerHoming = true;
    lib.homingSpeed = 90;
    // Standing still at (0, 2) keeps the hero straight below, so the expected heading depends on
    // the turn rate alone.
    lib.speed = 0;
    GameEntity& shot = Bullet(Archer({0, 2}), lib, {0, 5});  // flying straight away from him
    Frames(4);
    // 4 frames are 0.5 s, and 90 degrees a second makes 45.
    EXPECT_NEAR(engine::Heading(shot.direction()->value), 45, 1e-3);
    Frames(20);
    // 3 s at that rate would be 270 degrees, but the turn stops once it faces the hero. The
    // absolute value is needed because 180 and -180 are the same heading.
    EXPECT_NEAR(std::abs(engine::Heading(shot.direction()->value)), 180, 1e-3);
}

TEST_F(BulletTest, TheHerosBoostTheBulletSpeedStatAndTheTimeScaleScaleEveryFlight) {
    Upgrade(UpgradeLogicType::BOOST);
    pse->AddBoostStat(0.5f);
    // At full boost the stat of 0.5 halves the flight: 0.75 * 0.5 = 0.375 units a frame.
    progress.boost()->value = 1;
    GameEntity& shot = Bullet(Archer({0, 2}), BulletKind(), {0, 5});
    Frames(1);
    EXPECT_FLOAT_EQ(shot.position()->value.y, 2.375f);
    // Doubling the speed stat cancels the halving: 2.375 + 0.75 = 3.125.
    pse->enemyBulletSpeedStat()->current = 2;
    Frames(1);
    EXPECT_FLOAT_EQ(shot.position()->value.y, 3.125f);
    EXPECT_FLOAT_EQ(shot.rotation()->value, 50);
    // Half the time scale halves the step again: 3.125 + 0.375 = 3.5.
    global.ReplaceTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(shot.position()->value.y, 3.5f);
}

TEST_F(BulletTest, AToPointBulletEndsOnArrival) {
    LibBullet& lib = BulletKind(10, BulletMoveType::TO_POINT);
    lib.speed = 8;  // one unit a frame
    GameEntity& shot = Bullet(Archer({0, 2}), lib, {0, 4});
    // For this kind the direction component holds the target point itself, not a unit vector.
    EXPECT_EQ(shot.direction()->value, engine::Vec2(0, 4));
    Frames(1);
    EXPECT_FLOAT_EQ(shot.position()->value.y, 3);
    EXPECT_FALSE(shot.isDestroyed());
    Frames(1);
    EXPECT_TRUE(shot.isDestroyed());

    // Target and start coincide, so there is no direction to fly in; the bullet must count as
    // arrived on its first frame.
    GameEntity& still = Bullet(Archer({1, 1}), BulletKind(10, BulletMoveType::TO_POINT), {1, 1});
    Frames(1);
    EXPECT_TRUE(still.isDestroyed());
}

TEST_F(BulletTest, ABoundBulletFollowsItsShooterAndEndsWithHim) {
    GameEntity& mage = Archer({0, 2});
    // The target is ignored in flight: position and rotation are copied from the shooter.
    GameEntity& orb = Bullet(mage, BulletKind(10, BulletMoveType::BIND), {0, 5});
    mage.ReplacePosition(engine::Vec2(2, 3));
    mage.AddRotation(45.f);
    Frames(1);
    EXPECT_EQ(orb.position()->value, engine::Vec2(2, 3));
    EXPECT_EQ(orb.rotation()->value, 45);
    mage.Destroy();
    Frames(1);
    EXPECT_TRUE(orb.isDestroyed());
}

TEST_F(BulletTest, AFlightEffectTravelsTheWayDuringTheActivationDelay) {
    LibBullet& lib = BulletKind();
    lib.visualEffect = "ArcFlash";
    lib.activateDelay = 0.8f;
    Bullet(Archer({0, 2}), lib, {3, 6});
    // Must hold before the next statement, which takes the first entity of the group without
    // checking that there is one.
    ASSERT_EQ(Requests("ArcFlash"), 1);
    const auto& trail =
        static_cast<GameEntity&>(*game.GetGroup(GameMatcher::EffectBulletMove()).entities()[0]);
    EXPECT_EQ(trail.effectBulletMove()->duration, 0.8f);
    // The end is stored relative to the start: (3, 6) - (0, 2) = (3, 4).
    EXPECT_EQ(trail.effectBulletMove()->to, engine::Vec2(3, 4));
    EXPECT_EQ(trail.effect()->pos, engine::Vec2(0, 2));
}

TEST_F(BulletTest, EachKindOfBulletStartsAndMovesItsOwnWay) {
    struct Case {
        BulletMoveType move;
        engine::Vec2 direction;  // as made
        engine::Vec2 start;
        engine::Vec2 afterOneFrame;
    };
    // Fired from (0, 2) toward (3, 6), five units away, at 6 units a second: 0.75 units a frame.
    const Case cases[] = {
        {BulletMoveType::DIRECTION, {0.6f, 0.8f}, {0, 2}, {0.45f, 2.6f}},
        {BulletMoveType::TO_POINT, {3, 6}, {0, 2}, {0.45f, 2.6f}},
        {BulletMoveType::ZONE, {3, 6}, {3, 6}, {3, 6}},
        {BulletMoveType::BIND, {3, 6}, {0, 2}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.move));
        GameEntity& archer = Archer({0, 2});
        // A bound bullet takes over its shooter's rotation, so the shooter is given one.
        archer.AddRotation(0.f);
        GameEntity& shot = Bullet(archer, BulletKind(10, c.move), {3, 6});
        EXPECT_EQ(shot.direction()->value, c.direction);
        EXPECT_EQ(shot.position()->value, c.start);
        // Moved after firing, so a bullet that follows its shooter differs from those that fly by
        // themselves or stand still.
        archer.ReplacePosition(engine::Vec2(1, 1));
        Frames(1);
        EXPECT_NEAR(glm::distance(shot.position()->value, c.afterOneFrame), 0, 1e-5f);
        // Shooter and bullet are removed so that they do not take part in the next case.
        shot.Destroy();
        archer.Destroy();
    }
}
