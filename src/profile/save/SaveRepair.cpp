/*
 * Makes a decoded save record fit the library, in place, and returns one line of text for each
 * thing it changed. The sections run in a fixed order over one shared record: the bag pass drops
 * entries and notes where each survivor went, and the equipment pass then uses those notes to move
 * its slots. Numbers out of range are pulled to the nearest limit and unknown list entries are
 * dropped, but an unfinished run is kept or dropped whole. Sections the file lacks are skipped,
 * except that a missing bag is created when the equipment needs a weapon.
 */
#include "profile/save/SaveRepair.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ecs/state/ProfileRecords.h"
#include "engine/core/Math.h"
#include "profile/ProfileLibrary.h"
#include "profile/items/ItemExtensions.h"
#include "profile/records/AbExtensions.h"

namespace {

constexpr int EMPTY_SLOT = -1;

// Serves one pass over one record: the position table and the list of mends only grow, so a second
// Run on the same object would work with stale positions.
class Repair {
public:
    Repair(SaveData& data, const LibraryData& ld) : _data(data), _ld(ld) {}

    // Bag must come before Equipment, which reads the position table and looks items up in the
    // compacted list. The list of mends is moved out at the end, since returning a member would
    // otherwise copy it.
    std::vector<std::string> Run() {
        Bag();
        Equipment();
        Talents();
        Tutorial();
        Dungeons();
        Shop();
        RunProgress();
        return std::move(_mends);
    }

private:
    template <typename... Args>
    void Mend(fmt::format_string<Args...> format, Args&&... args) {
        _mends.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    template <typename T>
    void NilListIsEmpty(SaveArray<T>& list, const char* name) {
        if (list) return;
        list.emplace();
        Mend("{} was nil and is empty", name);
    }

    // The upper limit is raised to the lower one when it falls below it, because std::clamp is
    // undefined for a reversed range. With low 0 and high -1, the value becomes 0. A value already
    // in range leaves no mend. The casts to long long let one message format serve both int and
    // 64-bit ticks.
    template <typename Value>
    void Clamp(Value& value, Value low, Value high, const std::string& name) {
        const Value fitted = std::clamp(value, low, std::max(low, high));
        if (fitted == value) return;
        Mend("{} {} is brought to {}", name, static_cast<long long>(value), static_cast<long long>(fitted));
        value = fitted;
    }

    // ---- Bag and equipment -------------------------------------------------------------------

    void Bag() {
        if (!_data.bag) return;
        auto& items = _data.bag->items;
        if (!items) {
            items.emplace();
            Mend("the bag's item list was nil and is empty");
        }
        std::vector<std::optional<ItemSaveData>> kept;
        for (std::size_t at = 0; at < items->size(); ++at) {
            std::optional<ItemSaveData>& item = (*items)[at];
            const LibItem* lib = item ? _ld.GetItem(item->itemId) : nullptr;
            if (lib == nullptr) {
                if (item)
                    Mend("bag item {}: item {} is not in the library and is dropped", at, item->itemId);
                else
                    Mend("bag item {} was nil and is dropped", at);
                // A dropped entry still gets its place in the table, so that the table stays
                // indexed by saved position. A saved list of sword, unknown, ring gives 0, -1, 1.
                _newPosition.push_back(EMPTY_SLOT);
                continue;
            }
            FitItem(*item, *lib, at);
            // The size before the push is the index the item is about to take in the compacted
            // list.
            _newPosition.push_back(static_cast<int>(kept.size()));
            kept.push_back(item);
        }
        *items = std::move(kept);
    }

    void FitItem(ItemSaveData& item, const LibItem& lib, std::size_t at) {
        int color = static_cast<int>(item.color);
        // Clamped as an int, since the file may hold a number that is no enumerator. This comes
        // before the level, whose limit is asked for with a profile carrying the fitted colour.
        Clamp(color, static_cast<int>(ColorType::WHITE), static_cast<int>(ColorType::YELLOW),
              fmt::format("bag item {}: colour", at));
        item.color = static_cast<ColorType>(color);
        const ItemProfile profile{.lib = &lib, .level = item.level, .color = item.color, .count = item.count};
        Clamp(item.level, 1, ItemExtensions::GetMaxLevel(profile, _ld),
              fmt::format("bag item {}: level", at));
        // The value is its own upper limit, so only a negative count changes: 7 stays 7, and -3
        // becomes 0 because Clamp lifts the limit to 0.
        if (!lib.Equipable()) Clamp(item.count, 0, item.count, fmt::format("bag item {}: count", at));
    }

    void Equipment() {
        if (!_data.equip) return;
        EquipSaveData& equip = *_data.equip;
        Slot(equip.weapon, ItemType::WEAPON, "weapon");
        Slot(equip.armor, ItemType::ARMOR, "armor");
        Slot(equip.ring, ItemType::RING, "ring");
        Slot(equip.boots, ItemType::BOOTS, "boots");
        // Runs after all four slots are settled, so it also covers a weapon slot that was emptied
        // just above. The other slots may stay empty.
        if (equip.weapon == EMPTY_SLOT) GiveWeapon(equip.weapon);
    }

    /// Moves a position with its item; a slot that names nothing of its kind becomes empty.
    void Slot(int& position, ItemType type, const char* name) {
        if (position == EMPTY_SLOT) return;
        // The table has one entry for each saved bag entry, so its size is the bound for saved
        // positions. Without a bag it is empty, and every slot that names an item is emptied.
        const bool inBag = position >= 0 && position < static_cast<int>(_newPosition.size());
        const int moved = inBag ? _newPosition[static_cast<std::size_t>(position)] : EMPTY_SLOT;
        // The empty test must come first, as ItemAt would index the list with -1. The type is
        // compared because a position may lead to a real item of another kind.
        if (moved == EMPTY_SLOT || ItemAt(moved)->type != type) {
            Mend("the {} slot names bag item {}, which is no {} there; it is empty", name, position, name);
            position = EMPTY_SLOT;
            return;
        }
        position = moved;
    }

    // Takes a position in the compacted list, not a saved one. The entry and its library item are
    // there without a check because Bag kept only entries that have both.
    const LibItem* ItemAt(int position) const {
        return _ld.GetItem((*(*_data.bag->items)[static_cast<std::size_t>(position)]).itemId);
    }

    // Prefers the first weapon in the bag and adds the library's default one only when the bag has
    // none. The slot stays empty when that default is unknown or is not a weapon.
    void GiveWeapon(int& weapon) {
        const int count = _data.bag && _data.bag->items ? static_cast<int>(_data.bag->items->size()) : 0;
        for (int at = 0; at < count; ++at) {
            if (ItemAt(at)->type == ItemType::WEAPON) {
                weapon = at;
                Mend("the empty weapon slot takes bag item {}", at);
                return;
            }
        }
        const int defWeapon = ProfileLibrary::Player(_ld).defWeapon;
        const LibItem* lib = _ld.GetItem(defWeapon);
        if (lib == nullptr || lib->type != ItemType::WEAPON) return;
        if (!_data.bag) _data.bag.emplace();
        if (!_data.bag->items) _data.bag->items.emplace();
        // The new item goes to the end, so the positions already given to the other slots stay
        // right.
        weapon = static_cast<int>(_data.bag->items->size());
        _data.bag->items->push_back(
            ItemSaveData{.itemId = defWeapon, .level = 1, .count = 0, .color = ColorType::WHITE});
        Mend("the empty weapon slot takes a new item {}", defWeapon);
    }

    // ---- Talents, tutorial, dungeons ----------------------------------------------------------

    void Talents() {
        if (!_data.talents) return;
        auto& talents = _data.talents->talents;
        if (!talents) {
            talents.emplace();
            Mend("the talent list was nil and is empty");
        }
        std::vector<std::optional<TalentSaveData>> kept;
        for (std::size_t at = 0; at < talents->size(); ++at) {
            std::optional<TalentSaveData>& talent = (*talents)[at];
            const LibTalent* lib = talent ? _ld.GetTalent(talent->talentId) : nullptr;
            if (lib == nullptr) {
                if (talent)
                    Mend("talent {}: talent {} is not in the library and is dropped", at, talent->talentId);
                else
                    Mend("talent {} was nil and is dropped", at);
                continue;
            }
            // A kept talent has at least level 1; a saved 0 is raised, not taken as a talent to
            // drop.
            Clamp(talent->level, 1, lib->maxLevel, fmt::format("talent {}: level", at));
            kept.push_back(talent);
        }
        *talents = std::move(kept);
    }

    void Tutorial() {
        if (!_data.tutorial) return;
        NilListIsEmpty(_data.tutorial->completedRooms, "the tutorial's room list");
        const int fixedSets = _ld.fixedUpgrades ? static_cast<int>(_ld.fixedUpgrades->size()) : 0;
        // The index may equal the number of sets: with 3 sets, 0 to 3 are accepted. Without a list
        // only 0 is.
        Clamp(_data.tutorial->fixedUpgradeIndex, 0, fixedSets, "the fixed upgrade index");
    }

    /// The dungeon count of the saved A/B group, or of the fallback group.
    int DungeonCount() const {
        const LibAbGroup* group = _data.ab ? _ld.GetAbGroup(_data.ab->group) : nullptr;
        if (group == nullptr) group = _ld.GetAbGroup(DungeonsExtensions::FALLBACK_GROUP_ID);
        const LibAbCoef* list = ProfileLibrary::Coef(group, ABCoefType::DUNGEONS);
        return list ? list->count : 0;
    }

    void Dungeons() {
        if (!_data.dungeons) return;
        const int count = DungeonCount();
        // The index names a dungeon and the progress counts them, so their limits differ by one:
        // with 5 dungeons, 0 to 4 and 0 to 5. With none, both become 0.
        Clamp(_data.dungeons->currentDungeonIndex, 0, count - 1, "the current dungeon index");
        Clamp(_data.dungeons->progress, 0, count, "the dungeon progress");
    }

    // ---- Shop and run ------------------------------------------------------------------------

    void Shop() {
        if (!_data.shop || !_data.shop->itemStates) return;
        auto& states = *_data.shop->itemStates;
        // Nil entries go first, since the loop below dereferences each state unchecked.
        const auto nil = std::erase_if(states, [](const auto& state) { return !state; });
        if (nil > 0) Mend("{} nil shop states are dropped", nil);
        for (std::optional<ShopItemStateSaveData>& state : states) {
            const LibShopItem* offer = _ld.GetShopItem(state->iid);
            if (offer == nullptr || offer->type != ShopItemType::TIME_REWARD) continue;
            // An empty array is taken as none, which the shop's check fills as for a new offer.
            const bool empty = (state->longVals && state->longVals->empty()) ||
                               (state->intVals && state->intVals->empty()) ||
                               (state->boolVals && state->boolVals->empty());
            // One empty array resets all three, and the continue keeps the element 0 reads below
            // away from an empty array. Absent arrays are left as they are.
            if (empty) {
                state->longVals.reset();
                state->intVals.reset();
                state->boolVals.reset();
                Mend("offer {}: the timed reward's state was empty and starts anew", state->iid);
                continue;
            }
            if (state->longVals)
                Clamp((*state->longVals)[0], std::int64_t{0}, (*state->longVals)[0],
                      fmt::format("offer {}: the last take", state->iid));
            if (state->intVals)
                Clamp((*state->intVals)[0], 0, (*state->intVals)[0],
                      fmt::format("offer {}: the takes of the day", state->iid));
        }
    }

    void RunProgress() {
        if (!_data.runProgress) return;
        RunProgressSaveData& run = *_data.runProgress;
        // Done before the check below, which walks the upgrade list without testing for nil.
        NilListIsEmpty(run.upgrades, "the run's upgrade list");
        if (const char* reason = WhyRunCantContinue(run)) {
            Mend("the unfinished run is dropped: {}", reason);
            _data.runProgress.reset();
        }
    }

    // Returns the first reason found, or null when the run can go on. The order matters: the
    // dungeon index is checked before it is used to look up the dungeon, and the floor needs that
    // dungeon.
    const char* WhyRunCantContinue(const RunProgressSaveData& run) const {
        if (run.dungeonIndex < 0 || run.dungeonIndex >= DungeonCount())
            return "its dungeon index is out of range";
        const LibAbGroup* group = _data.ab ? _ld.GetAbGroup(_data.ab->group) : nullptr;
        if (group == nullptr) group = _ld.GetAbGroup(DungeonsExtensions::FALLBACK_GROUP_ID);
        const AbComponent ab{.version = 0, .group = group};
        // The group's coefficient at the run's index is the dungeon's library id, held as a number
        // that has to be truncated to int.
        const LibDungeon* dungeon = _ld.GetDungeon(
            engine::TruncateToInt(AbExtensions::GetValue(ab, ABCoefType::DUNGEONS, run.dungeonIndex)));
        if (dungeon == nullptr) return "its dungeon is not in the library";
        const int floors = dungeon->floors ? static_cast<int>(dungeon->floors->size()) : 0;
        // A floor index equal to the floor count passes: with 10 floors, 10 is accepted and 11 is
        // not.
        if (run.floorIndex < 0 || run.floorIndex > floors) return "its floor is out of range";
        // The finite test is needed for NaN, which would pass the comparison with 0.
        if (!std::isfinite(run.health) || run.health <= 0) return "its hero has no health";
        if (run.level < 1) return "its level is below 1";
        for (int id : *run.upgrades)
            if (_ld.GetUpgrade(id) == nullptr) return "an upgrade it took is not in the library";
        if (run.drops)
            for (const auto& [id, count] : *run.drops)
                if (_ld.GetItem(id) == nullptr) return "an item it dropped is not in the library";
        return nullptr;
    }

    SaveData& _data;
    const LibraryData& _ld;
    std::vector<int> _newPosition;  // by saved bag position: the position after the drops, or -1
    std::vector<std::string> _mends;
};

}  // namespace

namespace SaveRepair {

// Uses a fresh Repair for each call. An empty result means the record already fitted and was left
// unchanged.
std::vector<std::string> Fit(SaveData& data, const LibraryData& ld) {
    return Repair(data, ld).Run();
}

}  // namespace SaveRepair
