// The shop: the timed reward's day cycle and badge, and store purchases granted once and
// confirmed only after a save that holds them.

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "ServiceFakes.h"
#include "profile/items/ItemExtensions.h"
#include "profile/save/SaveSerializer.h"
#include "profile/shop/ShopExtensions.h"
#include "profile/systems/ShopSystem.h"

namespace profile_testing {
namespace {

constexpr engine::Ticks SECOND = engine::TICKS_PER_SECOND;

class ShopTest : public ProfileTest {
public:
    ShopTest() {
        Start();
        OpenStore();
    }

    /// The program stops without another save and starts again; the store keeps what it holds.
    void Reboot() {
        pendingAtStore = services->store.pending;
        shop.reset();
        services.reset();
        Restart();
        OpenStore();
    }
    /// Start-up's rest: the store's start (which delivers what is still pending), the shop system.
    void OpenStore() {
        global().SetBadgeRefresh(BadgeRefreshType::NONE);
        services = std::make_unique<Services>();
        services->store.pending = pendingAtStore;
        services->iapManager->Init(contexts());
        shop = std::make_unique<ShopSystem>(contexts(), *saveFile, clock);
    }
    void Frame() {
        shop->Execute();
        shop->Cleanup();
    }
    void Buy(const char* productId) { services->store.Purchase(productId); }

    ShopItemState& Reward() {
        return *ShopExtensions::StateOf(*profile().shop(), *library->GetShopItem(TIME_REWARD));
    }
    void Take() { ShopExtensions::TakeTimeReward(contexts(), Reward(), *saveFile, clock.Now()); }
    engine::Ticks Next() { return ShopExtensions::NextDate(Reward(), clock.Now()); }
    bool TimeBadgeRaised() {
        return (static_cast<int>(global().badgeRefresh()->value) &
                static_cast<int>(BadgeRefreshType::TIME_REWARD)) != 0;
    }
    int Bought(int sku) { return profile().shop()->iapBuyCount[sku]; }

    std::vector<std::string> pendingAtStore;
    std::unique_ptr<Services> services;
    std::unique_ptr<ShopSystem> shop;
};

TEST_F(ShopTest, FourTakesADayThenMidnight) {
    Reward().longVals = {At(2026, 1, 4, 12, 0)};  // yesterday's fourth take
    Reward().intVals = {4};
    EXPECT_EQ(Next(), At(2026, 1, 4, 12, 0));  // another day: ready at once
    const int gold = profile().gold()->value;
    const int energy = profile().energy()->value;
    for (const engine::Ticks expected :
         {At(2026, 1, 5, 10, 10), At(2026, 1, 5, 10, 30), At(2026, 1, 5, 11, 10), At(2026, 1, 6, 0, 0)}) {
        Take();
        EXPECT_EQ(Next(), expected) << engine::FormatIsoTicks(expected);
        clock.Set(expected);
    }
    EXPECT_EQ(Reward().intVals[0], 4);
    EXPECT_EQ(profile().gold()->value, gold + 4 * 50);
    EXPECT_EQ(profile().energy()->value, energy + 4 * 2);  // no cap at the maximum
    EXPECT_TRUE(TimeBadgeRaised());
    EXPECT_EQ(saveFile->writes(), 4u);
}

TEST_F(ShopTest, AWaitCutAtMidnightContinuesTheCountOnTheNewDay) {
    Reward().longVals = {At(2026, 1, 5, 23, 50)};
    Reward().intVals = {2};  // the next wait is 1200 seconds
    EXPECT_EQ(Next(), At(2026, 1, 6, 0, 0));
    clock.Set(At(2026, 1, 6, 0, 5));
    Take();
    EXPECT_EQ(Reward().intVals[0], 3);
}

TEST_F(ShopTest, ATakenRewardKeepsItsCountdownAcrossARestart) {
    Reward().intVals = {4};
    Reward().longVals = {At(2026, 1, 4, 9, 0)};
    Take();  // the day's first take, at 10:00
    Reboot();
    EXPECT_EQ(Reward().intVals[0], 1);
    EXPECT_EQ(Next(), At(2026, 1, 5, 10, 10));
    clock.Set(At(2026, 1, 5, 10, 11));
    Frame();
    EXPECT_TRUE(TimeBadgeRaised());
}

TEST_F(ShopTest, AFreshRewardWaitsItsFirstWaitFromItsMaking) {
    const LibShopItem& hidden = *library->GetShopItem(HIDDEN_REWARD);  // a first wait of 60 seconds
    const ShopItemState fresh = ShopExtensions::NewState(hidden, At(2026, 1, 5, 10, 0));
    EXPECT_FALSE(ShopExtensions::IsBadge(fresh, At(2026, 1, 5, 10, 1)));
    EXPECT_TRUE(ShopExtensions::IsBadge(fresh, At(2026, 1, 5, 10, 1, 1)));
    const ShopItemState late = ShopExtensions::NewState(hidden, At(2026, 1, 5, 23, 59, 30));
    EXPECT_EQ(ShopExtensions::NextDate(late, At(2026, 1, 5, 23, 59, 40)), At(2026, 1, 6, 0, 0));
}

TEST_F(ShopTest, TheBadgeRisesOnceWhenTheRewardBecomesReady) {
    // The loaded reward counts as taken at the load; the inactive one is ready sooner but hidden.
    Frame();
    EXPECT_FALSE(TimeBadgeRaised());
    clock.Set(clock.Now() + 120 * SECOND);
    Frame();
    EXPECT_FALSE(TimeBadgeRaised());
    clock.Set(clock.Now() + 300 * SECOND);
    Frame();
    EXPECT_TRUE(TimeBadgeRaised());
    global().ReplaceBadgeRefresh(BadgeRefreshType::NONE);
    Frame();
    EXPECT_FALSE(TimeBadgeRaised());
}

TEST_F(ShopTest, TwoPacksInOneFrameGrantTwiceAndSaveOnce) {
    Buy("gold_small");
    Buy("gold_small");
    Frame();
    EXPECT_EQ(profile().gold()->value, 100 + 2 * 500);
    EXPECT_EQ(Bought(GOLD_SKU), 2);
    EXPECT_EQ(saveFile->writes(), 1u);
    EXPECT_TRUE(services->store.pending.empty());
    EXPECT_EQ(global().GetGroup(GlobalMatcher::IapPurchase()).count(), 0);
}

TEST_F(ShopTest, AStartPackRaisesAnOwnedItemOrAddsOneInItsColour) {
    BagItem(SWORD)->color = ColorType::BLUE;
    Buy("starter");
    Frame();
    EXPECT_EQ(BagItem(SWORD)->level, 15);  // the BLUE cap
    EXPECT_EQ(BagItem(SWORD, 1), nullptr);
    EXPECT_EQ(profile().freeRevive()->value, 1 + 2);
    EXPECT_EQ(profile().gold()->value, 100 + 1000);

    ItemExtensions::Salvage(BagItem(SWORD), contexts());
    Buy("starter");
    Frame();
    ASSERT_NE(BagItem(SWORD), nullptr);
    EXPECT_EQ(BagItem(SWORD)->color, ColorType::BLUE);
    EXPECT_EQ(BagItem(SWORD)->level, 15);
}

TEST_F(ShopTest, AnUnknownProductGrantsNothingAndStaysPending) {
    Buy("mystery");
    Frame();
    EXPECT_EQ(profile().gold()->value, 100);
    EXPECT_EQ(services->store.pending, (std::vector<std::string>{"mystery"}));
    EXPECT_EQ(global().GetGroup(GlobalMatcher::IapPurchase()).count(), 0);
    EXPECT_EQ(saveFile->writes(), 0u);
}

TEST_F(ShopTest, APurchaseStoppedBeforeItsSaveComesBackAndIsGrantedOnce) {
    profile().saveEnabled()->value = 1;  // a tutorial blocks saving
    Buy("gold_small");
    Frame();
    EXPECT_EQ(profile().gold()->value, 600);
    EXPECT_EQ(shop->unconfirmed(), 1);
    EXPECT_EQ(services->store.pending.size(), 1u);  // paid goods not yet on disk: not confirmed

    Reboot();  // the program stops before any save
    EXPECT_EQ(profile().gold()->value, 100);
    Frame();  // the store delivered it again
    EXPECT_EQ(profile().gold()->value, 600);
    EXPECT_EQ(Bought(GOLD_SKU), 1);
    EXPECT_TRUE(services->store.pending.empty());

    Reboot();
    Frame();
    EXPECT_EQ(profile().gold()->value, 600);  // granted once
    EXPECT_EQ(Bought(GOLD_SKU), 1);
}

TEST_F(ShopTest, APurchaseIsConfirmedByTheFirstSaveThatHoldsIt) {
    profile().saveEnabled()->value = 1;
    Buy("gold_small");
    Frame();
    Frame();
    EXPECT_EQ(services->store.pending.size(), 1u);

    profile().saveEnabled()->value = 0;  // the tutorial stops and saves
    ASSERT_TRUE(SaveExtensions::Save(profile(), *saveFile));
    Frame();
    EXPECT_TRUE(services->store.pending.empty());
    EXPECT_EQ(shop->unconfirmed(), 0);
    EXPECT_EQ(SaveSerializer::Deserialize(FileBytes()).root->currency->gold, 600);
}

TEST_F(ShopTest, AFailedSaveLeavesThePurchasePending) {
    std::filesystem::create_directory(folder / "temp.zuv.tmp");  // the disk refuses the write
    Buy("gold_small");
    Frame();
    EXPECT_EQ(services->store.pending.size(), 1u);
    std::filesystem::remove(folder / "temp.zuv.tmp");
    ASSERT_TRUE(SaveExtensions::Save(profile(), *saveFile));
    Frame();
    EXPECT_TRUE(services->store.pending.empty());
}

}  // namespace
}  // namespace profile_testing
