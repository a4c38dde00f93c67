#pragma once
/// The component classes that two contexts share: the currencies of the Profile (the player's
/// purse) and Progress (this run's takings) contexts, and the upgrades that the Game hero and the
/// Progress run state both carry. Each is one struct with an index of its own in each context;
/// the entity classes of both contexts implement its entity interface (ICrystalEntity ...).

#include <cstdint>
#include <vector>

#include "ecs/LibraryTypes.h"
#include "ecs/Listeners.h"

/// Crystals, the premium currency. Nothing in a run uses the Progress one.
struct CrystalComponent {
    int value;
};

/// Energy, which a run costs, and when the next point comes back.
struct EnergyComponent {
    int value;
    std::int64_t restoreTime;  // 100-nanosecond ticks of the local clock
};

/// Gold: the purse in the Profile context, the run's takings in the Progress context.
struct GoldComponent {
    int value;
};

/// The ability flags taken in this run, a bit set written in place as upgrades are applied.
struct UpgradeLogicComponent {
    UpgradeLogicType value;
};

/// The upgrades taken in this run, in the order taken.
struct UpgradesComponent {
    std::vector<const LibUpgrade*> list;
};

ECS_SHARED_INTERFACE(Crystal, crystal)
ECS_SHARED_INTERFACE(Energy, energy)
ECS_SHARED_INTERFACE(Gold, gold)
ECS_SHARED_INTERFACE(UpgradeLogic, upgradeLogic)
ECS_SHARED_INTERFACE(Upgrades, upgrades)
