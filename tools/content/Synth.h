#pragma once
/// The sound synthesiser of the content compiler: renders a recipe of voices (oscillators with a
/// pitch sweep, an envelope and a filter) into samples, adds an echo, levels the result and
/// writes it as a 16-bit WAV file. Times are seconds, pitches hertz, levels linear (1 is full
/// scale) unless a name says dB.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content::Synth {

constexpr int SAMPLE_RATE = 44100;
constexpr float PEAK_CEILING_DB = -1.0f;  // no sample louder, so nothing clips after decoding

enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// Attack to full, decay to the sustain level, held until the voice's length ends, then released.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;  // a share of full
    float release = 0.05f;
};

enum class FilterType { None, LowPass, HighPass };

struct Filter {
    FilterType type = FilterType::None;
    float cutoff = 1000.0f;    // hertz
    float resonance = 0.707f;  // the filter's Q; higher rings at the cutoff
};

struct Voice {
    Wave wave = Wave::Sine;
    float start = 0.0f;
    float length = 0.1f;  // until the release begins
    float pitch = 440.0f;
    float pitchEnd = 0.0f;  // the pitch the voice sweeps to over its length; 0 for none
    float volume = 1.0f;
    float duty = 0.5f;  // of a square wave
    Envelope envelope;
    Filter filter;
    std::uint64_t seed = 1;  // of a noise voice
};

struct Echo {
    float delay = 0.0f;     // 0 for none
    float feedback = 0.3f;  // share of each repeat carried to the next
    float mix = 0.3f;       // share of the repeats added to the dry sound
};

struct Recipe {
    std::vector<Voice> voices;
    Echo echo;
    /// A loop is exactly this long and what rings past its end sounds again from its start, so it
    /// joins cleanly; 0 for a one-shot, which lasts until its last voice and echo have died away.
    float loopLength = 0.0f;
    float loudnessDb = -18.0f;  // the RMS level it is brought to, unless the peak ceiling stops it
};

/// The frequency of a note name: "A4" is 440, "C#5", "Eb3"; none when it is not a note.
std::optional<float> NoteFrequency(std::string_view note);

/// The mixed samples, before levelling.
std::vector<float> Render(const Recipe& recipe, int sampleRate = SAMPLE_RATE);

/// Scales the samples to the RMS level, or lower when that would put a peak above the ceiling.
void Level(std::vector<float>& samples, float loudnessDb, float ceilingDb = PEAK_CEILING_DB);

struct Levels {
    float peakDb;
    float rmsDb;
};
Levels Measure(const std::vector<float>& samples);

/// A mono 16-bit PCM WAV file of the samples (clamped to full scale).
std::string WaveFile(const std::vector<float>& samples, int sampleRate = SAMPLE_RATE);

}  // namespace content::Synth
