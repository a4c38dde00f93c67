/*
 * Checks sound playback against a fake device instead of real hardware. Players and one-shots ask
 * the world's Audio for a clip by name, Audio finds the file in the sound folder and has the
 * device load and play it, and the fake records each request. The fixture writes two dummy files,
 * starts a world on them and plugs in the fake before a test makes its first player. Tests then
 * enable, mute, fade or stop players and read the outcome from the recorded voices.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace engine {
namespace {

// Seconds per frame: 15 frames make 0.25 s.
constexpr float FRAME = 1.0f / 60.0f;

/// A device that remembers what it was asked; a one-shot ends when the test says so.
class FakeOutput final : public SoundOutput {
public:
    struct Voice {
        ClipId clip;
        float volume, pitch;
        bool loop, playing;
    };
    // Ids start at 1, the size after the push, which leaves 0 free to mean "no clip" in the checks
    // below.
    ClipId Load(const std::filesystem::path& file) override {
        loaded.push_back(file.filename().string());
        return static_cast<ClipId>(loaded.size());
    }
    // Voices also count from 1. A stopped voice stays in the map, so its size tells how many were
    // ever started.
    VoiceId Play(ClipId clip, float volume, float pitch, bool loop) override {
        voices[++last] = {clip, volume, pitch, loop, true};
        return last;
    }
    // The at() lookups throw on an id that was never handed out, so a call with a wrong voice
    // fails the test.
    void Volume(VoiceId voice, float volume) override { voices.at(voice).volume = volume; }
    void Stop(VoiceId voice) override { voices.at(voice).playing = false; }
    bool IsPlaying(VoiceId voice) const override { return voices.at(voice).playing; }

    std::vector<std::string> loaded;
    std::map<VoiceId, Voice> voices;
    VoiceId last = 0;
};

class AudioTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test programs running side by side apart. MakeFolder
    // returns its argument so that the files exist before Resources is built on the folder.
    AudioTest()
        : folder(std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(::getpid()))),
          resources(MakeFolder(folder)),
          world({.clock = clock, .random = random, .resources = &resources, .dataFolder = {}}) {
        world.LoadBootScene("Boot");
        Audio::Of(world).output(&output);
    }
    ~AudioTest() override {
        // With an error code a failed clean-up is ignored instead of thrown out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    static std::filesystem::path MakeFolder(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder / "Sounds");
        // The fake never opens a file, so four bytes of content are enough; the names are what
        // counts.
        for (const char* name : {"Sounds/Hit.wav", "Sounds/Theme.ogg"})
            Files::WriteAll(folder / name, "RIFF");
        return folder;
    }
    AudioPlayer& Player(std::string clip, bool loop = false) {
        GameObject& object = world.bootScene().CreateRoot(clip);
        // The object is inactive before the player joins it, so a test can still set pitch or
        // music; activating it starts the sound.
        object.SetActive(false);
        AudioPlayer& player = object.AddBehaviour<AudioPlayer>(clip, 0.8f, loop);
        return player;
    }

    // The world comes last and is therefore destroyed first, while the clock, random source,
    // resources and output it works with still exist.
    std::filesystem::path folder;
    Resources resources;
    ManualClock clock{0};
    Random random{1};
    FakeOutput output;
    World world;
};

TEST_F(AudioTest, APlayerPlaysItsClipWhenEnabledAndStopsWhenDisabled) {
    AudioPlayer& hit = Player("Hit");
    hit.pitch = 1.2f;
    hit.gameObject().SetActive(true);
    ASSERT_EQ(output.voices.size(), 1u);
    const FakeOutput::Voice& voice = output.voices.at(hit.voice());
    EXPECT_FLOAT_EQ(voice.volume, 0.8f);
    EXPECT_FLOAT_EQ(voice.pitch, 1.2f);
    EXPECT_FALSE(voice.loop);
    EXPECT_TRUE(hit.isPlaying());
    // The id is taken before disabling, so the check does not depend on what the player reports
    // once stopped.
    const VoiceId id = hit.voice();
    hit.gameObject().SetActive(false);
    EXPECT_FALSE(output.voices.at(id).playing);
    EXPECT_FALSE(hit.isPlaying());
    // The clip was read once, by its name, whatever its kind of file.
    Player("Theme", true).gameObject().SetActive(true);
    // This is a second start of Hit, yet the list of loads below holds it once.
    hit.gameObject().SetActive(true);
    EXPECT_EQ(output.loaded, (std::vector<std::string>{"Hit.wav", "Theme.ogg"}));
}

TEST_F(AudioTest, MutedMusicPlaysOnUnheardAndMutedSoundsDoNotStart) {
    AudioPlayer& music = Player("Theme", true);
    music.music = true;
    music.gameObject().SetActive(true);
    Audio& audio = Audio::Of(world);
    audio.musicMuted(true);
    // Muting sets the voice to volume 0 and leaves it running, so unmuting can bring the same
    // voice back to 0.8.
    EXPECT_EQ(output.voices.at(music.voice()).volume, 0.0f);
    EXPECT_TRUE(music.isPlaying());
    audio.musicMuted(false);
    EXPECT_FLOAT_EQ(output.voices.at(music.voice()).volume, 0.8f);

    audio.soundMuted(true);
    Player("Hit").gameObject().SetActive(true);
    // A result of 0 means that no voice was started.
    EXPECT_EQ(audio.PlayOneShot("Hit"), 0);
    EXPECT_EQ(output.voices.size(), 1u);  // only the music
}

TEST_F(AudioTest, MusicFadesOutInRealTimeAndThenStops) {
    AudioPlayer& music = Player("Theme", true);
    music.gameObject().SetActive(true);
    world.timeScale(0.0f);  // a paused game still fades its music
    music.FadeOut(0.5f);
    // After 0.25 s of a 0.5 s fade an even slope from 0.8 would be near 0.4; the wide limits leave
    // the exact curve open.
    for (int i = 0; i < 15; ++i) world.RunFrame(FRAME);
    const float half = output.voices.at(music.voice()).volume;
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.7f);
    // These bring the total to 35 frames, about 0.58 s, which is past the end of the fade.
    for (int i = 0; i < 20; ++i) world.RunFrame(FRAME);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(output.voices.rbegin()->second.playing);
}

TEST_F(AudioTest, WithoutAnOutputLoopsPlayOnSilentlyAndOneShotsEndAtOnce) {
    // Without a device nothing can tell when a one-shot ends, so it counts as over at once, while
    // a loop counts as playing until it is stopped.
    Audio::Of(world).output(nullptr);
    AudioPlayer& music = Player("Theme", true);
    AudioPlayer& hit = Player("Hit");
    music.gameObject().SetActive(true);
    hit.gameObject().SetActive(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(hit.isPlaying());
    EXPECT_EQ(Audio::Of(world).PlayOneShot("Hit"), 0);
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(output.voices.empty());
}

TEST_F(AudioTest, AnUnknownSoundIsSilentAndAskedForOnce) {
    AudioPlayer& missing = Player("Nothing");
    missing.gameObject().SetActive(true);
    EXPECT_FALSE(missing.isPlaying());
    EXPECT_EQ(Audio::Of(world).Clip("Nothing"), 0);
    EXPECT_EQ(Audio::Of(world).Clip("../Sounds/Hit"), 0);  // nothing outside the sound folder's names
    // Names that match no sound file are turned down before the device is asked to load anything.
    EXPECT_TRUE(output.loaded.empty());
}

}  // namespace
}  // namespace engine
