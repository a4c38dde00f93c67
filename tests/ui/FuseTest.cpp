// The fuse popup: which cells the slots take, what a fuse keeps, pays and hands over, and that it
// is saved; the result popup's return lines.

#include "ui/ItemScreenFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "ui/items/BagItem.h"
#include "ui/items/FusePopups.h"

#include <algorithm>

namespace menu_testing {
namespace {

// Picks call the cells' OnTap directly, while fusing and closing go through the buttons or the
// controller. After a Restart the popup is not built again, so tests then read only the profile.
class FuseTest : public ItemScreenTest {
protected:
    FuseTest() { Build(); }
    void Build() { fuse = &FuseController::Build(*canvas, nullptr, nullptr, &saveFile); }
    // May be called on a popup that is already open: Init reads the bag again, which gives items
    // added since then a cell.
    void Open() {
        fuse->Init(contexts(), [this] { ++closed; });
        Run(1.0f);
    }
    /// The grid cell of this very item.
    BagItem& Cell(const std::shared_ptr<ItemProfile>& item) {
        // Compares pointers, because several items may share kind, level and colour. The search
        // uses the grid as it stands now, so call it again after a fuse instead of keeping the
        // reference.
        auto found = std::find_if(fuse->equipments().begin(), fuse->equipments().end(),
                                  [&](BagItem* cell) { return cell->Item() == item; });
        EXPECT_NE(found, fuse->equipments().end());
        return **found;
    }
    // An empty slot is a null entry in its own position, so three null pointers mean that nothing
    // is picked.
    std::vector<std::shared_ptr<ItemProfile>> Slots() {
        std::vector<std::shared_ptr<ItemProfile>> held;
        for (BagItem* slot : fuse->equipmentItems) held.push_back(slot->Item());
        return held;
    }
    // Taps in list order, which matters: it decides the slots and, between equal levels, which
    // item is kept. Naming an item that is already picked takes it out.
    void Pick(std::initializer_list<std::shared_ptr<ItemProfile>> items) {
        for (const auto& item : items) Cell(item).OnTap();
    }
    bool InBag(const std::shared_ptr<ItemProfile>& item) {
        return std::ranges::find(bag(), item) != bag().end();
    }

    // Works on the same folder that Boot loads from, so what the popup saves is what Restart
    // reads. The base class has set folder before this member is initialised.
    SaveFile saveFile{folder};
    FuseController* fuse = nullptr;
    int closed = 0;
};

// With levels 2, 5 and 5 the level decides first and the order of picking second: the first level
// 5 axe stays, and the level 2 and the other level 5 axe are paid out.
TEST_F(FuseTest, TheHighestLevelStaysAndRisesAColourWhileTheOthersAreSalvagedAndSaved) {
    std::shared_ptr<ItemProfile> low = Add(AXE, 2), first = Add(AXE, 5), second = Add(AXE, 5);
    const int gold = Gold();
    // Worked out before the fuse, from the two items that are about to leave the bag.
    const int expected = ItemExtensions::GetSalvageCur(*low, contexts()).gold +
                         ItemExtensions::GetSalvageCur(*second, contexts()).gold;
    Open();
    Pick({low, first, second});
    ASSERT_TRUE(fuse->fuseButton->interactable());
    Tap(*canvas, "FusePopup/Fuse");

    EXPECT_EQ(first->color, ColorType::GREEN);
    EXPECT_EQ(first->level, 5);
    EXPECT_FALSE(InBag(low));
    EXPECT_FALSE(InBag(second));
    EXPECT_EQ(Gold(), gold + expected);
    EXPECT_EQ(Slots(), (std::vector<std::shared_ptr<ItemProfile>>(3)));
    EXPECT_FALSE(fuse->fuseButton->interactable());
    EXPECT_TRUE(fuse->isOpen()) << "the fuse popup stays open under its result";
    EXPECT_FALSE(Cell(first).Selected()) << "the keeper stands in the new grid, free to pick again";
    Run(1.0f);
    EXPECT_TRUE(fuse->resultPopup->isOpen());
    EXPECT_EQ(fuse->resultPopup->salvageReturn.goldText->text, std::to_string(expected));

    Restart();
    int axes = 0;
    for (const auto& item : bag())
        if (item->lib->id == AXE) {
            ++axes;
            EXPECT_EQ(item->color, ColorType::GREEN);
            EXPECT_EQ(item->level, 5);
        }
    // Without this count the loop above would also pass on a save that holds no axe at all.
    EXPECT_EQ(axes, 1);
}

TEST_F(FuseTest, AWornItemAmongTheSalvagedHandsItsSlotToTheKeeper) {
    std::shared_ptr<ItemProfile> worn = profile().equip()->weapon;  // a level 1 sword
    std::shared_ptr<ItemProfile> keeper = Add(SWORD, 4), other = Add(SWORD, 2);
    Open();
    // The levels are 1, 4 and 2, so the worn sword is salvaged and the level 4 one has to take
    // over the weapon slot.
    Pick({worn, keeper, other});
    fuse->OnFuse();
    EXPECT_EQ(profile().equip()->weapon, keeper);
    EXPECT_FALSE(InBag(worn));

    // When the keeper itself is worn, the equipment stays as it was.
    std::shared_ptr<ItemProfile> armor = profile().equip()->armor;
    // Raised before the pick so that the worn armor outranks two level 1 pieces. It is picked
    // second, so its level and not its position makes it the keeper.
    armor->level = 9;
    std::shared_ptr<ItemProfile> a = Add(ARMOR), b = Add(ARMOR);
    Open();
    Pick({a, armor, b});
    fuse->OnFuse();
    EXPECT_EQ(profile().equip()->armor, armor);
    EXPECT_EQ(armor->color, ColorType::GREEN);
    Restart();
    // Level 4 tells the keeper from the level 1 sword worn before, which shows that the new slot
    // owner was saved too.
    EXPECT_EQ(profile().equip()->weapon->level, 4);
    EXPECT_EQ(profile().equip()->armor->level, 9);
}

TEST_F(FuseTest, AKeeperThatReachesTheTopColourLeavesTheGrid) {
    std::shared_ptr<ItemProfile> top = Add(AXE, 3, ColorType::PURPLE), b = Add(AXE, 1, ColorType::PURPLE),
                                 c = Add(AXE, 1, ColorType::PURPLE), best = Add(AXE, 1, ColorType::YELLOW);
    Open();
    EXPECT_EQ(std::ranges::count(fuse->itemProfiles(), best), 0) << "the top colour is never a candidate";
    Pick({top, b, c});
    fuse->OnFuse();
    EXPECT_EQ(top->color, ColorType::YELLOW);
    EXPECT_EQ(std::ranges::count(fuse->itemProfiles(), top), 0);
    // Six cells were open: three worn pieces and three purple axes, the yellow one being left out.
    // Two axes are salvaged and the third turns yellow, so three cells remain.
    EXPECT_EQ(fuse->equipments().size(), 3u) << "the three worn pieces are left";
}

// Lock is only a mark for cells that are not the same item in the same colour. What a slot accepts
// is wider: another weapon of that colour fits as well.
TEST_F(FuseTest, SlotsTakeOnlyMatchingItemsAndGiveThemBack) {
    std::shared_ptr<ItemProfile> sword = Add(SWORD), axe = Add(AXE), green = Add(SWORD, 1, ColorType::GREEN),
                                 armor = Add(ARMOR), sword2 = Add(SWORD);
    Open();
    Pick({sword});
    EXPECT_TRUE(Cell(sword).Selected());
    EXPECT_FALSE(Cell(sword2).Lock());
    EXPECT_TRUE(Cell(axe).Lock()) << "another item is marked, though its kind would fit";
    EXPECT_TRUE(Cell(green).Lock());
    EXPECT_TRUE(Cell(armor).Lock());

    Pick({green, armor});  // another colour, another kind: nothing moves
    EXPECT_EQ(Slots(), (std::vector<std::shared_ptr<ItemProfile>>{sword, nullptr, nullptr}));
    Pick({axe});  // the same kind of weapon in the same colour goes in, marked or not
    EXPECT_EQ(Slots(), (std::vector<std::shared_ptr<ItemProfile>>{sword, axe, nullptr}));

    Pick({sword});  // a picked cell tapped again empties its slot
    // The axe stays in the second slot; the others do not move up to close the gap.
    EXPECT_EQ(Slots(), (std::vector<std::shared_ptr<ItemProfile>>{nullptr, axe, nullptr}));
    EXPECT_FALSE(Cell(sword).Selected());
    fuse->equipmentItems[1]->OnTap();  // and so does a tap on the slot
    EXPECT_EQ(Slots(), (std::vector<std::shared_ptr<ItemProfile>>(3)));
    EXPECT_FALSE(Cell(axe).Selected());
    // With no item left in the slots there is nothing to match, so the marks go as well.
    EXPECT_FALSE(Cell(armor).Lock());

    std::shared_ptr<ItemProfile> sword3 = Add(SWORD);
    Open();
    Pick({sword, sword2, sword3});
    const auto full = Slots();
    // The axe would fit by kind and colour, as shown above, so only the lack of a free slot can
    // keep it out.
    Pick({axe});
    EXPECT_EQ(Slots(), full) << "full slots take nothing";
}

// Six axes leave three more to fuse, so a second fuse would have material. No frame runs between
// the three attempts, and the first has already emptied the slots.
TEST_F(FuseTest, TwoFingersOnTheFuseButtonFuseOnce) {
    std::shared_ptr<ItemProfile> a = Add(AXE), b = Add(AXE), c = Add(AXE), d = Add(AXE), e = Add(AXE),
                                 f = Add(AXE);
    Open();
    Pick({a, b, c});
    Tap(*canvas, "FusePopup/Fuse");
    Tap(*canvas, "FusePopup/Fuse");
    fuse->OnFuse();
    EXPECT_EQ(a->color, ColorType::GREEN);
    EXPECT_TRUE(InBag(d) && InBag(e) && InBag(f));
    // Six axes less the two salvaged ones.
    EXPECT_EQ(std::ranges::count_if(bag(), [](const auto& item) { return item->lib->id == AXE; }), 4);
}

TEST_F(FuseTest, ClosingRaisesTheEquipBadgeTellsTheOpenerOnceAndDropsTheGrid) {
    Add(AXE);
    Open();
    EXPECT_EQ(fuse->equipments().size(), 4u);  // the three worn pieces and the axe; no scrolls
    Tap(*canvas, "FusePopup/Close");
    // No frame has run since the first tap, so the button is still active and the second tap
    // arrives during the closing.
    Tap(*canvas, "FusePopup/Close");
    EXPECT_EQ(closed, 1);
    // Read before any DeliverEvents, which would set the value back to NONE.
    EXPECT_EQ(global().badgeRefresh()->value, BadgeRefreshType::EQUIP);
    Run(1.0f);
    EXPECT_FALSE(fuse->isOpen());
    EXPECT_TRUE(fuse->equipments().empty());
    EXPECT_TRUE(fuse->itemProfiles().empty());
}

}  // namespace
}  // namespace menu_testing
