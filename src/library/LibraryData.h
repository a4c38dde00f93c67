#pragma once
/// The root of the game's configuration: every record list and single record of the document
/// "library", loaded once at start-up and read-only afterwards. Records name one another by id;
/// the lookups below find the first record with a key, or none.

#include "library/DungeonRecords.h"
#include "library/EnemyRecords.h"
#include "library/ItemRecords.h"
#include "library/LibraryRecord.h"
#include "library/LootRecords.h"
#include "library/ShopRecords.h"
#include "library/TuningRecords.h"
#include "library/TutorialRecords.h"
#include "library/UpgradeRecords.h"

/// The lists start empty and the single records none; `null` in the document makes a list none.
/// The check of a loaded library (LibraryCheck.h) tells whether it is complete.
struct LibraryData {
    std::optional<LibGlobals> globals;
    std::optional<LibPlayer> player;
    std::optional<LibBoost> boost;
    LibList<LibRoom> rooms{std::in_place};
    LibList<LibDungeon> dungeons{std::in_place};
    LibList<LibEnemy> enemies{std::in_place};
    LibList<LibUpgrade> upgrades{std::in_place};
    LibList<LibBullet> bullets{std::in_place};
    LibList<LibDrop> drops{std::in_place};
    LibList<LibNpc> npcs{std::in_place};
    LibList<LibItem> items{std::in_place};
    LibList<LibTalent> talents{std::in_place};
    LibList<LibWeapon> weapons{std::in_place};
    LibList<LibArmor> armors{std::in_place};
    LibList<LibRing> rings{std::in_place};
    LibList<LibBoots> boots{std::in_place};
    std::optional<LibAb> ab;
    LibList<LibSku> skus{std::in_place};
    LibList<LibShopItem> shopItems{std::in_place};
    LibList<LibTutorial> tutorials{std::in_place};
    LibList<LibFixedUpgrades> fixedUpgrades{std::in_place};  // walked by the upgrade draw; no lookup
    std::optional<LibRage> rage;
    LibList<LibColorType> colorTypes{std::in_place};

    const LibRoom* GetRoom(int id) const { return FindFirst(rooms, &LibRoom::id, id); }
    const LibEnemy* GetEnemy(int id) const { return FindFirst(enemies, &LibEnemy::id, id); }
    const LibDungeon* GetDungeon(int id) const { return FindFirst(dungeons, &LibDungeon::id, id); }
    const LibUpgrade* GetUpgrade(int id) const { return FindFirst(upgrades, &LibUpgrade::id, id); }
    const LibBullet* GetBullet(int id) const { return FindFirst(bullets, &LibBullet::id, id); }
    const LibDrop* GetDrop(int id) const { return FindFirst(drops, &LibDrop::id, id); }
    const LibNpc* GetNpc(int id) const { return FindFirst(npcs, &LibNpc::id, id); }
    const LibItem* GetItem(int id) const { return FindFirst(items, &LibItem::id, id); }
    const LibTalent* GetTalent(int id) const { return FindFirst(talents, &LibTalent::id, id); }
    const LibWeapon* GetWeapon(int id) const { return FindFirst(weapons, &LibWeapon::id, id); }
    const LibArmor* GetArmor(int id) const { return FindFirst(armors, &LibArmor::id, id); }
    const LibRing* GetRing(int id) const { return FindFirst(rings, &LibRing::id, id); }
    const LibBoots* GetBoots(int id) const { return FindFirst(boots, &LibBoots::id, id); }
    /// Searches the groups of `ab`; none when there is no `ab`.
    const LibAbGroup* GetAbGroup(int id) const {
        return ab ? FindFirst(ab->groups, &LibAbGroup::id, id) : nullptr;
    }
    const LibSku* GetSku(int id) const { return FindFirst(skus, &LibSku::id, id); }
    const LibShopItem* GetShopItem(int id) const { return FindFirst(shopItems, &LibShopItem::id, id); }
    const LibTutorial* GetTutorial(int id) const { return FindFirst(tutorials, &LibTutorial::id, id); }
    const LibColorType* GetColorType(ColorType color) const {
        return FindFirst(colorTypes, &LibColorType::color, color);
    }
};
LIBRARY_MEMBERS(LibraryData, globals, player, boost, rooms, dungeons, enemies, upgrades, bullets, drops, npcs,
                items, talents, weapons, armors, rings, boots, ab, skus, shopItems, tutorials, fixedUpgrades,
                rage, colorTypes)
