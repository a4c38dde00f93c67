/*
 * Checks note names, rendering, levelling and wave files on signals simple enough to work out by
 * hand. The rendering tests build a Recipe around a single Voice and look at the returned samples
 * at indices taken from SAMPLE_RATE, so that an index stands for a time. Measure is the yardstick
 * for both the echo and the levelling tests, so a change to it can move their results too.
 */
#include "content/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace content::Synth {
namespace {

TEST(SynthTest, NotesAreEqualTemperedFromA440) {
    // Octave numbers change at C, not at A: C4 lies nine semitones below A4, 440 * 2^(-9/12) =
    // 261.626.
    const std::pair<const char*, float> notes[] = {{"A4", 440.0f},    {"A3", 220.0f},    {"C4", 261.626f},
                                                   {"C#5", 554.365f}, {"Eb3", 155.563f}, {"B0", 30.868f}};
    for (auto [name, hertz] : notes) {
        ASSERT_TRUE(NoteFrequency(name)) << name;
        EXPECT_NEAR(*NoteFrequency(name), hertz, 0.01f) << name;
    }
    for (const char* wrong : {"H4", "A", "a4", "A10", "C##4", "4"})
        EXPECT_FALSE(NoteFrequency(wrong)) << wrong;
}

TEST(SynthTest, ALoopsTailSoundsAgainAtItsStartSoItJoinsWithoutAStep) {
    Recipe recipe;
    recipe.loopLength = 1.0f;
    Voice note;
    note.start = 0.9f;  // rings 0.15 s past the end
    note.length = 0.2f;
    note.pitch = 220.0f;
    note.envelope = {.attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.05f};
    recipe.voices = {note};
    const std::vector<float> samples = Render(recipe);
    // The note ends at 0.9 + 0.2 + 0.05 = 1.15 s, yet the loop must stay one second long: the tail
    // is folded onto the start, not appended.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(SAMPLE_RATE));
    // When the loop repeats, the last sample is followed by the first, so that seam may be no
    // steeper than the steepest step inside the loop.
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_GT(std::abs(samples[SAMPLE_RATE / 20]), 0.0f);  // still sounding 0.05 s in
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 1.01f);
    EXPECT_EQ(samples[SAMPLE_RATE / 2], 0.0f);  // and silent where no note plays
}

TEST(SynthTest, AnEchoRingsOnPastAOneShotAndDiesAway) {
    Recipe recipe;
    Voice blip;
    blip.length = 0.05f;
    blip.envelope.release = 0.01f;
    recipe.voices = {blip};
    const std::size_t dry = Render(recipe).size();
    recipe.echo = {.delay = 0.1f, .feedback = 0.5f, .mix = 0.5f};
    const std::vector<float> wet = Render(recipe);
    ASSERT_GT(wet.size(), dry + static_cast<std::size_t>(SAMPLE_RATE / 2));
    // The dry blip is over by 0.06 s, so a window that opens at 0.1 s, one delay in, holds the
    // echo alone.
    const std::vector<float> firstRepeat(wet.begin() + SAMPLE_RATE / 10,
                                         wet.begin() + SAMPLE_RATE / 10 + 2000);
    const std::vector<float> lastPart(wet.end() - 2000, wet.end());
    EXPECT_GT(Measure(firstRepeat).peakDb, -12.0f);
    EXPECT_LT(Measure(lastPart).peakDb, -60.0f);
}

TEST(SynthTest, LevellingReachesTheLoudnessUnlessAPeakWouldPassTheCeiling) {
    std::vector<float> tone(SAMPLE_RATE);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.1f * std::sin(0.05f * static_cast<float>(i));
    Level(tone, -18.0f);
    EXPECT_NEAR(Measure(tone).rmsDb, -18.0f, 0.05f);

    // Raising this click to the target loudness would push its peak far over the ceiling, so the
    // peak decides the gain and the loudness stays short.
    std::vector<float> click(SAMPLE_RATE, 0.0f);  // one loud sample in a second of silence
    click[100] = 0.5f;
    Level(click, -18.0f);
    EXPECT_NEAR(Measure(click).peakDb, PEAK_CEILING_DB, 0.05f);
    EXPECT_LT(Measure(click).rmsDb, -18.0f);

    // No gain can bring silence to a loudness. Exact equality also catches a NaN from dividing by
    // zero, as NaN equals nothing.
    std::vector<float> silence(100, 0.0f);
    Level(silence, -18.0f);
    EXPECT_EQ(silence, std::vector<float>(100, 0.0f));
}

TEST(SynthTest, WaveFilesAreMono16BitPcm) {
    const std::string wav = WaveFile({0.0f, 1.0f, -1.0f, 2.0f}, 22050);
    ASSERT_EQ(wav.size(), 44u + 8u);
    // Reads a little-endian number by starting at its highest byte and shifting down to the
    // lowest.
    auto word = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(wav[at + i]);
        return value;
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes: 52 - 8 = 44. That it equals the header's length
    // is a coincidence of having 8 data bytes.
    EXPECT_EQ(word(4, 4), 44u);
    EXPECT_EQ(word(22, 2), 1u);      // one channel
    EXPECT_EQ(word(24, 4), 22050u);  // the rate given
    EXPECT_EQ(word(34, 2), 16u);     // bits a sample
    EXPECT_EQ(word(40, 4), 8u);      // data bytes
    // Samples start at byte 44, two bytes each, so 1.0 is at 46. The cast restores the sign that
    // word() drops.
    EXPECT_EQ(static_cast<std::int16_t>(word(46, 2)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(word(48, 2)), -32767);
    EXPECT_EQ(static_cast<std::int16_t>(word(50, 2)), 32767);  // clamped, never wrapped
}

}  // namespace
}  // namespace content::Synth
