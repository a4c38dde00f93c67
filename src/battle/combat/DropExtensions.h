#pragma once
/// What a kill pays out: orbs that carry the room's experience and gold, hearts that heal, and the
/// items the hero keeps at the end of the run. The room's loot is rolled once when the room is
/// built and dealt to its enemies; each enemy's share drops when it dies.

#include <vector>

#include "battle/combat/CombatServices.h"
#include "ecs/battle/BattleRecords.h"
#include "ecs/battle/GameContext.h"
#include "ecs/state/ProfileContext.h"
#include "ecs/state/ProgressContext.h"

struct LibraryData;

namespace DropExtensions {

/// The library drops: the orb (gold and experience), the heart and the item drop.
inline constexpr int ORB_DROP = 1;
inline constexpr int HEART_DROP = 2;
inline constexpr int ITEM_DROP = 3;

/// Seconds a new drop flies from the dying enemy to where it lands.
inline constexpr float FLIGHT_TIME = 1;

/// The drops of a dying enemy: 3 to 6 orbs sharing the room's experience and gold among the
/// enemies it was built with, its hearts with its share of the floor's heart budget, and the items
/// dealt to it once the profile has enough finished runs. Minions of other enemies drop nothing.
void GenerateDrop(GameContext& context, ProfileContext& profile, ProgressContext& progress, GameEntity& owner,
                  const LibraryData& library, const CombatServices& services);

/// A new drop flying out from `owner` to a random point 0.5 to 2 units away.
GameEntity& CreateDrop(GameContext& context, GameEntity& owner, const DropData& data, engine::Random& random);

/// One roll of the current dungeon's loot tables for the current floor.
std::vector<const LibItem*> GenerateItemsLoot(ProgressContext& progress, const LibraryData& library,
                                              engine::Random& random);

/// Rolls the room's loot and deals each item to an enemy of the room picked at random.
void FillEnemyItemDrops(GameContext& context, ProgressContext& progress, const LibraryData& library,
                        engine::Random& random);

}  // namespace DropExtensions
