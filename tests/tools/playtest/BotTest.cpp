// The playtest bot's choices on sights made by hand: which touch it answers a screen with, and
// which way it walks in a room.

#include "playtest/Bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bot {
namespace {

using Kind = Action::Kind;

Sight Screen(std::string scene, std::vector<std::string> paths, bool popup = false) {
    Sight sight;
    sight.scene = std::move(scene);
    sight.popupOpen = popup;
    float y = 100.0f;
    for (std::string& path : paths) sight.controls.push_back({std::move(path), {270.0f, y += 50.0f}});
    return sight;
}

Sight Room(std::vector<engine::Vec2> enemies, std::vector<Shot> shots = {}) {
    Sight sight;
    sight.scene = "DUNGEON";
    sight.levelState = "BATTLE";
    sight.inRoom = true;
    sight.hero = {0.0f, 3.0f};
    sight.enemies = std::move(enemies);
    sight.shots = std::move(shots);
    sight.joystick = {270.0f, 700.0f};
    sight.joystickReach = 100.0f;
    return sight;
}

/// The path of the control the bot taps, or what it does instead.
std::string Tapped(const Sight& sight, Memory memory = {}) {
    const Action action = Decide(sight, memory);
    if (action.kind == Kind::DONE) return "done";
    if (action.kind != Kind::TAP) return "nothing";
    if (sight.highlight && action.point == *sight.highlight) return "highlight";
    for (const Control& control : sight.controls)
        if (control.at == action.point) return control.path;
    return "elsewhere";
}

TEST(BotTest, ScreensAreAnsweredAsAPlayerWould) {
    Sight highlighted = Screen("MAIN_MENU", {"Tabs/World", "Tabs/Equipment"}, true);
    highlighted.highlight = engine::Vec2(40.0f, 900.0f);
    Sight loading = Screen("START", {"Start/Play"});
    loading.loading = true;
    Memory afterRun{.playedRun = true};
    struct Case {
        const char* what;
        Sight sight;
        std::string tapped;
        Memory memory = {};
    };
    const std::vector<Case> cases = {
        {"the start screen's play", Screen("START", {"Start/Settings", "Start/Play"}), "Start/Play"},
        {"nothing while loading", loading, "nothing"},
        {"the world's play", Screen("MAIN_MENU", {"Tabs/World", "World/Play"}), "World/Play"},
        {"back to a dungeon that can be played, from the locked one after it",
         Screen("MAIN_MENU", {"Tabs/World", "World/Arrows/Prev"}), "World/Arrows/Prev"},
        {"the world tab, to find play", Screen("MAIN_MENU", {"Tabs/Shop", "Tabs/World"}), "Tabs/World"},
        {"done, back from its run", Screen("MAIN_MENU", {"World/Play"}), "done", afterRun},
        {"the highlight before anything", highlighted, "highlight"},
        {"a reward taken", Screen("MAIN_MENU", {"RewardPopup/Background", "RewardPopup/Window/Take"}, true),
         "RewardPopup/Window/Take"},
        {"a free revive over the video",
         Screen("DUNGEON", {"Revive/Background", "Revive/Close", "Revive/Video", "Revive/Free"}, true),
         "Revive/Free"},
        {"giving up, with no revive but a video",
         Screen("DUNGEON", {"Revive/Background", "Revive/Video", "Revive/Close"}, true), "Revive/Close"},
        {"the pause's continue, not its exit", Screen("DUNGEON", {"Pause/Exit", "Pause/Continue"}, true),
         "Pause/Continue"},
        {"the first upgrade offered", Screen("DUNGEON", {"Upgrade/Card0", "Upgrade/Card1"}, true),
         "Upgrade/Card0"},
        {"a continued run accepted", Screen("MAIN_MENU", {"Dialog/Cancel", "Dialog/Accept"}, true),
         "Dialog/Accept"},
        {"a popup with nothing to answer", Screen("DUNGEON", {"Pause/Exit", "Pause/Background"}, true),
         "nothing"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tapped(c.sight, c.memory), c.tapped) << c.what;
}

TEST(BotTest, AfterATapItWaitsForTheScreenToAnswer) {
    Memory memory;
    const Sight start = Screen("START", {"Start/Play"});
    ASSERT_EQ(Decide(start, memory).kind, Kind::TAP);
    int waited = 0;
    while (Decide(start, memory).kind == Kind::WAIT) ++waited;
    EXPECT_GT(waited, 5) << "a second tap while the first is answered would start two things";
}

TEST(BotTest, APopupThatStaysOpenThroughManyAnswersIsClosed) {
    // The fuse grid answers every cell and its button, and never closes on its own.
    const Sight fuse = Screen(
        "MAIN_MENU", {"FusePopup/Window/Close", "FusePopup/Window/Fuse", "FusePopup/Window/Bag/Cell0"}, true);
    Memory memory;
    std::vector<std::string> taps;
    for (int frame = 0; frame < 2000 && taps.size() < 40; ++frame) {
        const Action action = Decide(fuse, memory);
        if (action.kind != Kind::TAP) continue;
        for (const Control& control : fuse.controls)
            if (control.at == action.point) taps.push_back(control.path);
    }
    ASSERT_FALSE(taps.empty());
    EXPECT_EQ(taps.front(), "FusePopup/Window/Fuse");
    const auto closed = std::ranges::find(taps, "FusePopup/Window/Close");
    ASSERT_NE(closed, taps.end()) << "held in the popup for good";
    EXPECT_GT(closed - taps.begin(), 5) << "it first answers as it would any popup";

    // Once no popup is open, the next one gets its patience afresh.
    Decide(Screen("MAIN_MENU", {"Tabs/World"}), memory);
    memory.waitFrames = 0;
    EXPECT_EQ(Tapped(fuse, memory), "FusePopup/Window/Fuse");
}

TEST(BotTest, ItLetsGoOfTheJoystickBeforeAnythingElse) {
    Memory memory;
    Sight room = Room({{0.0f, 3.5f}});  // an enemy on top of the hero: walk away
    const Action steer = Decide(room, memory);
    ASSERT_EQ(steer.kind, Kind::STEER);
    EXPECT_EQ(steer.direction, engine::Vec2(0.0f, -1.0f));
    EXPECT_EQ(steer.point, engine::Vec2(270.0f, 800.0f)) << "down the room is down the screen";
    EXPECT_TRUE(memory.playedRun);

    Sight upgrade = Screen("DUNGEON", {"Upgrade/Card0"}, true);
    upgrade.levelState = "UPGRADE";
    EXPECT_EQ(Decide(upgrade, memory).kind, Kind::LET_GO);
    EXPECT_EQ(Decide(upgrade, memory).kind, Kind::TAP);

    // Standing still is letting go too.
    memory = {};
    ASSERT_EQ(Decide(room, memory).kind, Kind::STEER);
    EXPECT_EQ(Decide(Room({{0.0f, 8.0f}}), memory).kind, Kind::LET_GO);
}

TEST(BotTest, ItKeepsItsDistanceDodgesShotsAndLeavesByTheDoor) {
    const engine::Vec2 up(0.0f, 1.0f);
    const engine::Vec2 left(-1.0f, 0.0f);
    Sight far = Room({{0.0f, 12.0f}});
    far.enemyRoute = {{0.0f, 3.1f}, {-1.0f, 3.0f}, {-1.0f, 4.0f}};  // its first cell already reached
    Sight hidden = Room({{0.0f, 5.0f}});
    hidden.enemyInSight = false;
    hidden.enemyRoute = {{-1.0f, 3.0f}, {-1.0f, 4.0f}};
    // A throw from where he stands would graze a corner: to the cell a clear one flies from, not
    // toward the enemy, and right to its middle.
    Sight grazed = Room({{0.0f, 7.0f}});
    grazed.enemyInSight = false;
    grazed.enemyRoute = {{0.0f, 4.0f}};
    grazed.vantageRoute = {{1.0f, 3.0f}};
    Sight nearlyThere = grazed;
    nearlyThere.vantageRoute = {{-0.2f, 3.0f}};
    // A boss's body reaches far: at a distance where a small enemy is fought standing, it is
    // backed away from.
    Sight boss = Room({{3.0f, 3.0f}});
    boss.enemyRadii = {1.1f};
    Sight crossfire = Room({{0.0f, 7.0f}}, {{.at = {-2.0f, 2.5f}, .velocity = {5.0f, 0.0f}}});
    Sight passed = Room({{0.0f, 7.0f}}, {{.at = {1.0f, 3.0f}, .velocity = {5.0f, 0.0f}}});
    Sight puddle = Room({{0.0f, 7.0f}}, {{.at = {0.0f, 2.0f}}});
    Sight flyBy = Room({{0.0f, 7.0f}}, {{.at = {-2.0f, 1.5f}, .velocity = {5.0f, 0.0f}}});
    // A skull's blast mark reaches farther than a puddle of the default size would.
    Sight blast = Room({{0.0f, 7.0f}}, {{.at = {0.0f, 1.6f}, .radius = 1.1f}});
    Sight windUp = Room({{0.0f, 6.0f}});
    windUp.enemyWindingUp = {true};
    Sight charge = Room({{0.0f, 6.0f}});
    charge.enemyVelocities = {{0.0f, -6.5f}};
    Sight walkingAway = Room({{0.0f, 6.0f}});
    walkingAway.enemyVelocities = {{0.0f, 6.5f}};
    Sight cleared = Room({});
    cleared.levelState = "POST_BATTLE";
    Sight open = cleared;
    open.doorOpen = true;
    open.doorRoute = {{-1.0f, 3.0f}, {-1.0f, 4.0f}};
    Sight atDoor = open;
    atDoor.doorRoute.clear();
    struct Case {
        const char* what;
        Sight sight;
        engine::Vec2 direction;
    };
    const std::vector<Case> cases = {
        {"still, within throwing range", Room({{0.0f, 7.0f}}), {0.0f, 0.0f}},
        {"back from an enemy too close", Room({{1.0f, 3.0f}}), left},
        {"still, as far from a small enemy as from the boss below", Room({{3.0f, 3.0f}}), {0.0f, 0.0f}},
        {"back from a big enemy's body", boss, left},
        {"toward a far enemy, around what stands between", far, left},
        {"around the wall that hides a near enemy", hidden, left},
        {"to where a throw flies clear", grazed, {1.0f, 0.0f}},
        {"into the middle of the cell a throw flies clear from", nearlyThere, left},
        {"out of a shot's line, to the side it is already on", crossfire, up},
        {"not bothered by a shot that has flown past", passed, {0.0f, 0.0f}},
        {"off a puddle", puddle, up},
        {"not bothered by a shot that will fly by", flyBy, {0.0f, 0.0f}},
        {"off a wide blast mark", blast, up},
        {"across the line of an enemy winding up a dash", windUp, {1.0f, 0.0f}},
        {"out of a charge's way", charge, {1.0f, 0.0f}},
        {"not bothered by a charge away from him", walkingAway, {0.0f, 0.0f}},
        {"waiting for the door", cleared, {0.0f, 0.0f}},
        {"along the way to the open door", open, left},
        {"through the door, which lies straight up", atDoor, up},
    };
    for (const Case& c : cases) {
        const engine::Vec2 direction = Steering(c.sight);
        EXPECT_NEAR(direction.x, c.direction.x, 1e-4f) << c.what;
        EXPECT_NEAR(direction.y, c.direction.y, 1e-4f) << c.what;
    }
}

// Throws that land on nothing for seconds on end send the bot up to the enemy for a while, even
// from a spot it would otherwise throw from; a hit ends that at once.
TEST(BotTest, ItClosesInWhenNoEnemyHasBeenHitForLong) {
    Sight room = Room({{0.0f, 7.0f}});
    room.enemyRoute = {{0.0f, 4.0f}};
    room.enemyHealth = {50.0f};
    Memory memory;
    Action action;
    int stood = 0;
    for (; stood < 2000; ++stood) {
        action = Decide(room, memory);
        if (action.kind == Kind::STEER) break;
    }
    EXPECT_GT(stood, 300) << "a few seconds without a hit are nothing";
    ASSERT_EQ(action.kind, Kind::STEER);
    EXPECT_NEAR(action.direction.y, 1.0f, 1e-4f) << "up to the enemy";
    room.enemyHealth = {40.0f};
    EXPECT_NE(Decide(room, memory).kind, Kind::STEER) << "a hit: it stands and throws again";
}

// A hero held at a wall's corner goes nowhere for all the bot's steering: it then slides aside
// for a moment and goes its way again; a hero that walks on is steered straight.
TEST(BotTest, AHeroHeldAtACornerIsSteeredAsideUntilHeMovesOn) {
    Sight open = Room({});
    open.levelState = "POST_BATTLE";
    open.doorOpen = true;
    open.doorRoute = {{0.0f, 6.0f}};
    auto steerFor = [](Sight sight, Memory& memory, int frames, float stepPerFrame) {
        Action action;
        for (int frame = 0; frame < frames; ++frame) {
            action = Decide(sight, memory);
            sight.hero.y += stepPerFrame;
        }
        return action.direction;
    };
    Memory walking;
    const engine::Vec2 straight = steerFor(open, walking, 61, 0.05f);
    EXPECT_NEAR(straight.x, 0.0f, 1e-4f);
    EXPECT_NEAR(straight.y, 1.0f, 1e-4f);

    Memory held;
    const engine::Vec2 aside = steerFor(open, held, 61, 0.0f);
    EXPECT_LT(aside.x, -0.5f);  // a quarter turn to the left of straight up, halfway
    EXPECT_GT(aside.y, 0.5f);
    const engine::Vec2 again = steerFor(open, held, 20, 0.0f);
    EXPECT_NEAR(again.x, 0.0f, 1e-4f);  // the slide is over
}

}  // namespace
}  // namespace bot
