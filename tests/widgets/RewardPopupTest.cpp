// The reward popup and its loot cells on a world without a window: what the cells show, and what
// the take puts into the profile, only once the popup has closed.

#include "widgets/LootItem.h"
#include "widgets/RewardPopup.h"

#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "library/LibraryData.h"
#include "library/StringHash.h"
#include "profile/items/ProfileExtensions.h"
#include "services/SpritesAsset.h"

#include <gtest/gtest.h>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int SWORD = 1;
constexpr int RING = 2;
constexpr int SCROLL = 3;

// The popup is given the addresses of both catalogues, so they are declared before the world:
// members are destroyed in reverse order, and the world with its popup goes first.
class RewardPopupTest : public ::testing::Test {
protected:
    RewardPopupTest() {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        // The library is filled through a mutable pointer and then handed over as const, so the
        // content must be complete before ReplaceLibrary.
        auto library = std::make_shared<LibraryData>();
        library->items->push_back(Item(SWORD, ItemType::WEAPON, "icon_sword"));
        library->items->push_back(Item(RING, ItemType::RING, "icon_ring"));
        library->items->push_back(Item(SCROLL, ItemType::SCROLL, "icon_scroll"));
        // Two colours are listed so that the frame checks mean something: a cell that picked the
        // wrong colour would show frame_green.
        for (auto [color, frame] :
             {std::pair{ColorType::WHITE, "frame_white"}, {ColorType::GREEN, "frame_green"}})
            library->colorTypes->push_back(LibColorType{color, StringHash(frame), 0});
        contexts().global().ReplaceLibrary(std::shared_ptr<const LibraryData>(library));
        // Gold starts at 0 and the bag empty, so the totals after a take equal the amounts taken.
        contexts().profile().ReplaceGold(0);
        contexts().profile().SetBag(std::vector<std::shared_ptr<ItemProfile>>{});

        for (const char* name : {"icon_sword", "icon_ring", "frame_white", "frame_green"}) Add(icons, name);
        for (const char* name : {"itype_weapon_small", "itype_ring_small", "itype_scroll_small"})
            Add(types, name);

        world.LoadBootScene("Boot");
        engine::Ui::Of(world).Screen({540, 960}, {0, 0, 540, 960});
        root = &engine::CreateCanvas(world.bootScene(), "Screen").gameObject();
        popup = &RewardPopup::Build(*root, &icons, &types);
    }
    static Contexts& contexts() { return Contexts::sharedInstance(); }
    // Sets just the three fields these tests depend on; the others keep the defaults of LibItem.
    static LibItem Item(int id, ItemType type, const char* icon) {
        LibItem item;
        item.id = id;
        item.type = type;
        item.icon = StringHash(icon);
        return item;
    }
    // Entry i of asset.sprites belongs to entry i of asset.hash, so both are pushed together. The
    // sprite itself is owned by the fixture through a unique_ptr, which keeps its address fixed
    // while the vector grows; that address is also the key in spriteNames.
    void Add(SpritesAsset& asset, const char* name) {
        sprites.push_back(std::make_unique<engine::Sprite>());
        asset.sprites.push_back(sprites.back().get());
        asset.hash.push_back(StringHash(name));
        spriteNames[sprites.back().get()] = name;
    }
    /// The name of the catalogue sprite an image shows, or "" for anything else.
    std::string Shown(const engine::UiImage& image) const {
        if (image.sprite == nullptr) return "";
        // The match is by address, so a sprite counts as known only if Add created it.
        auto found = spriteNames.find(image.sprite->sprite);
        return found == spriteNames.end() ? "" : found->second;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / FRAME)); ++i) world.RunFrame(FRAME);
    }
    // The result of GetItem is dereferenced, so the id must be one the constructor put into the
    // library; 99, used below as an unknown id, must not be passed.
    const LibItem& Lib(int id) { return *contexts().global().library()->library->GetItem(id); }

    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::map<const engine::Sprite*, std::string> spriteNames;
    SpritesAsset icons;
    SpritesAsset types;
    engine::ManualClock clock{0};
    engine::Random random{1};
    engine::World world{{clock, random, nullptr, {}}};
    engine::GameObject* root = nullptr;
    RewardPopup* popup = nullptr;
};

TEST_F(RewardPopupTest, CellsShowTheWhiteFrameATypeIconForEquipmentAndACountForScrolls) {
    LootItem& scroll = LootItem::Build(*root, "Scroll", &icons, &types);
    scroll.Init(contexts(), Lib(SCROLL), 7);
    EXPECT_TRUE(scroll.countText->gameObject().activeSelf());
    EXPECT_EQ(scroll.countText->text, "7");
    // The catalogue does hold itype_scroll_small, so the small icon is off because of the item's
    // type and not for want of a sprite.
    EXPECT_FALSE(scroll.smallIconType->gameObject().activeSelf());
    EXPECT_EQ(Shown(*scroll.frame), "frame_white");

    LootItem& ring = LootItem::Build(*root, "Ring", &icons, &types);
    // A count of 1 on equipment switches the whole count label off.
    ring.Init(contexts(), Lib(RING), 1);
    EXPECT_FALSE(ring.countText->gameObject().activeSelf());
    EXPECT_TRUE(ring.smallIconType->gameObject().activeSelf());
    EXPECT_EQ(Shown(*ring.smallIconType), "itype_ring_small");
    EXPECT_EQ(Shown(*ring.icon), "icon_ring");
    EXPECT_EQ(Shown(*ring.frame), "frame_white");
}

TEST_F(RewardPopupTest, AnIconTheContentLacksLeavesThePlainFrame) {
    LootItem& scroll = LootItem::Build(*root, "Scroll", &icons, &types);
    scroll.Init(contexts(), Lib(SCROLL), 2);  // no "icon_scroll" in the catalogue
    EXPECT_FALSE(scroll.icon->gameObject().activeSelf());

    // With no catalogues at all, Init still has to run: both icons are switched off and the frame
    // shows no sprite.
    LootItem& bare = LootItem::Build(*root, "Bare", nullptr, nullptr);
    bare.Init(contexts(), Lib(SWORD), 1);
    EXPECT_FALSE(bare.icon->gameObject().activeSelf());
    EXPECT_FALSE(bare.smallIconType->gameObject().activeSelf());
    EXPECT_EQ(Shown(*bare.frame), "");
}

TEST_F(RewardPopupTest, EquipmentGetsACellAPieceAndScrollsOneCellWithTheirCount) {
    // Three swords make three cells, three scrolls make one, and id 99 is not in the library and
    // makes none: 3 + 1 + 0 = 4. The last number before the loot is the gold.
    popup->Init(contexts(), {}, 0, 0, 0, {{SWORD, 3}, {SCROLL, 3}, {99, 1}});
    ASSERT_EQ(popup->cells().size(), 4u);
    // Compares addresses: a cell points at the library's own item, not at a copy.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(popup->cells()[i]->item(), &Lib(SWORD));
    EXPECT_EQ(popup->cells()[3]->countText->text, "3");
    EXPECT_FALSE(popup->goldContainer->activeSelf());
    EXPECT_EQ(popup->goldText->text, "0");
    EXPECT_TRUE(popup->lootGrid->activeSelf());

    Run(1.0f);
    // A second Init on the same popup must drop the four old cells within the call, since no frame
    // runs before the checks. The grid and the gold container swap visibility, as there is now
    // gold but no loot.
    popup->Init(contexts(), {}, 0, 0, 50, {});
    EXPECT_TRUE(popup->cells().empty());
    EXPECT_FALSE(popup->lootGrid->activeSelf());
    EXPECT_TRUE(popup->goldContainer->activeSelf());
    EXPECT_EQ(popup->goldText->text, "50");
}

TEST_F(RewardPopupTest, TakeAddsTheLootAndGoldOnceAfterClosingThenRaisesTheFlagAndActs) {
    int taken = 0;
    popup->Init(contexts(),
                [&] {
                    ++taken;
                    // Checked inside the callback, because afterwards the order of flag and
                    // callback could no longer be told.
                    EXPECT_TRUE(contexts().global().isTutorialRewardTake());
                },
                0, 0, 40, {{SWORD, 2}, {SCROLL, 5}});
    Run(1.0f);
    popup->takeButton->Click();
    // Falls in the same frame as the first tap. Were it counted too, the profile would end with 4
    // swords and 80 gold.
    popup->takeButton->Click();
    // The popup is still closing here, so the bag must be untouched.
    EXPECT_EQ(ProfileExtensions::ItemCount(contexts().profile(), Lib(SWORD)), 0);
    Run(1.0f);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(ProfileExtensions::ItemCount(contexts().profile(), Lib(SWORD)), 2);
    EXPECT_EQ(ProfileExtensions::ItemCount(contexts().profile(), Lib(SCROLL)), 5);
    EXPECT_EQ(contexts().profile().gold()->value, 40);
}

TEST_F(RewardPopupTest, NoGoldAddsNone) {
    // The callback is empty, so the take has to finish without one and still raise the flag.
    popup->Init(contexts(), {}, 0, 0, 0, {{SCROLL, 1}});
    Run(1.0f);
    popup->takeButton->Click();
    Run(1.0f);
    EXPECT_EQ(contexts().profile().gold()->value, 0);
    EXPECT_TRUE(contexts().global().isTutorialRewardTake());
}

}  // namespace
