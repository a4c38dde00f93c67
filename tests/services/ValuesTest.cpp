// Prices as exact decimals, conversion data read as properties, and the stand-ins' callback queue.

#include "ServicesFixture.h"
#include "services/AnalyticsProperties.h"
#include "services/Price.h"
#include "services/local/CallbackQueue.h"

#include <cmath>
#include <limits>

namespace services_testing {
namespace {

struct DecimalCase {
    const char* text;
    // In millionths; nullopt means that the text must be refused.
    std::optional<std::int64_t> micros;
    // The quotes keep the case with the empty text visible in the test's output.
    friend void PrintTo(const DecimalCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class PriceParseTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(PriceParseTest, ReadsPlainDecimalsUpToMillionths) {
    const std::optional<Price> price = Price::Parse(GetParam().text);
    // Compared as optionals, so a refused text is never taken for a price of zero.
    EXPECT_EQ(price ? std::optional(price->micros) : std::nullopt, GetParam().micros);
}

// "4.99" times 1,000,000 gives 4'990'000. Six decimals are the finest step, and a seventh is
// refused, not rounded. A sign, an exponent or a missing digit on either side of the point is
// refused too. The last text has twenty digits, more than 64 bits can hold even before scaling.
INSTANTIATE_TEST_SUITE_P(Texts, PriceParseTest,
                         ::testing::Values(DecimalCase{"4.99", 4'990'000}, DecimalCase{"5", 5'000'000},
                                           DecimalCase{"0.005", 5'000}, DecimalCase{"0.123456", 123'456},
                                           DecimalCase{"0.1234567", std::nullopt},
                                           DecimalCase{"-1", std::nullopt}, DecimalCase{"1e3", std::nullopt},
                                           DecimalCase{"", std::nullopt}, DecimalCase{"1.", std::nullopt},
                                           DecimalCase{".5", std::nullopt},
                                           DecimalCase{"99999999999999999999", std::nullopt}));

TEST(PriceTest, PrintsTwoDecimalsAtLeastAndTakesTheLibrarysFloatsAsWritten) {
    // Zeros fill up to two decimals, and further digits stay when they count: 5'000 millionths
    // print as "0.005".
    EXPECT_EQ(Price{5'000'000}.ToDecimal(), "5.00");
    EXPECT_EQ(Price{4'990'000}.ToDecimal(), "4.99");
    EXPECT_EQ(Price{5'000}.ToDecimal(), "0.005");
    EXPECT_EQ(Price::FromFloat(0.99f), *Price::Parse("0.99"));
    // The nearest float to 19.99 is about 19.9899998. Cutting that off at millionths would give
    // 19'989'999, so the conversion has to round.
    EXPECT_EQ(Price::FromFloat(19.99f), *Price::Parse("19.99"));
    // A negative number, NaN and infinity all become a price of zero. Converting the last two
    // straight to an integer is undefined in C++.
    EXPECT_EQ(Price::FromFloat(-1.0f), Price{});
    EXPECT_EQ(Price::FromFloat(std::numeric_limits<float>::quiet_NaN()), Price{});
    EXPECT_EQ(Price::FromFloat(std::numeric_limits<float>::infinity()), Price{});
}

TEST(PropertyMapTest, ConversionDataKeepsItsOrderAndTypes) {
    const std::optional<PropertyMap> data = ParsePropertyMap(
        R"({"status": "local", "clicks": 2, "share": 0.5, "paid": false, "big": 3000000000, "list": [1], "none": null})");
    ASSERT_TRUE(data);
    // 2 stays an integer, but 3000000000 is above the 32-bit limit of 2147483647 and becomes a
    // float. The list and the null have no type of their own here and are kept as their JSON text.
    EXPECT_EQ(*data, (PropertyMap{{"status", "local"},
                                  {"clicks", 2},
                                  {"share", 0.5f},
                                  {"paid", false},
                                  {"big", 3e9f},
                                  {"list", "[1]"},
                                  {"none", "null"}}));
    // Valid JSON that is no object, JSON cut short and no text at all give an empty result, not an
    // exception.
    for (const char* notAnObject : {"[1]", "\"text\"", "{\"cut\": ", ""})
        EXPECT_FALSE(ParsePropertyMap(notAnObject));
}

class CallbackQueueTest : public ServicesTest {
public:
    std::vector<std::string> heard;
};

TEST_F(CallbackQueueTest, CallsRunInOrderOnALaterFrameAndACallsOwnPostWaitsAnother) {
    CallbackQueue queue;
    queue.Post(*world, [&] {
        heard.push_back("first");
        // Posted while the queue is running its calls. It waits for the next frame, so a call that
        // posts itself again cannot hold up the current one.
        queue.Post(*world, [&] { heard.push_back("posted by first"); });
    });
    queue.Post(*world, [&] { heard.push_back("second"); });
    EXPECT_TRUE(heard.empty());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    Frames(1);
    EXPECT_EQ(heard.back(), "posted by first");
    // Calls that have run are not kept.
    EXPECT_EQ(queue.waiting(), 0u);
}

TEST_F(CallbackQueueTest, AQueueThatGoesTakesItsCallsWithIt) {
    {
        // The inner scope ends the queue while the world runs on. Posted calls may refer to things
        // that go with their owner, so none may run after it.
        CallbackQueue queue;
        queue.Post(*world, [&] { heard.push_back("never"); });
    }
    Frames(2);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace services_testing
