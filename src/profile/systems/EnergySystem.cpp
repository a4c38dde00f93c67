/*
 * Works out how many energy points have come due since the stored restore time and puts the result
 * in the profile. RefillEnergy does the arithmetic on plain values and keeps no state; Execute
 * feeds it from the profile, the library and the clock. The restore time is always that of the
 * next point, with 0 for no refill under way.
 */
#include "profile/systems/EnergySystem.h"

#include <algorithm>
#include <cstdint>

#include "ecs/state/GlobalComponents.h"
#include "profile/ProfileLibrary.h"
#include "profile/save/SaveExtensions.h"

EnergyRefill RefillEnergy(int value, engine::Ticks restoreTime, int maxEnergy, engine::Ticks pointTicks,
                          engine::Ticks now) {
    if (value >= maxEnergy) return {value, 0};
    if (restoreTime == 0) restoreTime = now + pointTicks;  // the refill starts now
    if (now < restoreTime) return {value, restoreTime};
    // Counted rather than looped, so that a long absence (or a far-off clock) costs one step.
    // Unsigned arithmetic is exact here: the true results lie between restoreTime and now + pointTicks.
    const std::uint64_t late = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(restoreTime);
    // Widened before subtracting, since a negative value could overflow an int.
    const std::uint64_t missing = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxEnergy) - value);
    // The 1 is the point due at restoreTime itself. With 100 ticks a point, restoreTime 1000 and
    // now 1250, late is 250 and 3 points are due. A pace of 0 or less fills up at once and avoids
    // the division.
    const std::uint64_t due = pointTicks > 0 ? late / static_cast<std::uint64_t>(pointTicks) + 1 : missing;
    const std::uint64_t added = std::min(due, missing);
    value = static_cast<int>(static_cast<std::int64_t>(value) + static_cast<std::int64_t>(added));
    if (value >= maxEnergy) return {value, 0};
    // Advanced from the old time, not from now, so the part of an interval already waited counts:
    // 1000 becomes 1300 in that example.
    restoreTime = static_cast<engine::Ticks>(static_cast<std::uint64_t>(restoreTime) +
                                             added * static_cast<std::uint64_t>(pointTicks));
    return {value, restoreTime};
}

EnergySystem::EnergySystem(Contexts& contexts, SaveFile& saveFile, const engine::LocalClock& clock)
    : _profile(contexts.profile()), _global(contexts.global()), _saveFile(saveFile), _clock(clock) {}

void EnergySystem::Execute() {
    if (!_profile.hasEnergy()) return;
    const EnergyComponent energy = *_profile.energy();
    const LibGlobals& globals = ProfileLibrary::Globals(*_global.library()->library);
    const EnergyRefill refill =
        RefillEnergy(energy.value, energy.restoreTime, globals.maxEnergy,
                     engine::TICKS_PER_SECOND * globals.energyRestoreSeconds, _clock.Now());
    // Spares a save on each run in which no point came due.
    if (refill.value == energy.value && refill.restoreTime == energy.restoreTime) return;
    _profile.ReplaceEnergy(refill.value, refill.restoreTime);
    SaveExtensions::Save(_profile, _saveFile);
}
