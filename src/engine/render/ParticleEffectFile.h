#pragma once
/// Reads a compiled particle effect ("Effects/<name>.json", made by the content compiler): the
/// settings of a ParticleSystem, the sprite its particles are drawn with and how they blend. The
/// file's members are those of ParticleSettings, by the same names, with colours as [r, g, b, a]
/// and vectors as [x, y, z]; members left out keep the settings' defaults.
///
///     {"name": "spark_burst", "sprite": "soft_disc", "additive": true, "burst": 24, ...}

#include "engine/render/ParticleSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ParticleEffect {
    std::string name;
    std::string sprite;     // the sprite's name in the atlas; empty for the graphics' soft disc
    bool additive = false;  // drawn with the additive material (sparks, glows) or the sprite one
    ParticleSettings settings;
};

/// The effect of a file, or none with the reason in `error` when it is not an effect file.
std::optional<ParticleEffect> ReadParticleEffect(std::string_view json, std::string* error = nullptr);

}  // namespace engine
