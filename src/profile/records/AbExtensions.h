#pragma once
/// The A/B coefficients of the player's group, which the battle, the run popups and the menus
/// read, and the dungeon record's rules.

#include "ecs/state/ProfileComponents.h"
#include "library/LibraryData.h"

namespace AbExtensions {

/// The first coefficient of the type in the player's group; none without a group or one.
const LibAbCoef* GetCoef(const AbComponent& ab, ABCoefType type);
/// values[index] of that coefficient, its def for an index outside values, and 1 without a
/// coefficient or without a group (as between the cheats' reset and the next assignment).
float GetValue(const AbComponent& ab, ABCoefType type, int index);

}  // namespace AbExtensions

namespace DungeonsExtensions {

/// The fallback A/B group, whose dungeon count the best-run list is kept to.
constexpr int FALLBACK_GROUP_ID = 1;

/// A none best-run list becomes empty, then it is padded with zeros to group 1's dungeon count.
void Check(DungeonsComponent& dungeons, const LibraryData& ld);
/// The best run of a dungeon position; 0 beyond the list.
int BestRun(const DungeonsComponent& dungeons, int index);
/// Raises the best run of a position to floors when it was lower, growing the list with zeros
/// when the position lies beyond it (a group may list more dungeons than group 1).
void RaiseBestRun(DungeonsComponent& dungeons, int index, int floors);

}  // namespace DungeonsExtensions
