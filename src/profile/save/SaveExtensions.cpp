/*
 * Converts the profile's components to a save record and back, and connects both directions to the
 * save file. Saving takes a snapshot, serializes it and writes it; loading reads the file, fits
 * the record to the library and then fills the components in a fixed order. Library objects are
 * stored as ids and worn items as bag positions, so loading has to turn both back into pointers.
 * An absent record stands for a new player, and each loader supplies the starting state for its
 * own part. A reset uses the same path with an empty record.
 */
#include "profile/save/SaveExtensions.h"

#include <algorithm>

#include "ecs/state/ProfileComponents.h"
#include "engine/core/Log.h"
#include "profile/ProfileLibrary.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/records/AbExtensions.h"
#include "profile/save/SaveRepair.h"
#include "profile/save/SaveSerializer.h"
#include "profile/shop/ShopExtensions.h"
#include "profile/talents/TalentExtensions.h"

namespace {

// Marks a slot without an item, both in the saved equipment and in the library's default
// equipment.
constexpr int EMPTY_SLOT = -1;
// Written when the player has no group, and turned back into a null group by LoadAb.
constexpr int NO_GROUP = 0;

// Lets the loaders treat a list that is none like an empty one.
template <typename T>
std::vector<T> OrEmpty(const SaveArray<T>& list) {
    return list ? *list : std::vector<T>{};
}

// The counterpart of OrEmpty: an empty list is saved as none and comes back empty.
template <typename T>
SaveArray<T> NoneWhenEmpty(const std::vector<T>& list) {
    return list.empty() ? SaveArray<T>{} : SaveArray<T>(list);
}

// ---- Components to records ---------------------------------------------------------------------

BagSaveData SaveBag(const BagComponent& bag) {
    // The list is created even for an empty bag, so that the record holds an empty list and not
    // none.
    BagSaveData data{.items = std::vector<std::optional<ItemSaveData>>{}};
    // Entries are written in bag order, which the positions in the equipment record rely on. Each
    // item needs a library record, as its id is all that is saved of it.
    for (const auto& item : bag.value) {
        data.items->push_back(ItemSaveData{
            .itemId = item->lib->id, .level = item->level, .count = item->count, .color = item->color});
    }
    return data;
}

// Finds the very object and not an equal item, so the right one of two identical rings is saved as
// worn. The third entry of the bag gives 2. An item that is worn but absent from the bag is saved
// as an empty slot.
int PositionIn(const BagComponent& bag, const std::shared_ptr<ItemProfile>& item) {
    if (!item) return EMPTY_SLOT;
    const auto found = std::ranges::find(bag.value, item);
    return found == bag.value.end() ? EMPTY_SLOT : static_cast<int>(found - bag.value.begin());
}

EquipSaveData SaveEquip(const EquipComponent& equip, const BagComponent& bag) {
    // The bag passed in must be the one saved in the same snapshot, or the positions would point
    // at other items.
    return {.weapon = PositionIn(bag, equip.weapon),
            .armor = PositionIn(bag, equip.armor),
            .ring = PositionIn(bag, equip.ring),
            .boots = PositionIn(bag, equip.boots)};
}

TalentsSaveData SaveTalents(const TalentsComponent& talents) {
    TalentsSaveData data{.talents = std::vector<std::optional<TalentSaveData>>{}};
    for (const TalentProfile& talent : talents.value)
        data.talents->push_back(TalentSaveData{.talentId = talent.lib->id, .level = talent.level});
    return data;
}

ShopSaveData SaveShop(const ShopComponent& shop) {
    ShopSaveData data{.iapBuyCount = shop.iapBuyCount,
                      .itemStates = std::vector<std::optional<ShopItemStateSaveData>>{}};
    for (const ShopItemState& state : shop.itemStates) {
        data.itemStates->push_back(ShopItemStateSaveData{.iid = state.lib->id,
                                                         .longVals = NoneWhenEmpty(state.longVals),
                                                         .intVals = NoneWhenEmpty(state.intVals),
                                                         .boolVals = NoneWhenEmpty(state.boolVals)});
    }
    return data;
}

RunProgressSaveData SaveRunProgress(const RunProgressComponent& run) {
    return {.upgrades = run.upgrades,
            .health = run.health,
            .floorIndex = run.floorIndex,
            .dungeonIndex = run.dungeonIndex,
            .level = run.level,
            .experience = run.experience,
            .gold = run.gold,
            .completedRooms = run.completedRooms,
            .drops = run.drops};
}

// ---- Records to components, in the order the load needs ----------------------------------------

void LoadCurrencies(ProfileContext& context, const LibraryData& ld,
                    const std::optional<CurrencySaveData>& c) {
    // Starting amounts apply when the whole record is absent. A record with 0 gold is a player who
    // spent it all, and stays at 0.
    const LibGlobals& globals = ProfileLibrary::Globals(ld);
    context.ReplaceCrystal(c ? c->crystal : 0);
    context.ReplaceGold(c ? c->gold : globals.startGold);
    if (c)
        context.ReplaceEnergy(c->energy, c->energyRestoreTime);
    else
        context.ReplaceEnergy(globals.startEnergy, std::int64_t{0});
    context.ReplaceFreeRevive(c ? c->freeRevive : globals.startFreeRevive);
}

void LoadBag(ProfileContext& context, const LibraryData& ld, const std::optional<BagSaveData>& data) {
    // The component has to exist afterwards even without a record, because LoadEquip and
    // AddScrollStacks use it directly.
    if (!context.hasBag()) context.SetBag(std::vector<std::shared_ptr<ItemProfile>>{});
    if (!data) return;
    auto& bag = context.bag()->value;
    // A record replaces the bag's contents; without one, what the bag already holds stays.
    bag.clear();
    // The saved order is kept because LoadEquip finds the worn items by their position.
    for (const std::optional<ItemSaveData>& saved : OrEmpty(data->items)) {
        if (!saved) continue;
        bag.push_back(std::make_shared<ItemProfile>(ItemProfile{.lib = ld.GetItem(saved->itemId),
                                                                .level = saved->level,
                                                                .color = saved->color,
                                                                .count = saved->count}));
    }
}

void LoadEquip(ProfileContext& context, const LibraryData& ld, const std::optional<EquipSaveData>& data) {
    auto& bag = context.bag()->value;
    if (!context.hasEquip()) {
        // The order is weapon, armor, ring, boots, and must match both the defaults below and the
        // arguments of SetEquip.
        std::array<std::shared_ptr<ItemProfile>, 4> slots;
        // Default equipment needs both conditions: no Equip component and no record. A player who
        // has a record with empty slots therefore gets nothing extra.
        if (!data) {
            // A new player: the library's default equipment joins the bag and is worn.
            const LibPlayer& player = ProfileLibrary::Player(ld);
            const std::array<int, 4> defaults = {player.defWeapon, player.defArmor, player.defRing,
                                                 player.defBoots};
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                const LibItem* lib = defaults[slot] == EMPTY_SLOT ? nullptr : ld.GetItem(defaults[slot]);
                // A default of -1, or an id for which the library returns no item, leaves the slot
                // empty and adds nothing to the bag.
                if (lib == nullptr) continue;
                // The bag and the slot share one object. A second copy would break IsEquiped,
                // which compares addresses.
                slots[slot] = bag.emplace_back(ProfileExtensions::NewItem(*lib));
            }
        }
        context.SetEquip(slots[0], slots[1], slots[2], slots[3]);
    }
    if (!data) return;
    EquipComponent& equip = *context.equip();
    const auto take = [&](std::shared_ptr<ItemProfile>& slot, int position) {
        // With five items in the bag, positions 0 to 4 are taken. Others, such as -1 for an empty
        // slot, leave the slot as it is.
        if (position >= 0 && position < static_cast<int>(bag.size()))
            slot = bag[static_cast<std::size_t>(position)];
    };
    take(equip.weapon, data->weapon);
    take(equip.armor, data->armor);
    take(equip.ring, data->ring);
    take(equip.boots, data->boots);
}

/// Every scroll of the library has its stack, so that the rules never make a second one.
void AddScrollStacks(ProfileContext& context, const LibraryData& ld) {
    for (const LibItem& lib : LibEntries(ld.items)) {
        // Saved stacks were loaded with the bag and keep their counts; the ones added here start
        // at 0.
        if (lib.Equipable() || ProfileExtensions::FindStack(context, lib) != nullptr) continue;
        context.bag()->value.push_back(ProfileExtensions::NewItem(lib));
    }
}

void LoadTalents(ProfileContext& context, const LibraryData& ld, const std::optional<TalentsSaveData>& data) {
    if (!context.hasTalents()) context.SetTalents(std::vector<TalentProfile>{});
    auto& talents = context.talents()->value;
    if (data) {
        talents.clear();
        for (const std::optional<TalentSaveData>& saved : OrEmpty(data->talents)) {
            if (saved)
                talents.push_back(TalentProfile{.lib = ld.GetTalent(saved->talentId), .level = saved->level});
        }
    }
    // Runs with or without a record, so a new player gets the full set, and a save with six of the
    // library's eight talents gains the missing two. Saved talents keep their order and the added
    // ones follow.
    for (const LibTalent& lib : LibEntries(ld.talents)) {
        const bool held =
            std::ranges::any_of(talents, [&](const TalentProfile& talent) { return talent.lib == &lib; });
        // Talents are matched by record address, which works because the saved ids were resolved
        // against this same library.
        if (!held) talents.push_back(TalentExtensions::NewTalent(lib));
    }
}

void LoadTutorial(ProfileContext& context, const std::optional<TutorialSaveData>& data) {
    if (!context.hasTutorial())
        context.SetTutorial(std::vector<int>{}, true, false, std::vector<int>{}, 0, 0, 0);
    // Without a record, the starting values set above remain, or those of a component that was
    // already there.
    if (!data) return;
    TutorialComponent& tutorial = *context.tutorial();
    tutorial.completedRooms = OrEmpty(data->completedRooms);
    tutorial.firstStart = data->firstStart;
    tutorial.reward = data->reward;
    tutorial.completedTutorials = OrEmpty(data->completedTutorials);
    tutorial.fixedUpgradeIndex = data->fixedUpgradeIndex;
    tutorial.itemMaxLevel = data->itemMaxLevel;
    tutorial.talentMaxLevel = data->talentMaxLevel;
}

void LoadDungeons(ProfileContext& context, const LibraryData& ld,
                  const std::optional<DungeonsSaveData>& data) {
    if (!context.hasDungeons()) context.SetDungeons(0, std::vector<int>{}, 0, 0);
    DungeonsComponent& dungeons = *context.dungeons();
    if (data) {
        dungeons.runs = data->runs;
        dungeons.bestRuns = OrEmpty(data->bestRuns);
        dungeons.currentDungeonIndex = data->currentDungeonIndex;
        dungeons.progress = data->progress;
    }
    // Comes after the saved list is in place, so the padding adds to the player's records, and a
    // new player's empty list is padded too.
    DungeonsExtensions::Check(dungeons, ld);
}

void LoadAb(ProfileContext& context, const LibraryData& ld, const std::optional<AbSaveData>& data) {
    // A new player starts without a group; until one is assigned, AbExtensions::GetValue returns
    // 1.
    if (!context.hasAb()) context.SetAb(0, nullptr);
    if (!data) return;
    context.ab()->version = data->version;
    // The id for no group is handled here and is not looked up in the library.
    context.ab()->group = data->group == NO_GROUP ? nullptr : ld.GetAbGroup(data->group);
}

void LoadShop(ProfileContext& context, const LibraryData& ld, const std::optional<ShopSaveData>& data,
              engine::Ticks now) {
    if (!context.hasShop()) context.SetShop(std::map<int, int>{}, std::vector<ShopItemState>{});
    ShopComponent& shop = *context.shop();
    if (data) {
        shop.iapBuyCount = data->iapBuyCount.value_or(std::map<int, int>{});
        for (const std::optional<ShopItemStateSaveData>& saved : OrEmpty(data->itemStates)) {
            if (!saved) continue;
            shop.itemStates.push_back(ShopItemState{.lib = ld.GetShopItem(saved->iid),
                                                    .longVals = OrEmpty(saved->longVals),
                                                    .intVals = OrEmpty(saved->intVals),
                                                    .boolVals = OrEmpty(saved->boolVals)});
        }
    }
    // The check comes last so that it sees the loaded states, and it runs for a new player as
    // well. It gets the load's time from the caller.
    ShopExtensions::Check(shop, ld, now);
}

void LoadStatistics(ProfileContext& context, const std::optional<StatisticsSaveData>& data) {
    if (!context.hasStatistics()) context.SetStatistics(0);
    if (data) context.statistics()->startNum = data->startNum;
}

void LoadRunProgress(ProfileContext& context, const std::optional<RunProgressSaveData>& data) {
    // No record means no run in progress, so the component is not created. Its presence is what
    // ToSaveData tests, which keeps that state through a save and a load.
    if (!data) return;
    if (!context.hasRunProgress())
        context.SetRunProgress(std::vector<int>{}, 0.0f, 0, 0, 0, 0, 0, std::map<int, int>{},
                               std::vector<int>{});
    RunProgressComponent& run = *context.runProgress();
    run.upgrades = OrEmpty(data->upgrades);
    run.health = data->health;
    run.floorIndex = data->floorIndex;
    run.dungeonIndex = data->dungeonIndex;
    run.level = data->level;
    run.experience = data->experience;
    run.gold = data->gold;
    run.drops = data->drops.value_or(std::map<int, int>{});
    run.completedRooms = OrEmpty(data->completedRooms);
}

/// The file's record, fitted to the library; a new player's (every record none) when there is no
/// file or it can't be decoded.
SaveData ReadFile(SaveFile& file, const LibraryData& ld) {
    if (!file.Exists()) return {};
    // The size is tested before reading, so an oversized file is not loaded into memory.
    if (file.IsOversized()) {
        file.KeepDamagedCopy("is larger than any save");
        engine::Log::Warning("A new profile starts.");
        return {};
    }
    const std::optional<std::string> bytes = file.Read();
    // A file that exists but gives no bytes also leads to a new profile, here without a copy being
    // kept.
    if (!bytes) return {};
    SaveSerializer::Document document;
    try {
        document = SaveSerializer::Deserialize(*bytes);
    } catch (const SaveFormatError& error) {
        // The copy is made now because the next save writes over the file.
        file.KeepDamagedCopy(fmt::format("can't be decoded ({})", error.what()));
        engine::Log::Warning("A new profile starts.");
        return {};
    }
    // Gathers all the reasons first, so that one copy is kept however many repairs there are,
    // followed by a warning for each.
    std::vector<std::string> mends;
    if (document.trailingBytes > 0)
        mends.push_back(fmt::format("{} bytes after the profile are ignored", document.trailingBytes));
    if (!document.root) mends.push_back("the profile is nil, so a new one starts");
    SaveData data = document.root.value_or(SaveData{});
    // Fit changes the record itself and returns a description of each change. It has to run before
    // the loaders, which look up the saved ids in the library.
    for (std::string& mend : SaveRepair::Fit(data, ld)) mends.push_back(std::move(mend));
    if (!mends.empty()) {
        // Here too the copy preserves the file as it was, since the repaired record reaches the
        // disk with the next save.
        file.KeepDamagedCopy("does not fit the game's library");
        for (const std::string& mend : mends) engine::Log::Warning("Save repaired: {}", mend);
    }
    return data;
}

}  // namespace

namespace SaveExtensions {

// Needs the components that FromSaveData sets, so a load must come first. Run progress is the
// exception and may be absent.
SaveData ToSaveData(ProfileContext& context) {
    SaveData data;
    data.currency = CurrencySaveData{.gold = context.gold()->value,
                                     .crystal = context.crystal()->value,
                                     .energy = context.energy()->value,
                                     .energyRestoreTime = context.energy()->restoreTime,
                                     .freeRevive = context.freeRevive()->value};
    data.bag = SaveBag(*context.bag());
    // Taken from the same bag as the line above, with no change in between, so that the positions
    // agree with the saved items.
    data.equip = SaveEquip(*context.equip(), *context.bag());
    data.talents = SaveTalents(*context.talents());
    const TutorialComponent& tutorial = *context.tutorial();
    data.tutorial = TutorialSaveData{.completedRooms = tutorial.completedRooms,
                                     .firstStart = tutorial.firstStart,
                                     .reward = tutorial.reward,
                                     .completedTutorials = tutorial.completedTutorials,
                                     .fixedUpgradeIndex = tutorial.fixedUpgradeIndex,
                                     .itemMaxLevel = tutorial.itemMaxLevel,
                                     .talentMaxLevel = tutorial.talentMaxLevel};
    const DungeonsComponent& dungeons = *context.dungeons();
    data.dungeons = DungeonsSaveData{.runs = dungeons.runs,
                                     .bestRuns = dungeons.bestRuns,
                                     .currentDungeonIndex = dungeons.currentDungeonIndex,
                                     .progress = dungeons.progress};
    const AbComponent& ab = *context.ab();
    // The group is stored by id, and a null group as 0.
    data.ab = AbSaveData{.version = ab.version, .group = ab.group ? ab.group->id : NO_GROUP};
    data.shop = SaveShop(*context.shop());
    data.statistics = StatisticsSaveData{.startNum = context.statistics()->startNum};
    if (context.hasRunProgress()) data.runProgress = SaveRunProgress(*context.runProgress());
    return data;
}

void FromSaveData(ProfileContext& context, const LibraryData& ld, const SaveData& data, engine::Ticks now) {
    // The order matters for the bag. Equipment is found by position, so the bag has to be filled
    // first. Scroll stacks come after the equipment, so a position past the end of the saved items
    // cannot land on a stack that was just added.
    LoadCurrencies(context, ld, data.currency);
    LoadBag(context, ld, data.bag);
    LoadEquip(context, ld, data.equip);
    AddScrollStacks(context, ld);
    LoadTalents(context, ld, data.talents);
    LoadTutorial(context, data.tutorial);
    LoadDungeons(context, ld, data.dungeons);
    LoadAb(context, ld, data.ab);
    LoadShop(context, ld, data.shop, now);
    LoadStatistics(context, data.statistics);
    LoadRunProgress(context, data.runProgress);
}

bool Save(ProfileContext& context, SaveFile& file) {
    // Saving is off while this value is above 0; an absent component or a value of 0 lets it
    // through. The caller gets false both when saving is off and when the write reports failure.
    if (context.hasSaveEnabled() && context.saveEnabled()->value > 0) return false;
    return file.Write(SaveSerializer::Serialize(ToSaveData(context)));
}

void Load(ProfileContext& context, const LibraryData& ld, SaveFile& file, const engine::LocalClock& clock) {
    // The file is read and repaired completely before the first component changes.
    FromSaveData(context, ld, ReadFile(file, ld), clock.Now());
}

void ResetProgress(ProfileContext& context, const LibraryData& ld, SaveFile& file,
                   const engine::LocalClock& clock) {
    file.Delete();
    // The components have to go first, because most loaders keep what an existing component holds
    // when there is no record. Default equipment, for one, is given only when Equip is absent.
    // Currencies need no removal, as LoadCurrencies replaces them in any case.
    context.RemoveBag();
    context.RemoveTalents();
    context.RemoveEquip();
    context.RemoveTutorial();
    context.RemoveDungeons();
    context.RemoveAb();
    context.RemoveShop();
    context.RemoveStatistics();
    // Tested because this component exists only with a run in progress.
    if (context.hasRunProgress()) context.RemoveRunProgress();
    // Loaded from no file rather than re-read, so that a file that could not be deleted does not
    // come back.
    FromSaveData(context, ld, SaveData{}, clock.Now());
    // Writes the new profile at once, under the same rule as other saves: with saving turned off,
    // no file is written here.
    Save(context, file);
}

}  // namespace SaveExtensions
