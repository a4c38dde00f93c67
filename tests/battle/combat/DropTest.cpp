/*
 * Follows drops from the kill that creates them to the frame that books them. DropExtensions turns
 * an enemy's death into drop entities, drawing on the room's experience and gold, the floor's
 * hearts and the items the enemy holds; DropSystem then flies them out, pulls them to the hero and
 * books touched ones on his health and the run's progress. The constructor prepares all of that
 * state with hearts and loot at nothing, so a test raises only what it is about. Contacts last for
 * one frame and must be laid before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CombatFixture.h"
#include "battle/combat/DropExtensions.h"
#include "battle/combat/DropSystem.h"

using testing::ElementsAre;

namespace {

class DropTest : public CombatFixture {
protected:
    // Four of these make exactly the one second that a drop's flight lasts.
    static constexpr float STEP = 0.25f;

    // The four enemy cells set here are the divisor for the room's experience and gold, so the
    // expected shares depend on this loop as much as on the totals.
    DropTest() {
        for (int x = 0; x < 4; ++x)
            room.blocks->at(x, 0) = LibBlockData{.contentType = ContentType::ENEMY, .contentId = 1};
        game.ReplaceLevel(std::make_shared<LevelData>(room));
        LibDungeonFloor floor;
        floor.fixedHeartDrop = 0;
        dungeon.floors = {floor};
        dungeon.roomExp = 100;
        // A present but empty list: no loot until a test supplies groups.
        dungeon.lootGroups.emplace();
        for (int id : {1, 2}) {
            LibItem item;
            item.id = id;
            library->items->push_back(item);
        }
        // The closing 40 is the gold to be shared, which makes 10 for each of the four cells.
        progress.SetDungeonProgress(&dungeon, 0, 0, 0, std::vector<const LibUpgrade*>{},
                                    std::vector<const LibItem*>{}, std::vector<int>{}, false, 40.f);
        progress.SetUpgradeLevel(0, 1, 0);
        progress.SetGold(0);
        progress.SetDropStat(std::vector<std::pair<const LibItem*, int>>{});
        profile.SetAb(0, nullptr);
        profile.SetDungeons(0, std::vector<int>{}, 0, 0);
        global.time()->delta = STEP;
    }

    const LibItem* Item(int id) const { return library->GetItem(id); }
    // A reference into the dungeon that progress already points to, so a change made by a test is
    // seen by the next kill.
    LibDungeonFloor& Floor() { return *(*dungeon.floors)[0]; }

    // The drop is generated while the enemy still exists, because its components are read for it.
    // Destroying it afterwards leaves one enemy fewer for the next kill.
    void Kill(GameEntity& enemy) {
        DropExtensions::GenerateDrop(game, profile, progress, enemy, *library, services);
        enemy.Destroy();
    }

    // Destroyed drops are left out, so a test can clear one attempt and count the next from zero.
    std::vector<GameEntity*> Drops(DropType type) {
        std::vector<GameEntity*> drops;
        for (engine::Entity* entity : game.GetGroup(GameMatcher::Drop()).entities()) {
            auto& drop = static_cast<GameEntity&>(*entity);
            if (drop.drop()->data.lib->type == type && !drop.isDestroyed()) drops.push_back(&drop);
        }
        return drops;
    }

    // Contacts are forgotten after each step, or a single Touch would be seen again on the
    // following frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            system.Execute();
            ForgetContacts();
        }
    }

    // A member because progress keeps its address for the whole test.
    LibDungeon dungeon;
    DropSystem system{contexts};
};

}  // namespace

TEST_F(DropTest, OrbsShareTheRoomsExperienceAndGoldAmongItsEnemyCells) {
    // Three to six orbs; find a kill that makes four.
    for (std::uint64_t seed = 1; Drops(DropType::GOLD).size() != 4; ++seed) {
        // Gives up after seeds 1 to 99 instead of looping forever.
        ASSERT_LT(seed, 100u);
        // Removes the orbs of the failed attempt so that the size checked by the loop belongs to
        // one kill. The enemies stay alive, which does no harm as the share goes by cells.
        for (GameEntity* orb : Drops(DropType::GOLD)) orb->Destroy();
        random.Seed(seed);
        DropExtensions::GenerateDrop(game, profile, progress, Enemy(), *library, services);
    }
    // Experience: 100 over 4 cells is 25 a kill, and over 4 orbs 6.25. Gold: 40 gives 10 and then
    // 2.5. Both are rounded to whole numbers.
    for (GameEntity* orb : Drops(DropType::GOLD)) {
        EXPECT_EQ(orb->drop()->data.exp, 6);   // 6.25
        EXPECT_EQ(orb->drop()->data.gold, 2);  // 2.5, to the even one
    }
}

TEST_F(DropTest, TheFloorsHeartBudgetIsPaidOutByTheLastKills) {
    Floor().fixedHeartDrop = 2;
    std::vector<GameEntity*> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(&Enemy());
    std::vector<std::size_t> hearts;
    for (GameEntity* enemy : enemies) {
        Kill(*enemy);
        // A running total, as earlier hearts stay on the floor. With two hearts owed, the first
        // two of four kills give none and the last two give one each.
        hearts.push_back(Drops(DropType::HEAL).size());
    }
    EXPECT_THAT(hearts, ElementsAre(0, 0, 1, 2));
    EXPECT_EQ(progress.dungeonProgress()->floorHeartDrop, 2);
    EXPECT_EQ(Drops(DropType::HEAL)[0]->drop()->data.value, 0.1f);
}

TEST_F(DropTest, AnEnemysOwnHeartsAndTheLuckyExtraOne) {
    // Kinds are handed out as const, and this test has to give one some hearts of its own.
    LibEnemy& healer = const_cast<LibEnemy&>(EnemyKind());
    healer.fixedHeartDrop = 2;
    (*library->drops)[1]->globalChance = ALWAYS;
    Kill(Enemy({0, 2}, 100, &healer));
    // Two of its own and one by luck; the floor's budget is zero here and adds none.
    EXPECT_EQ(Drops(DropType::HEAL).size(), 3u);
}

TEST_F(DropTest, AMinionDropsNothing) {
    // With a single enemy and five hearts owed, an ordinary kill would have to pay out. The minion
    // neither does so nor counts against the budget.
    Floor().fixedHeartDrop = 5;
    GameEntity& minion = Enemy();
    minion.isSpawned(true);
    minion.dropItems()->value = {Item(1)};
    Kill(minion);
    EXPECT_EQ(game.GetGroup(GameMatcher::Drop()).count(), 0);
    EXPECT_EQ(progress.dungeonProgress()->floorHeartDrop, 0);
}

TEST_F(DropTest, ItemsDropOnceEnoughRunsAreFinished) {
    library->globals->equipmentRunUnlock = 2;
    GameEntity& first = Enemy();
    first.dropItems()->value = {Item(1), Item(2)};
    Kill(first);
    EXPECT_TRUE(Drops(DropType::ITEM).empty());
    // One finished run is enough for an unlock of 2, while none was not, so the two numbers do not
    // have to be equal.
    profile.dungeons()->runs = 1;
    GameEntity& second = Enemy();
    second.dropItems()->value = {Item(1), Item(2)};
    Kill(second);
    const std::vector<GameEntity*> items = Drops(DropType::ITEM);
    // Guards the indexing below. The items come out in the order in which the enemy held them.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->drop()->data.litem, Item(1));
    EXPECT_EQ(items[1]->drop()->data.litem, Item(2));
    EXPECT_THAT(sounds, ElementsAre("PlayerItemDrop", "PlayerItemDrop"));
}

TEST_F(DropTest, ADropFliesOutForASecondThenTheHeroDrawsItIn) {
    GameEntity& rat = Enemy({0, 2});
    GameEntity& heart = DropExtensions::CreateDrop(game, rat, DropData{.lib = library->GetDrop(2)}, random);
    // For a drop this component holds the landing point, not a heading.
    const engine::Vec2 landing = heart.direction()->value;
    const float reach = glm::distance(landing, engine::Vec2(0, 2));
    EXPECT_GE(reach, 0.5f);
    EXPECT_LE(reach, 2);
    EXPECT_EQ(heart.position()->value, engine::Vec2(0, 2));
    EXPECT_FALSE(heart.collisionActive()->value);

    // Four frames complete the second of flight, yet the drop can only be touched from the fifth
    // on, when the pull takes over.
    Frames(4);
    EXPECT_LT(glm::distance(heart.position()->value, landing), 1e-4f);
    EXPECT_FALSE(heart.collisionActive()->value);
    EXPECT_FLOAT_EQ(heart.rotation()->value, 180);
    Frames(1);
    EXPECT_TRUE(heart.collisionActive()->value);
    const float before = glm::length(heart.position()->value);
    Frames(1);
    // The pull covers 7.5 a frame but stops at the hero, who stands at the origin. The landing is
    // at most 4 away from him, so the drop arrives in this one frame without overshooting.
    EXPECT_NEAR(before - glm::length(heart.position()->value), std::min(before, 7.5f), 1e-4f);
}

TEST_F(DropTest, AnAfterBattleDropWaitsForTheLastEnemyToGo) {
    GameEntity& rat = Enemy();
    GameEntity& chest = DropExtensions::CreateDrop(game, rat, DropData{.lib = library->GetDrop(3)}, random);
    // One and a half seconds, well past the flight, so only the living rat can be holding the
    // chest back.
    Frames(6);
    EXPECT_FALSE(chest.collisionActive()->value);
    EXPECT_EQ(chest.rotation()->value, 0);  // items do not spin
    rat.Destroy();
    Frames(1);
    EXPECT_TRUE(chest.collisionActive()->value);
}

TEST_F(DropTest, TouchedDropsAreBookedTogether) {
    hero->ReplaceHealth(50.f, 100.f);
    GameEntity& rat = Enemy();
    GameEntity& heart = DropExtensions::CreateDrop(game, rat, DropData{.lib = library->GetDrop(2)}, random);
    GameEntity& orb = DropExtensions::CreateDrop(
        game, rat, DropData{.lib = library->GetDrop(1), .exp = 7, .gold = 3}, random);
    GameEntity& sword =
        DropExtensions::CreateDrop(game, rat, DropData{.lib = library->GetDrop(3), .litem = Item(2)}, random);
    GameEntity& again =
        DropExtensions::CreateDrop(game, rat, DropData{.lib = library->GetDrop(3), .litem = Item(2)}, random);
    // No flight time has passed: a contact is booked even though the drop's own collision is still
    // off.
    for (GameEntity* drop : {&heart, &orb, &sword, &again}) Touch(*drop, *hero);
    Frames(1);
    EXPECT_EQ(hero->health()->current, 70);
    EXPECT_EQ(progress.upgradeLevel()->experience, 7);
    EXPECT_EQ(progress.gold()->value, 3);
    // Two equal swords picked up in one frame become one entry with a count of 2.
    EXPECT_THAT(progress.dropStat()->drop, ElementsAre(std::make_pair(Item(2), 2)));
    for (GameEntity* drop : {&heart, &orb, &sword, &again}) EXPECT_TRUE(drop->isDestroyed());
}

TEST_F(DropTest, TheLootTablesAreRolledByWeightForTheFloor) {
    LibLootGroup swords;
    // A weight of 0 rules the first item out, so all three picks must be the second.
    swords.itemWeights = {LibLootItemWeight{.itemId = 1, .weight = 0},
                          LibLootItemWeight{.itemId = 2, .weight = 5}};
    swords.floors = {LibLootFloor{.count = 3, .chance = 0.5f}};
    LibLootGroup empty;
    // The weights add up to nothing, so there is no item to pick even though the chance is
    // certain.
    empty.itemWeights = {LibLootItemWeight{.itemId = 1, .weight = 0}};
    empty.floors = {LibLootFloor{.count = 3, .chance = ALWAYS}};
    LibLootGroup upstairs;  // says nothing of the first floor
    upstairs.itemWeights = {LibLootItemWeight{.itemId = 1, .weight = 1}};
    upstairs.floors.emplace();
    dungeon.lootGroups = {swords, empty, upstairs};
    // Multiplies the chance of 0.5 to 2, which makes the roll certain. At 0, further down, it
    // cancels even a chance of ALWAYS.
    pse->itemDropChanceCoefStat()->current = 4;  // the hero's luck lifts every chance
    EXPECT_THAT(DropExtensions::GenerateItemsLoot(progress, *library, random),
                ElementsAre(Item(2), Item(2), Item(2)));

    pse->itemDropChanceCoefStat()->current = 0;
    EXPECT_TRUE(DropExtensions::GenerateItemsLoot(progress, *library, random).empty());
}

TEST_F(DropTest, TheRoomsLootIsDealtToItsEnemies) {
    LibLootGroup swords;
    swords.itemWeights = {LibLootItemWeight{.itemId = 1, .weight = 1}};
    swords.floors = {LibLootFloor{.count = 5, .chance = ALWAYS}};
    dungeon.lootGroups = {swords};
    // Loot dealt to an empty room is lost and not kept: the later total is 5, not 10.
    DropExtensions::FillEnemyItemDrops(game, progress, *library, random);  // nobody to hold it
    GameEntity& rat = Enemy();
    GameEntity& bat = Enemy();
    DropExtensions::FillEnemyItemDrops(game, progress, *library, random);
    // Only the sum is checked, since which of the two holds an item is random.
    EXPECT_EQ(rat.dropItems()->value.size() + bat.dropItems()->value.size(), 5u);
}
