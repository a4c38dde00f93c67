#include "playtest/Bot.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace bot {
namespace {

constexpr int TAP_PAUSE = 20;          // frames after a tap, for the screen to answer
constexpr float BODY_MARGIN = 2.0f;    // times an enemy's radius taken off its distance
constexpr float HERO_RADIUS = 0.5f;    // world units
constexpr float DODGE_MARGIN = 0.45f;  // a shot passing the hero's body closer than this is dodged
constexpr float DODGE_WARNING = 0.9f;  // seconds: a shot arriving sooner than this is dodged
constexpr float WINDUP_RANGE = 6.0f;   // world units from its body: a winding-up enemy is stepped across from
constexpr float CHARGE_SPEED = 4.0f;   // world units a second: an enemy faster than this charges
constexpr float ZONE_URGENCY = 0.5f;   // a marked zone is left even from near its rim
constexpr float DODGE_WEIGHT = 2.5f;   // how much a close shot outweighs the way to go
constexpr float WAYPOINT_REACHED = 0.35f;  // world units from a waypoint's centre
constexpr float VANTAGE_REACHED = 0.1f;    // from the middle of the cell a clear throw is seen from
constexpr float SLIDE_LIMIT = 0.3f;        // an open way this far off the wished one is still worth taking
constexpr float STAND_STILL = 0.2f;        // a wish to move weaker than this is no move at all
constexpr int PROGRESS_CHECK = 30;         // frames of steering between looks at the hero's progress
constexpr float HELD_BACK = 0.3f;          // world units: moving less in that time is being stuck
constexpr int SLIDE = 20;                  // frames it then slides aside, a quarter turn off its way
constexpr int QUIET_LIMIT = 480;           // frames of battle without a hit on any enemy
constexpr int CLOSE_IN = 180;              // frames it then walks up to the nearest enemy
constexpr float HIT_SEEN = 0.01f;          // health lost that counts as a hit

/// Parts of a control's path that give up or leave; tapped only when nothing else is offered, or
/// when popups have stayed open through POPUP_PATIENCE answers in a row: one such as the fuse grid,
/// whose cells and buttons answer without ever closing it, is left as a player would leave it.
constexpr std::array LAST_RESORT{"Close", "Cancel", "No"};
constexpr int POPUP_PATIENCE = 12;
/// Never tapped by the bot: they end the run, pause it, or cost a video it need not watch.
constexpr std::array NEVER{"Exit",  "Quit",  "Back",   "Background", "Backdrop",
                           "Shade", "Video", "Revive", "Skip"};

std::string_view LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// The control whose path is `suffix` or ends with "/" + `suffix`.
const Control* Find(const std::vector<Control>& controls, std::string_view suffix) {
    for (const Control& control : controls) {
        const std::string_view path = control.path;
        if (path == suffix) return &control;
        if (path.size() > suffix.size() && path.ends_with(suffix) &&
            path[path.size() - suffix.size() - 1] == '/')
            return &control;
    }
    return nullptr;
}

template <std::size_t N>
bool NamedAmong(std::string_view name, const std::array<const char*, N>& names) {
    return std::ranges::any_of(names, [&](const char* listed) { return name == listed; });
}

/// A way to give up the open popup, when it offers one.
const Control* GiveUp(const std::vector<Control>& controls) {
    for (const Control& control : controls)
        if (NamedAmong(LastPart(control.path), LAST_RESORT)) return &control;
    return nullptr;
}

/// The answer to an open popup: the first preferred name, else any control that neither gives up
/// nor leaves, else a way to give up; a way to give up first once patience has run out.
const Control* PopupAnswer(const std::vector<Control>& controls, bool patient) {
    if (!patient)
        if (const Control* out = GiveUp(controls)) return out;
    for (const std::string& name : PopupPreference()) {
        for (const Control& control : controls)
            if (LastPart(control.path) == name) return &control;
    }
    for (const Control& control : controls) {
        const std::string_view name = LastPart(control.path);
        if (!NamedAmong(name, NEVER) && !NamedAmong(name, LAST_RESORT)) return &control;
    }
    return GiveUp(controls);
}

/// Toward the first waypoint not yet reached; the last one counts as reached only this near.
engine::Vec2 Toward(engine::Vec2 from, const std::vector<engine::Vec2>& route,
                    float last = WAYPOINT_REACHED) {
    for (std::size_t i = 0; i < route.size(); ++i) {
        const float reached = i + 1 == route.size() ? last : WAYPOINT_REACHED;
        if (glm::distance(from, route[i]) > reached) return route[i] - from;
    }
    return engine::Vec2(0.0f);
}

engine::Vec2 Unit(engine::Vec2 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : engine::Vec2(0.0f);
}

/// Out of the line of shots that would hit the hero soon (sideways to their flight, to the side he
/// already leans to), and out of zones marked where a shot lies or is about to land.
engine::Vec2 Dodge(const Sight& sight) {
    engine::Vec2 away(0.0f);
    for (const Shot& shot : sight.shots) {
        const engine::Vec2 offset = sight.hero - shot.at;
        const float reach = shot.radius + HERO_RADIUS + DODGE_MARGIN;
        if (shot.velocity == engine::Vec2(0.0f)) {
            const float distance = glm::length(offset);
            if (distance >= reach) continue;
            const engine::Vec2 out = distance > 0.0f ? offset / distance : engine::Vec2(0.0f, -1.0f);
            away += out * (ZONE_URGENCY + 1.0f - distance / reach);
            continue;
        }
        const float speed = glm::length(shot.velocity);
        const engine::Vec2 flight = shot.velocity / speed;
        const float along = glm::dot(offset, flight);
        if (along <= 0.0f) continue;  // flown past already
        const float arrival = along / speed;
        if (arrival >= DODGE_WARNING) continue;
        const engine::Vec2 miss = offset - flight * along;
        const float missBy = glm::length(miss);
        if (missBy >= reach) continue;  // it flies by
        const engine::Vec2 side = missBy > 1e-3f ? miss / missBy : engine::Vec2(-flight.y, flight.x);
        away += side * (1.0f - arrival / DODGE_WARNING);
    }
    for (std::size_t i = 0; i < sight.enemies.size(); ++i) {
        const engine::Vec2 offset = sight.hero - sight.enemies[i];
        const float radius = i < sight.enemyRadii.size() ? sight.enemyRadii[i] : 0.0f;
        const engine::Vec2 velocity =
            i < sight.enemyVelocities.size() ? sight.enemyVelocities[i] : engine::Vec2(0.0f);
        const bool windingUp = i < sight.enemyWindingUp.size() && sight.enemyWindingUp[i];
        const float distance = glm::length(offset) - radius;
        if (distance <= 0.0f) continue;  // on top of him: keeping the distance does it
        const engine::Vec2 from = offset / glm::length(offset);
        const engine::Vec2 across(-from.y, from.x);
        if (windingUp && distance < WINDUP_RANGE) {
            // A dash or a leap comes straight at where he stands: step across its line.
            away += across * (1.0f - distance / WINDUP_RANGE);
            continue;
        }
        // A charge under way is a shot with the enemy's body.
        if (glm::length(velocity) < CHARGE_SPEED) continue;
        const engine::Vec2 flight = Unit(velocity);
        const float along = glm::dot(offset, flight);
        if (along <= 0.0f) continue;
        const engine::Vec2 miss = offset - flight * along;
        const float missBy = glm::length(miss);
        if (missBy >= radius + HERO_RADIUS + DODGE_MARGIN) continue;
        const float arrival = along / glm::length(velocity);
        if (arrival >= DODGE_WARNING) continue;
        away += (missBy > 1e-3f ? miss / missBy : across) * (1.0f - arrival / DODGE_WARNING);
    }
    return away;
}

Action Tap(engine::Vec2 at, Memory& memory) {
    memory.waitFrames = TAP_PAUSE;
    return {.kind = Action::Kind::TAP, .point = at};
}

}  // namespace

float Gap(engine::Vec2 hero, engine::Vec2 enemy, float radius) {
    return glm::distance(hero, enemy) - radius * BODY_MARGIN;
}

const std::vector<std::string>& PopupPreference() {
    static const std::vector<std::string> names = {"Take",    "Free",   "Ok",  "Continue", "Claim",
                                                   "Collect", "Accept", "Yes", "Next"};
    return names;
}

/// The way as wished when it is open; else the open way nearest to it, sliding along the wall; else
/// none, so that the hero stands and throws rather than push into a wall for good.
engine::Vec2 Slide(const Sight& sight, engine::Vec2 way) {
    auto direction = [](std::size_t i) { return engine::HeadingVector(45.0f * static_cast<float>(i)); };
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < sight.open.size(); ++i)
        if (glm::dot(direction(i), way) > glm::dot(direction(nearest), way)) nearest = i;
    if (sight.open[nearest]) return way;
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < sight.open.size(); ++i) {
        if (!sight.open[i] || glm::dot(direction(i), way) < SLIDE_LIMIT) continue;
        if (!best || glm::dot(direction(i), way) > glm::dot(direction(*best), way)) best = i;
    }
    return best ? direction(*best) : engine::Vec2(0.0f);
}

engine::Vec2 Steering(const Sight& sight, bool closeIn) {
    engine::Vec2 goal(0.0f);
    if (sight.enemies.empty()) {
        if (sight.doorOpen) {
            // Past the last waypoint the door's trigger lies straight up, beyond the wall's gap.
            goal = sight.doorRoute.empty() ? engine::Vec2(0.0f, 1.0f)
                                           : Unit(Toward(sight.hero, sight.doorRoute));
            if (goal == engine::Vec2(0.0f)) goal = {0.0f, 1.0f};
        }
    } else {
        auto gap = [&](std::size_t i) {
            return Gap(sight.hero, sight.enemies[i],
                       i < sight.enemyRadii.size() ? sight.enemyRadii[i] : 0.0f);
        };
        std::size_t closest = 0;
        for (std::size_t i = 1; i < sight.enemies.size(); ++i)
            if (gap(i) < gap(closest)) closest = i;
        const engine::Vec2* nearest = &sight.enemies[closest];
        const float distance = gap(closest);
        if (closeIn) {
            if (distance > KEEP_NEAR) goal = Unit(Toward(sight.hero, sight.enemyRoute));
        } else if (distance < KEEP_NEAR && sight.enemyInSight) {
            goal = Unit(sight.hero - *nearest);
        } else if (!sight.enemyInSight && !sight.vantageRoute.empty()) {
            // A throw from here would strike a wall: to where one flies clear.
            goal = Unit(Toward(sight.hero, sight.vantageRoute, VANTAGE_REACHED));
        } else if (distance > KEEP_FAR || !sight.enemyInSight) {
            goal = Unit(Toward(sight.hero, sight.enemyRoute));
        }
    }
    const engine::Vec2 wish = goal + DODGE_WEIGHT * Dodge(sight);
    if (glm::length(wish) < STAND_STILL) return engine::Vec2(0.0f);
    // The way out through the door leaves the room's cells, so it is never slid off.
    return sight.enemies.empty() ? Unit(wish) : Slide(sight, Unit(wish));
}

Action Decide(const Sight& sight, Memory& memory) {
    if (!sight.popupOpen) memory.popupAnswers = 0;
    const bool battle = sight.levelState == "BATTLE" || sight.levelState == "POST_BATTLE";
    const bool letGoFirst =
        memory.steering && (sight.loading || sight.highlight || sight.popupOpen || !sight.inRoom || !battle);
    if (letGoFirst) {
        memory.steering = false;
        return {.kind = Action::Kind::LET_GO};
    }
    if (memory.waitFrames > 0) {
        --memory.waitFrames;
        return {};
    }
    if (sight.loading) return {};
    if (sight.highlight) return Tap(*sight.highlight, memory);
    if (sight.popupOpen) {
        const Control* answer = PopupAnswer(sight.controls, memory.popupAnswers < POPUP_PATIENCE);
        if (answer == nullptr) return {};
        ++memory.popupAnswers;
        return Tap(answer->at, memory);
    }
    if (sight.scene == "START") {
        const Control* play = Find(sight.controls, "Start/Play");
        return play != nullptr ? Tap(play->at, memory) : Action{};
    }
    if (sight.scene == "MAIN_MENU") {
        if (memory.playedRun) return {.kind = Action::Kind::DONE};
        if (const Control* play = Find(sight.controls, "World/Play")) return Tap(play->at, memory);
        // The world page opens on the dungeon after the furthest won, which may not be open yet.
        if (const Control* back = Find(sight.controls, "World/Arrows/Prev")) return Tap(back->at, memory);
        const Control* world = Find(sight.controls, "Tabs/World");
        return world != nullptr ? Tap(world->at, memory) : Action{};
    }
    if (!sight.inRoom || !battle) return {};

    memory.playedRun = true;
    // Throws that never land, for whatever reason, are answered as a player would: walk up to
    // the enemy for a while.
    float health = 0.0f;
    for (float each : sight.enemyHealth) health += each;
    if (sight.enemies.empty() || health < memory.enemyHealth - HIT_SEEN) {
        memory.quietFrames = 0;
        memory.closeInFrames = 0;
    } else if (++memory.quietFrames >= QUIET_LIMIT) {
        memory.quietFrames = 0;
        memory.closeInFrames = CLOSE_IN;
    }
    memory.enemyHealth = health;
    const bool closeIn = memory.closeInFrames > 0;
    if (closeIn) --memory.closeInFrames;
    engine::Vec2 direction = Steering(sight, closeIn);
    // A hero pushed straight at a wall's corner stays there when his controls do not slide him
    // along it; then step aside for a moment, one way and then the other.
    if (direction != engine::Vec2(0.0f) && ++memory.steeredFrames >= PROGRESS_CHECK) {
        const bool held = glm::distance(sight.hero, memory.anchor) < HELD_BACK;
        memory.anchor = sight.hero;
        memory.steeredFrames = 0;
        memory.heldChecks = held ? memory.heldChecks + 1 : 0;
        if (held && memory.slideFrames == 0) memory.slideFrames = memory.heldChecks % 2 == 1 ? SLIDE : -SLIDE;
    }
    if (direction != engine::Vec2(0.0f) && memory.slideFrames != 0) {
        const float side = memory.slideFrames > 0 ? 1.0f : -1.0f;
        direction = Unit(direction + side * engine::Vec2(-direction.y, direction.x));
        memory.slideFrames -= memory.slideFrames > 0 ? 1 : -1;
    }
    if (direction == engine::Vec2(0.0f)) {
        if (!memory.steering) return {};
        memory.steering = false;
        return {.kind = Action::Kind::LET_GO};
    }
    memory.steering = true;
    // Screen y grows downward, the room's y upward.
    const engine::Vec2 finger =
        sight.joystick + sight.joystickReach * engine::Vec2(direction.x, -direction.y);
    return {.kind = Action::Kind::STEER, .point = finger, .direction = direction};
}

}  // namespace bot
