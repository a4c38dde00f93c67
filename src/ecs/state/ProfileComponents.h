#pragma once
/// The Profile context's components: the player's persistent profile. Every data component is
/// unique. The profile rules change fields in place and then save; only the currencies are
/// replaced, so that their listeners fire. The currencies themselves are in
/// ecs/SharedComponents.h.

#include <map>
#include <memory>
#include <vector>

#include "ecs/LibraryTypes.h"
#include "ecs/SharedComponents.h"
#include "ecs/state/ProfileRecords.h"

/// The A/B group the player is in, and the version of the grouping it was drawn under.
struct AbComponent {
    int version;
    const LibAbGroup* group;  // none: no group
};

/// The bag, in bag order.
struct BagComponent {
    std::vector<std::shared_ptr<ItemProfile>> value;
};

/// Progress through the dungeons: runs finished, the best run of each dungeon, the chosen dungeon
/// and the furthest one reached.
struct DungeonsComponent {
    int runs;
    std::vector<int> bestRuns;
    int currentDungeonIndex;
    int progress;
};

/// The four equipment slots; each is an item of the bag, or none.
struct EquipComponent {
    std::shared_ptr<ItemProfile> weapon;
    std::shared_ptr<ItemProfile> armor;
    std::shared_ptr<ItemProfile> ring;
    std::shared_ptr<ItemProfile> boots;
};

/// Free revives left.
struct FreeReviveComponent {
    int value;
};

/// The unfinished run, stored at every door so that it can be continued.
struct RunProgressComponent {
    std::vector<int> upgrades;  // library upgrade ids, in the order taken
    float health;
    int floorIndex;
    int dungeonIndex;
    int level;
    int experience;
    int gold;
    std::map<int, int> drops;  // library item id to count
    std::vector<int> completedRooms;
};

/// Saving is allowed while this is 0; a running tutorial raises it.
struct SaveEnabledComponent {
    int value;
};

/// Purchases granted per store product id, and the state of each shop offer.
struct ShopComponent {
    std::map<int, int> iapBuyCount;
    std::vector<ShopItemState> itemStates;
};

/// Game starts counted.
struct StatisticsComponent {
    int startNum;
};

/// The learnt talents.
struct TalentsComponent {
    std::vector<TalentProfile> value;
};

/// The tutorial's state.
struct TutorialComponent {
    std::vector<int> completedRooms;
    bool firstStart;
    bool reward;
    std::vector<int> completedTutorials;
    int fixedUpgradeIndex;
    int itemMaxLevel;
    int talentMaxLevel;
};
