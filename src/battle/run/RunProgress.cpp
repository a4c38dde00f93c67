/*
 * Moves a run between the Progress context and the profile's snapshot. Both ways into a run call
 * InitDungeonProgress and then InitPlayerState; a continued run then lays the stored upgrades,
 * haul and numbers over that fresh state. Each ends by setting LevelState and requesting the
 * scene, when the state the room is built from is complete. SaveRunProgress goes the other way and
 * flattens library pointers to ids, which ContinuePlayDungeon looks up again.
 */
#include "battle/run/RunProgress.h"

#include <algorithm>
#include <string>

#include "battle/run/SceneRequests.h"
#include "battle/upgrades/RunStats.h"
#include "battle/upgrades/UpgradeExtensions.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "profile/records/AbExtensions.h"
#include "profile/save/SaveExtensions.h"
#include "services/AnalyticsManager.h"

namespace {

const LibraryData& Library(Contexts& contexts) {
    return *contexts.global().library()->library;
}

/// "Run start" and "Run continue" share their properties.
void RunEvent(Contexts& contexts, std::string_view event, int index) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    // Without an analytics manager the run goes on and nothing is logged. The stats are read below
    // this point, so callers must have run InitPlayerState first.
    if (analytics == nullptr) return;
    ProfileContext& profile = contexts.profile();
    const ProgressEntity& stats = *contexts.progress().playerStateEntity();
    analytics->LogEvent(event, PropertyMap{{"Run num", profile.dungeons()->runs},
                                           {"First", profile.tutorial()->firstStart},
                                           {"Health", stats.healthStat()->current},
                                           {"Attack", stats.attackStat()->current},
                                           {"Attack speed", stats.attackSpeedStat()->current}});
    analytics->SetUserProperty("Dungeon", std::to_string(index));
    analytics->SetUserProperty("Stage", "1");
}

// The A/B table gives its values as numbers for a list index; the cast turns the entry into the
// library id that GetDungeon takes.
int DungeonIdAt(ProfileContext& profile, int index) {
    return static_cast<int>(AbExtensions::GetValue(*profile.ab(), ABCoefType::DUNGEONS, index));
}

void AddToHaul(DropStatComponent& haul, const LibItem* item, int count) {
    // Items are matched by pointer, which works because entries point at the library's own
    // records. A repeated item adds to its count, so 2 and then 3 of one item stay a single entry
    // of 5.
    auto held = std::find_if(haul.drop.begin(), haul.drop.end(),
                             [item](const auto& entry) { return entry.first == item; });
    if (held != haul.drop.end())
        held->second += count;
    else
        haul.drop.emplace_back(item, count);
}

}  // namespace

namespace ProgressExtensions {

void InitDungeonProgress(Contexts& contexts, int id, int index) {
    const LibraryData& library = Library(contexts);
    const int reached = contexts.profile().dungeons()->progress;
    std::vector<const LibUpgrade*> upgradesPool;
    for (const LibUpgrade& upgrade : LibEntries(library.upgrades)) {
        // Includes upgrades of the dungeon one past the profile's progress: with progress 2, those
        // unlocked by dungeon 3 are in and those of dungeon 4 are out.
        if (!upgrade.active || upgrade.unlockDungeon > reached + 1) continue;
        // An upgrade goes in once per allowed copy, so one with maxCount 3 fills three entries.
        // The clamp matters: a negative count cast to size_t would become a huge number.
        upgradesPool.insert(upgradesPool.end(), static_cast<std::size_t>(std::max(upgrade.maxCount, 0)),
                            &upgrade);
    }
    std::vector<const LibItem*> itemsPool;
    for (const LibItem& item : LibEntries(library.items)) itemsPool.push_back(&item);
    // Both pools hold pointers into the library, so the library must stay loaded and unmoved for
    // as long as the run lasts.
    contexts.progress().ReplaceDungeonProgress(library.GetDungeon(id), index, 0, 0, std::move(upgradesPool),
                                               std::move(itemsPool), std::vector<int>{}, false, 0.f);
    contexts.progress().ReplaceStatisticsRoom(0.f, 0.f, 0.f, false, 0.f, 0.f, 0.f, 0.f,
                                              std::map<int, float>{}, std::map<int, float>{});
}

void InitPlayerState(Contexts& contexts) {
    const LibraryData& library = Library(contexts);
    ProgressContext& progress = contexts.progress();
    // Must come first: it puts the player state and its stats in place, and the lines below read
    // them.
    InitStats(progress, contexts.game(), contexts.profile(), library);
    ProgressEntity& stats = *progress.playerStateEntity();
    // InitStats leaves the run's health at 0; it is filled here, once gear and talents have
    // settled the health stat.
    progress.ReplacePlayerState(stats.healthStat()->current);
    progress.ReplaceGold(0);
    progress.ReplaceDropStat(std::vector<std::pair<const LibItem*, int>>{});
    progress.ReplaceUpgradeLevel(0, 1, stats.startUpgradeStat()->current);
    progress.ReplaceBoost(engine::Vec2(0, 1), 0.f, 0.f, 1.f, 1.f);
    progress.ReplaceRage(library.rage ? library.rage->runStartRage : 0.f);
}

void PlayDungeon(Contexts& contexts, int did, int index, SaveFile* saveFile) {
    InitDungeonProgress(contexts, did, index);
    InitPlayerState(contexts);
    ProfileContext& profile = contexts.profile();
    // A copy, because the component it is read from is replaced on the next line. The restore time
    // is carried over unchanged; 20 energy at a cost of 5 leaves 15.
    const EnergyComponent energy = *profile.energy();
    profile.ReplaceEnergy(energy.value - Library(contexts).globals->energyPlayCost, energy.restoreTime);
    profile.ReplaceRunProgress(std::vector<int>{}, contexts.progress().playerState()->health, 0, index, 1, 0,
                               0, std::map<int, int>{}, std::vector<int>{});
    // Energy and snapshot are both in the profile by now, so one save records the payment together
    // with the run it paid for. A null file skips the save only.
    if (saveFile != nullptr) SaveExtensions::Save(profile, *saveFile);
    RunEvent(contexts, "Run start", index);
    contexts.global().ReplaceLevelState(LevelState::START);
    SceneRequests::Load(contexts.global(), SceneState::DUNGEON, SceneRequests::DUNGEON_SCENE);
}

void ContinuePlayDungeon(Contexts& contexts) {
    const LibraryData& library = Library(contexts);
    ProfileContext& profile = contexts.profile();
    ProgressContext& progress = contexts.progress();
    // Taken as a copy, so the stored values stay fixed while the run is rebuilt below.
    const RunProgressComponent stored = *profile.runProgress();
    const int index = stored.dungeonIndex;
    InitDungeonProgress(contexts, DungeonIdAt(profile, index), index);
    InitPlayerState(contexts);
    // Upgrades go onto freshly initialised stats in the order they were stored. They come before
    // the stored health, gold, experience and level, which therefore have the last word.
    for (int id : stored.upgrades)
        UpgradeExtensions::AddUpgrade(progress, contexts.game(), *library.GetUpgrade(id), true);

    DungeonProgressComponent& dungeon = *progress.dungeonProgress();
    dungeon.floorIndex = stored.floorIndex;
    dungeon.completedRooms.insert(dungeon.completedRooms.end(), stored.completedRooms.begin(),
                                  stored.completedRooms.end());
    for (const auto& [id, count] : stored.drops) {
        const LibItem* item = library.GetItem(id);
        AddToHaul(*progress.dropStat(), item, count);
        // The pool starts with one entry per item, so a single erase takes a found item out,
        // however many of it the haul holds.
        auto pooled = std::find(dungeon.itemsPool.begin(), dungeon.itemsPool.end(), item);
        if (pooled != dungeon.itemsPool.end()) dungeon.itemsPool.erase(pooled);
    }

    // A stored health of 200 resumes at 170.
    progress.playerState()->health = stored.health * CONTINUE_HEALTH;
    progress.gold()->value = stored.gold;
    progress.upgradeLevel()->experience = stored.experience;
    progress.upgradeLevel()->level = stored.level;
    // The stored floor is the one after the last cleared room: the empty room of the floor before
    // it comes first, and its door leads on to the stored floor.
    if (dungeon.floorIndex >= 1) {
        // With a stored floor of 5 the run resumes in an empty room on floor 4, whose door then
        // carries 5. A stored floor of 0 has no floor before it and is played as it is.
        --dungeon.floorIndex;
        dungeon.empty = true;
    }
    RunEvent(contexts, "Run continue", index);
    contexts.global().ReplaceLevelState(LevelState::START);
    SceneRequests::Load(contexts.global(), SceneState::DUNGEON, SceneRequests::DUNGEON_SCENE);
}

void SaveRunProgress(ProfileContext& profile, ProgressContext& progress, GameContext& game, bool next,
                     SaveFile* saveFile) {
    // Updates the existing snapshot in place, so PlayDungeon must have created one; the dungeon
    // index stays as it was.
    RunProgressComponent& stored = *profile.runProgress();
    const DungeonProgressComponent& dungeon = *progress.dungeonProgress();
    // After clearing floor 3 without `next`, 4 is stored; with `next` the current index is stored
    // unchanged.
    stored.floorIndex = dungeon.floorIndex + (next ? 0 : 1);
    stored.experience = progress.upgradeLevel()->experience;
    stored.level = progress.upgradeLevel()->level;
    // With no hero in the room the snapshot keeps its last stored health.
    if (const GameEntity* hero = game.playerEntity()) stored.health = hero->health()->current;
    stored.gold = progress.gold()->value;
    // Cleared first because the list is rebuilt in full; without this each save would append the
    // upgrades again.
    stored.upgrades.clear();
    if (const UpgradesComponent* taken = progress.playerStateEntity()->upgrades())
        for (const LibUpgrade* upgrade : taken->list) stored.upgrades.push_back(upgrade->id);
    stored.drops.clear();
    for (const auto& [item, count] : progress.dropStat()->drop) stored.drops[item->id] += count;
    stored.completedRooms = dungeon.completedRooms;
    if (saveFile != nullptr) SaveExtensions::Save(profile, *saveFile);
}

}  // namespace ProgressExtensions
