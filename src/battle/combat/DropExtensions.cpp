/*
 * Rolls a room's loot onto its enemies and later turns each kill into drop entities.
 * FillEnemyItemDrops has to run once the enemies exist, because it stores the items in their
 * DropItems, which GenerateDrop reads when one dies. The floor's heart budget is tracked in the
 * dungeon progress and carries over from kill to kill. All chance comes from the generator passed
 * in, so adding, removing or reordering draws shifts every later result of the same sequence.
 */
#include "battle/combat/DropExtensions.h"

#include <cmath>

#include "battle/room/LevelData.h"
#include "ecs/battle/GameComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "ecs/state/ProgressComponents.h"
#include "library/LibraryData.h"
#include "profile/records/AbExtensions.h"

namespace {

constexpr int MIN_ORBS = 3;
constexpr int EXTRA_ORBS = 4;  // 0 to 3 more
constexpr float HEART_VALUE = 0.1f;
constexpr float MIN_FLIGHT = 0.5f;  // world units from the enemy to where a drop lands
constexpr float MAX_FLIGHT = 2;
constexpr std::string_view ITEM_DROP_SOUND = "PlayerItemDrop";

// Counts enemy cells in the room's layout rather than living enemies, so the divisor in Orbs stays
// the same from the first kill to the last. Empty cells are skipped, and a room without blocks
// counts 0.
int EnemyCells(const LibRoom& room) {
    int cells = 0;
    if (!room.blocks) return 0;
    for (int x = 0; x < room.blocks->width(); ++x)
        for (int y = 0; y < room.blocks->height(); ++y)
            if (const auto& cell = room.blocks->at(x, y); cell && cell->contentType == ContentType::ENEMY)
                ++cells;
    return cells;
}

void Orbs(GameContext& context, ProfileContext& profile, ProgressContext& progress, GameEntity& owner,
          const LibraryData& library, engine::Random& random) {
    const DungeonProgressComponent& run = *progress.dungeonProgress();
    const LibRoom& room = *context.level()->data->room;
    const float orbs = static_cast<float>(MIN_ORBS + random.Range(0, EXTRA_ORBS));
    const float cells = static_cast<float>(EnemyCells(room));
    const float roomExp = room.expCoef * static_cast<float>(run.dungeon->roomExp) *
                          AbExtensions::GetValue(*profile.ab(), ABCoefType::ROOM_EXP, run.floorIndex);
    // Each orb carries the room's total divided by this enemy's orbs and then by the enemy cells.
    // For 100 experience, 4 orbs and 5 cells that is 5 an orb, 20 an enemy and 100 for the room.
    // Rounding is done per orb, so the sum can drift: with 3 orbs each holds 6.67 rounded to 7,
    // which makes 21 for the enemy.
    const DropData orb{.lib = library.GetDrop(DropExtensions::ORB_DROP),
                       .exp = engine::RoundHalfEven(roomExp / orbs / cells),
                       .gold = engine::RoundHalfEven(run.roomGold / orbs / cells)};
    for (int i = 0; i < static_cast<int>(orbs); ++i) DropExtensions::CreateDrop(context, owner, orb, random);
}

// The floor's heart budget is shared among the enemies still standing, so it is paid out at the
// latest with the floor's last kill.
void Hearts(GameContext& context, ProgressContext& progress, GameEntity& owner, const LibraryData& library,
            engine::Random& random) {
    const LibDrop& heart = *library.GetDrop(DropExtensions::HEART_DROP);
    DungeonProgressComponent& run = *progress.dungeonProgress();
    const LibDungeonFloor& floor = *(*run.dungeon->floors)[static_cast<std::size_t>(run.floorIndex)];
    // Hearts add up from three sources: the enemy record's fixed count, one more on the drop's
    // global chance, and the share of the floor's budget.
    int hearts = owner.hasEnemy() ? owner.enemy()->data.lib->fixedHeartDrop : 0;
    if (random.Value() < heart.globalChance) ++hearts;
    const int standing = context.GetGroup(GameMatcher::Enemy()).count();
    // Integer division leaves the remainder for later kills. With a budget of 5 and three enemies
    // in the group, the dying one included, the kills pay 5 / 3 = 1, then 4 / 2 = 2, then 2 / 1 =
    // 2. An empty group pays no share, which also avoids dividing by zero.
    const int share = standing > 0 ? (floor.fixedHeartDrop - run.floorHeartDrop) / standing : 0;
    // Records what was paid; otherwise later kills would divide the same hearts again.
    run.floorHeartDrop += share;
    hearts += share;
    const DropData data{.lib = &heart, .value = HEART_VALUE};
    for (int i = 0; i < hearts; ++i) DropExtensions::CreateDrop(context, owner, data, random);
}

void Items(GameContext& context, ProfileContext& profile, GameEntity& owner, const LibraryData& library,
           const CombatServices& services) {
    if (!owner.hasEnemy() || !owner.hasDropItems()) return;
    // The run in progress counts too: with an unlock value of 3, a profile with 2 runs already
    // gets items. Before that, the items dealt to the enemy are simply not dropped.
    if (profile.dungeons()->runs + 1 < library.globals->equipmentRunUnlock) return;
    const LibDrop* drop = library.GetDrop(DropExtensions::ITEM_DROP);
    // A copy: making drops must not walk a list that something else might grow.
    const std::vector<const LibItem*> items = owner.dropItems()->value;
    for (const LibItem* item : items) {
        DropExtensions::CreateDrop(context, owner, DropData{.lib = drop, .litem = item}, services.random);
        services.PlaySound(ITEM_DROP_SOUND);
    }
}

}  // namespace

void DropExtensions::GenerateDrop(GameContext& context, ProfileContext& profile, ProgressContext& progress,
                                  GameEntity& owner, const LibraryData& library,
                                  const CombatServices& services) {
    // Leaves before any random draw, so killing a minion does not disturb the generator's
    // sequence.
    if (owner.isSpawned()) return;
    Orbs(context, profile, progress, owner, library, services.random);
    Hearts(context, progress, owner, library, services.random);
    Items(context, profile, owner, library, services);
}

GameEntity& DropExtensions::CreateDrop(GameContext& context, GameEntity& owner, const DropData& data,
                                       engine::Random& random) {
    const engine::Vec2 from = owner.position()->value;
    // The angle is measured from the y axis, since sine feeds x and cosine feeds y; over a full
    // turn every direction is equally likely.
    const float angle = random.Range(0.f, 360.f) * engine::DEG_TO_RAD;
    const float distance = random.Range(MIN_FLIGHT, MAX_FLIGHT);
    GameEntity& drop = context.CreateEntity();
    drop.AddDrop(data);
    drop.isVisible(true);
    drop.AddDirection(from + engine::Vec2(std::sin(angle), std::cos(angle)) * distance);  // where it lands
    drop.AddTrigger(std::vector<int>{}, std::vector<int>{});
    drop.AddPosition(from);
    drop.AddRotation(0.f);
    drop.AddDelay(FLIGHT_TIME);
    drop.AddCollisionActive(false);
    return drop;
}

std::vector<const LibItem*> DropExtensions::GenerateItemsLoot(ProgressContext& progress,
                                                              const LibraryData& library,
                                                              engine::Random& random) {
    std::vector<const LibItem*> loot;
    const DungeonProgressComponent& run = *progress.dungeonProgress();
    // Scales every group's chance alike: a floor chance of 0.2 and a coefficient of 1.5 make a
    // roll succeed on draws below 0.3.
    const float chanceCoef = progress.playerStateEntity()->itemDropChanceCoefStat()->current;
    const auto floorIndex = static_cast<std::size_t>(run.floorIndex);
    for (const LibLootGroup& group : LibEntries(run.dungeon->lootGroups)) {
        // A table that says nothing of this floor gives nothing on it.
        if (!group.floors || floorIndex >= group.floors->size() || !(*group.floors)[floorIndex]) continue;
        const LibLootFloor& floor = *(*group.floors)[floorIndex];
        int total = 0;
        for (const LibLootItemWeight& entry : LibEntries(group.itemWeights)) total += entry.weight;
        // Rolls are independent of each other and nothing is taken out of the table, so one group
        // can give the same item several times.
        for (int roll = 0; roll < floor.count; ++roll) {
            if (!(random.Value() < floor.chance * chanceCoef)) continue;
            // Weighted pick: x falls in 0 to total - 1, and the first entry whose running sum
            // exceeds it wins. Weights 1, 3 and 6 give the first entry for x = 0, the second for 1
            // to 3 and the third for 4 to 9. The strict comparison means an entry of weight 0 is
            // never picked.
            const int x = random.Range(0, total);
            int running = 0;
            for (const LibLootItemWeight& entry : LibEntries(group.itemWeights)) {
                running += entry.weight;
                if (running > x) {
                    loot.push_back(library.GetItem(entry.itemId));
                    break;
                }
            }
        }
    }
    return loot;
}

void DropExtensions::FillEnemyItemDrops(GameContext& context, ProgressContext& progress,
                                        const LibraryData& library, engine::Random& random) {
    const std::vector<const LibItem*> loot = GenerateItemsLoot(progress, library, random);
    engine::Group<GameEntity>& enemies = context.GetGroup(GameMatcher::Enemy());
    // The loot has been rolled by now, so a room without enemies still uses up the draws and the
    // items are discarded. The check also keeps the random index below from reaching into an empty
    // list.
    if (enemies.count() == 0) return;
    for (const LibItem* item : loot) {
        // Each item picks its enemy afresh, so one enemy may collect several while others get
        // none.
        auto& enemy = static_cast<GameEntity&>(
            *enemies.entities()[static_cast<std::size_t>(random.Range(0, enemies.count()))]);
        // Added only with the first item, so an enemy that was dealt nothing lacks the component
        // and Items passes it over.
        if (!enemy.hasDropItems()) enemy.AddDropItems(std::vector<const LibItem*>{});
        enemy.dropItems()->value.push_back(item);
    }
}
