/*
 * Pins down what two bodies report when they begin or cease to touch, by comparing text lines such
 * as "hero overlap enemy" that journals on both objects write into one shared list. A test places
 * bodies, runs frames so that the physics steps and reports, then takes the lines heard so far;
 * taking them between stages keeps one stage's reports out of the next. Expected lists stand in
 * alphabetical order, since which side hears first is not fixed. Later tests change the world from
 * inside a report, retire bodies, and run a table of body kinds against each other.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <map>

namespace engine::testing {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, OneTouchGivesOneEnterAndOneExitToEachSide) {
    // Two colliders of the hero meet the enemy's hit box: still one report a side.
    GameObject& hero = Ball("hero", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    // The radii add up to 1.0 for the big circle and 0.8 for this one, so at a distance of 0.6
    // both touch the enemy. Reports count objects, not pairs of colliders.
    hero.AddBehaviour<CircleCollider>(CircleSettings{.radius = 0.3f, .layer = "Player"});
    GameObject& enemy = Ball("enemy", {0.6f, 0.0f}, {.radius = 0.5f, .layer = "Enemy", .sensor = true});
    Frames(3);
    EXPECT_EQ(Take(), (Lines{"enemy overlap hero", "hero overlap enemy"}));

    // At 0.9 the small circle's reach of 0.8 is passed but the big one's 1.0 is not, so one pair
    // still holds and no exit may be heard.
    enemy.transform().localPosition({0.9f, 0.0f, 0.0f});  // leaves the small one, not the big one
    Frames(2);
    EXPECT_TRUE(Take().empty());
    enemy.transform().localPosition({3.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"enemy overlap-exit hero", "hero overlap-exit enemy"}));
}

TEST_F(ContactTest, ListenersJoiningLaterHearTheNextTouchesAndSwitchedOffOnesNone) {
    GameObject& hero = Ball("hero", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    GameObject& enemy = Ball("enemy", {0.6f, 0.0f}, {.radius = 0.5f, .layer = "Enemy", .sensor = true});
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"enemy overlap hero", "hero overlap enemy"}));

    // Both journals on the hero write to the same list, so the coming exit shows up twice from the
    // hero's side. The new one hears it although it missed the enter.
    Journal& second = hero.AddBehaviour<Journal>(lines);
    enemy.transform().localPosition({3.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(Take(),
              (Lines{"enemy overlap-exit hero", "hero overlap-exit enemy", "hero overlap-exit enemy"}));

    // Only the first journal is silenced. The single hero line that follows therefore comes from
    // the second.
    hero.Get<Journal>()->enabled(false);
    enemy.transform().localPosition({0.6f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"enemy overlap hero", "hero overlap enemy"}));
    EXPECT_TRUE(second.enabled());
}

// The centres stay 0.8 apart while the hero's circle changes. Radii of 0.5 and 0.5 reach 1.0,
// growing to 0.6 makes 1.1, and shrinking to 0.2 leaves 0.7, which is too short and ends the
// touch.
TEST_F(ContactTest, ResizingKeepsTouchesThatStillHold) {
    GameObject& hero = Ball("hero", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    Ball("trap", {0.8f, 0.0f}, {.radius = 0.5f, .layer = "Trigger"}, BodyKind::Static);
    Frames(1);
    Take();
    auto& circle = *hero.Get<CircleCollider>();
    circle.radius(0.6f);  // a hero who grows is not hit again by what he stands in
    Frames(2);
    EXPECT_TRUE(Take().empty());
    circle.radius(0.2f);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"hero overlap-exit trap", "trap overlap-exit hero"}));
    // The offset brings the circle's middle to within 0.4 of the trap, inside the reach of 0.7, so
    // the touch begins anew without the hero's object moving.
    circle.offset({0.4f, 0.0f});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"hero overlap trap", "trap overlap hero"}));
}

TEST_F(ContactTest, NewLayersTakeHoldOfCollidersInTheWorld) {
    GameObject& hero = Ball("hero", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    Ball("drop", {0.5f, 0.0f}, {.radius = 0.3f, .layer = "Trigger", .sensor = true});
    Frames(1);
    Take();
    Layers layers = Layers::Standard();
    layers.Set("Player", "Trigger", Interaction::None);
    // Neither body moves in this test: they stay 0.5 apart with a reach of 0.8. The changed matrix
    // alone has to end the touch, and it must tell both sides.
    physics().layers(layers);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"drop overlap-exit hero", "hero overlap-exit drop"}));

    // A new layer meets nothing until the matrix says so; and a collider may change layers.
    const int ghost = layers.Add("Ghost");
    layers.Set(ghost, layers.Find("Trigger"), Interaction::Overlap);
    physics().layers(layers);
    // The extended matrix is handed over before the collider takes the new layer by name. The
    // earlier touch has already ended, so this one is heard as a fresh enter.
    hero.Get<Collider>()->layer("Ghost");
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"drop overlap hero", "hero overlap drop"}));
}

TEST_F(ContactTest, SolidContactNamesItsFirstPointAndTheNormalForEachSide) {
    GameObject& weapon = Ball("weapon", {0.0f, 2.0f}, {.radius = 0.25f, .layer = "Weapon"});
    weapon.Get<Rigidbody>()->velocity({0.0f, -10.0f});
    GameObject& wall = Wall("wall", {0.0f, 0.0f});
    // The wall's top is at 0.5, so the weapon touches it with its middle at 0.75, after falling
    // 1.25. At 10 units a second that takes about 8 of the 20 frames.
    Frames(20);
    EXPECT_EQ(Take(), (Lines{"wall contact weapon", "weapon contact wall"}));
    const auto& hit = weapon.Get<Journal>()->contacts.at(0);
    EXPECT_NEAR(hit.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);  // away from the wall: the way to bounce
    EXPECT_NEAR(hit.point.x, 0.0f, 0.02f);
    EXPECT_NEAR(hit.point.y, 0.5f, 0.02f);
    // In a report, collider is the listener's own and other is the party it met. The normal is
    // likewise given from the listener's side, so the wall's points down where the weapon's points
    // up.
    EXPECT_EQ(&hit.collider, weapon.Get<Collider>());
    EXPECT_NEAR(wall.Get<Journal>()->contacts.at(0).normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(weapon.Get<Rigidbody>()->position().y, 0.75f, 0.02f);  // stopped on the wall
}

TEST_F(ContactTest, BounceOffTheSeamOfTwoWallBoxesIsStraight) {
    // Just beside the seam, the weapon meets the face of one box and the corner of the other.
    GameObject& weapon = Ball("weapon", {0.45f, 2.0f}, {.radius = 0.25f, .layer = "Weapon"});
    // The seam lies at x 0.5 and the weapon spans 0.2 to 0.7, so it comes down on both boxes.
    // Measured from the right box's corner to the weapon's middle, the normal would lean to about
    // -0.2 in x and send a bounce sideways; both reports must instead point straight up.
    weapon.Get<Rigidbody>()->velocity({0.0f, -10.0f});
    Wall("left", {0.0f, 0.0f});
    Wall("right", {1.0f, 0.0f});
    Frames(20);
    const auto& contacts = weapon.Get<Journal>()->contacts;
    // Two walls are two objects, so the weapon gets one report from either, even though they meet
    // it as one surface.
    ASSERT_EQ(contacts.size(), 2u);
    for (const ContactReport& contact : contacts) {
        EXPECT_NEAR(contact.normal.x, 0.0f, 1e-4f) << contact.other.gameObject().name();
        EXPECT_NEAR(contact.normal.y, 1.0f, 1e-4f) << contact.other.gameObject().name();
    }
}

TEST_F(ContactTest, SensorCarriedByItsTransformReportsAStillWall) {
    GameObject& bullet = Ball("bullet", {-3.0f, 0.0f}, {.radius = 0.2f, .layer = "Bullet", .sensor = true});
    Wall("wall", {0.0f, 0.0f});
    for (int frame = 0; frame < 30; ++frame) {
        // The next place is reckoned from the transform as the last frame left it, so the bullet
        // gets through to x 0 only if the physics doesn't hold it back at the wall.
        const Vec3 at = bullet.transform().localPosition();
        bullet.transform().localPosition(at + Vec3(0.1f, 0.0f, 0.0f));
        Frames(1);
    }
    // The bullet reaches the wall at about x -0.7 and spends the remaining frames inside it, yet
    // the enter is heard once and not again while the touch lasts.
    EXPECT_EQ(Take(), (Lines{"bullet overlap wall", "wall overlap bullet"}));
    // Put straight into another wall, it hears of it in that very frame.
    Wall("far", {10.0f, 0.0f});
    bullet.transform().localPosition({10.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"bullet overlap far", "bullet overlap-exit wall", "far overlap bullet",
                             "wall overlap-exit bullet"}));
    EXPECT_NEAR(bullet.transform().localPosition().x, 10.0f, 1e-4f);  // a sensor goes its way
}

TEST_F(ContactTest, ColliderSwitchedOnWhereSomethingIsReportsAnEnter) {
    Ball("hero", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    GameObject& drop = Ball("drop", {0.2f, 0.0f}, {.radius = 0.3f, .layer = "Trigger", .sensor = true});
    Collider& collider = *drop.Get<Collider>();
    // Switched off before the first frame, the collider has never touched the hero, though the two
    // stand only 0.2 apart with a reach of 0.8. Nothing moves later, so the enter and the exit
    // come from the switch alone.
    collider.enabled(false);
    Frames(1);
    Take();
    Frames(3);
    EXPECT_TRUE(Take().empty());
    collider.enabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"drop overlap hero", "hero overlap drop"}));
    collider.enabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"drop overlap-exit hero", "hero overlap-exit drop"}));
}

TEST_F(ContactTest, ListenerMayDestroyPoolOrSwitchOffEitherParty) {
    world.templates().Register("drop", [](GameObject& root) {
        root.AddBehaviour<Rigidbody>(BodyKind::Dynamic);
        root.AddBehaviour<CircleCollider>(CircleSettings{.radius = 0.3f, .layer = "Trigger", .sensor = true});
    });
    enum class Act { DestroySelf, DestroyOther, PoolOther, SwitchOffOwnCollider, SwitchOffOther };
    struct Case {
        Act act;
        Lines later;  // what is heard in the frames after the enter
    };
    // Destroying either party ends the touch with no exit for anyone. A drop that is pooled or
    // inactive hears nothing more, but the hero is told that it left. With just a collider
    // switched off, both objects are still there to listen, so both hear the exit.
    const Case cases[] = {
        {Act::DestroySelf, {}},
        {Act::DestroyOther, {}},
        {Act::PoolOther, {"hero overlap-exit drop"}},
        {Act::SwitchOffOwnCollider, {"drop overlap-exit hero", "hero overlap-exit drop"}},
        {Act::SwitchOffOther, {"hero overlap-exit drop"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.act));
        GameObject& hero = Ball("hero", {0.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
        GameObject& drop =
            *world.pool().Spawn("drop", world.bootScene().CreateRoot("room"), Vec3(0.2f, 0.0f, 0.0f));
        // The template has no journal, so the drop gets one here, after spawning.
        drop.AddBehaviour<Journal>(lines);
        const Weak<GameObject> heroLife = hero.lifetimeHandle();
        const Weak<GameObject> dropLife = drop.lifetimeHandle();
        // The hero hears first or second; either way the deed is done on the hero's enter.
        hero.Get<Journal>()->onEnter = [&, act = each.act](Collider&) {
            // This runs while reports are still being handed out, so the drop's own may be yet to
            // come when the drop is destroyed or put away.
            switch (act) {
                case Act::DestroySelf:
                    hero.Destroy();
                    break;
                case Act::DestroyOther:
                    drop.Destroy();
                    break;
                case Act::PoolOther:
                    world.pool().Despawn(drop);
                    break;
                case Act::SwitchOffOwnCollider:
                    hero.Get<Collider>()->enabled(false);
                    break;
                case Act::SwitchOffOther:
                    drop.SetActive(false);
                    break;
            }
        };
        Frames(1);
        const Lines heard = Take();
        if (each.act == Act::PoolOther || each.act == Act::SwitchOffOther) {
            // The drop hears only if its turn came before the hero put it away.
            EXPECT_TRUE(heard.size() == 1 || heard.size() == 2);
            EXPECT_EQ(heard.back(), "hero overlap drop");
        } else {
            // Destroying a party or switching off a collider doesn't cut the round short: both
            // sides still hear the enter that had already happened.
            EXPECT_EQ(heard, (Lines{"drop overlap hero", "hero overlap drop"}));
        }
        Frames(3);
        EXPECT_EQ(Take(), each.later);
        // The case may have destroyed either object, so they are reached through weak handles,
        // which give null for one that is gone. Survivors are removed, and the extra frame and
        // Take clear away what that causes, so the next case starts with neither bodies nor lines
        // left over.
        for (const Weak<GameObject>& left : {heroLife, dropLife}) {
            if (GameObject* object = left.get()) object->Destroy();
        }
        Frames(1);
        Take();
    }
}

TEST_F(ContactTest, BodyOfAPooledOrDestroyedObjectNoLongerReports) {
    world.templates().Register("bullet", [](GameObject& root) {
        root.AddBehaviour<Rigidbody>(BodyKind::Dynamic);
        root.AddBehaviour<CircleCollider>(CircleSettings{.radius = 0.3f, .layer = "Bullet", .sensor = true});
    });
    GameObject& room = Object("room", {0.0f, 0.0f});
    GameObject& pooled = *world.pool().Spawn("bullet", room, Vec3(5.0f, 0.0f, 0.0f));
    GameObject& destroyed = *world.pool().Spawn("bullet", room, Vec3(-5.0f, 0.0f, 0.0f));
    pooled.AddBehaviour<Journal>(lines);
    Frames(1);
    // By the standard layers a bullet overlaps both heroes and walls. A body left behind at either
    // place would therefore add lines from the hero or the wall to the one contact expected at the
    // end.
    world.pool().Despawn(pooled);
    destroyed.Destroy();
    Frames(1);

    // The hero walks over both places; a wall stands on the pooled one's spot, too.
    GameObject& hero = Ball("hero", {-5.0f, 0.0f}, {.radius = 0.5f, .layer = "Player"});
    Frames(2);
    hero.transform().localPosition({5.0f, 0.0f, 0.0f});
    Wall("wall", {5.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"hero contact wall", "wall contact hero"}));
}

// Every body of the dungeon's table against every other, overlapping: what the first one hears.
TEST_F(ContactTest, StandardLayersRealiseTheBodyTable) {
    using Make = std::function<GameObject&(Vec2)>;
    auto body = [&](std::string name, BodyKind kind, std::vector<CircleSettings> circles) {
        // The maker is called long after body has returned, so it keeps its own copies of the
        // name, kind and circles.
        return [=, this](Vec2 at) -> GameObject& {
            GameObject& object = Object(name, at);
            object.AddBehaviour<Rigidbody>(kind);
            for (const CircleSettings& circle : circles) object.AddBehaviour<CircleCollider>(circle);
            object.AddBehaviour<Journal>(lines);
            return object;
        };
    };
    // Walker and flyer carry this sensor beside their solid circle. That is why they hear two
    // kinds from a wall: a contact for the solid circle and an overlap for the hit box.
    const CircleSettings hitBox{.radius = 0.45f, .layer = "Enemy", .sensor = true};
    std::map<std::string, Make> bodies{
        {"hero", body("hero", BodyKind::Dynamic, {{.radius = 0.4f, .layer = "Player"}})},
        {"walker", body("walker", BodyKind::Dynamic, {{.radius = 0.4f, .layer = "EnemyWalking"}, hitBox})},
        {"flyer", body("flyer", BodyKind::Dynamic, {{.radius = 0.4f, .layer = "EnemyFlying"}, hitBox})},
        {"weapon", body("weapon", BodyKind::Dynamic, {{.radius = 0.3f, .layer = "Weapon"}})},
        {"bullet", body("bullet", BodyKind::Dynamic, {{.radius = 0.3f, .layer = "Bullet", .sensor = true}})},
        {"drop", body("drop", BodyKind::Dynamic, {{.radius = 0.3f, .layer = "Trigger", .sensor = true}})},
        {"trap", body("trap", BodyKind::Static, {{.radius = 0.5f, .layer = "Trigger"}})},
        {"wall", [this](Vec2 at) -> GameObject& { return Wall("wall", at); }},
        {"water",
         [this](Vec2 at) -> GameObject& {
             GameObject& object = Object("water", at);
             object.AddBehaviour<BoxCollider>(BoxSettings{.layer = "LevelWater"});
             object.AddBehaviour<Journal>(lines);
             return object;
         }},
    };
    // What the first of each pair hears of the second; pairs not listed hear nothing.
    const std::map<std::pair<std::string, std::string>, Lines> heard{
        {{"hero", "wall"}, {"contact"}},     {{"hero", "water"}, {"contact"}},
        {{"hero", "walker"}, {"overlap"}},   {{"hero", "flyer"}, {"overlap"}},
        {{"hero", "bullet"}, {"overlap"}},   {{"hero", "drop"}, {"overlap"}},
        {{"hero", "trap"}, {"overlap"}},     {{"walker", "wall"}, {"contact", "overlap"}},
        {{"walker", "water"}, {"contact"}},  {{"walker", "walker"}, {"contact"}},
        {{"walker", "weapon"}, {"overlap"}}, {{"flyer", "wall"}, {"contact", "overlap"}},
        {{"flyer", "weapon"}, {"overlap"}},  {{"weapon", "wall"}, {"contact"}},
        {{"bullet", "wall"}, {"overlap"}},
    };
    struct Pair {
        std::string first;
        std::string second;
    };
    std::vector<Pair> pairs;
    for (const auto& [first, makeFirst] : bodies) {
        if (first == "wall" || first == "water") continue;  // still things are heard from the others' side
        for (const auto& [second, makeSecond] : bodies) {
            // The number of pairs so far is the index of the one being built: pair 2 stands at x
            // 20 and 20.5. Ten units keep neighbours apart, while 0.5 is within reach of even the
            // smallest two circles, 0.3 and 0.3.
            const float x = 10.0f * static_cast<float>(pairs.size());
            // The new names are given before the first frame, so the report lines carry the pair's
            // index and can be traced back to it.
            makeFirst({x, 0.0f}).name("a" + std::to_string(pairs.size()));
            makeSecond({x + 0.5f, 0.0f}).name("b" + std::to_string(pairs.size()));
            pairs.push_back({first, second});
        }
    }
    Frames(1);
    std::map<std::string, Lines> byFirst;  // "a<pair>" -> the kinds it heard, in order
    for (const std::string& line : std::exchange(lines, {})) {
        const std::size_t space = line.find(' ');
        const std::string own = line.substr(0, space);
        // In "a12 overlap b12" the spaces are at 3 and 11, so 7 characters from position 4 give
        // "overlap". Lines of the second party, beginning with b, are passed over.
        if (own[0] == 'a') byFirst[own].push_back(line.substr(space + 1, line.rfind(' ') - space - 1));
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(pairs[i].first + " with " + pairs[i].second);
        auto rule = heard.find({pairs[i].first, pairs[i].second});
        // The table lists a pair in one order only, while moving bodies are built in both, so the
        // reverse is tried too. A pair found neither way expects silence.
        if (rule == heard.end()) rule = heard.find({pairs[i].second, pairs[i].first});
        Lines expected = rule == heard.end() ? Lines{} : rule->second;
        // A body that heard nothing has no entry, and the lookup then yields an empty list, which
        // matches the empty expectation.
        Lines got = byFirst["a" + std::to_string(i)];
        // Contact and overlap may be heard in either order, so they are sorted to match the table,
        // which lists contact first.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
}  // namespace engine::testing
