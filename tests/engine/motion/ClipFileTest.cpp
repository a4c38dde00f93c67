/*
 * Reads clip sets from JSON text and samples the curves that come out, then feeds in malformed
 * texts. ReadClips gives an empty result on failure and writes the reason to the string passed in,
 * if there is one.
 */
#include "engine/motion/ClipFile.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ClipFileTest, ReadsEveryChannelAndEvent) {
    const auto clips = ReadClips(R"({"model": "Bat", "clips": [{"name": "idle", "length": 0.4, "loop": true,
        "parts": [{"part": "wing", "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.2, "value": [0, 0, -1]}],
                   "rotation": [{"time": 0.1, "value": [0, 0, 0.7071068, 0.7071068]}],
                   "scale": [{"time": 0, "value": [2, 2, 2]}]}],
        "events": [{"time": 0.2, "name": "flap"}]}]})");
    ASSERT_TRUE(clips);
    EXPECT_EQ(clips->model, "Bat");
    const Clip* idle = clips->Find("idle");
    // Stops the test here if the clip is missing, since the pointer is used from now on.
    ASSERT_TRUE(idle);
    EXPECT_FALSE(clips->Find("attack"));
    EXPECT_TRUE(idle->loop);
    ASSERT_EQ(idle->parts.size(), 1u);
    const PartCurves& wing = idle->parts.front();
    // Time 0.1 is halfway between the keys at 0 and 0.2, so z is half of -1.
    EXPECT_FLOAT_EQ(Sample(wing.position, 0.1f).z, -0.5f);
    // The file keeps x, y, z, w: a quarter turn about z.
    EXPECT_NEAR(Sample(wing.rotation, 0.0f).z, 0.7071068f, 1e-6f);
    // The only rotation key is at 0.1, and sampling before it still gives its value.
    EXPECT_NEAR(Sample(wing.rotation, 0.0f).w, 0.7071068f, 1e-6f);
    // A channel with a single key has that value at each time, even far beyond the clip's length
    // of 0.4.
    EXPECT_FLOAT_EQ(Sample(wing.scale, 5.0f).x, 2.0f);
    ASSERT_EQ(idle->events.size(), 1u);
    EXPECT_EQ(idle->events.front().name, "flap");
}

TEST(ClipFileTest, RefusesAFileThatIsNotAClipFileWithAReason) {
    // The texts after the first are valid JSON, each with one thing wrong, so a refusal comes from
    // the check of the content.
    const char* broken[] = {
        "not json",
        R"({"clips": []})",                                               // no model
        R"({"model": "Bat", "clips": [{"name": "idle", "parts": []}]})",  // no length
        R"({"model": "Bat", "clips": [{"name": "idle", "length": 1, "parts": [{"part": "a",
            "position": [{"time": 0, "value": [0, 0]}]}]}]})",            // a vector of two
        R"({"model": "Bat", "clips": [{"name": "idle", "length": 1, "parts": [{"part": "a",
            "scale": [{"time": 0.5, "value": [1, 1, 1]}, {"time": 0.2, "value": [1, 1, 1]}]}]}]})",  // back
                                                                                                     // in
                                                                                                     // time
    };
    for (const char* text : broken) {
        // A new string for each text, so a reason left by an earlier one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(ReadClips(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace engine
