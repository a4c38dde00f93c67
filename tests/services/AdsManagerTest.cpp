// The ads manager against a recording ad service and recording analytics: what each result of
// a video sends, and what the calling screen hears.

#include "FakeServices.h"
#include "ServicesFixture.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace services_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The journal is declared before the two fakes because both hold a reference to it, and members
// are built in declaration order. The constructor body runs after all members exist, so it can
// hand out the address of analytics.
class AdsManagerTest : public ServicesTest {
protected:
    // Only product and attribution are filled in, so the expected journals below hold no engine or
    // social lines.
    AdsManagerTest() { Analytics({.product = &analytics, .attribution = &analytics}); }
    AdsManager& Manager() {
        // The settings have to be in place before the manager starts its service: the init line in
        // the journal already carries the game id and the test flag.
        return Make<AdsManager>("AdsManager", [&](AdsManager& manager) {
            manager.androidGameId = "game-id";
            manager.testMode = true;
            manager.ads = &ads;
        });
    }
    /// The screen's result action, writing into the same journal.
    AdsManager::ResultAction Screen() {
        // The result is written as its number, so the expected lines read 0 for FAILED, 1 for
        // SKIPPED and 2 for FINISHED.
        return [this](std::string_view placement, AdShowResult result) {
            journal.push_back(fmt::format("screen {} {}", placement, static_cast<int>(result)));
        };
    }

    Journal journal;
    FakeAnalytics analytics{journal};
    FakeAds ads{journal};
};

TEST_F(AdsManagerTest, CreationStartsTheServiceWithTheGameIdAndListensToIt) {
    AdsManager& manager = Manager();
    EXPECT_THAT(journal, ElementsAre("ads init game-id test=true"));
    EXPECT_EQ(ads.listener.get(), &manager);
    EXPECT_EQ(AdsManager::Instance(), &manager);
}

struct VideoCase {
    AdShowResult result;
    std::vector<std::string> afterStart;  // what the end of the video sends
    friend void PrintTo(const VideoCase& c, std::ostream* out) {
        *out << "result " << static_cast<int>(c.result);
    }
};

class AdsResultTest : public AdsManagerTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(AdsResultTest, OnlyAWatchedVideoIsReportedAndEveryResultReachesTheScreen) {
    AdsManager& manager = Manager();
    // Drops the init line, so the expected list can begin with the show.
    journal.clear();
    manager.ShowVideo("revive", Screen());
    // The fake's Show just records, so the test itself plays the service: first the start, then
    // the result.
    ads.listener->OnAdStarted("revive");
    ads.listener->OnAdFinished("revive", GetParam().result);
    // These lines are common to all results: the show and its event come from ShowVideo, the
    // second event from OnAdStarted.
    std::vector<std::string> expected = {"ads show revive", "attribution event vu4nhs",
                                         "attribution event kl9bte"};
    expected.insert(expected.end(), GetParam().afterStart.begin(), GetParam().afterStart.end());
    EXPECT_THAT(journal, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Results, AdsResultTest,
                         ::testing::Values(VideoCase{AdShowResult::FAILED, {"screen revive 0"}},
                                           VideoCase{AdShowResult::SKIPPED, {"screen revive 1"}},
                                           VideoCase{AdShowResult::FINISHED,
                                                     {"product event Video ad {Placement='revive'}",
                                                      "attribution event mo7ecr", "screen revive 2"}}));

TEST_F(AdsManagerTest, AVideoThatIsNotReadyIsStillRequestedAndTheServiceAnswers) {
    AdsManager& manager = Manager();
    ads.ready = false;
    journal.clear();
    // Readiness is a question for the screen. ShowVideo passes the request on even when the answer
    // is no.
    EXPECT_FALSE(manager.IsReady("energy"));
    manager.ShowVideo("energy", Screen());
    // The error alone leaves no line; the screen hears of the failure through the finish that
    // follows.
    ads.listener->OnAdError("no fill");
    ads.listener->OnAdFinished("energy", AdShowResult::FAILED);
    EXPECT_THAT(journal, ElementsAre("ads show energy", "attribution event vu4nhs", "screen energy 0"));
}

TEST_F(AdsManagerTest, ANewShowReplacesTheActionAndTheActionIsKeptAfterItsResult) {
    AdsManager& manager = Manager();
    journal.clear();
    manager.ShowVideo("revive",
                      [this](std::string_view, AdShowResult) { journal.push_back("first screen"); });
    manager.ShowVideo("energy", Screen());
    ads.listener->OnAdFinished("energy", AdShowResult::SKIPPED);
    // The same result played twice reaches the second action twice, while the replaced first
    // action is not called at all.
    ads.listener->OnAdFinished("energy", AdShowResult::SKIPPED);
    EXPECT_THAT(journal, ElementsAre("ads show revive", "attribution event vu4nhs", "ads show energy",
                                     "attribution event vu4nhs", "screen energy 1", "screen energy 1"));
}

TEST_F(AdsManagerTest, WithoutAServiceTheScreenHearsFailedOnALaterFrame) {
    // The empty settings function leaves ads unset, which is the case under test.
    AdsManager& manager = Make<AdsManager>("AdsManager", [](AdsManager&) {});
    EXPECT_FALSE(manager.IsReady("revive"));
    manager.ShowVideo("revive", Screen());
    // The request event is sent even without a service, but the screen must not be called back
    // from inside ShowVideo. The failure arrives one frame later.
    EXPECT_THAT(journal, ElementsAre("attribution event vu4nhs"));
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("attribution event vu4nhs", "screen revive 0"));
}

}  // namespace
}  // namespace services_testing
