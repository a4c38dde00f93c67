// The item cell: what it shows of an item or an empty slot, and its badge following the profile.

#include "ui/ItemScreenFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "library/StringHash.h"
#include "profile/items/ItemExtensions.h"
#include "profile/items/ProfileExtensions.h"
#include "ui/items/BagItem.h"

namespace menu_testing {
namespace {

// Fills item cells from the test profile and reads back what their images and texts show. The
// fixture makes default sprites, registers them by the hash of their names in the two assets a
// cell is built with, and remembers which name each pointer stands for, so a test can compare
// names although the cell holds only sprites. Where the badge has to react, a test changes the
// profile, delivers the events and looks at the same cell again.
class BagItemTest : public ItemScreenTest {
protected:
    // The big weapon icon goes into both assets as two sprites that read back under one name, so a
    // check on it holds whichever asset supplied it.
    BagItemTest() {
        for (const char* name : {"frame_white", "frame_green", "itype_weapon_big"}) AddSprite(icons, name);
        for (const char* name : {"itype_weapon_small", "itype_armor_small", "itype_weapon_big"})
            AddSprite(types, name);
    }
    // Keeps the records of a sprite in step: the unique pointer owns it, the asset takes the raw
    // pointer and the hash at the same index, and the map leads from pointer back to name. Growing
    // the vector moves only the owners, so the raw pointers stay valid.
    void AddSprite(SpritesAsset& asset, const char* name) {
        sprites.push_back(std::make_unique<engine::Sprite>());
        asset.sprites.push_back(sprites.back().get());
        asset.hash.push_back(StringHash(name));
        names[sprites.back().get()] = name;
    }
    // A hidden image, one with no sprite and one whose sprite was never added here all read as "",
    // so an expected "" can't tell them apart.
    std::string ShownSprite(const engine::UiImage& image) const {
        if (!image.gameObject().activeSelf() || image.sprite == nullptr) return "";
        auto found = names.find(image.sprite->sprite);
        return found == names.end() ? "" : found->second;
    }
    BagItem& Cell() { return BagItem::Build(*canvas, "Cell", &icons, &types); }
    static std::string Count(const BagItem& cell) {
        return cell.countText->gameObject().activeSelf() ? cell.countText->text : "-";
    }
    // Asks the whole hierarchy, unlike the count above: a level text that is itself active but
    // sits under a hidden parent still reads as "-".
    static std::string Level(const BagItem& cell) {
        return cell.levelText->gameObject().activeInHierarchy() ? cell.levelText->text : "-";
    }

    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::map<const engine::Sprite*, std::string> names;
    SpritesAsset icons;
    SpritesAsset types;
};

TEST_F(BagItemTest, ShowsLevelsOfEquipmentAndCountsOfStacksAndOfDoubles) {
    struct Case {
        int lib;
        int level;
        int count;
        std::string shownLevel;
        std::string shownCount;
        std::string type;
    };
    // A stack shows its count even at 0 and 1 and never a level. Equipment shows its level, and a
    // count only for doubles: one sword gives "-", two armors give "2".
    for (const Case& c : {Case{SWORD_SCROLL, 1, 0, "-", "0", ""}, Case{SWORD_SCROLL, 1, 1, "-", "1", ""},
                          Case{SWORD, 3, 1, "Lv. 3", "-", "itype_weapon_small"},
                          Case{ARMOR, 1, 2, "Lv. 1", "2", "itype_armor_small"}}) {
        BagItem& cell = Cell();
        cell.Init(Add(c.lib, c.level, ColorType::GREEN, c.count), Lib(c.lib).type, nullptr);
        SCOPED_TRACE(c.lib);
        EXPECT_EQ(Level(cell), c.shownLevel);
        EXPECT_EQ(Count(cell), c.shownCount);
        EXPECT_EQ(ShownSprite(*cell.smallIconType), c.type);
        EXPECT_EQ(ShownSprite(*cell.frame), "frame_green");
        EXPECT_EQ(cell.frame->color, engine::Color(1.0f));
    }
}

TEST_F(BagItemTest, AnEmptySlotShowsItsKindInAHalfStrengthFrameAndIgnoresTaps) {
    BagItem& cell = Cell();
    int taps = 0;
    cell.Init(Add(SWORD), ItemType::WEAPON, [&](BagItem&) { ++taps; });
    cell.OnTap();
    EXPECT_EQ(taps, 1);

    // The same cell is filled again, so whatever the sword switched on must be switched off here.
    // The callback is passed as before, yet the count of taps stays at 1.
    cell.Init(nullptr, ItemType::WEAPON, [&](BagItem&) { ++taps; });
    cell.OnTap();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ShownSprite(*cell.bigIconType), "itype_weapon_big");
    EXPECT_FALSE(cell.icon->gameObject().activeSelf());
    EXPECT_FALSE(cell.smallIconType->gameObject().activeSelf());
    EXPECT_FALSE(cell.badge->activeSelf());
    EXPECT_EQ(Count(cell), "-");
    EXPECT_EQ(ShownSprite(*cell.frame), "frame_white");
    EXPECT_EQ(cell.frame->color, engine::Color(0.5f));
}

TEST_F(BagItemTest, TheBadgeFollowsGoldAndEquipmentChangesWithoutARedraw) {
    SetGold(1000);
    ProfileExtensions::FindStack(profile(), Lib(SWORD_SCROLL))->count = 5;
    BagItem& worn = Cell();
    worn.Init(profile().equip()->weapon, ItemType::WEAPON, nullptr);
    EXPECT_TRUE(worn.badge->activeSelf());  // equipped and affordable

    // Spends all the gold, so the upgrade can no longer be paid although the five scrolls are
    // still there.
    ProfileExtensions::MinusGold(profile(), global(), 1000);  // raises GOLD
    DeliverEvents();
    EXPECT_FALSE(worn.badge->activeSelf());

    // A ring fits the empty ring slot: its badge says so until it is worn.
    std::shared_ptr<ItemProfile> ring = Add(RING);
    BagItem& spare = Cell();
    spare.Init(ring, ItemType::RING, nullptr);
    EXPECT_TRUE(spare.badge->activeSelf());
    // Wearing the ring this way leaves the badge as it was; it goes out only once an EQUIP refresh
    // is delivered.
    profile().equip()->ring = ring;
    ProfileExtensions::RaiseBadge(global(), BadgeRefreshType::TIME_REWARD);
    DeliverEvents();
    EXPECT_TRUE(spare.badge->activeSelf()) << "a timed reward's refresh leaves item badges alone";
    ProfileExtensions::RaiseBadge(global(), BadgeRefreshType::EQUIP);
    DeliverEvents();
    EXPECT_FALSE(spare.badge->activeSelf());
}

TEST_F(BagItemTest, TheFuseFormMarksWornItemsAndALockTakesTheTapAway) {
    BagItem& cell = Cell();
    int taps = 0;
    cell.InitFuse(
        profile().equip()->armor, [&](BagItem&) { ++taps; }, true, false);
    EXPECT_TRUE(cell.Equiped());
    EXPECT_TRUE(cell.Lock());
    cell.OnTap();
    EXPECT_EQ(taps, 0);

    // With no item the cell is neither worn nor locked, so the tap refused a moment ago now gets
    // through.
    cell.InitFuse(
        nullptr, [&](BagItem&) { ++taps; }, false, true);
    EXPECT_FALSE(cell.Equiped());
    EXPECT_FALSE(cell.Lock());
    cell.OnTap();
    EXPECT_EQ(taps, 1) << "an empty place of the fuse popup stays tappable";

    // The fuse badge counts three equal pieces.
    std::shared_ptr<ItemProfile> axe = Add(AXE);
    // Two axes are one short of a fusion, so the badge stays off.
    Add(AXE);
    cell.InitFuse(axe, nullptr, false, true);
    EXPECT_FALSE(cell.badge->activeSelf());
    Add(AXE);
    cell.RefreshFuseBadge(true);
    EXPECT_TRUE(cell.badge->activeSelf());
    // The flag overrules the count: three axes are still in the bag, but the badge goes out.
    cell.RefreshFuseBadge(false);
    EXPECT_FALSE(cell.badge->activeSelf());
}

}  // namespace
}  // namespace menu_testing
