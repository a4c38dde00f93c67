// The local test store for real, behind the store manager: pending purchases that outlive the
// program until they are confirmed, the buyer's answers, the failures, and the catalogue.

#include "LocalServicesFixture.h"

namespace services_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LocalStoreTest : public LocalServicesTest {
protected:
    /// The store started, as the start-up does it.
    void Open() {
        // Init only asks the store to start. The answer comes on the next frame, and Inited is
        // false until then.
        iap().Init(contexts);
        Frames(1);
        // A fatal assertion leaves only this helper: the calling test is marked as failed but
        // still runs on.
        ASSERT_TRUE(iap().Inited());
    }
    /// Bought and paid, and delivered on the next frame.
    void Buy(int skuId) {
        // Purchase leaves the product waiting for the buyer, Approve writes it to the pending
        // file, and the frame brings it to the game as an IapPurchase entity. It stays pending
        // until it is consumed.
        iap().Purchase(sku(skuId));
        ASSERT_TRUE(store().Approve());
        Frames(1);
    }
    std::vector<std::string> PendingInFile() const {
        std::vector<std::string> products;
        // The parsed file needs a name of its own, since the loop refers to a part of it.
        const nlohmann::json file = DataJson(LocalStore::PENDING_FILE);
        for (const nlohmann::json& purchase : file["pending"]) products.push_back(purchase["product"]);
        return products;
    }
};

TEST_F(LocalStoreTest, APaidPurchaseIsDeliveredAgainAtEveryStartUntilTheGameConfirmsIt) {
    Open();
    iap().Purchase(sku(1));
    EXPECT_EQ(store().awaitingBuyer(), "gold.small");
    ASSERT_TRUE(store().Approve());
    EXPECT_EQ(Purchases(), 0) << "the store answers on a later frame";
    EXPECT_THAT(PendingInFile(), ElementsAre("gold.small")) << "written down before it is delivered";
    Frames(1);
    EXPECT_EQ(Purchases(), 1);

    // The program ends before the goods were saved and confirmed.
    Restart();
    Open();
    // Restart destroyed the earlier IapPurchase entity, so this one can only come from a new
    // delivery.
    EXPECT_EQ(Purchases(), 1) << "delivered again";
    ASSERT_EQ(store().pending().size(), 1u);
    // The second delivery keeps the id of the first, so the game can tell that it is the same
    // purchase.
    EXPECT_EQ(store().pending()[0].transactionId, "local-1");

    iap().Consume(sku(1));
    EXPECT_THAT(PendingInFile(), IsEmpty());
    Restart();
    Open();
    EXPECT_EQ(Purchases(), 0);
    // Nothing was pending at this start, yet the next number is 2: the count outlives the
    // purchases it was given to.
    Buy(2);
    EXPECT_EQ(store().pending().at(0).transactionId, "local-2") << "transaction ids are never reused";
}

TEST_F(LocalStoreTest, APurchaseCanBeConfirmedByItsTransaction) {
    Open();
    Buy(1);
    Buy(2);
    // Ids follow the order of buying, so "local-2" is gold.large and gold.small stays pending.
    iap().ConsumeTransaction("local-2");
    EXPECT_THAT(PendingInFile(), ElementsAre("gold.small"));
}

// Declared ahead because the two types need each other: a case takes the fixture by reference, and
// the fixture takes the case as its parameter.
class LocalStoreFailureTest;

struct FailureCase {
    const char* name;
    // Run on a started store, and expected to end in exactly the failure named by the two fields
    // below.
    std::function<void(LocalStoreFailureTest&)> attempt;
    const char* product;
    // Logged as a line of its own after "Purchase failed: ...", so it has to match that whole
    // line.
    const char* reason;
    // GoogleTest finds this by argument-dependent lookup and prints the name where it would
    // otherwise print the raw bytes of the case.
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one inherited through LocalStoreTest.
class LocalStoreFailureTest : public LocalStoreTest, public ::testing::WithParamInterface<FailureCase> {
public:
    void Decline(int skuId, PurchaseFailure reason) {
        iap().Purchase(sku(skuId));
        store().Decline(reason);
    }
};

TEST_P(LocalStoreFailureTest, AFailedPurchaseIsHeardOnALaterFrameAndGivesNothing) {
    // The constructor has already booted a store with the default settings, and settings are taken
    // only while the services are created, hence the restart.
    Restart([](LocalServices& local) {
        // gold.large is left out on purpose: the library still has it as sku 2, so NotSold can ask
        // for a product that the store does not sell.
        local.localStore.catalogue = {{.id = "gold.small", .price = *Price::Parse("0.99")},
                                      {.id = "pack.starter", .price = *Price::Parse("2.99")}};
    });
    Open();
    // Made after Open, so it holds only what the attempt logs.
    LogCatcher log;
    GetParam().attempt(*this);
    // Even a refusal known at once must not be heard inside the call that caused it.
    EXPECT_FALSE(log.Has(std::string("Purchase failed: ") + GetParam().product));
    Frames(1);
    EXPECT_TRUE(log.Has(std::string("Purchase failed: ") + GetParam().product));
    EXPECT_TRUE(log.Has(GetParam().reason));
    EXPECT_EQ(Purchases(), 0);
    EXPECT_FALSE(store().awaitingBuyer());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LocalStoreFailureTest,
    ::testing::Values(
        FailureCase{"Cancelled",
                    [](LocalStoreFailureTest& test) { test.Decline(1, PurchaseFailure::PLAYER_CANCELLED); },
                    "gold.small", "PLAYER_CANCELLED"},
        FailureCase{"Declined",
                    [](LocalStoreFailureTest& test) { test.Decline(1, PurchaseFailure::PAYMENT_DECLINED); },
                    "gold.small", "PAYMENT_DECLINED"},
        FailureCase{"NotSold", [](LocalStoreFailureTest& test) { test.iap().Purchase(test.sku(2)); },
                    "gold.large", "PRODUCT_UNAVAILABLE"},
        FailureCase{"WhileAnotherAwaitsTheBuyer",
                    [](LocalStoreFailureTest& test) {
                        // The first purchase is left with the buyer, so the second is refused as
                        // pending. Declining the first then clears awaitingBuyer, which the test
                        // checks at the end.
                        test.iap().Purchase(test.sku(1));
                        test.iap().Purchase(test.sku(3));
                        test.store().Decline();  // the first
                    },
                    "pack.starter", "PURCHASE_PENDING"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalStoreTest, AProductStillPendingCannotBeBoughtAgainUntilConfirmed) {
    Open();
    Buy(1);
    LogCatcher log;
    iap().Purchase(sku(1));
    Frames(1);
    // The catcher was made after the first purchase, so these two lines are all that the refused
    // one logged.
    EXPECT_THAT(log.lines, ElementsAre("Purchase failed: gold.small", "PURCHASE_PENDING"));
    // Confirming takes effect at once: the purchase on the next line reaches the buyer with no
    // frame in between.
    iap().Consume(sku(1));
    iap().Purchase(sku(1));
    EXPECT_EQ(store().awaitingBuyer(), "gold.small");
}

TEST_F(LocalStoreTest, BeforeItHasStartedTheStoreSellsNothing) {
    LogCatcher log;
    // The store's answer to Init is due on the next frame, so the calls below still meet a store
    // that has not started.
    iap().Init(contexts);
    store().Purchase("gold.small");  // straight to the store: the manager asks nothing of it yet
    EXPECT_EQ(store().FindProduct("gold.small"), nullptr);
    Frames(1);
    EXPECT_THAT(log.lines, ElementsAre("Purchase failed: gold.small", "STORE_UNAVAILABLE"));
}

TEST_F(LocalStoreTest, PricesAreTheListedOnesOrThoseOfTheCatalogue) {
    Open();
    ASSERT_NE(iap().GetProduct(sku(1)), nullptr);
    EXPECT_EQ(iap().GetProduct(sku(1))->priceText, "$0.99");
    // The library holds the float 4.99f, which is not exactly 4.99. The two are equal because the
    // price was turned into an exact decimal.
    EXPECT_EQ(iap().GetProduct(sku(2))->price, *Price::Parse("4.99"));

    Restart([](LocalServices& local) {
        local.localStore.currency = "EUR";
        // A catalogue replaces the library's list and does not add to it, so gold.small is no
        // longer found below.
        local.localStore.catalogue = {{.id = "gold.large", .price = *Price::Parse("5.49")}};
    });
    Open();
    EXPECT_EQ(iap().GetProduct(sku(1)), nullptr);
    EXPECT_EQ(iap().GetProduct(sku(2))->priceText, "€5.49");
    EXPECT_EQ(iap().GetProduct(sku(2))->currency, "EUR");
}

TEST_F(LocalStoreTest, AStoreThatCannotStartLeavesPurchasesOff) {
    LogCatcher log;
    Restart(
        [](LocalServices& local) { local.localStore.initFailure = StoreInitFailure::PURCHASING_DISABLED; });
    iap().Init(contexts);
    // One frame more than a working store needs, to show that it does not come up late either.
    Frames(2);
    EXPECT_FALSE(iap().Inited());
    EXPECT_THAT(log.lines, ElementsAre("Billing failed to initialize!", "Billing disabled!"));
}

TEST_F(LocalStoreTest, ADamagedPendingFileIsKeptAsideAndTheStoreStartsWithNothingPending) {
    // JSON cut off in the middle of a key. The running store has already been created, so it is
    // the one made by Restart that reads this.
    ASSERT_TRUE(engine::Files::WriteAll(folder.path / LocalStore::PENDING_FILE, "{\"pending\": [{\"prod"));
    Restart();
    Open();
    EXPECT_EQ(Purchases(), 0);
    EXPECT_EQ(ReadData("store.json.damaged"), "{\"pending\": [{\"prod");
    // A purchase after the damage goes to a fresh file under the usual name, and the copy set
    // aside is not needed for it.
    Buy(1);
    EXPECT_THAT(PendingInFile(), ElementsAre("gold.small"));
}

}  // namespace
}  // namespace services_testing
