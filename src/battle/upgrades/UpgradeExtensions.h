#pragma once
/// The rules of a run's upgrades: how an upgrade's modules change the hero's stats (held on the
/// Progress run-state entity, the holder of PlayerState) or switch on an ability with its
/// parameters, and how the upgrades that the level-up and angel choices offer are drawn from the
/// run's pool.
///
/// Stats are pairs of `start` (the value after the run's set-up) and `current` (the value in
/// force): an ADD adds to current, a MUL adds start x value to current, a SET sets current. The
/// battle reads `current`, and asks for an ability with UpgradeLogicActive.

#include <vector>

#include "ecs/SharedComponents.h"
#include "ecs/battle/GameContext.h"
#include "ecs/state/ProfileContext.h"
#include "ecs/state/ProgressContext.h"
#include "engine/core/Random.h"
#include "library/LibraryData.h"

namespace UpgradeExtensions {

/// Whether the ability's bit is set in the run's UpgradeLogic; false when the run has none.
inline bool UpgradeLogicActive(const ProgressEntity& playerState, UpgradeLogicType logic) {
    const UpgradeLogicComponent* held = playerState.upgradeLogic();
    return held != nullptr && (static_cast<int>(held->value) & static_cast<int>(logic)) != 0;
}
/// The same on the run-state entity; false when there is no run.
inline bool UpgradeLogicActive(ProgressContext& progress, UpgradeLogicType logic) {
    const ProgressEntity* playerState = progress.playerStateEntity();
    return playerState != nullptr && UpgradeLogicActive(*playerState, logic);
}

/// The new current value of a float stat, and of an int stat (rounded down).
float FloatStatCalc(float start, float current, float value, UpgradeApplyType apply);
int IntStatCalc(int start, int current, float value, UpgradeApplyType apply);

/// Changes one stat of the run by value. While the hero stands in a room, the stats he carries
/// follow at once (health, size, collision radius); HEAL heals him and changes no stat.
void ApplyStat(GameContext& game, ProgressEntity& playerState, StatType stat, UpgradeApplyType apply,
               float value);
/// Switches an ability on and replaces its parameters (int parameters truncated toward zero).
void ApplyLogic(ProgressEntity& playerState, UpgradeLogicType logic, float value1, float value2,
                float value3);

/// Applies an upgrade's module, or a talent's or item colour's module at a level (its values are
/// startValueN + levelValueN x (level - 1)).
void ApplyModule(ProgressContext& progress, GameContext& game, const LibUpgradeModule& module);
void ApplyLevelModule(ProgressContext& progress, GameContext& game, const LibUpgradeLevelModule& module,
                      int level);

/// Makes the current values the start values that later MUL upgrades scale; the rotation speed
/// keeps its start.
void CurrentToStart(ProgressContext& progress);

/// Takes an upgrade into the run: listed in the run's Upgrades, one copy taken out of the pool
/// when `remove`, then its modules applied in order.
void AddUpgrade(ProgressContext& progress, GameContext& game, const LibUpgrade& upgrade, bool remove);

/// Up to `count` different upgrades of the given source bits, drawn by weight from the run's pool
/// (copies in the pool add their weights). A profile's first DUNGEON draws offer the library's
/// fixed sets instead, one set a draw, whatever the pool holds.
std::vector<const LibUpgrade*> GetRandomUpgrades(ProgressContext& progress, ProfileContext& profile,
                                                 int count, UpgradeSourceType source,
                                                 const LibraryData& library, engine::Random& random);

}  // namespace UpgradeExtensions
