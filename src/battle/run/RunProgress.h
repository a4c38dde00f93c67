#pragma once
/// Starting, continuing and storing a run. A run is set up in the Progress context (its floor,
/// pools, stats, gold and haul) and mirrored in the profile's RunProgress snapshot, so that a run
/// cut short by the application closing can be resumed at start-up. The run's stats themselves
/// are set up by InitStats (RunStats.h).

#include "ecs/Contexts.h"

class SaveFile;

namespace ProgressExtensions {

/// A continued run resumes with this share of its stored health.
constexpr float CONTINUE_HEALTH = 0.85f;

/// Sets up the floor, pools and room statistics of dungeon `id`, entry `index` of the A/B group's
/// dungeon list.
void InitDungeonProgress(Contexts& contexts, int id, int index);
/// Sets up the stats, health, gold, haul, levels, boost and rage of a new run.
void InitPlayerState(Contexts& contexts);

/// Starts a new run: pays its energy (the caller has checked it), stores the snapshot, sets
/// LevelState START and asks for the dungeon scene.
void PlayDungeon(Contexts& contexts, int did, int index, SaveFile* saveFile);
/// Resumes the stored run one floor before the stored one, in the library's empty room, with
/// CONTINUE_HEALTH of the stored health. The snapshot stays as it is until the next room is
/// cleared.
void ContinuePlayDungeon(Contexts& contexts);

/// Writes the snapshot and saves: the stored floor is the one to play on resuming (the current
/// one when `next`, the next one after a cleared room otherwise).
void SaveRunProgress(ProfileContext& profile, ProgressContext& progress, GameContext& game, bool next,
                     SaveFile* saveFile);

}  // namespace ProgressExtensions
