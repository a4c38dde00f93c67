// The shop through the test store: a gold pack, the start pack that is sold once, a cancelled
// purchase, and the free timed reward through its countdown and the next day.

#include "MenuFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "library/LibraryData.h"
#include "ui/menu/MainMenuUI.h"
#include "ui/shop/ShopMenuUI.h"

namespace {

ShopMenuUI& Shop(MainMenuUI& menu) {
    return dynamic_cast<ShopMenuUI&>(*menu.Find(MainMenuTab::Shop)->menu);
}

}  // namespace

class ShopTest : public MenuTest {
protected:
    void OpenShop() {
        Tap("Tabs/Shop");
        Run(0.5f);
    }
    void Buy(std::string_view cell, bool accept) {
        Reveal(std::string(cell) + "/Buy");
        Tap(std::string(cell) + "/Buy");
        Run(0.6f);  // the test store's question opens
        Tap(accept ? "StorePopup/Window/Accept" : "StorePopup/Window/Cancel");
        Run(1.0f);
    }
};

TEST_F(ShopTest, TheSectionsHoldTheLibrarysOffersWithTheStoresPrices) {
    Start();
    OpenShop();
    ShopMenuUI& shop = Shop(menu());
    EXPECT_EQ(shop.cells(ShopItemType::START_PACK).size(), 1u);
    EXPECT_EQ(shop.cells(ShopItemType::GOLD_PACK).size(), 2u);
    EXPECT_EQ(shop.cells(ShopItemType::TIME_REWARD).size(), 1u);
    EXPECT_EQ(TextAt("GoldPack1/Gold"), "1000");
    EXPECT_NE(TextAt("GoldPack1/Buy"), "---");  // the store has started and knows the product
}

TEST_F(ShopTest, AGoldPackPaysItsGoldAndACancelledPurchasePaysNothing) {
    Start();
    OpenShop();
    const int before = gold();
    Buy("GoldPack1", false);
    EXPECT_EQ(gold(), before);
    Buy("GoldPack1", true);
    EXPECT_EQ(gold(), before + 1000);
    Start();
    EXPECT_EQ(gold(), before + 1000);
}

TEST_F(ShopTest, TheStartPackIsSoldOnceAndThenLeavesTheShop) {
    Start();
    OpenShop();
    const int gold0 = gold();
    const int revives0 = profile().freeRevive()->value;
    Buy("StartPack3", true);
    EXPECT_EQ(gold(), gold0 + 2000);
    EXPECT_EQ(profile().freeRevive()->value, revives0 + 3);
    EXPECT_TRUE(Shop(menu()).cells(ShopItemType::START_PACK).empty());
    EXPECT_EQ(Control("StartPack3/Buy"), nullptr);

    Start();
    OpenShop();
    EXPECT_EQ(Control("StartPack3/Buy"), nullptr);
    EXPECT_EQ(gold(), gold0 + 2000);
}

TEST_F(ShopTest, TheTimedRewardIsTakenOnceThenCountsDownAndComesBack) {
    Start([](ProfileContext& profile) { profile.ReplaceEnergy(18, 0); });
    OpenShop();
    EXPECT_TRUE(menu().Find(MainMenuTab::Shop)->badge->activeSelf());
    const int gold0 = gold();
    Reveal("TimeReward4/Take");
    TapTwice("TimeReward4/Take");
    Tap("TimeReward4/Take");
    EXPECT_EQ(energy(), 23);  // past the maximum: the reward is not capped
    EXPECT_EQ(gold(), gold0 + 50);
    Run(1.1f);
    EXPECT_FALSE(Control("TimeReward4/Take")->IsInteractable());  // while it counts down
    EXPECT_EQ(TextAt("TimeReward4/Timer").substr(0, 7), "Next in");
    EXPECT_FALSE(menu().Find(MainMenuTab::Shop)->badge->activeSelf());

    // The restart keeps the take; an hour later the reward is back, badge and all.
    Start();
    EXPECT_EQ(gold(), gold0 + 50);
    clock.AdvanceSeconds(3601.0f);
    Run(1.5f);
    EXPECT_TRUE(menu().Find(MainMenuTab::Shop)->badge->activeSelf());
    OpenShop();
    Reveal("TimeReward4/Take");
    Tap("TimeReward4/Take");
    EXPECT_EQ(gold(), gold0 + 100);

    // The next day starts the count again.
    clock.AdvanceSeconds(24.0f * 3600.0f);
    Run(1.5f);
    Tap("TimeReward4/Take");
    EXPECT_EQ(gold(), gold0 + 150);
    EXPECT_EQ(profile().shop()->itemStates.back().intVals.at(0), 1);
}
