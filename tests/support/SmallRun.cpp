/*
 * Fills a run's library with the few records a fight needs, so that a test adds just its rooms and
 * a dungeon. The constructor writes into the library that the base class has already shared with
 * the contexts, and the caller adds the rest before Start. Records name one another by id, so an
 * id has to agree in each list that uses it.
 */
#include "support/SmallRun.h"

namespace testing_support {

namespace {

template <typename T>
void Append(LibList<T>& list, const T& record) {
    // Constructs the list's optional slot in place, holding a copy of the record.
    list->emplace_back(std::in_place, record);
}

}  // namespace

SmallRun::SmallRun(std::uint64_t seed) : RunWorld(seed) {
    LibGlobals& globals = library->globals.emplace();
    globals.startEnergy = 10;
    globals.maxEnergy = 20;
    globals.energyRestoreSeconds = 60;
    globals.energyPlayCost = 1;
    globals.trapDamage = 500;
    globals.invulnerabilityTtl = 1;
    globals.enemyAttackCoef = 1;
    globals.enemyHealthCoef = 1;
    globals.emptyRoom = EMPTY_ROOM;
    LibPlayer& player = library->player.emplace();
    player.attack = 10;
    player.health = 100;
    player.attackSpeed = 2;
    player.weaponSpeed = 10;
    player.speed = 4;
    player.rotationSpeed = 720;
    player.defWeapon = SWORD;
    player.defArmor = player.defRing = player.defBoots = -1;
    library->boost.emplace();
    library->boost->max = 10;
    library->boost->killAdd = 1;
    library->rage.emplace();

    LibItem sword;
    sword.id = SWORD;
    sword.type = ItemType::WEAPON;
    // The item leads to its weapon by this id: player default, item and weapon are all 10.
    sword.contentId = SWORD;
    Append(library->items, sword);
    LibWeapon thrown;
    thrown.id = SWORD;
    thrown.moveType = WeaponMoveType::DIRECTION;
    thrown.speed = 10;
    thrown.attackSpeed = 2;
    Append(library->weapons, thrown);
    LibEnemy slime;
    slime.id = SLIME;
    slime.size = 0.8f;
    slime.prefab = "Slime";
    slime.health = 1;
    Append(library->enemies, slime);
    // Three empty slots, which the loop fills with the ids 1, 2 and 3.
    library->drops->resize(3);
    const DropType dropTypes[] = {DropType::GOLD, DropType::HEAL, DropType::ITEM};
    for (int i = 0; i < 3; ++i) {
        LibDrop& drop = (*library->drops)[std::size_t(i)].emplace();
        drop.id = i + 1;  // the orb, the heart and the item drop
        drop.type = dropTypes[i];
    }
    AddRoom(EMPTY_ROOM, {"..D..", ".....", ".....", "..@.."});
}

int SmallRun::AddRoom(int id, const std::vector<std::string>& rows) {
    // The common 'E' carries content id 0; this legend gives it 1, the slime's id.
    return RunWorld::AddRoom(id, rows, {{'E', Cell(ContentType::ENEMY, SLIME)}});
}

void SmallRun::Dungeon(const std::vector<int>& floorRooms) {
    LibDungeon dungeon;
    dungeon.id = DUNGEON;
    dungeon.floors.emplace();
    // Rooms {5, 7} make two floors, room 5 first. Each floor has a single room to pick, so its
    // weight never has to decide.
    for (int room : floorRooms) {
        LibDungeonFloor floor;
        floor.rooms.emplace();
        floor.dAmpN = 12;
        floor.rooms->push_back(LibDungeonRoom{.roomId = room, .weight = 1});
        dungeon.floors->push_back(std::move(floor));
    }
    Append(library->dungeons, dungeon);
}

}  // namespace testing_support
