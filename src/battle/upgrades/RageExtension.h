#pragma once
/// The run's rage gauge, from 0 to 1: it starts at the library's start value and grows with every
/// kill. Nothing spends it yet.

#include "ecs/battle/GameContext.h"
#include "ecs/state/ProgressContext.h"
#include "library/LibraryData.h"

namespace RageExtension {
/// Adds to the gauge, kept within 0 to 1.
void AddRage(ProgressContext& progress, const LibraryData& library, float val);
/// Once for each enemy that dies.
void AddEnemyKillRage(ProgressContext& progress, GameContext& game, const LibraryData& library);
}  // namespace RageExtension
