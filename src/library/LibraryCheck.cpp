/*
 * Walks a loaded library table by table and gathers everything wrong with it as a list of places
 * and reasons. CheckLibrary builds a temporary Checker and returns what Run collects; Run hands
 * each record to the method that knows its rules, and they all add to the one findings list.
 * CheckLocalization works apart from the Checker, with a place path and a findings list of its
 * own.
 */
#include "library/LibraryCheck.h"

#include "library/LibraryChecker.h"
#include "library/StringHash.h"

namespace library_check {

// The order of the calls is the order of the findings. Tables without rules of their own still
// pass through with an empty callback, so that null lists and entries in them are found. The
// findings are moved out at the end, so a Checker is good for one run.
std::vector<LibraryFinding> Checker::Run() {
    Single(_library.globals, "globals", [&](const LibGlobals& globals) { Globals(globals); });
    Single(_library.player, "player", [&](const LibPlayer& player) { Player(player); });
    Single(_library.boost, "boost", [](const LibBoost&) {});
    Entries(_library.rooms, "rooms", [&](const LibRoom& room) { Room(room); });
    Entries(_library.dungeons, "dungeons", [&](const LibDungeon& dungeon) { Dungeon(dungeon); });
    Entries(_library.enemies, "enemies", [&](const LibEnemy& enemy) { Enemy(enemy); });
    Entries(_library.upgrades, "upgrades", [&](const LibUpgrade& upgrade) { Upgrade(upgrade); });
    Entries(_library.bullets, "bullets", [&](const LibBullet& bullet) { Bullet(bullet); });
    Entries(_library.drops, "drops", [](const LibDrop&) {});
    // Looks for certain ids in the table as a whole, which a callback per entry could not do.
    Drops();
    Entries(_library.npcs, "npcs", [](const LibNpc&) {});
    Entries(_library.items, "items", [&](const LibItem& item) { Item(item); });
    Entries(_library.talents, "talents",
            [&](const LibTalent& talent) { LevelModules(talent.modules, talent.maxLevel); });
    Entries(_library.weapons, "weapons", [&](const LibWeapon& weapon) { Colors(weapon.colors); });
    Entries(_library.armors, "armors", [&](const LibArmor& armor) { Colors(armor.colors); });
    Entries(_library.rings, "rings", [&](const LibRing& ring) { Colors(ring.colors); });
    Entries(_library.boots, "boots", [&](const LibBoots& boots) { Colors(boots.colors); });
    Single(_library.ab, "ab", [&](const LibAb& ab) { Ab(ab); });
    Entries(_library.skus, "skus", [](const LibSku&) {});
    Entries(_library.shopItems, "shopItems", [&](const LibShopItem& offer) { ShopItem(offer); });
    Entries(_library.tutorials, "tutorials", [&](const LibTutorial& tutorial) { Tutorial(tutorial); });
    Entries(_library.fixedUpgrades, "fixedUpgrades",
            [&](const LibFixedUpgrades& choice) { FixedUpgrades(choice); });
    Single(_library.rage, "rage", [](const LibRage&) {});
    Entries(_library.colorTypes, "colorTypes", [](const LibColorType&) {});
    return std::move(_findings);
}

}  // namespace library_check

using LibraryFormat::JsonPlace;
using LibraryFormat::PlaceScope;

std::string LibraryFinding::ToString() const {
    return place + ": " + reason;
}

std::vector<LibraryFinding> CheckLibrary(const LibraryData& library) {
    return library_check::Checker(library).Run();
}

std::vector<LibraryFinding> CheckLocalization(const LibLocalization& table) {
    std::vector<LibraryFinding> findings;
    JsonPlace place;
    PlaceScope list(place, "strs");
    // Without a list there is nothing to walk, so this is the only finding.
    if (!table.strs) return {{place.path(), "is null"}};
    for (std::size_t i = 0; i < table.strs->size(); ++i) {
        PlaceScope entry(place, i);
        // Must stay a reference: the duplicate test below compares this entry's address with the
        // one FindFirst returns, and a copy would never match.
        const std::optional<LibLocalizationStr>& str = (*table.strs)[i];
        if (!str) {
            findings.push_back({place.path(), "is null"});
        } else if (str->key && StringHash(*str->key) != str->hash) {
            PlaceScope hash(place, "hash");
            findings.push_back({place.path(), fmt::format("is {}, but the key \"{}\" hashes to {}", str->hash,
                                                          *str->key, StringHash(*str->key))});
        } else if (FindFirst(table.strs, &LibLocalizationStr::hash, str->hash) != &*str) {
            // With hash 7 in entries 0 and 2, the search from entry 0 finds itself, but from entry
            // 2 it finds entry 0, so only the later one is reported.
            findings.push_back(
                {place.path(),
                 fmt::format("has the hash {} of an earlier entry, so it is never found", str->hash)});
        }
    }
    return findings;
}
