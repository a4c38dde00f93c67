/*
 * Owns one complete Application together with the clock and data folder it runs on, so a test
 * built on it starts from a new profile. The constructor installs new Contexts as the shared
 * instance before it creates the application, and contexts() then hands out that same instance.
 * Time moves only through RunFor, which Tap also uses.
 */
#pragma once
// The real game drawn off screen with the compiled content, past every lesson, in a fresh data
// folder: frames at the game's own rate on a clock of its own, and taps on controls by path.

#include "app/Application.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "support/Lessons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace testing_support {

class DrawnGame {
public:
    static constexpr float FRAME = Application::FRAME_SECONDS;

    DrawnGame(const char* folderName, glm::ivec2 size) {
        std::random_device random;
        data = std::filesystem::temp_directory_path() / (folderName + std::to_string(random()));
        std::filesystem::create_directories(data);
        Contexts::sharedInstance(std::make_unique<Contexts>());
        ApplicationOptions options;
        options.dataDir = data;
        options.resources = CINDERDEEP_RESOURCES;
        options.size = size;
        options.sound = false;
        options.seed = 1;
        options.clock = &clock;
        app = std::make_unique<Application>(options);
        SettleLessons(contexts());
    }
    ~DrawnGame() {
        // The application goes first, while the folder it was given as its data folder still
        // exists.
        app.reset();
        std::filesystem::remove_all(data);
    }
    DrawnGame(const DrawnGame&) = delete;
    DrawnGame& operator=(const DrawnGame&) = delete;

    void RunFor(float seconds) {
        // The count is cut down to whole frames, so a span shorter than FRAME runs none.
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            clock.AdvanceSeconds(FRAME);
            app->Frame(FRAME);
        }
    }
    void Tap(std::string_view path) {
        engine::Selectable* control = engine::Controls::Find(app->world(), path);
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_NE(control, nullptr) << path;
        const engine::Vec2 at = control->gameObject().Get<engine::UiRect>()->ScreenCenter();
        app->touches().Down(0, at);
        // Press and release each get a frame of their own, so the control meets them one after the
        // other.
        RunFor(FRAME);
        app->touches().Up(0, at);
        RunFor(FRAME);
    }
    Contexts& contexts() { return Contexts::sharedInstance(); }

    engine::ManualClock clock{*engine::ParseIsoTicks("2026-01-05T10:00:00")};
    std::filesystem::path data;
    std::unique_ptr<Application> app;
};

}  // namespace testing_support
