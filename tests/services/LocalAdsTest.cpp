// The local ad service for real, behind the ads manager: a video waits for the viewer, and every
// step reaches the screen on a later frame.

#include "LocalServicesFixture.h"

namespace services_testing {
namespace {

// The answer is a pointer to a member function, so one test body can run all three of the viewer's
// choices.
struct ViewerCase {
    const char* name;
    void (LocalAds::*answer)();
    AdShowResult result;
    friend void PrintTo(const ViewerCase& c, std::ostream* out) { *out << c.name; }
};

class LocalAdsTest : public LocalServicesTest, public ::testing::WithParamInterface<ViewerCase> {
public:
    LocalAds& video() { return services->localAds; }
    AdsManager::ResultAction Screen() {
        return [this](std::string_view placement, AdShowResult result) {
            // Checked on each call, because heard keeps just the result and would not show a wrong
            // placement.
            EXPECT_EQ(placement, "revive");
            heard.push_back(result);
        };
    }
    // Collects the attribution tokens in the order they were written, skipping journal lines that
    // have none.
    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        for (const nlohmann::json& line : JournalLines())
            if (line.contains("token")) tokens.push_back(line["token"]);
        return tokens;
    }

    std::vector<AdShowResult> heard;
};

TEST_P(LocalAdsTest, TheViewersAnswerReachesTheScreenOnALaterFrame) {
    EXPECT_FALSE(ads().IsReady("revive")) << "the service starts on a later frame";
    Frames(1);
    ASSERT_TRUE(ads().IsReady("revive"));
    ads().ShowVideo("revive", Screen());
    EXPECT_EQ(video().showing(), "revive");
    // Asked about another placement, since the video being shown blocks them all.
    EXPECT_FALSE(ads().IsReady("energy")) << "one video at a time";
    Frames(1);
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"vu4nhs", "kl9bte"})) << "requested, then started";

    (video().*GetParam().answer)();
    // The answer is not delivered inside the call; the screen hears it on the next frame.
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector<AdShowResult>{GetParam().result});
    // A finished video adds a third token to the two above, while a skipped or failed one leaves
    // them as they are.
    EXPECT_EQ(Tokens().size(), GetParam().result == AdShowResult::FINISHED ? 3u : 2u);
    EXPECT_TRUE(ads().IsReady("revive"));
}

// The last argument names each case after the answer, so a failure shows Finished, Skipped or
// Failed instead of an index.
INSTANTIATE_TEST_SUITE_P(Answers, LocalAdsTest,
                         ::testing::Values(ViewerCase{"Finished", &LocalAds::Finish, AdShowResult::FINISHED},
                                           ViewerCase{"Skipped", &LocalAds::Skip, AdShowResult::SKIPPED},
                                           ViewerCase{"Failed", &LocalAds::Fail, AdShowResult::FAILED}),
                         [](const auto& info) { return std::string(info.param.name); });

using LocalAdsEmptyTest = LocalAdsTest;

// Runs once, without a parameter, so GetParam must not be called here.
TEST_F(LocalAdsEmptyTest, WithoutVideosAShowFailsOnALaterFrame) {
    // Starts the services again with no videos to offer; the frame after it gives them time to
    // start, so the refusal below is not just an early question.
    Restart([](LocalServices& local) { local.localAds.filled = false; });
    Frames(1);
    EXPECT_FALSE(ads().IsReady("revive"));
    ads().ShowVideo("revive", Screen());
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, std::vector<AdShowResult>{AdShowResult::FAILED});
    // The request is reported but no start follows it, so a single token is left.
    EXPECT_EQ(Tokens(), std::vector<std::string>{"vu4nhs"});
}

}  // namespace
}  // namespace services_testing
