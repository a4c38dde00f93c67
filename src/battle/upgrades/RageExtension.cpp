/*
 * Adds to the stored gauge, taking a missing one as 0: 0.95 plus 0.1 ends at 1.
 */
#include "battle/upgrades/RageExtension.h"

#include "ecs/state/ProgressComponents.h"

namespace RageExtension {

void AddRage(ProgressContext& progress, const LibraryData& /*library*/, float val) {
    const float value = progress.hasRage() ? progress.rage()->value : 0;
    progress.ReplaceRage(engine::Clamp01(value + val));
}

void AddEnemyKillRage(ProgressContext& progress, GameContext& /*game*/, const LibraryData& library) {
    // Without rage tuning in the library a kill adds 0.
    AddRage(progress, library, library.rage ? library.rage->killRage : 0);
}

}  // namespace RageExtension
