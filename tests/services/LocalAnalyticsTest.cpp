// The local analytics services for real: the journal they leave in the data folder, its bound,
// and the callbacks that come on a later frame.

#include "LocalServicesFixture.h"

namespace services_testing {
namespace {

// Part of each key that Keys sets, so one search for this text finds a leak of any of them.
constexpr const char* SECRET = "SECRET";

class LocalAnalyticsTest : public LocalServicesTest {
protected:
    static void Keys(LocalServices& local) {
        local.analytics.productAnalyticsApiKey = std::string(SECRET) + "-product";
        local.analytics.attributionApiKey = std::string(SECRET) + "-install";
        local.analytics.attributionAppId = std::string(SECRET) + "-app";
        local.ads.androidGameId = std::string(SECRET) + "-ads";
    }
};

TEST_F(LocalAnalyticsTest, TheStartUpLeavesOneLineACallAndNeverAKey) {
    // Caught from before the restart, so that lines logged while the services are created are
    // searched for keys as well.
    LogCatcher log;
    Restart(Keys);
    // StartRoutine runs Init up to its first wait, so the routine is still running here and ends
    // only once a frame has passed.
    const engine::RoutineHandle init = host->StartRoutine(analytics().Init());
    EXPECT_TRUE(world->routines().IsRunning(init)) << "the social service answers on a later frame";
    Frames(1);
    EXPECT_FALSE(world->routines().IsRunning(init));
    analytics().LogEvent("Game start", {{"Num", 1}});

    const std::string journal = ReadData(LocalAnalytics::JOURNAL_FILE);
    EXPECT_EQ(journal.find(SECRET), std::string::npos);
    for (const std::string& line : log.lines) EXPECT_EQ(line.find(SECRET), std::string::npos) << line;
    std::vector<std::string> calls;
    // Each line is reduced to "service call". ElementsAre then checks order and count together, so
    // an extra, missing or swapped call fails.
    for (const nlohmann::json& line : JournalLines())
        calls.push_back(line["service"].get<std::string>() + " " + line["call"].get<std::string>());
    EXPECT_THAT(calls, ::testing::ElementsAre("product init", "install start", "social init",
                                              "product userProperties",  // the conversion data, a frame later
                                              "product event", "engine event", "social event"));
    // Searched in the raw text, because parsing would hide the order of the keys, the spacing and
    // the newline that ends the line.
    EXPECT_NE(journal.find(
                  R"({"service": "product", "call": "event", "name": "Game start", "properties": {"Num": 1}})"
                  "\n"),
              std::string::npos);
}

TEST_F(LocalAnalyticsTest, APurchaseLeavesItsExactPriceInFiveLines) {
    analytics().LogRevenue("gold.small", *Price::Parse("0.99"), "USD");
    analytics().ALogRevenue("gold.small", *Price::Parse("0.99"), "USD", "local-7");
    analytics().LogEvent("Run end", {{"Health", 0.1f}});
    const std::vector<nlohmann::json> lines = JournalLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(
                            R"({"service": "engine", "call": "transaction", "product": "gold.small",
                                "price": 0.99, "currency": "USD"})"));
    EXPECT_EQ(lines[1]["quantity"], 1);
    EXPECT_EQ(lines[3], nlohmann::json::parse(
                            R"({"service": "attribution", "call": "event", "token": "dr5zfo", "revenue": 0.99,
                                "currency": "USD", "transaction": "local-7"})"));
    EXPECT_EQ(lines[4],
              nlohmann::json::parse(R"({"service": "attribution", "call": "event", "token": "xp3gwy"})"));
    // Widened to a double, 0.1f would print as 0.10000000149011612. The closing brace in the
    // searched text makes sure that the number ends right after 0.1.
    EXPECT_NE(ReadData(LocalAnalytics::JOURNAL_FILE).find(R"("Health": 0.1})"), std::string::npos)
        << "a float is written as it was given";
}

TEST_F(LocalAnalyticsTest, TheJournalKeepsItsNewestWholeLinesWithinItsBound) {
    // Being constexpr, it can be read in the lambdas below without a capture.
    constexpr std::size_t BOUND = 4096;
    Restart([](LocalServices& local) { local.localAnalytics.maxJournalBytes = BOUND; });
    // 300 events of three lines each make 900 lines. At about 90 bytes a line, 4096 bytes hold
    // some 45 of them, or 15 minutes' worth, so the oldest one left is well past 200.
    for (int minute = 1; minute <= 300; ++minute) analytics().LogEvent("Half hour", {{"Minute", minute}});
    EXPECT_LE(ReadData(LocalAnalytics::JOURNAL_FILE).size(), BOUND);
    std::vector<nlohmann::json> lines = JournalLines();  // each parses: no line was cut
    ASSERT_GT(lines.size(), 10u);
    EXPECT_GT(lines.front()["properties"]["Minute"], 200) << "the oldest went first";
    EXPECT_EQ(lines.back()["properties"]["Minute"], 300);
    EXPECT_EQ(lines.back()["service"], "social");

    // The next program appends to what is there, and the bound counts it.
    Restart([](LocalServices& local) { local.localAnalytics.maxJournalBytes = BOUND; });
    analytics().LogEvent("Start");
    const std::vector<nlohmann::json> after = JournalLines();
    EXPECT_LE(ReadData(LocalAnalytics::JOURNAL_FILE).size(), BOUND);
    EXPECT_EQ(after.back()["name"], "Start");
    // "Start" leaves three lines, so the fourth from the end is the last one the earlier program
    // wrote.
    EXPECT_EQ(after[after.size() - 4]["properties"]["Minute"], 300);

    // A tighter bound trims what an earlier program left.
    Restart([](LocalServices& local) { local.localAnalytics.maxJournalBytes = BOUND / 4; });
    // The size is read only after one more event, so the test holds whether the trimming happens
    // at the start or at the write.
    analytics().LogEvent("Start");
    EXPECT_LE(ReadData(LocalAnalytics::JOURNAL_FILE).size(), BOUND / 4);
    EXPECT_EQ(JournalLines().back()["name"], "Start");
}

}  // namespace
}  // namespace services_testing
