// The equipment tab: what its slots, grids and stats line show, its lock and badges, and the item
// popup's actions reaching the tab and the save file.

#include "ui/ItemScreenFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "profile/items/ProfileExtensions.h"
#include "ui/equipment/EquipmentMenuUI.h"
#include "ui/items/BagItem.h"
#include "ui/items/UpgradePopup.h"

namespace menu_testing {
namespace {

// Build runs in the constructor body, after the base class has booted the profile and made the
// canvas, so the tab starts from a loaded profile. Tests that add items later call Init again
// before they read the cells.
class EquipmentMenuTest : public ItemScreenTest {
protected:
    EquipmentMenuTest() { Build(); }
    // Needed again after Restart if a test wants the tab: the old world is destroyed there, and
    // tab and badge point into it until this sets them anew.
    void Build() {
        engine::GameObject& page = engine::CreateElement(*canvas, "Equipment").gameObject();
        tab = &static_cast<EquipmentMenuUI&>(BuildEquipmentPage(page));
        badge = &engine::CreateElement(*canvas, "TabBadge").gameObject();
        tab->Init(contexts());
        Run(FRAME);
    }
    // Reads through Item() without a null check, so it is meant for grid cells; an empty slot's
    // Item() is null.
    static std::vector<int> Ids(const std::vector<BagItem*>& cells) {
        std::vector<int> ids;
        for (const BagItem* cell : cells) ids.push_back(cell->Item()->lib->id);
        return ids;
    }

    EquipmentMenuUI* tab = nullptr;
    engine::GameObject* badge = nullptr;
};

// Eight pieces and two scroll stacks are in the bag: the five added here and the worn sword, armor
// and boots. The worn three appear in slots, which leaves five cells for the grid.
TEST_F(EquipmentMenuTest, SlotsShowTheWornItemsAndTheGridsTheRestInBagOrder) {
    std::shared_ptr<ItemProfile> greenAxe = Add(AXE, 1, ColorType::GREEN);
    Add(RING);
    Add(AXE);
    std::shared_ptr<ItemProfile> blueAxe = Add(AXE, 1, ColorType::BLUE);
    Add(SWORD, 7);
    tab->Init(contexts());

    EXPECT_EQ(tab->weaponItem->Item(), profile().equip()->weapon);
    EXPECT_EQ(tab->ringItem->Item(), nullptr);
    EXPECT_EQ(Ids(tab->bagItems()), (std::vector<int>{SWORD, AXE, AXE, AXE, RING}));
    // Added as green, white, blue but shown as blue, green, white, so colour decides among equal
    // items and not the order of adding.
    EXPECT_EQ(tab->bagItems()[1]->Item(), blueAxe) << "the best colour first";
    EXPECT_EQ(tab->bagItems()[2]->Item(), greenAxe);
    EXPECT_EQ(Ids(tab->resourceBagItems()), (std::vector<int>{SWORD_SCROLL, GEAR_SCROLL}))
        << "scroll stacks of 0 have cells too";
    std::vector<int> order;
    for (const auto& item : bag()) order.push_back(item->lib->id);
    EXPECT_EQ(order,
              (std::vector<int>{SWORD, SWORD, AXE, AXE, AXE, ARMOR, RING, BOOTS, SWORD_SCROLL, GEAR_SCROLL}))
        << "the profile's bag itself is sorted";
    // The numbers equal the attack and health the fixture gives library->player, and both labels
    // come from its string table.
    EXPECT_EQ(tab->statsText->text, "Attack: 10      Health: 100");
    // Paths such as "Equipment/Bag/Item" plus the id depend on this name when a test taps a cell.
    EXPECT_EQ(tab->bagItems()[0]->gameObject().name(), "Item" + std::to_string(SWORD));
}

// The fixture sets equipmentRunUnlock to 1, so 0 runs lock the tab and 1 run opens it.
TEST_F(EquipmentMenuTest, TheTabIsLockedUntilEnoughRunsAndItsBadgeThenStaysHidden) {
    Add(AXE);
    Add(AXE);
    Add(AXE);  // three equal items can fuse
    // The two badges start in opposite states: the tab's must be switched off while locked, and
    // the fuse badge must stay off although three axes could fuse.
    tab->fuseBadge->SetActive(false);
    badge->SetActive(true);
    ASSERT_EQ(profile().dungeons()->runs, 0);
    EXPECT_TRUE(tab->IsLocked(contexts()));
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::ALL);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(tab->fuseBadge->activeSelf()) << "the fuse badge keeps its last state";

    profile().dungeons()->runs = 1;
    EXPECT_FALSE(tab->IsLocked(contexts()));
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::TIME_REWARD);
    EXPECT_FALSE(badge->activeSelf()) << "a timed reward's refresh is none of this tab's business";
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::EQUIP);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(tab->fuseBadge->activeSelf());
}

TEST_F(EquipmentMenuTest, TheBadgeTellsOfAnItemForAnEmptySlotOrAnAffordableUpgrade) {
    profile().dungeons()->runs = 1;
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::GOLD);
    EXPECT_FALSE(badge->activeSelf());
    ProfileExtensions::FindStack(profile(), Lib(SWORD_SCROLL))->count = 1;  // the sword's next level
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::GOLD);
    EXPECT_TRUE(badge->activeSelf());
    // Taking the scroll away again leaves the ring for the empty slot as the only cause of the
    // second badge.
    ProfileExtensions::FindStack(profile(), Lib(SWORD_SCROLL))->count = 0;
    Add(RING);
    tab->UpdateBadge(contexts(), *badge, BadgeRefreshType::GOLD);
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(EquipmentMenuTest, EquippingFromTheBagMovesTheItemIntoItsSlotAndSurvivesARestart) {
    std::shared_ptr<ItemProfile> ring = Add(RING);
    tab->Init(contexts());
    Tap(*canvas, "Equipment/Bag/Item" + std::to_string(RING));
    Run(1.0f);
    ASSERT_TRUE(tab->upgradePopup->isOpen());
    EXPECT_EQ(tab->upgradePopup->item(), ring);
    Tap("UpgradePopup/Equip");
    // Init is not called after the tap, so equipping itself has to refresh the slot and the grid.
    EXPECT_EQ(tab->ringItem->Item(), ring);
    EXPECT_EQ(Ids(tab->bagItems()), (std::vector<int>{}));

    // Nothing in the test saves explicitly; the ring is found again only if the popup's action
    // wrote the file.
    Restart();
    Build();
    // Loading makes new item objects, so the ring is now compared by its id and no longer by
    // pointer.
    EXPECT_EQ(tab->ringItem->Item()->lib->id, RING);
    Tap(*canvas, "Equipment/Ring");
    Run(1.0f);
    Tap("UpgradePopup/Unequip");
    EXPECT_EQ(tab->ringItem->Item(), nullptr);
    EXPECT_EQ(Ids(tab->bagItems()), (std::vector<int>{RING}));
    Restart();
    EXPECT_EQ(profile().equip()->ring, nullptr);
}

// The ring slot is empty in a new profile. TapAt insists on an active button, so the tap does
// reach the slot and the slot has to ignore it.
TEST_F(EquipmentMenuTest, ATapOnAnEmptySlotOpensNothing) {
    Tap(*canvas, "Equipment/Ring");
    Run(1.0f);
    EXPECT_FALSE(tab->upgradePopup->isOpen());
}

}  // namespace
}  // namespace menu_testing
