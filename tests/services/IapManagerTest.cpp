// The store manager against a recording store: the products it declares, what it does before
// and after the store has started, and how a paid purchase reaches the game without being
// confirmed.

#include "FakeServices.h"
#include "ServicesFixture.h"
#include "services/AnalyticsManager.h"
#include "services/IapManager.h"

namespace services_testing {
namespace {

using ::testing::ElementsAre;

// The members build on each other in order: the fakes need the journal, and the manager's settings
// take the address of the store.
class IapManagerTest : public ServicesTest {
protected:
    IapManagerTest() {
        // With engine and attribution alone, a purchase leaves no product or social lines in the
        // journal.
        Analytics({.engine = &analytics, .attribution = &analytics});
        // The store knows a single product, so sku(2), gold.large, is declared by the game but
        // missing here. The manager already exists at this point, but the store is searched only
        // when a product is asked for.
        store.known.push_back(
            {.id = "gold.small", .price = *Price::Parse("0.99"), .currency = "USD", .priceText = "$0.99"});
    }
    /// Started, as a store that has answered.
    void Started() {
        // Init hands over the products and the listener, then OnInitialized plays the store's
        // answer. The clear removes the start's own lines, so tests see just what follows.
        manager.Init(contexts);
        manager.OnInitialized();
        journal.clear();
    }

    Journal journal;
    FakeAnalytics analytics{journal};
    FakeStore store{journal};
    // The store is wired in through the settings function, so it is set before any test calls
    // Init.
    IapManager& manager = Make<IapManager>("IapManager", [&](IapManager& iap) { iap.store = &store; });
};

TEST_F(IapManagerTest, InitDeclaresEveryLibraryProductInListOrderWithItsStoreIds) {
    manager.Init(contexts);
    // The count guards the indexing below; an ASSERT ends the test before it could read past the
    // end.
    ASSERT_EQ(store.declared.size(), 3u);
    EXPECT_EQ(store.declared[0].id, "gold.small");
    EXPECT_EQ(store.declared[0].androidId, "android.gold.small");
    EXPECT_EQ(store.declared[0].iosId, "ios.gold.small");
    EXPECT_EQ(store.declared[0].listedPrice, *Price::Parse("0.99"));
    EXPECT_EQ(store.declared[2].id, "pack.starter");
    EXPECT_EQ(store.declared[2].type, ProductType::NonConsumable);
    EXPECT_EQ(store.listener.get(), &manager);
}

TEST_F(IapManagerTest, NothingReachesTheStoreBeforeItHasStarted) {
    manager.Init(contexts);
    journal.clear();
    EXPECT_FALSE(manager.Inited());
    // The fake does know gold.small, so the null comes from the manager holding back until the
    // store has started.
    EXPECT_EQ(manager.GetProduct(sku(1)), nullptr);
    manager.Purchase(sku(1));
    manager.Consume(sku(1));
    // A failed start does not open the way either: the purchase after it still leaves the journal
    // empty.
    manager.OnInitializeFailed(StoreInitFailure::OTHER);
    manager.Purchase(sku(1));
    EXPECT_THAT(journal, ElementsAre());
    EXPECT_FALSE(manager.Inited());
}

TEST_F(IapManagerTest, OnceStartedTheStoreQuotesSellsAndConfirmsByProduct) {
    Started();
    EXPECT_TRUE(manager.Inited());
    ASSERT_NE(manager.GetProduct(sku(1)), nullptr);
    EXPECT_EQ(manager.GetProduct(sku(1))->priceText, "$0.99");
    EXPECT_EQ(manager.GetProduct(sku(2)), nullptr) << "a product the store does not have";
    // A purchase is passed on even for a product the store did not quote; the manager does not
    // check it against the store's list first.
    manager.Purchase(sku(2));
    manager.Consume(sku(1));
    manager.ConsumeTransaction("T-4");
    EXPECT_THAT(journal, ElementsAre("store purchase gold.large", "store confirm gold.small",
                                     "store confirm transaction T-4"));
}

TEST_F(IapManagerTest, AStartWhileTheShopIsOpenAsksItToRedrawItsPaidSections) {
    // Set before Started, because the manager looks for this component during the start and asks
    // for the redraw there.
    contexts.global().SetShopRefresh(false, false, true);
    Started();
    const ShopRefreshComponent& refresh = *contexts.global().shopRefresh();
    EXPECT_TRUE(refresh.offers);
    EXPECT_TRUE(refresh.gold);
    EXPECT_FALSE(refresh.timeReward);
}

TEST_F(IapManagerTest, AStartWithoutTheShopChangesNoGlobalState) {
    // Comparing the number of entities shows that the start does not create a refresh request when
    // there was none.
    const int before = contexts.global().count();
    Started();
    EXPECT_EQ(contexts.global().count(), before);
}

TEST_F(IapManagerTest, APaidPurchaseIsReportedHandedToTheGameAndLeftPending) {
    LogCatcher log;
    Started();
    manager.OnPurchase({.productId = "gold.small", .transactionId = "T-1"});
    // Same product, new transaction: each purchase gets its own entity, so two are expected and
    // they are not merged by product id.
    manager.OnPurchase({.productId = "gold.small", .transactionId = "T-2"});
    EXPECT_EQ(Purchases(), 2);
    for (engine::Entity* purchase : contexts.global().GetGroup(GlobalMatcher::IapPurchase()).entities())
        EXPECT_EQ(static_cast<GlobalEntity*>(purchase)->iapPurchase()->id, "gold.small");
    // Three lines for each purchase, six in all. Price and currency are not part of the purchase
    // passed in, so the manager has to look them up. The list must match in full, so any "store
    // confirm" line would fail it.
    EXPECT_THAT(journal,
                ElementsAre("engine transaction gold.small 0.99 USD", "attribution event dr5zfo 0.99 USD T-1",
                            "attribution event xp3gwy", "engine transaction gold.small 0.99 USD",
                            "attribution event dr5zfo 0.99 USD T-2", "attribution event xp3gwy"))
        << "and no confirmation: the shop confirms once the goods are saved";
    EXPECT_TRUE(log.Has("Purchase OK: gold.small"));
}

TEST_F(IapManagerTest, AFailedPurchaseIsOnlyLogged) {
    LogCatcher log;
    Started();
    manager.OnPurchaseFailed("gold.small", PurchaseFailure::PAYMENT_DECLINED);
    EXPECT_EQ(Purchases(), 0);
    EXPECT_THAT(journal, ElementsAre());
    // Two lines are logged, the product and then the name of the reason. No entity and no
    // analytics event goes with them.
    EXPECT_THAT(log.lines, ElementsAre("Purchase failed: gold.small", "PAYMENT_DECLINED"));
}

struct InitFailureCase {
    StoreInitFailure reason;
    std::vector<std::string> log;
    // Prints the reason by name in a failing test's output instead of as raw bytes.
    friend void PrintTo(const InitFailureCase& c, std::ostream* out) { *out << *EnumName(c.reason); }
};

class IapInitFailureTest : public IapManagerTest, public ::testing::WithParamInterface<InitFailureCase> {};

TEST_P(IapInitFailureTest, AFailedStartIsLoggedByItsReasonAndLeavesPurchasesOff) {
    // Created before Init, so anything logged there would be caught too and break the exact match
    // below.
    LogCatcher log;
    manager.Init(contexts);
    manager.OnInitializeFailed(GetParam().reason);
    EXPECT_THAT(log.lines, ::testing::ElementsAreArray(GetParam().log));
    EXPECT_FALSE(manager.Inited());
}

// The general line comes first in each case, and a known reason adds a second one. OTHER has none
// to add, so its list has a single line.
INSTANTIATE_TEST_SUITE_P(
    Reasons, IapInitFailureTest,
    ::testing::Values(InitFailureCase{StoreInitFailure::PURCHASING_DISABLED,
                                      {"Billing failed to initialize!", "Billing disabled!"}},
                      InitFailureCase{
                          StoreInitFailure::NO_PRODUCTS_AVAILABLE,
                          {"Billing failed to initialize!", "No products available for purchase!"}},
                      InitFailureCase{StoreInitFailure::APP_NOT_KNOWN,
                                      {"Billing failed to initialize!",
                                       "Is your App correctly uploaded on the relevant publisher console?"}},
                      InitFailureCase{StoreInitFailure::OTHER, {"Billing failed to initialize!"}}));

}  // namespace
}  // namespace services_testing
