#pragma once
// The real game started the way tests start it: on a data folder of their own, without a window
// or sound, on a clock the test moves and with a fixed seed.

#include "app/Application.h"
#include "ecs/Contexts.h"

#include <filesystem>
#include <memory>

namespace testing_support {

inline ApplicationOptions HeadlessOptions(const std::filesystem::path& data,
                                          const std::filesystem::path& resources, engine::LocalClock& clock,
                                          std::uint64_t seed = 1) {
    ApplicationOptions options;
    options.dataDir = data;
    options.resources = resources;
    options.window = false;
    options.sound = false;
    options.seed = seed;
    options.clock = &clock;
    return options;
}

/// A new program over fresh contexts, as a restart makes one.
inline std::unique_ptr<Application> StartHeadless(const ApplicationOptions& options) {
    Contexts::sharedInstance(std::make_unique<Contexts>());
    return std::make_unique<Application>(options);
}

}  // namespace testing_support
