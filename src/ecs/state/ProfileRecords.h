#pragma once
/// The records of the player's profile that Profile components hold. Their rules (upgrading,
/// fusing, salvaging, timed rewards) and their save form belong to the profile.

#include <cstdint>
#include <vector>

#include "ecs/LibraryTypes.h"

/// One owned item of the bag. The equipment slots share these objects with the bag.
struct ItemProfile {
    const LibItem* lib = nullptr;
    int level = 1;
    ColorType color{};
    int count = 1;  // 1 for an equipable item, the amount held for a stack of scrolls
};

/// One learnt talent.
struct TalentProfile {
    const LibTalent* lib = nullptr;
    int level = 0;
};

/// The run-time state of one shop offer. For a timed reward, longVals[0] is the time of the last
/// take (100-nanosecond ticks of the local clock) and intVals[0] the takes of the current day.
struct ShopItemState {
    const LibShopItem* lib = nullptr;
    std::vector<std::int64_t> longVals;
    std::vector<int> intVals;
    std::vector<bool> boolVals;
    bool prevBadge = false;
};
