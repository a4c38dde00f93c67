/*
 * Turns the running game into one JSON object, which the driver prints and waits on and the bot's
 * eyes read. Read fills it from the global, profile, progress and game contexts and walks the
 * scene graph for open popups. Its top-level keys are set on every call, with a default, null or
 * empty value where the game has nothing, so readers can index them without testing. The key names
 * and state texts are matched as strings elsewhere, so renaming one here breaks scripts and the
 * bot.
 */
#include "playtest/GameState.h"

#include "ecs/Contexts.h"
#include "ecs/battle/ActorComponents.h"
#include "ecs/battle/CombatComponents.h"
#include "ecs/battle/PlacementComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "library/EnemyRecords.h"
#include "library/UpgradeRecords.h"
#include "widgets/PopupController.h"

#include <cxxabi.h>

#include <array>
#include <memory>

namespace GameState {
namespace {

// These tables are indexed by the enum's numeric value, so their order must follow the enum's: a
// scene state of 2 reads as DUNGEON.
constexpr std::array SCENE_STATES{"NONE", "MAIN_MENU", "DUNGEON", "START"};
constexpr std::array LEVEL_STATES{"NONE",       "START",   "BATTLE", "WIN",   "LOOSE",  "NEXT",
                                  "END",        "UPGRADE", "ANGEL",  "PAUSE", "REVIVE", "UNLOCK_DUNGEON",
                                  "POST_BATTLE"};
// Eyes::Look takes any text but NONE as loading.
constexpr std::array LOADING_STATES{"NONE", "START", "PROGRESS", "END"};

// A value outside the table gives "?" and no read past its end: with the four scene states, both 4
// and -1 do.
template <std::size_t N>
const char* NameOf(const std::array<const char*, N>& names, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "?";
}

const char* TabName(MainMenuTab tab) {
    switch (tab) {
        case MainMenuTab::None:
            return "None";
        case MainMenuTab::Shop:
            return "Shop";
        case MainMenuTab::Equipment:
            return "Equipment";
        case MainMenuTab::World:
            return "World";
        case MainMenuTab::Talents:
            return "Talents";
        case MainMenuTab::Settings:
            return "Settings";
        case MainMenuTab::Cheats:
            return "Cheats";
    }
    // Reached only by a value that no case names. Without a default case, a compiler that checks
    // enum switches can point out a tab that was left out.
    return "?";
}

// typeid on the reference gives the popup's most derived class, not PopupController. The demangled
// text is allocated with malloc, hence std::free as the deleter. If demangling fails, the raw type
// name is used. The bot compares these names with its list of overlays.
std::string ClassName(const PopupController& popup) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(popup).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(popup).name();
}

/// The open popups, parents before children, scene by scene.
void CollectPopups(engine::GameObject& object, nlohmann::ordered_json& popups) {
    // An inactive object ends its whole branch, since nothing below it can be active in the
    // hierarchy.
    if (!object.activeInHierarchy()) return;
    for (std::size_t i = 0; i < object.behaviourCount(); ++i) {
        // The cast also matches classes derived from PopupController, so a new kind of popup shows
        // up without a change here.
        if (auto* popup = dynamic_cast<PopupController*>(&object.behaviour(i)))
            popups.push_back(ClassName(*popup));
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectPopups(object.child(i), popups);
}

nlohmann::ordered_json Run(Contexts& contexts) {
    ProgressContext& progress = contexts.progress();
    // Null tells that no run is on, as opposed to a run whose values are all 0.
    if (!contexts.game().hasPlayer() || !progress.hasDungeonProgress()) return nullptr;
    nlohmann::ordered_json run;
    run["floor"] = progress.dungeonProgress()->floorIndex;
    run["level"] = progress.hasUpgradeLevel() ? progress.upgradeLevel()->level : 0;
    run["experience"] = progress.hasUpgradeLevel() ? progress.upgradeLevel()->experience : 0;
    // The gold of this run; the top-level `gold` comes from the profile.
    run["gold"] = progress.hasGold() ? progress.gold()->value : 0;
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::array();
    if (ProgressEntity* state = progress.playerStateEntity(); state != nullptr && state->hasUpgrades()) {
        for (const LibUpgrade* upgrade : state->upgrades()->list) {
            if (upgrade != nullptr) upgrades.push_back(upgrade->id);
        }
    }
    // Set even when the list is empty, so a run always has an array here.
    run["upgrades"] = upgrades;
    return run;
}

nlohmann::ordered_json Hero(Contexts& contexts) {
    GameEntity* hero = contexts.game().playerEntity();
    if (hero == nullptr) return nullptr;
    nlohmann::ordered_json json;
    // A hero without a position is reported at 0, 0, and one without health at 0 of 0; only a
    // missing hero gives null.
    engine::Vec2 at = hero->hasPosition() ? hero->position()->value : engine::Vec2(0.0f);
    json["x"] = at.x;
    json["y"] = at.y;
    json["health"] = hero->hasHealth() ? hero->health()->current : 0.0f;
    json["maxHealth"] = hero->hasHealth() ? hero->health()->max : 0.0f;
    return json;
}

}  // namespace

nlohmann::ordered_json Read(Contexts& contexts, engine::World& world) {
    GlobalContext& global = contexts.global();
    ProfileContext& profile = contexts.profile();
    GameContext& game = contexts.game();
    nlohmann::ordered_json state;
    state["scene"] =
        global.hasSceneState() ? NameOf(SCENE_STATES, static_cast<int>(global.sceneState()->value)) : "NONE";
    state["levelState"] =
        global.hasLevelState() ? NameOf(LEVEL_STATES, static_cast<int>(global.levelState()->value)) : "NONE";
    state["loading"] =
        global.hasLoading() ? NameOf(LOADING_STATES, static_cast<int>(global.loading()->value)) : "NONE";
    state["tab"] = global.hasMainMenuTab() ? TabName(global.mainMenuTab()->value) : "None";
    nlohmann::ordered_json popups = nlohmann::ordered_json::array();
    // Popups may sit under any root of any loaded scene, so all of them are walked.
    for (std::size_t s = 0; s < world.sceneCount(); ++s) {
        engine::Scene& scene = world.scene(s);
        for (std::size_t r = 0; r < scene.rootCount(); ++r) CollectPopups(scene.root(r), popups);
    }
    state["popups"] = popups;
    state["gold"] = profile.hasGold() ? profile.gold()->value : 0;
    state["energy"] = profile.hasEnergy() ? profile.energy()->value : 0;
    state["runs"] = profile.hasDungeons() ? profile.dungeons()->runs : 0;
    state["progress"] = profile.hasDungeons() ? profile.dungeons()->progress : 0;
    state["run"] = Run(contexts);
    state["hero"] = Hero(contexts);
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    // Enemies marked with a death are listed too, whereas Eyes::Look leaves them out, so the two
    // counts can differ for a while.
    for (GameEntity& enemy : game.GetGroup(GameMatcher::Enemy()).Snapshot()) {
        nlohmann::ordered_json json;
        json["id"] = enemy.hasId() ? enemy.id()->value : -1;
        const LibEnemy* lib = enemy.enemy()->data.lib;
        // An id of -1 stands for a missing one, here and in the line for the entity's own id.
        json["libId"] = lib != nullptr ? lib->id : -1;
        engine::Vec2 at = enemy.hasPosition() ? enemy.position()->value : engine::Vec2(0.0f);
        json["x"] = at.x;
        json["y"] = at.y;
        json["health"] = enemy.hasHealth() ? enemy.health()->current : 0.0f;
        enemies.push_back(json);
    }
    state["enemies"] = enemies;
    // Bullets, weapons and drops are given as bare counts, without places or kinds.
    state["bullets"] = game.GetGroup(GameMatcher::Bullet()).count();
    state["weapons"] = game.GetGroup(GameMatcher::Weapon()).count();
    state["drops"] = game.GetGroup(GameMatcher::Drop()).count();
    return state;
}

}  // namespace GameState
