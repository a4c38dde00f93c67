/*
 * Writes a synthesised tone and a file with a false header into a folder named after the process
 * id, then drives a mixer output over SDL's dummy audio driver. The fixture sets the driver, opens
 * the device and writes the files before the test body runs. The test then loads clips, plays
 * voices from them and stops one. Zero stands for failure in both steps: a file that cannot be
 * loaded gives clip 0, and playing a clip that does not exist gives voice 0.
 */
#include "engine/core/Files.h"
#include "engine/platform/MixerOutput.h"
#include "engine/platform/SoundDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace {

/// A mono 16-bit WAV of a tone.
std::string ToneWav(float seconds, int rate = 22050) {
    // Two seconds at 22050 samples a second give 44100 samples, so the tone outlasts the whole
    // test and no voice ends by itself before it is checked.
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string wav;
    // Appends the lowest byte first, as WAV numbers are stored: put(16, 4) writes 16, 0, 0, 0.
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    // The RIFF size leaves out its own field and the tag before it: 4 bytes of "WAVE", 24 of the
    // format chunk and 8 of the data header make 36, plus two bytes a sample.
    put(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000.0 * std::sin(i * 0.1))), 2);
    return wav;
}

class MixerOutputTest : public ::testing::Test {
protected:
    MixerOutputTest()
        : folder(std::filesystem::temp_directory_path() / ("mixer-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        Files::WriteAll(folder / "Tone.wav", ToneWav(2.0f));
        Files::WriteAll(folder / "Broken.wav", "RIFF not really");
    }
    ~MixerOutputTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    // Must stay declared above the device: members are built in order of declaration, and the
    // driver has to be chosen before the device opens.
    bool dummyDriver = ::setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;  // mixes, silently
    SoundDevice device;
};

TEST_F(MixerOutputTest, PlaysLoadedClipsAtAnyPitchUntilStopped) {
    ASSERT_TRUE(device.isOpen());
    std::unique_ptr<MixerOutput> output = MixerOutput::Open(device);
    ASSERT_NE(output, nullptr);
    const ClipId tone = output->Load(folder / "Tone.wav");
    ASSERT_NE(tone, 0);
    EXPECT_EQ(output->Load(folder / "Broken.wav"), 0);
    EXPECT_EQ(output->Load(folder / "Missing.wav"), 0);

    const VoiceId plain = output->Play(tone, 1.0f, 1.0f, false);
    const VoiceId high = output->Play(tone, 0.5f, 2.0f, false);
    const VoiceId again = output->Play(tone, 0.5f, 2.004f, true);  // shares the resampled clip
    EXPECT_NE(plain, 0);
    EXPECT_NE(high, plain);
    EXPECT_TRUE(output->IsPlaying(plain));
    EXPECT_TRUE(output->IsPlaying(high));
    output->Volume(high, 0.0f);
    output->Stop(plain);
    EXPECT_FALSE(output->IsPlaying(plain));
    EXPECT_TRUE(output->IsPlaying(again));
    output->Stop(plain);  // again: harmless
    EXPECT_EQ(output->Play(0, 1.0f, 1.0f, false), 0);
    EXPECT_EQ(output->Play(99, 1.0f, 1.0f, false), 0);
}

}  // namespace
}  // namespace engine
