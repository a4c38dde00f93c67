// Sound recipes: layers of oscillators for effects, and tracks of notes at a tempo for music,
// synthesised into levelled 16-bit WAV files.
#include "content/Assets.h"
#include "content/Source.h"
#include "content/Synth.h"

#include <fmt/format.h>

#include <cmath>

namespace content {
namespace {

using Synth::Voice;

// Reads the .toml files of a folder as sound recipes, flattens their layers and tracks into one
// list of voices and stores the rendered WAV under Sounds/. Recipe settles tempo and loop length
// first, since Track needs them to place its notes, then passes the tables to Layer or Track,
// which both start with Sound for the shared settings. A bad value is reported and replaced by a
// fallback so that reading can go on; Recipe therefore compares the number of mistakes before and
// after, and renders only if it has not grown.
constexpr std::string_view SOUND_KEYS = "loudness, echo, tempo, beats, layer, track";
constexpr std::string_view VOICE_KEYS = "wave, volume, duty, envelope, filter";
constexpr std::string_view LAYER_KEYS = "start, length, pitch, to, and wave, volume, duty, envelope, filter";
constexpr std::string_view TRACK_KEYS = "notes, step, gate, and wave, volume, duty, envelope, filter";
constexpr double MAX_LENGTH = 60.0;  // seconds of any one sound
// Both limits are in decibels.
constexpr double MIN_LOUDNESS = -40.0, MAX_LOUDNESS = -6.0;
constexpr double MAX_FEEDBACK = 0.9;  // repeats must die away
constexpr float DEFAULT_GATE = 0.8f;  // share of a note's time it sounds before its release
constexpr char HOLD = '-';
constexpr char REST = '.';

// These numbers are cast straight to Synth::Wave, so they must agree with that enum; the same
// holds for FILTER and Synth::FilterType.
const EnumDef WAVE{"wave", {{"sine", 0}, {"square", 1}, {"saw", 2}, {"triangle", 3}, {"noise", 4}}};
const EnumDef FILTER{"filter", {{"lowpass", 1}, {"highpass", 2}}};

// Takes a note name or a number of hertz. An empty result means the key is absent or its mistake
// is already reported, so callers may simply supply a default.
std::optional<float> Pitch(Fields& fields, std::string_view key, bool required) {
    const toml::node* node = fields.Take(key, required);
    if (!node) return std::nullopt;
    if (const auto* text = node->as_string()) {
        if (auto frequency = Synth::NoteFrequency(text->get())) return frequency;
        fields.Error(
            *node,
            fmt::format("`{}`: '{}' is no note; write a letter, an optional # or b and an octave (\"C#4\")",
                        key, text->get()));
        return std::nullopt;
    }
    std::optional<double> hertz =
        Value::Number(fields.context(), *node, fmt::format("{}: `{}`", fields.what(), key));
    // Written as a negated comparison so that NaN is refused too.
    if (hertz && !(*hertz > 0.0)) {
        fields.Error(*node, fmt::format("`{}` must be above 0 hertz", key));
        return std::nullopt;
    }
    return hertz ? std::optional<float>(static_cast<float>(*hertz)) : std::nullopt;
}

// The upper limit is inclusive, and the fallback serves both a missing and a refused value: a
// tempo of 500 is reported and read as 120. The fallback itself is not checked against the range,
// which lets callers pass 0 for a missing value.
float Number(Fields& fields, std::string_view key, double low, double high, float fallback) {
    std::optional<double> value = AssetValue::AtLeast(fields, key, low);
    if (value && *value > high) {
        fields.Error(*fields.table().get(key), fmt::format("`{}` must be at most {}", key, high));
        return fallback;
    }
    return value ? static_cast<float>(*value) : fallback;
}

// What layers and tracks share: the oscillator, its level, envelope and filter.
void Sound(Fields& fields, Voice& voice) {
    voice.wave = static_cast<Synth::Wave>(fields.Enum("wave", WAVE, true).value_or(0));
    voice.volume = Number(fields, "volume", 0.0, 1.0, 1.0f);
    voice.duty = Number(fields, "duty", 0.05, 0.95, 0.5f);
    if (const toml::table* envelope = fields.Table("envelope")) {
        Fields e(fields.context(), *envelope, fields.what() + " envelope");
        // The present value is the fallback, so a key left out keeps the default that Voice came
        // with.
        voice.envelope.attack = Number(e, "attack", 0.0, MAX_LENGTH, voice.envelope.attack);
        voice.envelope.decay = Number(e, "decay", 0.0, MAX_LENGTH, voice.envelope.decay);
        voice.envelope.sustain = Number(e, "sustain", 0.0, 1.0, voice.envelope.sustain);
        voice.envelope.release = Number(e, "release", 0.0, MAX_LENGTH, voice.envelope.release);
        e.Done("attack, decay, sustain, release");
    }
    if (const toml::table* filter = fields.Table("filter")) {
        Fields f(fields.context(), *filter, fields.what() + " filter");
        voice.filter.type = static_cast<Synth::FilterType>(f.Enum("type", FILTER, true).value_or(0));
        voice.filter.cutoff = Number(f, "cutoff", 20.0, 20000.0, voice.filter.cutoff);
        voice.filter.resonance = Number(f, "resonance", 0.1, 20.0, voice.filter.resonance);
        f.Done("type, cutoff, resonance");
    }
}

void Layer(Fields& fields, Synth::Recipe& recipe) {
    Voice voice;
    Sound(fields, voice);
    voice.start = Number(fields, "start", 0.0, MAX_LENGTH, 0.0f);
    voice.length = Number(fields, "length", 0.0, MAX_LENGTH, voice.length);
    voice.pitch = Pitch(fields, "pitch", true).value_or(voice.pitch);
    // Pitch refuses 0 in a file, so 0 here can only mean that no usable end pitch was given.
    voice.pitchEnd = Pitch(fields, "to", false).value_or(0.0f);
    // The seed follows the voice's place in the recipe, starting at 1, so voices differ from each
    // other and the same recipe gives the same seeds each time.
    voice.seed = recipe.voices.size() + 1;
    fields.Done(LAYER_KEYS);
    recipe.voices.push_back(voice);
}

// A track's notes, one a step: a note ("C4"), "-" to hold the one before a step longer, "." to
// rest. A pattern shorter than the loop repeats until the loop's end.
void Track(Fields& fields, Synth::Recipe& recipe, float beat, float loopBeats) {
    Voice sound;
    Sound(fields, sound);
    const float step = Number(fields, "step", 0.0625, 16.0, 1.0f);
    const float gate = Number(fields, "gate", 0.05, 1.0, DEFAULT_GATE);
    const toml::node* notesNode = fields.Take("notes", true);
    std::optional<std::string> notes =
        notesNode ? Value::String(fields.context(), *notesNode, fields.what() + ": `notes`") : std::nullopt;
    // The keys are checked before the early return, so a track without notes still has its other
    // mistakes reported.
    fields.Done(TRACK_KEYS);
    if (!notes) return;
    struct Note {
        float frequency;
        int start;
        int steps;
    };
    std::vector<Note> pattern;
    int steps = 0;
    // Splits at spaces; the last token has none after it, so the clamp ends it at the string's
    // end. "C4 - . E4" gives C4 at step 0 for 2 steps, a rest, and E4 at step 3, with steps at 4.
    for (std::size_t at = 0; at < notes->size();) {
        const std::size_t end = std::min(notes->find(' ', at), notes->size());
        const std::string token = notes->substr(at, end - at);
        at = end + 1;
        if (token.empty()) continue;
        if (token.size() == 1 && token[0] == HOLD) {
            // A hold must touch the note it lengthens. In "C4 . -" the note ends at step 1 while
            // steps is 2, so the hold after the rest is refused.
            if (pattern.empty() || pattern.back().start + pattern.back().steps != steps) {
                fields.Error(*notesNode, fmt::format("'-' at step {} holds no note", steps + 1));
                return;
            }
            ++pattern.back().steps;
        } else if (!(token.size() == 1 && token[0] == REST)) {
            std::optional<float> frequency = Synth::NoteFrequency(token);
            if (!frequency) {
                fields.Error(*notesNode,
                             fmt::format("'{}' at step {} is no note, '-' or '.'", token, steps + 1));
                return;
            }
            pattern.push_back({*frequency, steps, 1});
        }
        ++steps;
    }
    const float patternBeats = static_cast<float>(steps) * step;
    // The test for no steps also protects the division below from a zero length; the small margin
    // absorbs float rounding in steps such as 0.1.
    if (steps == 0 || patternBeats > loopBeats + 1e-4f) {
        fields.Error(*notesNode,
                     fmt::format("the notes last {} beats; the loop is {} beats", patternBeats, loopBeats));
        return;
    }
    // Only whole rounds are placed: a pattern of 6 beats in a loop of 16 plays twice and leaves
    // the last 4 beats without notes. The margin keeps a quotient just under a whole number from
    // losing a round.
    const int repeats = static_cast<int>(std::floor(loopBeats / patternBeats + 1e-4f));
    for (int round = 0; round < repeats; ++round)
        for (const Note& note : pattern) {
            Voice voice = sound;
            voice.pitch = note.frequency;
            // Beats become seconds here. With 0.5 s a beat, a pattern of 8 beats and a step of
            // 0.5, a note at step 3 of the second round starts at (8 + 1.5) * 0.5 = 4.75 s.
            voice.start =
                (static_cast<float>(round) * patternBeats + static_cast<float>(note.start) * step) * beat;
            // Two steps of 0.5 beats at 0.5 s a beat and a gate of 0.8 sound for 0.4 s of their
            // 0.5 s.
            voice.length = static_cast<float>(note.steps) * step * beat * gate;
            voice.seed = recipe.voices.size() + 1;
            recipe.voices.push_back(voice);
        }
}

void Recipe(const std::filesystem::path& file, Context& context, Assets& assets) {
    std::optional<std::string> name = AssetValue::NameOf(file, context);
    std::optional<toml::table> table = ParseFile(file, context.diagnostics);
    if (name) assets.names["sound"].insert(*name);  // a file that exists names a sound, well-formed or not
    if (!name || !table) return;
    // The diagnostics are shared by all files, so only mistakes added from here on count against
    // this sound.
    const std::size_t mistakesBefore = context.diagnostics.mistakes().size();
    Fields fields(context, *table, fmt::format("sound '{}'", *name));
    Synth::Recipe recipe;
    recipe.loudnessDb = Number(fields, "loudness", MIN_LOUDNESS, MAX_LOUDNESS, recipe.loudnessDb);
    if (const toml::table* echo = fields.Table("echo")) {
        Fields e(context, *echo, fields.what() + " echo");
        recipe.echo.delay = Number(e, "delay", 0.01, 2.0, 0.0f);
        recipe.echo.feedback = Number(e, "feedback", 0.0, MAX_FEEDBACK, recipe.echo.feedback);
        recipe.echo.mix = Number(e, "mix", 0.0, 1.0, recipe.echo.mix);
        e.Done("delay, feedback, mix");
    }
    // One of these keys is enough to make it music, so a track without tempo and beats is
    // reported.
    const bool music = fields.Has("tempo") || fields.Has("beats") || fields.Has("track");
    float beat = 0.0f, beats = 0.0f;
    if (music) {
        // Seconds in a beat: a tempo of 120 gives 0.5, and 64 such beats make a loop of 32 s.
        beat = 60.0f / Number(fields, "tempo", 20.0, 400.0, 120.0f);
        beats = Number(fields, "beats", 1.0, 1024.0, 0.0f);
        if (!fields.Has("tempo") || !fields.Has("beats"))
            fields.Error("music needs `tempo` (beats a minute) and `beats` (the loop's length)");
        recipe.loopLength = beat * beats;
        if (recipe.loopLength > MAX_LENGTH)
            fields.Error(fmt::format("the loop lasts {} s; at most {}", recipe.loopLength, MAX_LENGTH));
    }
    for (std::string_view key : {"layer", "track"}) {
        const toml::array* list = fields.Array(key);
        if (!list) continue;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const toml::table* entry = list->get(i)->as_table();
            const std::string what = fmt::format("sound '{}' {} {}", *name, key, i + 1);
            if (!entry) {
                context.diagnostics.Error(Where(*list->get(i)),
                                          what + " must be a table ([[" + std::string(key) + "]])");
                continue;
            }
            Fields voice(context, *entry, what);
            if (key == "layer")
                Layer(voice, recipe);
            else
                Track(voice, recipe, beat, beats);
        }
    }
    // This has to wait until the loop above has taken both arrays.
    fields.Done(SOUND_KEYS);
    // A track of nothing but rests adds no voices and ends up here as well.
    if (recipe.voices.empty()) {
        fields.Error("a sound needs at least one [[layer]] (or, for music, [[track]])");
        return;
    }
    if (context.diagnostics.mistakes().size() > mistakesBefore)
        return;  // a half-read recipe is not worth synthesising
    std::vector<float> samples = Synth::Render(recipe);
    // Levelling changes the samples in place, so it must come between rendering and the conversion
    // to a file.
    Synth::Level(samples, recipe.loudnessDb);
    assets.files[fmt::format("Sounds/{}.wav", *name)] = Synth::WaveFile(samples);
}

}  // namespace

void AssetStages::Sounds(const std::filesystem::path& folder, Context& context, Assets& assets) {
    // Recipe reports and returns on a mistake, so one bad file does not keep the others from being
    // built.
    for (const std::filesystem::path& file : AssetValue::FilesOf(folder, ".toml"))
        Recipe(file, context, assets);
}

}  // namespace content
