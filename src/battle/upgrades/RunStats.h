#pragma once
/// The set-up of a run's stats: the hero's base numbers from the library, his equipment's and
/// talents' modules at their levels, and then every current value taken as the start value that
/// later upgrades scale. Also shown by the equipment screen, which sets up a run's stats to read
/// them without starting one.

#include "ecs/battle/GameContext.h"
#include "ecs/state/ProfileContext.h"
#include "ecs/state/ProgressContext.h"
#include "library/LibraryData.h"

namespace ProgressExtensions {

/// Replaces the run state (health 0, no abilities, no upgrades taken) and every stat.
void InitStats(ProgressContext& progress, GameContext& game, ProfileContext& profile,
               const LibraryData& library);

}  // namespace ProgressExtensions
