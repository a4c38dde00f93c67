// The library check of what a run plays: the empty room, rooms and their grids, dungeons and their
// loot, enemies and their logics, shots, the drops the battle asks for and the upgrades of a run.

#include "library/LibraryChecker.h"

namespace library_check {

namespace {

/// The pickups the battle asks for by id, and the type each must have.
struct ExpectedDrop {
    int id;
    DropType type;
    // Put in brackets after the id in a finding, to tell the reader what the drop is for.
    const char* role;
};
constexpr ExpectedDrop EXPECTED_DROPS[] = {
    {ORB_DROP_ID, DropType::GOLD, "the gold-and-experience orb"},
    {HEART_DROP_ID, DropType::HEAL, "the heart"},
    {ITEM_DROP_ID, DropType::ITEM, "the item drop"},
};

// Both ends of the range are accepted: 0 and 100 pass, -1 and 101 are findings.
constexpr int MAX_UPGRADE_COPIES = 100;  // copies of one upgrade in a run's pool: each is an entry
constexpr int MAX_LOOT_ROLLS = 100;      // item rolls a floor may ask for: each makes an item

}  // namespace

void Checker::Globals(const LibGlobals& globals) {
    NeedRecord(_library.GetRoom(globals.emptyRoom), "emptyRoom", "room", globals.emptyRoom);
}

// Checks the grid against the size, then each cell, then the number of hero cells. Only a missing
// grid ends the check early.
void Checker::Room(const LibRoom& room) {
    PlaceScope scope(_place, "blocks");
    if (!room.blocks) return Report("is null; a room needs its grid");
    const LibBlockGrid& grid = *room.blocks;
    // Only the integer parts count: a size of (11.9, 7) asks for 11 columns and 7 rows.
    const int width = engine::TruncateToInt(room.size.x);
    const int height = engine::TruncateToInt(room.size.y);
    if (width != grid.width() || height != grid.height()) {
        Report(
            fmt::format("is {} by {}, but size says {} by {}", grid.width(), grid.height(), width, height));
    }
    int heroCells = 0;
    // The loops run over the grid's own width and height, not those from size, so at() stays
    // inside the grid even after a mismatch was reported.
    for (int x = 0; x < grid.width(); ++x) {
        // The column index comes first in the place, then the row, so cell (2, 5) is reported
        // under blocks[2][5].
        PlaceScope column(_place, static_cast<std::size_t>(x));
        for (int y = 0; y < grid.height(); ++y) {
            PlaceScope cell(_place, static_cast<std::size_t>(y));
            const LibBlockGrid::Cell& block = grid.at(x, y);
            if (!block) {
                Report("is null");
                continue;
            }
            // The content id is looked up only for ENEMY and NPC cells; in a cell of another type
            // it is not tested.
            if (block->contentType == ContentType::PLAYER) ++heroCells;
            if (block->contentType == ContentType::ENEMY) {
                NeedRecord(_library.GetEnemy(block->contentId), "contentId", "enemy", block->contentId);
            }
            if (block->contentType == ContentType::NPC) {
                NeedRecord(_library.GetNpc(block->contentId), "contentId", "NPC", block->contentId);
            }
        }
    }
    if (heroCells != 1) Report(fmt::format("has {} hero cells; a room needs exactly one", heroCells));
}

void Checker::Dungeon(const LibDungeon& dungeon) {
    NonEmptyEntries(dungeon.floors, "floors", "a dungeon needs floors", [&](const LibDungeonFloor& floor) {
        // NO_TUTORIAL_ROOM is a legal value that names no room, so it must not reach the lookup.
        if (floor.tutorialRoomId != NO_TUTORIAL_ROOM) {
            NeedRecord(_library.GetRoom(floor.tutorialRoomId), "tutorialRoomId", "room",
                       floor.tutorialRoomId);
        }
        NonEmptyEntries(floor.rooms, "rooms", "a floor needs rooms", [&](const LibDungeonRoom& pool) {
            NeedRecord(_library.GetRoom(pool.roomId), "roomId", "room", pool.roomId);
        });
    });
    // Counts 0 when the floor list is null, so the loot groups below are then not measured against
    // it.
    const std::size_t floors = dungeon.floors ? dungeon.floors->size() : 0;
    Entries(dungeon.lootGroups, "lootGroups", [&](const LibLootGroup& group) {
        Entries(group.itemWeights, "itemWeights", [&](const LibLootItemWeight& weight) {
            NeedRecord(_library.GetItem(weight.itemId), "itemId", "item", weight.itemId);
        });
        Entries(group.floors, "floors", [&](const LibLootFloor& floor) {
            if (floor.count < 0 || floor.count > MAX_LOOT_ROLLS)
                Report("count",
                       fmt::format("is {}; a floor rolls from 0 to {} times", floor.count, MAX_LOOT_ROLLS));
        });
        // Extra entries are allowed, missing ones are not: for a dungeon of 10 floors a group with
        // 12 entries passes and one with 9 is reported. The finding belongs to the group, so it is
        // made after the walk over its floors has ended.
        if (group.floors && group.floors->size() < floors) {
            Report("floors", fmt::format("needs an entry for each of the dungeon's {} floors, has {}", floors,
                                         group.floors->size()));
        }
    });
}

void Checker::Enemy(const LibEnemy& enemy) {
    Entries(enemy.logics, "logics", [&](const LibEnemyLogic& logic) {
        const std::size_t need = static_cast<std::size_t>(ParameterCount(logic.type));
        NeedParameters(logic.parameters, "parameters", logic.type, need);
        // LogicIds reads fixed positions, so it runs only when the array is long enough. An ATTACK
        // with 2 parameters gets the finding about the count and no lookup at position 3.
        if (SizeOf(logic.parameters) >= need) LogicIds(logic);
        // Opened only now, so that the findings above are placed at the logic itself and those
        // below at its condition.
        PlaceScope scope(_place, "condition");
        // Leaves the callback for this logic only; the enemy's other logics are still checked.
        if (!logic.condition) return Report("is null");
        const LibEnemyLogicCondition& condition = *logic.condition;
        NeedParameters(condition.parameters, "parameters", condition.type,
                       static_cast<std::size_t>(ParameterCount(condition.type)));
    });
}

// Expects an array that holds every position its type reads, which Enemy tests before the call.
// ATTACK and SPAWN are the types that name another record; the others pass through untouched.
void Checker::LogicIds(const LibEnemyLogic& logic) {
    if (logic.type == EnemyLogicType::ATTACK) {
        const int bullet = IdAt(logic.parameters, ATTACK_BULLET_PARAMETER);
        NeedRecord(_library.GetBullet(bullet), "parameters", ATTACK_BULLET_PARAMETER, "bullet", bullet);
    }
    if (logic.type == EnemyLogicType::SPAWN) {
        const int enemy = IdAt(logic.parameters, SPAWN_ENEMY_PARAMETER);
        NeedRecord(_library.GetEnemy(enemy), "parameters", SPAWN_ENEMY_PARAMETER, "enemy", enemy);
    }
}

void Checker::Bullet(const LibBullet& bullet) {
    // Without an effect the parameters are not looked at, whatever they hold.
    if (bullet.effectType == BulletEffectType::NONE) return;
    NeedParameters(bullet.effectParameters, "effectParameters", bullet.effectType, BULLET_EFFECT_PARAMETERS);
    // Asks only for the entry about to be read, not for all three: an array of two is reported as
    // too short and still has its interval tested, while an array of one would be read past its
    // end.
    if (SizeOf(bullet.effectParameters) > BULLET_EFFECT_INTERVAL) {
        PlaceScope scope(_place, "effectParameters");
        PlaceScope entry(_place, BULLET_EFFECT_INTERVAL);
        NeedTick((*bullet.effectParameters)[BULLET_EFFECT_INTERVAL], NameOf(bullet.effectType));
    }
}

// Starts from the expected ids rather than from the table, so a missing drop is noticed and drops
// with other ids are left alone. The type is compared only when the drop exists.
void Checker::Drops() {
    PlaceScope scope(_place, "drops");
    for (const ExpectedDrop& expected : EXPECTED_DROPS) {
        const LibDrop* drop = _library.GetDrop(expected.id);
        if (!drop) {
            Report(fmt::format("has no drop {} ({})", expected.id, expected.role));
        } else if (drop->type != expected.type) {
            Report(fmt::format("drop {} ({}) is {}, not {}", expected.id, expected.role, NameOf(drop->type),
                               NameOf(expected.type)));
        }
    }
}

void Checker::Upgrade(const LibUpgrade& upgrade) {
    if (upgrade.maxCount < 0 || upgrade.maxCount > MAX_UPGRADE_COPIES) {
        Report("maxCount", fmt::format("is {}; a run's pool holds from 0 to {} copies of an upgrade",
                                       upgrade.maxCount, MAX_UPGRADE_COPIES));
    }
    Entries(upgrade.modules, "modules", [&](const LibUpgradeModule& module) { UpgradeModule(module); });
}

/// The logics whose stat holds a tick interval, and which value carries it.
std::optional<int> TickValue(UpgradeLogicType logic) {
    // The positions count from 1, like the names value1 to value3, so callers subtract 1 to index
    // an array. A logic without an interval gives no position, and callers then skip the module. A
    // new ticking logic needs a case here, or its interval goes unchecked.
    switch (logic) {
        case UpgradeLogicType::POISON:
        case UpgradeLogicType::FIRE:
            return 2;  // duration, interval, share of the attack
        case UpgradeLogicType::ATTACK_AURA:
            return 1;  // interval, attack coefficient, radius
        default:
            return std::nullopt;
    }
}

void Checker::UpgradeModule(const LibUpgradeModule& module) {
    // The logic type is consulted only in LOGIC modules; in others it does not make a value an
    // interval.
    if (module.type != UpgradeType::LOGIC) return;
    const auto tick = TickValue(module.logicType);
    if (!tick) return;
    const float values[] = {module.value1, module.value2, module.value3};
    // For POISON the position is 2, so values[1] is tested and the finding names value2. The last
    // argument stays empty because these values do not vary by level, unlike those in
    // LevelModules.
    NeedTick(values[*tick - 1], fmt::format("value{}", *tick), NameOf(module.logicType), {});
}

// The list holds plain ids instead of records, so it is walked here by index. An empty list and
// repeated ids give no finding.
void Checker::FixedUpgrades(const LibFixedUpgrades& choice) {
    PlaceScope scope(_place, "upgrades");
    if (!choice.upgrades) return Report("is null");
    for (std::size_t i = 0; i < choice.upgrades->size(); ++i) {
        const int id = (*choice.upgrades)[i];
        PlaceScope entry(_place, i);
        // No member name is passed, since the place already ends at the id itself, as in
        // upgrades[1].
        NeedRecord(_library.GetUpgrade(id), "upgrade", id);
    }
}

}  // namespace library_check
