/*
 * Starts from a ParticleEffect of default values and overwrites it member by member from the JSON
 * text. The Take helpers skip a member that is absent, so only the name is required. Malformed
 * text, a missing name or a value that get cannot convert raises a json exception, which
 * ReadParticleEffect turns into an empty result, so no half-read effect gets out.
 */
#include "engine/render/ParticleEffectFile.h"

#include "engine/motion/AssetJson.h"

namespace engine {
namespace {

using nlohmann::json;

// A JSON type that does not fit T throws, but a fraction read into an int field is cut off: a
// burst of 2.9 becomes 2.
template <typename T>
void Take(const json& in, const char* member, T& field) {
    if (auto found = in.find(member); found != in.end()) field = found->get<T>();
}

void TakeVec3(const json& in, const char* member, glm::vec3& field) {
    field = AssetJson::ReadVec3(in, member, field);
}

void TakeColor(const json& in, const char* member, Color& field) {
    if (auto found = in.find(member); found != in.end()) field = AssetJson::ReadVec4(*found);
}

}  // namespace

std::optional<ParticleEffect> ReadParticleEffect(std::string_view text, std::string* error) {
    try {
        const json in = json::parse(text);
        ParticleEffect effect;
        // Unlike find, at throws when the member is absent or the root is not an object.
        effect.name = in.at("name").get<std::string>();
        Take(in, "sprite", effect.sprite);
        Take(in, "additive", effect.additive);
        ParticleSettings& s = effect.settings;
        Take(in, "duration", s.duration);
        Take(in, "loop", s.loop);
        Take(in, "playOnEnable", s.playOnEnable);
        Take(in, "burst", s.burst);
        Take(in, "ratePerSecond", s.ratePerSecond);
        Take(in, "maxParticles", s.maxParticles);
        Take(in, "lifetimeMin", s.lifetimeMin);
        Take(in, "lifetimeMax", s.lifetimeMax);
        Take(in, "speedMin", s.speedMin);
        Take(in, "speedMax", s.speedMax);
        Take(in, "sizeMin", s.sizeMin);
        Take(in, "sizeMax", s.sizeMax);
        Take(in, "endSize", s.endSize);
        TakeColor(in, "startColor", s.startColor);
        TakeColor(in, "endColor", s.endColor);
        TakeVec3(in, "direction", s.direction);
        Take(in, "spreadDegrees", s.spreadDegrees);
        Take(in, "shapeRadius", s.shapeRadius);
        TakeVec3(in, "gravity", s.gravity);
        Take(in, "drag", s.drag);
        Take(in, "seed", s.seed);
        return effect;
    } catch (const json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace engine
