// Items, the bag and talents: prices, upgrades, salvage, equipment and fuse tests.

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "ServiceFakes.h"
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "profile/talents/TalentExtensions.h"

namespace profile_testing {
namespace {

// Exercises the rules for items, gold and talents on a started profile. Add() puts pieces straight
// into the bag and skips the rules, so a test can begin at the colour and level it needs. The
// helpers then read back gold, scroll counts and the badge refresh that the rules change, and the
// analytics calls are compared as one ordered list. Badge refresh starts at NONE, so a later value
// comes from the call under test.
class ItemRulesTest : public ProfileTest {
public:
    ItemRulesTest() {
        Start();
        global().SetBadgeRefresh(BadgeRefreshType::NONE);
    }

    std::shared_ptr<ItemProfile> Add(int libId, ColorType color = ColorType::WHITE, int level = 1) {
        // The returned pointer shares the item with the bag: setting a level on it later changes
        // the bag's own entry.
        auto item = bag().emplace_back(ProfileExtensions::NewItem(*library->GetItem(libId)));
        item->color = color;
        item->level = level;
        return item;
    }
    int Badges() { return static_cast<int>(global().badgeRefresh()->value); }
    int Gold() { return profile().gold()->value; }
    int Scrolls(int libId) { return ProfileExtensions::ItemCount(profile(), *library->GetItem(libId)); }

    Services services;
};

TEST_F(ItemRulesTest, TheColourCapsTheLevelAndPricesTheNextOne) {
    auto sword = Add(SWORD, ColorType::BLUE, 14);
    EXPECT_EQ(ItemExtensions::GetMaxLevel(*sword, *library), 15);
    EXPECT_EQ(ItemExtensions::GetPrice(*sword, *library)->gold, 140);
    // At the cap of 15 there is no next level, so the price is null. Callers must test for that
    // before they read the gold, as level 14 still has a price of 140.
    sword->level = 15;
    EXPECT_EQ(ItemExtensions::GetPrice(*sword, *library), nullptr);
    EXPECT_FALSE(ItemExtensions::CanUpgrade(*sword, contexts()));
    const auto& scroll = *BagItem(SWORD_SCROLL);
    EXPECT_EQ(ItemExtensions::GetMaxLevel(scroll, *library), 0);
    EXPECT_EQ(ItemExtensions::GetColor(scroll, *library), nullptr);
}

TEST_F(ItemRulesTest, AnUpgradePaysGoldAndScrollsAndReportsTheTenthLevel) {
    auto sword = Add(SWORD, ColorType::GREEN, 1);
    profile().ReplaceGold(50);
    EXPECT_FALSE(ItemExtensions::Upgrade(*sword, contexts()));  // 50 gold but no scroll
    // Gold and scrolls are both checked before either is taken: the refused upgrade leaves all 50
    // gold in place.
    EXPECT_EQ(Gold(), 50);
    BagItem(SWORD_SCROLL)->count = 1;
    EXPECT_TRUE(ItemExtensions::Upgrade(*sword, contexts()));
    EXPECT_EQ(sword->level, 2);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Scrolls(SWORD_SCROLL), 0);
    EXPECT_EQ(Badges(), static_cast<int>(BadgeRefreshType::GOLD));
    EXPECT_EQ(profile().tutorial()->itemMaxLevel, 2);

    // Prices from level 3 on take no scrolls: an empty stack does not stop them.
    sword->level = 9;
    profile().ReplaceGold(1000);
    services.analytics.calls.clear();
    // Goes from 9 to 10 and then to 11. Both steps send an upgrade event, but the token call
    // follows level 10 alone.
    EXPECT_TRUE(ItemExtensions::Upgrade(*sword, contexts()));
    EXPECT_TRUE(ItemExtensions::Upgrade(*sword, contexts()));
    EXPECT_EQ(services.analytics.calls,
              (std::vector<std::string>{"Upgrade item {Item=Sword, Level=10}", "token:zd8kmy",
                                        "Upgrade item {Item=Sword, Level=11}"}));
    sword->level = 3;
    EXPECT_TRUE(ItemExtensions::Upgrade(*sword, contexts()));
    EXPECT_EQ(profile().tutorial()->itemMaxLevel, 11);  // only ever raised
}

TEST_F(ItemRulesTest, SalvageReturnsAShareOfThePaidUpgradesAndTheColoursBasePrice) {
    struct Case {
        ColorType color;
        int level;
        int gold, scroll;
    };
    for (const Case& c : {Case{ColorType::WHITE, 1, 0, 0}, Case{ColorType::GREEN, 1, 100, 2},
                          Case{ColorType::BLUE, 3, 860, 18}, Case{ColorType::YELLOW, 1, 6400, 128}}) {
        // A white sword at level 1 has cost nothing and returns nothing. A green one at level 1
        // has no paid upgrades either, so its 100 gold and 2 scrolls come from the colour.
        const SalvageCur cur = ItemExtensions::GetSalvageCur(*Add(SWORD, c.color, c.level), contexts());
        EXPECT_EQ(cur.gold, c.gold) << static_cast<int>(c.color);
        EXPECT_EQ(cur.scroll, c.scroll) << static_cast<int>(c.color);  // 17.5 rounds up
    }
}

TEST_F(ItemRulesTest, SalvagePaysOutRemovesTheItemAndEmptiesItsSlot) {
    auto sword = profile().equip()->weapon;
    sword->color = ColorType::GREEN;
    EXPECT_TRUE(ItemExtensions::Salvage(sword, contexts()));
    // The profile starts with 100 gold and the green sword returns 100. The sword is worn at this
    // moment, so both the bag entry and the weapon slot must let go of it.
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(Scrolls(SWORD_SCROLL), 2);
    EXPECT_EQ(BagItem(SWORD), nullptr);
    EXPECT_EQ(profile().equip()->weapon, nullptr);
    EXPECT_FALSE(ItemExtensions::Salvage(BagItem(SWORD_SCROLL), contexts()));
}

TEST_F(ItemRulesTest, EquipmentMovesByTheVeryItemAndAWeaponStaysWorn) {
    auto sword = profile().equip()->weapon;
    auto armor = profile().equip()->armor;
    // The weapon slot may be changed but not emptied. Equipping the sword that is already worn is
    // refused as well, and neither refusal asks for a badge refresh.
    EXPECT_FALSE(ItemExtensions::Unequip(*sword, contexts()));
    EXPECT_FALSE(ItemExtensions::Equip(sword, contexts()));
    EXPECT_EQ(Badges(), 0);

    auto axe = Add(AXE);
    EXPECT_FALSE(ItemExtensions::EquipBadge(*axe, contexts()));  // the slot holds the sword
    EXPECT_TRUE(ItemExtensions::Equip(axe, contexts()));
    EXPECT_EQ(profile().equip()->weapon, axe);
    EXPECT_NE(BagItem(SWORD), nullptr);
    EXPECT_EQ(Badges(), static_cast<int>(BadgeRefreshType::EQUIP));

    // Armour may be taken off, unlike the weapon. Its slot is then empty, which is what earns the
    // badge the axe was refused.
    EXPECT_TRUE(ItemExtensions::Unequip(*armor, contexts()));
    EXPECT_TRUE(ItemExtensions::EquipBadge(*armor, contexts()));
    auto secondArmor = Add(ARMOR);
    EXPECT_TRUE(ItemExtensions::CanEquip(*secondArmor, contexts()));
    EXPECT_FALSE(ItemExtensions::IsEquiped(*secondArmor, contexts()));
    EXPECT_FALSE(ItemExtensions::CanEquip(*BagItem(SWORD_SCROLL), contexts()));
}

TEST_F(ItemRulesTest, ThreeEqualItemsBelowYellowCanFuse) {
    auto first = Add(AXE, ColorType::GREEN);
    Add(AXE, ColorType::GREEN);
    auto blue = Add(AXE, ColorType::BLUE);
    // Two green axes and a blue one are not enough, since the colour must match too. The third
    // green one makes the set; three yellow rings later fail because yellow cannot go higher.
    EXPECT_FALSE(ProfileExtensions::CanFuseItem(profile(), *first));
    EXPECT_FALSE(ProfileExtensions::CanFuse(profile()));
    Add(AXE, ColorType::GREEN);
    EXPECT_TRUE(ProfileExtensions::CanFuseItem(profile(), *first));
    EXPECT_FALSE(ProfileExtensions::CanFuseItem(profile(), *blue));
    EXPECT_TRUE(ProfileExtensions::CanFuse(profile()));

    auto ring = Add(RING, ColorType::YELLOW);
    Add(RING, ColorType::YELLOW);
    Add(RING, ColorType::YELLOW);
    EXPECT_FALSE(ProfileExtensions::CanFuseItem(profile(), *ring));
}

TEST_F(ItemRulesTest, PiecesAreEntriesAndScrollsAStack) {
    const LibItem& axe = *library->GetItem(AXE);
    const LibItem& scroll = *library->GetItem(SWORD_SCROLL);
    int calls = 0;
    // The callback runs once for each bag entry touched: three axes are three entries of one,
    // while three scrolls are one stack and give one call.
    ProfileExtensions::AddItem(profile(), axe, 3, [&](ItemProfile& item) { calls += item.count; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ProfileExtensions::ItemCount(profile(), axe), 3);
    calls = 0;
    ProfileExtensions::AddItem(profile(), scroll, 3, [&](ItemProfile&) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Scrolls(SWORD_SCROLL), 3);
    EXPECT_TRUE(ProfileExtensions::MinusItem(profile(), axe, 2));
    EXPECT_EQ(ProfileExtensions::ItemCount(profile(), axe), 1);
    // Taking 4 from a stack of 3 is refused. A need of zero is met in any case.
    EXPECT_FALSE(ProfileExtensions::MinusItem(profile(), scroll, 4));
    EXPECT_TRUE(ProfileExtensions::EnoughItem(profile(), scroll, 0));
}

TEST_F(ItemRulesTest, GoldIsPaidExactlyAndSumsSaturate) {
    EXPECT_TRUE(ProfileExtensions::MinusGold(profile(), global(), 100));
    EXPECT_EQ(Gold(), 0);
    // Clears the refresh left by the first payment, so the zero checked below shows that a refused
    // payment asks for none.
    global().ReplaceBadgeRefresh(BadgeRefreshType::NONE);
    EXPECT_FALSE(ProfileExtensions::MinusGold(profile(), global(), 1));
    EXPECT_EQ(Badges(), 0);
    profile().ReplaceGold(std::numeric_limits<int>::max() - 5);
    // The sum would be 495 above the largest int. It stops at the maximum instead of overflowing,
    // which for a signed int is undefined behaviour.
    ProfileExtensions::AddGold(profile(), global(), 500);
    EXPECT_EQ(Gold(), std::numeric_limits<int>::max());
    EXPECT_EQ(Badges(), static_cast<int>(BadgeRefreshType::GOLD));
}

TEST_F(ItemRulesTest, TalentsCostTheirLevelAndUnlockByTheHighestLevel) {
    TalentProfile& power = Talent(POWER);
    TalentProfile& guard = Talent(GUARD);
    power.level = 3;
    // The price is 50 gold for each level already reached: 3 costs 150 and, after the upgrade, 4
    // costs 200.
    EXPECT_EQ(TalentExtensions::GetPrice(power), 150);
    profile().ReplaceGold(150);
    EXPECT_TRUE(TalentExtensions::Upgrade(power, contexts()));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(TalentExtensions::GetPrice(power), 200);

    // The lock looks at the highest talent level of the profile, not at the locked talent's own.
    // Power stands at 4 here, one short; raising it to 5 opens the other talent.
    EXPECT_TRUE(TalentExtensions::IsLocked(guard, profile()));  // highest level 4, unlock 5
    power.level = 5;
    EXPECT_FALSE(TalentExtensions::IsLocked(guard, profile()));

    profile().ReplaceGold(100000);
    guard.level = 10;  // its maxLevel
    EXPECT_FALSE(TalentExtensions::CanUpgrade(guard, contexts()));
    guard.level = 11;  // above it, as after a library lowered the cap: the equality test lets it pass
    EXPECT_TRUE(TalentExtensions::CanUpgrade(guard, contexts()));

    power.level = 9;
    services.analytics.calls.clear();
    // Levels 10 and 11 follow the same pattern as items: an event for both and one token call at
    // 10. The record of the highest talent level ends at 11.
    EXPECT_TRUE(TalentExtensions::Upgrade(power, contexts()));
    EXPECT_TRUE(TalentExtensions::Upgrade(power, contexts()));
    EXPECT_EQ(services.analytics.calls,
              (std::vector<std::string>{"Upgrade talent {Talent=Power, Level=10}", "token:tavmub",
                                        "Upgrade talent {Talent=Power, Level=11}"}));
    EXPECT_EQ(profile().tutorial()->talentMaxLevel, 11);
}

}  // namespace
}  // namespace profile_testing
