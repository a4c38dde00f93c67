/*
 * Runs the dungeon as a state machine: Execute reads the Global LevelState and calls the one
 * handler that fits, which usually hands on by replacing that state. Start picks a room and sets
 * the level, Battle and CheckDeath watch for a cleared room or a dead hero, and Next and End wait
 * for the loading overlay before they touch anything. Floor index, gold and drops gather in the
 * Progress context; End moves the winnings to the profile. Next and End only mark the room
 * destroyed, so its removal must follow before the next Execute.
 */
#include "battle/run/DungeonSystem.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/combat/BattleExtensions.h"
#include "battle/room/LevelData.h"
#include "battle/run/RunProgress.h"
#include "battle/run/SceneRequests.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/records/AbExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "services/AnalyticsManager.h"

namespace {

constexpr float ROOM_GOLD_SPREAD = 0.5f;  // the room gold's random factor lies within +-this x rKoeff
constexpr float PERCENT = 100;

/// Attribution tokens of the run's end: by the runs finished before it, and by the dungeon
/// progress before a win of the furthest dungeon. Counts past the list send nothing.
constexpr std::array<std::string_view, 2> RUN_COUNT_TOKENS{AnalyticsManager::Prog_1,
                                                           AnalyticsManager::Prog_2};
constexpr std::array<std::string_view, 2> PROGRESS_TOKENS{AnalyticsManager::Prog_3, AnalyticsManager::Prog_4};

// A count outside the list is ignored: 0 and 1 pick a token, 2 and above send nothing.
void TrackToken(AnalyticsManager* analytics, const std::array<std::string_view, 2>& tokens, int count) {
    if (analytics != nullptr && count >= 0 && count < static_cast<int>(tokens.size()))
        analytics->ATrackEvent(tokens[static_cast<std::size_t>(count)]);
}

// Gives a percentage, 30 of 120 being 25, and 0 when there is no whole to divide by, such as a
// room without enemy health.
float Share(float part, float whole) {
    return whole > 0 ? part / whole * PERCENT : 0.f;
}

}  // namespace

DungeonSystem::DungeonSystem(Contexts& contexts, engine::Random& random, SaveFile* saveFile)
    : _global(contexts.global()),
      _game(contexts.game()),
      _input(contexts.input()),
      _progress(contexts.progress()),
      _profile(contexts.profile()),
      _random(random),
      _saveFile(saveFile),
      _enemies(_game.GetGroup(GameMatcher::Enemy())),
      _drops(_game.GetGroup(GameMatcher::Drop())) {}

const LibraryData& DungeonSystem::library() const {
    return *_global.library()->library;
}

// Needs a level to be set; callers use it before the room is removed.
const LibRoom& DungeonSystem::CurrentRoom() const {
    return *_game.level()->data->room;
}

// Valid only while floorIndex is below the number of floors. After a win the index equals that
// number, so End must not call this.
const LibDungeonFloor& DungeonSystem::CurrentFloor() const {
    const DungeonProgressComponent& dungeon = *_progress.dungeonProgress();
    return *(*dungeon.dungeon->floors)[static_cast<std::size_t>(dungeon.floorIndex)];
}

void DungeonSystem::Execute() {
    if (!_global.hasSceneState() || _global.sceneState()->value != SceneState::DUNGEON) return;
    switch (_global.levelState()->value) {
        case LevelState::START:
            Start();
            break;
        case LevelState::BATTLE:
            Battle();
            break;
        case LevelState::POST_BATTLE:
            CheckDeath();
            break;
        case LevelState::PAUSE:
            // Touching the joystick is not enough to leave the pause; it has to be in the Dragging
            // state.
            if (_input.hasJoystickInput() && _input.joystickInput()->state == JoystickState::Dragging)
                _global.ReplaceLevelState(LevelState::BATTLE);
            break;
        case LevelState::NEXT:
            Next();
            break;
        case LevelState::END:
            End();
            break;
        default:
            break;
    }
}

void DungeonSystem::Start() {
    // A level that already exists is kept and only the battle is started. After Next, the old
    // level must therefore be gone by now, or no new room would be built.
    if (!_game.hasLevel()) {
        const LibraryData& lib = library();
        DungeonProgressComponent& dungeon = *_progress.dungeonProgress();
        const LibDungeonFloor& floor = CurrentFloor();
        const std::vector<int>& tutorialRooms = _profile.tutorial()->completedRooms;

        int roomId = 0;
        // The empty room comes before all other choices and is used once, as the flag is cleared
        // here.
        if (dungeon.empty) {
            roomId = lib.globals->emptyRoom;
            dungeon.empty = false;
        } else if (floor.tutorialRoomId != NO_TUTORIAL_ROOM &&
                   std::find(tutorialRooms.begin(), tutorialRooms.end(), floor.tutorialRoomId) ==
                       tutorialRooms.end()) {
            roomId = floor.tutorialRoomId;
        } else {
            // Prefers rooms not yet played in this run: if the floor lists 4, 7 and 9 and 4 is
            // done, the draw is between 7 and 9. The floor must list at least one room, and the
            // draw relies on the integer Range leaving out its upper bound.
            std::vector<int> fresh;
            for (const LibDungeonRoom& entry : LibEntries(floor.rooms)) {
                if (std::find(dungeon.completedRooms.begin(), dungeon.completedRooms.end(), entry.roomId) ==
                    dungeon.completedRooms.end())
                    fresh.push_back(entry.roomId);
            }
            // Once every room of the floor has been played in this run, any may come again.
            if (fresh.empty())
                for (const LibDungeonRoom& entry : LibEntries(floor.rooms)) fresh.push_back(entry.roomId);
            roomId = fresh[static_cast<std::size_t>(_random.Range(0, static_cast<int>(fresh.size())))];
        }
        // Empty and tutorial rooms are recorded too, so a floor that also lists them will not draw
        // them while it has fresh ones.
        dungeon.completedRooms.push_back(roomId);

        const float spread = _random.Range(-ROOM_GOLD_SPREAD, ROOM_GOLD_SPREAD);
        ProgressEntity& stats = *_progress.playerStateEntity();
        // Rounds before the hero's coefficient is applied, so the result may be fractional. With
        // dAmpN 100 and rKoeff 0.2, a spread of 0.5 gives 110 and -0.5 gives 90; a coefficient of
        // 1.5 turns 110 into 165.
        dungeon.roomGold =
            stats.goldDropCoefStat()->current *
            static_cast<float>(engine::RoundHalfEven(floor.dAmpN * (lib.globals->rKoeff * spread + 1)));
        // The floor's coefficient is scaled by the dungeon's and added to its start value: start
        // 1, dungeon 0.5 and floor 2 give 2. Health below works alike.
        stats.enemyAttackCoef()->value =
            dungeon.dungeon->startAttackCoef + dungeon.dungeon->attackFloorCoef * floor.attackCoef;
        stats.enemyHealthCoef()->value =
            dungeon.dungeon->startHealthCoef + dungeon.dungeon->healthFloorCoef * floor.healthCoef;
        const LibRoom& room = *lib.GetRoom(roomId);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->SetUserProperty("Room", room.name.value_or(""));
        // Set after the room's gold and enemy coefficients, so whatever waits for the level finds
        // the new room's values and not the last one's.
        _game.SetLevel(std::make_shared<LevelData>(room));
    }
    _global.ReplaceLevelState(LevelState::BATTLE);
}

void DungeonSystem::Battle() {
    CheckDeath();
    // Only a room cleared while the battle is still on moves on: a death found above must keep
    // its revive offer or loss, or the revive would be spent without being offered.
    if (_global.levelState()->value != LevelState::BATTLE) return;
    // Drops still lying about and upgrades still to be chosen hold the room open just as living
    // enemies do. The state change below makes the save happen once per clearing.
    if (_enemies.count() == 0 && _drops.count() == 0 && _progress.upgradeLevel()->upgrades == 0) {
        ProgressExtensions::SaveRunProgress(_profile, _progress, _game, false, _saveFile);
        _global.ReplaceLevelState(LevelState::POST_BATTLE);
    }
}

void DungeonSystem::CheckDeath() {
    GameEntity* hero = _game.playerEntity();
    // Does nothing until the death delay, which is counted down elsewhere, has run out.
    if (hero == nullptr || !hero->hasDeath() || hero->death()->delay > 0) return;
    ProgressEntity& stats = *_progress.playerStateEntity();
    if (UpgradeExtensions::UpgradeLogicActive(stats, UpgradeLogicType::REVIVE_CHANCE) &&
        stats.reviveChanceStat()->revive >= 1) {
        // The charge is spent only when the roll succeeds; with chance 0.3 a roll of 0.25 revives
        // and 0.8 does not. A failed roll falls through to a state change, so one death is not
        // rolled again frame after frame.
        if (_random.Range(0.f, 1.f) < stats.reviveChanceStat()->chance) {
            --stats.reviveChanceStat()->revive;
            BattleExtensions::PlayerRevive(_game);
            return;
        }
    }
    DonateReviveStatComponent& paid = *stats.donateReviveStat();
    if (paid.count <= 0) {
        _global.ReplaceLevelState(LevelState::LOOSE);
    } else {
        // The paid revive is taken when it is offered, not when it is accepted. With one left,
        // this death leads to REVIVE and the next to LOOSE.
        --paid.count;
        _global.ReplaceLevelState(LevelState::REVIVE);
    }
}

// Asks for the overlay if none is running, then reports false until the loading state has become
// PROGRESS, a step made outside this class. Callers keep their LevelState meanwhile and so try
// again on the next Execute.
bool DungeonSystem::Covered() {
    if (_global.loading()->value == LoadingState::NONE) _global.ReplaceLoading(LoadingState::START);
    return _global.loading()->value == LoadingState::PROGRESS;
}

void DungeonSystem::Next() {
    if (!Covered()) return;
    DungeonProgressComponent& dungeon = *_progress.dungeonProgress();
    // Floor and room are looked up before the index moves, since afterwards CurrentFloor would
    // mean the next floor.
    const LibDungeonFloor& floor = CurrentFloor();
    const LibRoom& room = CurrentRoom();
    // A tutorial room counts as done when the hero leaves it for the next floor, and Start no
    // longer forces it from then on.
    if (room.id == floor.tutorialRoomId) _profile.tutorial()->completedRooms.push_back(room.id);
    ++dungeon.floorIndex;
    dungeon.floorHeartDrop = 0;

    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        // The index has already been raised, so leaving the first floor logs Stage 1, while the
        // user property below becomes 2 for the floor about to begin.
        analytics->LogEvent("Stage end",
                            PropertyMap{{"Run num", _profile.dungeons()->runs},
                                        {"First", _profile.tutorial()->firstStart},
                                        {"Gold", _progress.gold()->value},
                                        {"Stage", dungeon.floorIndex},
                                        {"Room", room.name.value_or("")},
                                        {"Drops", static_cast<int>(_progress.dropStat()->drop.size())},
                                        {"Level", _progress.upgradeLevel()->level},
                                        {"Dungeon", dungeon.dungeonIndex}});
        analytics->SetUserProperty("Stage", std::to_string(dungeon.floorIndex + 1));
    }
    // Has to run while the level is still there, because it reads the current room's name.
    RoomAnalytics();

    _game.levelEntity()->isDestroyed(true);
    // The hero goes with the room's other entities, so the health is carried over in the Progress
    // context, and before the save.
    if (const GameEntity* hero = _game.playerEntity())
        _progress.playerState()->health = hero->health()->current;
    _progress.boost()->direction = engine::Vec2(0, 1);
    // Saved after the index was raised, so the stored run continues on the new floor and not on
    // the one just cleared.
    ProgressExtensions::SaveRunProgress(_profile, _progress, _game, true, _saveFile);
    if (dungeon.floorIndex < static_cast<int>(dungeon.dungeon->floors->size())) {
        _global.ReplaceLevelState(LevelState::START);
        _global.ReplaceLoading(LoadingState::END);
    } else {
        SceneRequests::Load(_global, SceneState::MAIN_MENU, SceneRequests::MAIN_MENU_SCENE);
    }
}

float DungeonSystem::RemainingEnemyHealth() {
    float sum = 0;
    for (GameEntity& enemy : _enemies.Snapshot()) sum += enemy.health()->current;
    return sum;
}

void DungeonSystem::End() {
    // The level check also keeps the booking from happening twice: End leaves LevelState alone,
    // but once the room it marks is removed, later calls stop here.
    if (!_game.hasLevel() || !Covered()) return;
    const DungeonProgressComponent& dungeon = *_progress.dungeonProgress();
    const int floors = static_cast<int>(dungeon.dungeon->floors->size());
    // DoorSystem raises the index past the last floor on leaving it. With 3 floors a win arrives
    // as 3, while a death on the last floor stays at 2.
    const bool won = dungeon.floorIndex == floors;
    DungeonsComponent& dungeons = *_profile.dungeons();
    const GameEntity* hero = _game.playerEntity();

    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics != nullptr) {
        analytics->LogEvent(
            "Run end", PropertyMap{{"Run num", dungeons.runs},
                                   {"First", _profile.tutorial()->firstStart},
                                   {"Gold", _progress.gold()->value},
                                   {"Room", CurrentRoom().name.value_or("")},
                                   {"Stage", dungeon.floorIndex},
                                   {"Drops", static_cast<int>(_progress.dropStat()->drop.size())},
                                   {"Level", _progress.upgradeLevel()->level},
                                   {"Dungeon", dungeon.dungeonIndex},
                                   {"Win", won},
                                   {"Death", hero != nullptr && hero->hasDeath()},
                                   {"Health", hero != nullptr ? hero->health()->current : 0.f},
                                   {"Enemy health",
                                    Share(RemainingEnemyHealth(), _progress.statisticsRoom()->enemyHealth)}});
    }
    RoomAnalytics();
    // Runs is still the number finished before this one, so the first run sends the first token.
    // It is raised further down.
    TrackToken(analytics, RUN_COUNT_TOKENS, dungeons.runs);

    // Drops and gold are booked after a loss as well as a win. The gold sum stops at the type's
    // limit instead of wrapping round.
    for (const auto& [item, count] : _progress.dropStat()->drop)
        ProfileExtensions::AddItem(_profile, *item, count);
    _profile.ReplaceGold(engine::SaturatingAdd(_profile.gold()->value, _progress.gold()->value));
    _profile.tutorial()->firstStart = false;
    DungeonsExtensions::RaiseBestRun(dungeons, dungeon.dungeonIndex, dungeon.floorIndex);
    // Winning an earlier dungeon again does not move progress. The token goes out before the
    // increment, so it stands for the progress held before this win.
    if (dungeon.dungeonIndex == dungeons.progress && won) {
        TrackToken(analytics, PROGRESS_TOKENS, dungeons.progress);
        ++dungeons.progress;
        if (analytics != nullptr) analytics->SetUserProperty("Progress", std::to_string(dungeons.progress));
        const LibAbCoef* list = AbExtensions::GetCoef(*_profile.ab(), ABCoefType::DUNGEONS);
        // The selected dungeon moves on only while the list has a further one: with count 3, index
        // 1 becomes 2 and 2 stays.
        if (list != nullptr && dungeons.currentDungeonIndex < list->count - 1) ++dungeons.currentDungeonIndex;
    }
    ++dungeons.runs;
    // Removed before the save, so the stored profile holds the winnings and no run to resume;
    // otherwise the same run could be continued and booked again.
    _profile.RemoveRunProgress();
    if (_saveFile != nullptr) SaveExtensions::Save(_profile, *_saveFile);

    _game.levelEntity()->isDestroyed(true);
    SceneRequests::Load(_global, SceneState::MAIN_MENU, SceneRequests::MAIN_MENU_SCENE);
}

// Must be called while the level exists and before the room's statistics are reset. Without an
// analytics manager it does nothing.
void DungeonSystem::RoomAnalytics() {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (analytics == nullptr) return;
    const StatisticsRoomComponent& room = *_progress.statisticsRoom();
    const DungeonProgressComponent& dungeon = *_progress.dungeonProgress();
    const PropertyMap tail{{"Run num", _profile.dungeons()->runs},
                           {"Stage", dungeon.floorIndex},
                           {"Room", CurrentRoom().name.value_or("")},
                           {"Dungeon", dungeon.dungeonIndex}};
    // Appends the shared tail to an event's own properties, so each event sent here names its run,
    // stage, room and dungeon.
    auto send = [&](std::string_view event, PropertyMap properties) {
        properties.insert(properties.end(), tail.begin(), tail.end());
        analytics->LogEvent(event, properties);
    };
    send("Joystick usage", {{"Hold", Share(room.joystickHoldTime, room.battleTime)}});
    if (room.boss) {
        // A missing hero counts as one with no health, so the result reads "Loose" and the health
        // share is 0.
        const GameEntity* hero = _game.playerEntity();
        const float health = hero != nullptr ? hero->health()->current : 0.f;
        const float max = hero != nullptr ? hero->health()->max : 0.f;
        send("Boss", {{"Battle time", room.battleTime},
                      {"Battle result", health > 0 ? "Win" : "Loose"},
                      {"Player health", Share(health, max)},
                      {"Enemy health", Share(RemainingEnemyHealth(), room.enemyHealth)}});
    }
    PropertyMap damage{{"Trap dmg", room.trapDamage},
                       {"Fire dmg", room.fireDamage},
                       {"Poison dmg", room.poisonDamage},
                       {"Player dmg", room.playerDamage}};
    // Damage is summed per bullet id, and an id the library lacks, or one without a name, is still
    // reported with an empty name. Melee damage below is treated the same way by enemy id.
    for (const auto& [id, value] : room.bulletDamage) {
        const LibBullet* bullet = library().GetBullet(id);
        damage.push_back(
            {"Bullet dmg - " + (bullet != nullptr ? bullet->name.value_or("") : std::string()), value});
    }
    for (const auto& [id, value] : room.meleeDamage) {
        const LibEnemy* enemy = library().GetEnemy(id);
        damage.push_back(
            {"Melee dmg - " + (enemy != nullptr ? enemy->name.value_or("") : std::string()), value});
    }
    send("Damage", std::move(damage));
}
