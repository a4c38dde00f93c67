#pragma once
// The real game in a test: a program on a scratch data folder, a clock that moves only with the
// frames the test runs, and a finger that taps controls by their path. It runs without a window,
// or drawn off screen at a screen's size for the tests that look at its pictures.

#include "app/Application.h"
#include "ecs/Contexts.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "support/Headless.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

namespace testing_support {

class TestGame {
public:
    static constexpr float FRAME = Application::FRAME_SECONDS;

    TestGame(std::string_view folderPrefix, std::filesystem::path resources)
        : folder(folderPrefix), resources(std::move(resources)) {}

    /// A program on this folder, resources and clock, with seed 1, without a window or sound.
    ApplicationOptions Options() { return HeadlessOptions(data, resources, clock); }
    /// The same program drawing off screen at this size.
    ApplicationOptions DrawnOptions(glm::ivec2 size) {
        ApplicationOptions options = Options();
        options.window = true;
        options.size = size;
        return options;
    }
    /// A new program over fresh contexts in place of the last, which ends first.
    void Launch(const ApplicationOptions& options) {
        app.reset();
        app = StartHeadless(options);
    }

    /// Runs this many seconds of frames, at least one, with the clock moved by each.
    void Run(float seconds) {
        const int frames = std::max(1, static_cast<int>(std::lround(seconds / FRAME)));
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceSeconds(FRAME);
            app->Frame(FRAME);
        }
    }
    /// A finger down and up on the middle of the control; fails when no active control has the path.
    void Tap(std::string_view path) {
        engine::Selectable* control = engine::Controls::Find(app->world(), path);
        ASSERT_NE(control, nullptr) << path;
        const engine::Vec2 at = control->gameObject().Get<engine::UiRect>()->ScreenCenter();
        app->touches().Down(0, at);
        Run(FRAME);
        app->touches().Up(0, at);
        Run(FRAME);
    }
    /// The contexts of the program running now.
    static Contexts& contexts() { return Contexts::sharedInstance(); }

    ScratchFolder folder;
    std::filesystem::path data = folder.path();
    std::filesystem::path resources;
    engine::ManualClock clock{*engine::ParseIsoTicks("2026-01-05T10:00:00")};
    std::unique_ptr<Application> app;  // declared last, so it ends before its clock and folder
};

}  // namespace testing_support
