#pragma once
// The driver's player: it looks at the game once a frame and answers with one touch, as a decent
// player would. It starts a run from the start or the world screen, taps every tutorial
// highlight, answers popups, keeps its distance from enemies, steps out of the way of shots and
// walks through the open door. It reads the world freely but acts only by touches; its choice
// is a pure function of what it sees and of its own memory, so it is tested without a screen.

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace bot {

/// How far the bot keeps from the nearest enemy, in world units from the enemy's body: nearer than
/// KEEP_NEAR it backs away, farther than KEEP_FAR it closes in, and between it stands and throws.
constexpr float KEEP_NEAR = 2.5f;
constexpr float KEEP_FAR = 6.5f;

/// The hero's distance from an enemy as the bot counts it, from a body of that radius: a big
/// enemy is kept farther off.
float Gap(engine::Vec2 hero, engine::Vec2 enemy, float radius);

/// A control a touch would reach now: its path and its middle, in screen pixels.
struct Control {
    std::string path;
    engine::Vec2 at{0.0f};
};

/// A shot in flight, or a marked zone about to burst, in world units.
struct Shot {
    engine::Vec2 at{0.0f};
    engine::Vec2 velocity{0.0f};  // world units a second; zero for a shot that lies still
    float radius = 0.3f;          // half its size
};

/// What the bot sees in one frame. Screen points are pixels from the top left; world points are
/// the room's (x across, y up the screen).
struct Sight {
    std::string scene = "NONE";             // as `state` names it
    std::string levelState = "NONE";        // as `state` names it
    bool loading = false;                   // the loading overlay is in any phase
    bool popupOpen = false;                 // a popup other than the loading and waiting overlays
    std::vector<Control> controls;          // reachable now
    std::optional<engine::Vec2> highlight;  // the tutorial highlight's button, when shown

    bool inRoom = false;
    engine::Vec2 hero{0.0f};
    std::vector<engine::Vec2> enemies;          // living ones
    std::vector<float> enemyRadii;              // half of each one's size, in the same order; 0 when missing
    std::vector<engine::Vec2> enemyVelocities;  // world units a second, in the same order
    std::vector<bool> enemyWindingUp;           // showing that a dash, leap or shot is coming
    std::vector<float> enemyHealth;             // in the same order
    std::vector<Shot> shots;
    /// Waypoints from the hero's cell to the door's, around walls, water and traps; the first is
    /// the next cell to reach. Empty when the door can't be reached or is the hero's own cell.
    std::vector<engine::Vec2> doorRoute;
    /// The same toward the nearest enemy (the one with the least Gap).
    std::vector<engine::Vec2> enemyRoute;
    /// A weapon thrown from where the hero stands flies to the nearest enemy without touching a
    /// wall on the way: its whole width, not only its middle, passes every corner.
    bool enemyInSight = true;
    /// When it does not: the way to the nearest cell from which it does, at a distance the bot
    /// fights from; empty when there is no such cell.
    std::vector<engine::Vec2> vantageRoute;
    /// Whether a short step toward engine::HeadingVector(45 * i) keeps the hero in the room and
    /// off walls, water and traps.
    std::array<bool, 8> open{true, true, true, true, true, true, true, true};
    bool doorOpen = false;
    engine::Vec2 joystick{0.0f};  // where a finger starts a drag, pixels
    float joystickReach = 60.0f;  // pixels the finger moves from there to push the knob fully
};

/// One touch, or none.
struct Action {
    enum class Kind { WAIT, TAP, STEER, LET_GO, DONE };
    Kind kind = Kind::WAIT;
    engine::Vec2 point{0.0f};      // TAP: where; STEER: where the finger goes, pixels
    engine::Vec2 direction{0.0f};  // STEER: the world direction pushed

    bool operator==(const Action&) const = default;
};

/// What the bot remembers between frames.
struct Memory {
    bool steering = false;      // its finger is down on the joystick
    bool playedRun = false;     // it has been in a room
    int waitFrames = 0;         // frames left before it acts again, after a tap
    engine::Vec2 anchor{0.0f};  // where the hero stood when it last checked his progress
    int steeredFrames = 0;      // frames steered since then
    int slideFrames = 0;        // frames left of a slide aside, negative the other way
    int heldChecks = 0;         // looks at his progress in a row that found him held back
    float enemyHealth = 0.0f;   // the living enemies' health together, in the last frame
    int quietFrames = 0;        // frames of battle since it last saw an enemy lose health
    int closeInFrames = 0;      // frames left of closing in, after too long without a hit
    int popupAnswers = 0;       // taps in a row answering popups, while some popup stayed open
};

/// Names of the last part of a control's path, in the order the bot prefers them when a popup
/// asks for an answer. Anything that gives up the run or leaves it comes last, if at all, unless
/// popups have stayed open through many answers in a row.
const std::vector<std::string>& PopupPreference();

/// The bot's answer to one frame. Updates the memory.
Action Decide(const Sight& sight, Memory& memory);

/// The world direction the hero should walk in a room; zero to stand still. Closing in, it walks
/// up to the nearest enemy however well it could throw from where it stands.
engine::Vec2 Steering(const Sight& sight, bool closeIn = false);

}  // namespace bot
