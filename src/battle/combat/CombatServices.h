#pragma once
/// What the combat rules need from outside the simulation: the run's random generator, hit and
/// pickup sounds, the wall ray that bouncing bullets reflect on, and the save file that keeps the
/// hero's health after every hit. Everything is borrowed; the application wires it to the engine
/// once, and tests wire it to their own fakes. The systems that take it keep a reference, so it
/// must outlive them.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "profile/save/SaveFile.h"

struct CombatServices {
    engine::Random& random;
    /// Plays a clip by name; left empty, the rules are silent.
    std::function<void(std::string_view clip)> playSound;
    /// The surface normal of the first wall met by a ray of unlimited length from `from` along
    /// `direction`; none when the ray meets no wall (or nothing answers it).
    std::function<std::optional<engine::Vec2>(engine::Vec2 from, engine::Vec2 direction)> wallNormal;
    /// Where the profile is saved; none: nothing is written (a run played without a profile file).
    SaveFile* saveFile = nullptr;

    void PlaySound(std::string_view clip) const {
        if (playSound) playSound(clip);
    }
    std::optional<engine::Vec2> WallNormal(engine::Vec2 from, engine::Vec2 direction) const {
        return wallNormal ? wallNormal(from, direction) : std::nullopt;
    }
};
