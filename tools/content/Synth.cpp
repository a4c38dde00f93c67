/*
 * Turns a recipe of voices into mono float samples and packs samples into a WAV file held in
 * memory. Render fixes the buffer's length first, then AddVoice sums each voice into that mix and
 * AddEcho runs over the finished sum, so one echo serves all voices. Within a voice, a sample
 * passes from oscillator to filter to envelope. Render does not level its result: Level is a
 * separate call that takes its gain from Measure and scales in place. Filter memory, phase and
 * random source belong to a single voice, so voices do not affect each other.
 */
#include "content/Synth.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace content::Synth {
namespace {

constexpr float TWO_PI = 2.0f * engine::PI;
constexpr float SILENCE = 1e-4f;       // -80 dB: an echo quieter than this has died away
constexpr float MAX_ECHO_TAIL = 3.0f;  // seconds an echo may ring past a one-shot's last voice
constexpr int SEMITONES = 12;
constexpr int A4_MIDI = 69;
constexpr float A4_HERTZ = 440.0f;

float FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

float ToDb(float level) {
    return level > 0.0f ? 20.0f * std::log10(level) : -std::numeric_limits<float>::infinity();
}

// The release fades from whatever level the envelope had at `length`, not from the sustain level.
// With an attack of 0.1 s and a length of 0.05 s it starts at 0.5, so a short note ends without a
// jump.
float EnvelopeAt(const Envelope& e, float length, float t) {
    auto held = [&](float time) {
        if (e.attack > 0.0f && time < e.attack) return time / e.attack;
        if (e.decay > 0.0f && time < e.attack + e.decay)
            return 1.0f - (1.0f - e.sustain) * (time - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < length) return held(t);
    if (!(e.release > 0.0f) || t >= length + e.release) return 0.0f;
    return held(length) * (1.0f - (t - length) / e.release);
}

/// A second-order low- or high-pass filter, run sample by sample.
class Biquad {
public:
    Biquad(const Filter& filter, int sampleRate) {
        // With no filter the default coefficients stay (_b0 is 1, the rest 0), and each sample
        // passes through unchanged.
        if (filter.type == FilterType::None) return;
        // The cutoff stays below half the sample rate, where the formulas stop working: at 44100
        // Hz it is held to 19845 Hz.
        const float nyquistSafe = std::min(filter.cutoff, 0.45f * static_cast<float>(sampleRate));
        const float w = TWO_PI * nyquistSafe / static_cast<float>(sampleRate);
        const float alpha = std::sin(w) / (2.0f * std::max(filter.resonance, 0.1f));
        const float c = std::cos(w);
        const float a0 = 1.0f + alpha;
        if (filter.type == FilterType::LowPass) {
            _b0 = (1.0f - c) / 2.0f / a0;
            _b1 = (1.0f - c) / a0;
        } else {
            _b0 = (1.0f + c) / 2.0f / a0;
            _b1 = -(1.0f + c) / a0;
        }
        _b2 = _b0;
        _a1 = -2.0f * c / a0;
        _a2 = (1.0f - alpha) / a0;
    }
    float operator()(float x) {
        const float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    float _b0 = 1.0f, _b1 = 0.0f, _b2 = 0.0f, _a1 = 0.0f, _a2 = 0.0f;
    float _x1 = 0.0f, _x2 = 0.0f, _y1 = 0.0f, _y2 = 0.0f;
};

// `phase` must lie in [0, 1). A square wave of duty 0.25 swings between 1.5 and -0.5: its mean is
// zero, but its peak is above 1.
float Oscillator(Wave wave, float phase, float duty, float noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(TWO_PI * phase);
        case Wave::Square:
            // Shifted by its mean, so a narrow pulse adds no offset that would click at its ends.
            return (phase < duty ? 1.0f : -1.0f) - (2.0f * duty - 1.0f);
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Noise:
            return noise;
    }
    return 0.0f;
}

float VoiceEnd(const Voice& voice) {
    return voice.start + voice.length + voice.envelope.release;
}

// Adds one voice into the mix; a loop's mix wraps, so a note ringing past the end sounds at the start.
void AddVoice(const Voice& voice, std::vector<float>& mix, bool wrap, int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    const auto first = static_cast<std::size_t>(std::lround(voice.start * rate));
    const auto count = static_cast<std::size_t>(std::lround((voice.length + voice.envelope.release) * rate));
    engine::Random random(voice.seed);
    Biquad filter(voice.filter, sampleRate);
    // Without a sweep the ratio is 1, and 1 to any power is 1, so the pitch also holds for a voice
    // of zero length, where t / length is no number.
    const float sweep = voice.pitchEnd > 0.0f && voice.length > 0.0f ? voice.pitchEnd / voice.pitch : 1.0f;
    float phase = 0.0f;
    float noise = random.Range(-1.0f, 1.0f);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Sweeps move in equal musical steps (exponentially), as a falling pitch is heard.
        const float frequency = voice.pitch * std::pow(sweep, std::min(t / voice.length, 1.0f));
        const float sample = Oscillator(voice.wave, phase, voice.duty, noise);
        // Phase is summed step by step rather than computed from t, so the wave stays continuous
        // while the frequency changes.
        phase += frequency / rate;
        if (phase >= 1.0f) {
            phase -= std::floor(phase);
            noise = random.Range(-1.0f, 1.0f);  // noise holds a value for one period of its pitch
        }
        // The envelope comes after the filter, so the release also fades out what the filter still
        // rings.
        const float value = filter(sample) * voice.volume * EnvelopeAt(voice.envelope, voice.length, t);
        std::size_t at = first + i;
        if (wrap) at %= mix.size();
        // Start and duration are rounded separately, so a one-shot's last sample can fall just
        // past the buffer; it is dropped.
        if (at < mix.size()) mix[at] += value;
    }
}

void AddEcho(const Echo& echo, std::vector<float>& mix, bool wrap, int sampleRate) {
    const auto delay = static_cast<std::size_t>(std::lround(echo.delay * static_cast<float>(sampleRate)));
    if (delay == 0 || delay >= mix.size()) return;
    std::vector<float> wet(mix.size(), 0.0f);
    // A loop's echo runs round twice so that its start already hears the repeats of its end.
    const int laps = wrap ? 2 : 1;
    for (int lap = 0; lap < laps; ++lap)
        for (std::size_t i = 0; i < mix.size(); ++i) {
            const bool before = i < delay;
            if (before && !wrap) continue;
            const std::size_t from = before ? i + mix.size() - delay : i - delay;
            wet[i] = mix[from] + echo.feedback * wet[from];
        }
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += echo.mix * wet[i];
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view note) {
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = STEPS[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#' || note[at] == 'b') semitone += note[at++] == '#' ? 1 : -1;
    // The length test comes first, so for "A#" the missing octave digit is never read.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') return std::nullopt;
    // Octave 4 starts at (4 + 1) * 12 = 60, so "A4" gives 60 + 9 = 69, exactly 440 Hz. "Cb4" gives
    // 59, the same as "B3".
    const int midi = (note[at] - '0' + 1) * SEMITONES + semitone;
    return A4_HERTZ * std::pow(2.0f, static_cast<float>(midi - A4_MIDI) / SEMITONES);
}

std::vector<float> Render(const Recipe& recipe, int sampleRate) {
    const bool loop = recipe.loopLength > 0.0f;
    float length = recipe.loopLength;
    if (!loop) {
        for (const Voice& voice : recipe.voices) length = std::max(length, VoiceEnd(voice));
        if (recipe.echo.delay > 0.0f && recipe.echo.feedback > 0.0f) {
            // Repeats fall by the feedback each delay: ring until they are below silence.
            const float repeats = std::log(SILENCE) / std::log(std::min(recipe.echo.feedback, 0.95f));
            length += std::min(repeats * recipe.echo.delay, MAX_ECHO_TAIL);
        } else {
            length += recipe.echo.delay;
        }
    }
    std::vector<float> mix(static_cast<std::size_t>(std::lround(length * static_cast<float>(sampleRate))),
                           0.0f);
    if (mix.empty()) return mix;
    for (const Voice& voice : recipe.voices) AddVoice(voice, mix, loop, sampleRate);
    AddEcho(recipe.echo, mix, loop, sampleRate);
    return mix;
}

Levels Measure(const std::vector<float>& samples) {
    double squares = 0.0;
    float peak = 0.0f;
    for (float sample : samples) {
        squares += static_cast<double>(sample) * sample;
        peak = std::max(peak, std::abs(sample));
    }
    const float rms =
        samples.empty() ? 0.0f : static_cast<float>(std::sqrt(squares / static_cast<double>(samples.size())));
    return {ToDb(peak), ToDb(rms)};
}

void Level(std::vector<float>& samples, float loudnessDb, float ceilingDb) {
    const Levels now = Measure(samples);
    // The peak of silence is minus infinity; going on would give an infinite gain and turn the
    // zeros into NaN.
    if (!std::isfinite(now.peakDb)) return;  // silence stays silence
    // The smaller gain wins. At -30 dB RMS and a -6 dB peak, a target of -18 asks for 12 dB but a
    // ceiling of -1 allows 5, so the result ends at -25 dB RMS.
    const float gainDb = std::min(loudnessDb - now.rmsDb, ceilingDb - now.peakDb);
    const float gain = FromDb(gainDb);
    for (float& sample : samples) sample *= gain;
}

std::string WaveFile(const std::vector<float>& samples, int sampleRate) {
    constexpr int BYTES_PER_SAMPLE = 2;
    constexpr float FULL_SCALE = 32767.0f;
    std::string file;
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    auto word = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BYTES_PER_SAMPLE);
    file += "RIFF";
    // The RIFF size leaves out its own 8 bytes: "WAVE" (4), the format chunk (8 + 16) and the data
    // header (8) make 36.
    word(36 + dataBytes, 4);
    file += "WAVEfmt ";
    word(16, 4);  // the size of the format chunk
    word(1, 2);   // PCM
    word(1, 2);   // mono
    word(static_cast<std::uint32_t>(sampleRate), 4);
    word(static_cast<std::uint32_t>(sampleRate * BYTES_PER_SAMPLE), 4);
    word(BYTES_PER_SAMPLE, 2);
    word(8 * BYTES_PER_SAMPLE, 2);
    file += "data";
    word(dataBytes, 4);
    for (float sample : samples) {
        // Clamping comes before the conversion, since a louder sample would not fit 16 bits. Full
        // scale is symmetric: -1 becomes -32767.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * FULL_SCALE));
        word(static_cast<std::uint16_t>(value), 2);
    }
    return file;
}

}  // namespace content::Synth
