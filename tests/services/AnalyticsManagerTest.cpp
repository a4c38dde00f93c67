// The analytics manager against recording services: what goes where, the start of the services
// with its bounded wait, the half-hour ticker, and the conversion data of the install.

#include "FakeServices.h"
#include "ServicesFixture.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionCallbacks.h"

namespace services_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnalyticsManagerTest : public ServicesTest {
protected:
    // Settings are applied once the manager exists but before the test calls Init, which is when
    // the keys and flags are passed on to the services.
    AnalyticsManager& Manager(std::function<void(AnalyticsManager&)> settings = {}) {
        AnalyticsManager& manager = Analytics(fake.services());
        if (settings) settings(manager);
        return manager;
    }
    // Returns the lines and leaves the journal empty, so each check sees just what was written
    // since the previous Take.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    FakeAnalytics fake{journal};
};

TEST_F(AnalyticsManagerTest, EventsReachTheThreeEventServicesAndUserPropertiesOnlyProductAnalytics) {
    AnalyticsManager& analytics = Manager();
    ASSERT_EQ(AnalyticsManager::Instance(), &analytics);
    // Without properties the services receive a null map, which the journal shows as "-".
    analytics.LogEvent("Start");
    // One property of each kind: integer, bool and float. 80.5 has an exact binary form, so its
    // text is the same at either floating-point width.
    analytics.LogEvent("Run start", {{"Run num", 3}, {"First", false}, {"Health", 80.5f}});
    analytics.SetUserProperty("Scene", "Dungeon");
    analytics.SetUserProperties({{"AB group", "fast"}});
    EXPECT_THAT(Take(), ElementsAre("product event Start -", "engine event Start -", "social event Start -",
                                    "product event Run start {Run num=3, First=false, Health=80.5}",
                                    "engine event Run start {Run num=3, First=false, Health=80.5}",
                                    "social event Run start {Run num=3, First=false, Health=80.5}",
                                    "product userProperty Scene='Dungeon'",
                                    "product userProperties {AB group='fast'}"));
}

TEST_F(AnalyticsManagerTest, APurchaseIsRevenueToThreeServicesAndTwoAttributionEvents) {
    AnalyticsManager& analytics = Manager();
    const Price price = *Price::Parse("4.99");
    analytics.LogRevenue("gold.large", price, "EUR");
    // The transaction id is passed in this call alone, and of the five lines just the first
    // attribution event shows it.
    analytics.ALogRevenue("gold.large", price, "EUR", "T-17");
    EXPECT_THAT(Take(), ElementsAre("engine transaction gold.large 4.99 EUR",
                                    "product revenue gold.large x1 4.99", "social purchase 4.99 EUR",
                                    "attribution event dr5zfo 4.99 EUR T-17", "attribution event xp3gwy"));
}

TEST_F(AnalyticsManagerTest, InitStartsTheServicesWithTheirSettingsAndEndsWhenTheSocialServiceIsReady) {
    // Made before the manager, because the settings below take its address.
    AttributionCallbacks& callbacks = Make<AttributionCallbacks>("AttributionCallbacks", [](auto&) {});
    AnalyticsManager& analytics = Manager([&](AnalyticsManager& manager) {
        manager.productAnalyticsApiKey = "product-key";
        manager.productAnalyticsLogging = true;
        manager.attributionApiKey = "install-key";
        manager.attributionAppId = "com.example.game";
        manager.attributionSandbox = true;
        manager.attributionCallbacks = &callbacks;
    });
    Host& host = boot().CreateRoot("Bootstrap").AddBehaviour<Host>();
    const engine::RoutineHandle init = host.StartRoutine(analytics.Init());
    // No frame has passed since StartRoutine, so all three services must be started in the
    // routine's first stretch, before it waits for anything.
    EXPECT_THAT(Take(), ElementsAre("product init logging=true sessions=true",
                                    "install start debug=false sandbox=true", "social init"));
    // The keys and the app id are not part of the journal lines, so they are read from the options
    // the fake kept.
    EXPECT_EQ(fake.productOptions.apiKey, "product-key");
    EXPECT_EQ(fake.installOptions.apiKey, "install-key");
    EXPECT_EQ(fake.installOptions.appId, "com.example.game");
    EXPECT_EQ(fake.attributionListener.get(), &callbacks);

    // Thirty frames at 60 a second are half a second, far below the five-second bound, so a
    // routine still running here is waiting for the callback and has not timed out.
    Frames(30);
    EXPECT_TRUE(world->routines().IsRunning(init)) << "start-up waits for the social service";
    // The fake kept the callback given to it at start; calling it plays the service's answer,
    // which the routine notices on the next frame.
    fake.socialReady();
    Frames(1);
    EXPECT_FALSE(world->routines().IsRunning(init));
}

TEST_F(AnalyticsManagerTest, StartUpGoesOnAfterFiveSecondsWithoutTheSocialService) {
    LogCatcher log;
    AnalyticsManager& analytics = Manager();
    Host& host = boot().CreateRoot("Bootstrap").AddBehaviour<Host>();
    // With game time stopped, a wait measured in scaled time would not end, and the last check on
    // the routine would fail.
    world->timeScale(0.0f);  // the bound is in real time
    const engine::RoutineHandle init = host.StartRoutine(analytics.Init());
    // 290 frames / 60 = 4.83 s, just inside the bound. The 12 frames after it make 302 / 60 = 5.03
    // s, just past it.
    Frames(290);
    EXPECT_TRUE(world->routines().IsRunning(init)) << "4.83 s";
    Frames(12);
    EXPECT_FALSE(world->routines().IsRunning(init)) << "5.03 s";
    EXPECT_TRUE(log.Has("The social service did not report ready within 5 s; start-up goes on without it"));
    fake.socialReady();  // late, after the routine that waited has gone: harmless
}

TEST_F(AnalyticsManagerTest, TheTickerSendsThirtyMinutesOfRealTimeWhileGameTimeStandsStill) {
    AnalyticsManager& analytics = Manager();
    world->timeScale(0.0f);
    analytics.StartFirstHalfHour();
    // A minute is 60 s of 20 frames each, 1200 frames, which matches a step of 0.05 s.
    constexpr int FRAMES_A_MINUTE = 60 * 20;
    // 1199 frames stop one short of the first minute. The two that follow reach 1201, one frame
    // past it, so the check does not hang on the exact frame of the tick.
    Frames(FRAMES_A_MINUTE - 1, engine::MAX_FRAME_STEP);
    EXPECT_THAT(Take(), IsEmpty());
    Frames(2, engine::MAX_FRAME_STEP);
    EXPECT_THAT(Take(), ElementsAre("product event Half hour {Minute=1}", "engine event Half hour {Minute=1}",
                                    "social event Half hour {Minute=1}"));
    // Forty more minutes are well beyond the 29 that remain, so the size check also proves that
    // the ticker stops after minute 30: 29 minutes to three services are 87 lines.
    Frames(FRAMES_A_MINUTE * 40, engine::MAX_FRAME_STEP);
    Journal rest = Take();
    ASSERT_EQ(rest.size(), 29u * 3);
    EXPECT_EQ(rest.front(), "product event Half hour {Minute=2}");
    EXPECT_EQ(rest.back(), "social event Half hour {Minute=30}");
}

/// The install's conversion data, read against the shared profile's first-launch flag.
class ConversionDataTest : public AnalyticsManagerTest {
protected:
    // This body runs after the member initialisers, so the manager and the callbacks are created
    // before the shared contexts are set. The destructor clears them again, so no test sees
    // another's profile.
    ConversionDataTest() { Contexts::sharedInstance(std::make_unique<Contexts>()); }
    ~ConversionDataTest() override { Contexts::sharedInstance(nullptr); }

    void FirstLaunch(bool firstStart) {
        // Just the second argument varies; it is the first-launch flag the conversion data is
        // checked against. The rest are empty or zero.
        Contexts::sharedInstance().profile().ReplaceTutorial(std::vector<int>{}, firstStart, false,
                                                             std::vector<int>{}, 0, 0, 0);
    }

    // The base class is built first, so the journal and the fake already exist when this
    // initialiser registers the manager.
    AnalyticsManager& analytics = Manager();
    AttributionCallbacks& callbacks = Make<AttributionCallbacks>("AttributionCallbacks", [](auto&) {});
};

TEST_F(ConversionDataTest, OnTheFirstLaunchTheDataGoesOutOnceAsAnEventAndEachTimeAsUserProperties) {
    FirstLaunch(true);
    callbacks.OnConversionData(R"({"source": "local", "clicks": 2})");
    // The same data again: the event is not repeated but the user properties are, giving 3 + 1 + 1
    // = 5 lines.
    callbacks.OnConversionData(R"({"source": "local", "clicks": 2})");
    EXPECT_THAT(Take(), ElementsAre("product event Conversion data {source='local', clicks=2}",
                                    "engine event Conversion data {source='local', clicks=2}",
                                    "social event Conversion data {source='local', clicks=2}",
                                    "product userProperties {source='local', clicks=2}",
                                    "product userProperties {source='local', clicks=2}"));
}

TEST_F(ConversionDataTest, AfterTheFirstLaunchOnlyUserPropertiesAreSet) {
    FirstLaunch(false);
    callbacks.OnConversionData(R"({"source": "local"})");
    EXPECT_THAT(Take(), ElementsAre("product userProperties {source='local'}"));
    // The flag stays down when no event went out, so it records the sending and not merely the
    // arrival of data.
    EXPECT_FALSE(callbacks.sended);
}

TEST_F(ConversionDataTest, DataThatIsNotAnObjectIsSentWithoutProperties) {
    FirstLaunch(true);
    // The text is an unterminated array, so it does not parse. The event still goes out with a
    // null map, written "-", while the user properties get an empty map, written "{}".
    callbacks.OnConversionData("[1, 2");
    EXPECT_THAT(Take(), ElementsAre("product event Conversion data -", "engine event Conversion data -",
                                    "social event Conversion data -", "product userProperties {}"));
}

}  // namespace
}  // namespace services_testing
