/*
 * Parses a model's clip file and builds its Clips, letting the JSON library's exceptions carry any
 * failure up to ReadClips. ReadClip fills one clip and calls ReadKeys for each channel of each
 * part. ReadClips is the one place that catches, so a single bad value rejects the whole file and
 * no half-read clips are returned.
 */
#include "engine/motion/ClipFile.h"

#include "engine/motion/AssetJson.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

template <typename T, typename Read>
std::vector<Key<T>> ReadKeys(const json& part, const char* channel, Read read) {
    std::vector<Key<T>> keys;
    auto found = part.find(channel);
    // A missing channel yields no keys, which later leaves that property of the part untouched.
    if (found == part.end()) return keys;
    // get_ref throws unless the value really is an array; iterating the json value directly would
    // also accept an object or a single number.
    for (const json& key : found->get_ref<const json::array_t&>())
        keys.push_back({key.at("time").get<float>(), read(key.at("value"))});
    // Sampling searches the keys by bisection and so relies on this order. Equal times pass, which
    // allows a sudden jump between two values.
    if (!std::is_sorted(keys.begin(), keys.end(),
                        [](const auto& a, const auto& b) { return a.time < b.time; }))
        throw json::other_error::create(501, std::string(channel) + " keys are out of time order", &part);
    return keys;
}

Clip ReadClip(const json& in) {
    Clip clip;
    clip.name = in.at("name").get<std::string>();
    clip.length = in.at("length").get<float>();
    clip.loop = in.value("loop", false);
    for (const json& part : in.at("parts").get_ref<const json::array_t&>()) {
        PartCurves curves;
        curves.part = part.at("part").get<std::string>();
        // The lambda picks one overload, since ReadVec3 also has a form that takes a member name.
        curves.position =
            ReadKeys<Vec3>(part, "position", [](const json& v) { return AssetJson::ReadVec3(v); });
        curves.rotation =
            ReadKeys<Quat>(part, "rotation", [](const json& v) { return AssetJson::ReadQuat(v); });
        curves.scale = ReadKeys<Vec3>(part, "scale", [](const json& v) { return AssetJson::ReadVec3(v); });
        clip.parts.push_back(std::move(curves));
    }
    if (auto events = in.find("events"); events != in.end())
        for (const json& event : events->get_ref<const json::array_t&>())
            clip.events.push_back({event.at("time").get<float>(), event.at("name").get<std::string>()});
    return clip;
}

}  // namespace

// The first clip wins if names repeat. The pointer leads into clips and lasts only until that
// vector changes.
const Clip* ModelClips::Find(std::string_view name) const {
    for (const Clip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

std::optional<ModelClips> ReadClips(std::string_view text, std::string* error) {
    try {
        const json in = json::parse(text);
        ModelClips result;
        result.model = in.at("model").get<std::string>();
        for (const json& clip : in.at("clips").get_ref<const json::array_t&>())
            result.clips.push_back(ReadClip(clip));
        return result;
    } catch (const json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace engine
