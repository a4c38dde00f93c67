#pragma once
/// Refills energy over wall-clock time, one point every `energyRestoreSeconds` up to
/// `maxEnergy`, also across restarts (the time of the next point is saved), and saves each
/// change. After an absence every point that fell due is added at once, each counted from the
/// previous one. Energy above the maximum (from rewards) is never lowered. The local clock is
/// trusted: set back, it delays the next point; set forward, it releases what fell due.

#include "ecs/Contexts.h"
#include "engine/core/Clock.h"
#include "engine/entities/Systems.h"

class SaveFile;

class EnergySystem final : public engine::IExecuteSystem {
public:
    EnergySystem(Contexts& contexts, SaveFile& saveFile, const engine::LocalClock& clock);
    void Execute() override;

private:
    ProfileContext& _profile;
    GlobalContext& _global;
    SaveFile& _saveFile;
    const engine::LocalClock& _clock;
};

/// The energy after refilling until now: (value, restore time), the restore time 0 once full.
struct EnergyRefill {
    int value;
    engine::Ticks restoreTime;
};
EnergyRefill RefillEnergy(int value, engine::Ticks restoreTime, int maxEnergy, engine::Ticks pointTicks,
                          engine::Ticks now);
