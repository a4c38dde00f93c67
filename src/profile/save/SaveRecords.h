#pragma once
/// The records of the save file: the whole profile as it is written to disk. Each record is a
/// MessagePack array whose element i is the field of key i; `Keys` lists the fields in key order,
/// once, for the writer and the reader alike (SaveSerializer.h). Reserved keys are written as nil
/// and skipped when read.
///
/// A field that the file may hold as nil is optional: a nested record, a list, an array or a map.
/// A list of records may also hold nil entries; the writer never writes them, the repair drops
/// them (SaveRepair.h).

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "library/ItemRecords.h"

/// The place of a key that is kept for an old field: written as nil, skipped on reading.
struct ReservedKey {};
inline constexpr ReservedKey RESERVED_KEY{};

template <typename T>
using SaveArray = std::optional<std::vector<T>>;
template <typename T>
using SaveRecordList = std::optional<std::vector<std::optional<T>>>;
using SaveIntMap = std::optional<std::map<int, int>>;

struct CurrencySaveData {
    int gold = 0;
    int crystal = 0;
    int energy = 0;
    std::int64_t energyRestoreTime = 0;  // local-clock ticks of the next energy point; 0: none due
    int freeRevive = 0;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.gold);
        key(self.crystal);
        key(self.energy);
        key(self.energyRestoreTime);
        key(self.freeRevive);
    }
};

struct ItemSaveData {
    int itemId = 0;
    int level = 0;
    int count = 0;  // the stack of a scroll; 1 or 0 for an equipable item, never read
    ColorType color = ColorType::WHITE;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.itemId);
        key(self.level);
        key(self.count);
        key(self.color);
    }
};

struct BagSaveData {
    SaveRecordList<ItemSaveData> items;  // in bag order; the equipment refers to these positions

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.items);
    }
};

/// Positions in the bag list of the same file; -1 for an empty slot.
struct EquipSaveData {
    int weapon = 0;
    int armor = 0;
    int ring = 0;
    int boots = 0;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.weapon);
        key(self.armor);
        key(self.ring);
        key(self.boots);
    }
};

struct TalentSaveData {
    int talentId = 0;
    int level = 0;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.talentId);
        key(self.level);
    }
};

struct TalentsSaveData {
    SaveRecordList<TalentSaveData> talents;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.talents);
    }
};

struct TutorialSaveData {
    SaveArray<int> completedRooms;
    bool firstStart = false;
    bool reward = false;
    SaveArray<int> completedTutorials;
    int fixedUpgradeIndex = 0;
    int itemMaxLevel = 0;
    int talentMaxLevel = 0;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.completedRooms);
        key(self.firstStart);
        key(self.reward);
        key(self.completedTutorials);
        key(self.fixedUpgradeIndex);
        key(self.itemMaxLevel);
        key(self.talentMaxLevel);
    }
};

struct DungeonsSaveData {
    int runs = 0;
    SaveArray<int> bestRuns;
    int currentDungeonIndex = 0;
    int progress = 0;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(RESERVED_KEY);
        key(self.runs);
        key(self.bestRuns);
        key(self.currentDungeonIndex);
        key(self.progress);
    }
};

struct AbSaveData {
    int version = 0;
    int group = 0;  // the A/B group's id; 0 for none

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.version);
        key(RESERVED_KEY);
        key(self.group);
    }
};

/// For a timed reward: longVals[0] the last take (ticks), intVals[0] the takes of its day,
/// boolVals[0] unused. Nil for the other offers.
struct ShopItemStateSaveData {
    int iid = 0;
    SaveArray<std::int64_t> longVals;
    SaveArray<int> intVals;
    SaveArray<bool> boolVals;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.iid);
        key(self.longVals);
        key(self.intVals);
        key(self.boolVals);
    }
};

struct ShopSaveData {
    SaveIntMap iapBuyCount;  // store product id to purchases granted
    SaveRecordList<ShopItemStateSaveData> itemStates;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.iapBuyCount);
        key(self.itemStates);
    }
};

struct StatisticsSaveData {
    int startNum = 0;

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.startNum);
    }
};

struct RunProgressSaveData {
    SaveArray<int> upgrades;
    float health = 0;
    int floorIndex = 0;
    int dungeonIndex = 0;
    int level = 0;
    int experience = 0;
    int gold = 0;
    SaveArray<int> completedRooms;
    SaveIntMap drops;  // library item id to count

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.upgrades);
        key(self.health);
        key(self.floorIndex);
        key(self.dungeonIndex);
        key(self.level);
        key(self.experience);
        key(self.gold);
        key(RESERVED_KEY);
        key(self.completedRooms);
        key(self.drops);
    }
};

/// The root of the file.
struct SaveData {
    std::optional<CurrencySaveData> currency;
    std::optional<BagSaveData> bag;
    std::optional<EquipSaveData> equip;
    std::optional<TalentsSaveData> talents;
    std::optional<TutorialSaveData> tutorial;
    std::optional<DungeonsSaveData> dungeons;
    std::optional<AbSaveData> ab;
    std::optional<ShopSaveData> shop;
    std::optional<StatisticsSaveData> statistics;
    std::optional<RunProgressSaveData> runProgress;  // none when no run is unfinished

    template <typename Self, typename Key>
    static void Keys(Self& self, Key&& key) {
        key(self.currency);
        key(self.bag);
        key(self.equip);
        key(self.talents);
        key(self.tutorial);
        key(self.dungeons);
        key(RESERVED_KEY);
        key(self.ab);
        key(self.shop);
        key(self.statistics);
        key(self.runProgress);
    }
};
