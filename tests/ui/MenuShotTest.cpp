// Every tab and popup of the main menu drawn by the real game off screen, in the three screen
// shapes, empty and full, saved beside the build for a look. Each shot must show the controls a
// thumb needs, reachable and with their texts.

#include "app/Application.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

constexpr float FRAME = Application::FRAME_SECONDS;
constexpr float THUMB = 96.0f;  // canvas units: the smallest control a thumb hits surely

struct Shape {
    const char* name;
    glm::ivec2 size;
};

class MenuShot : public ::testing::TestWithParam<Shape> {
protected:
    MenuShot() {
        std::random_device random;
        data = std::filesystem::temp_directory_path() / ("cinderdeep-menushots-" + std::to_string(random()));
        std::filesystem::create_directories(data);
    }
    ~MenuShot() override {
        app.reset();
        std::filesystem::remove_all(data);
    }
    void Start(const std::function<void(ProfileContext&)>& change = {}) {
        app.reset();
        Contexts::sharedInstance(std::make_unique<Contexts>());
        ApplicationOptions options;
        options.dataDir = data;
        options.resources = CINDERDEEP_RESOURCES;
        options.size = GetParam().size;
        options.cheats = true;
        options.sound = false;
        options.seed = 1;
        options.clock = &clock;
        app = std::make_unique<Application>(options);
        ProfileContext& profile = Contexts::sharedInstance().profile();
        profile.tutorial()->firstStart = false;
        profile.tutorial()->reward = true;
        if (change) change(profile);
        Run(1.0f);
        Tap("EnumPopup/Window/List/Item1");  // the A/B pick of a tester's start
        Run(2.5f);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            clock.AdvanceSeconds(FRAME);
            app->Frame(FRAME);
        }
    }
    void Tap(const char* path) {
        engine::Selectable* control = engine::Controls::Find(app->world(), path);
        ASSERT_NE(control, nullptr) << path;
        const engine::Vec2 at = control->gameObject().Get<engine::UiRect>()->ScreenCenter();
        app->touches().Down(0, at);
        Run(FRAME);
        app->touches().Up(0, at);
        Run(0.6f);
    }
    /// Saves the screen; every listed text must be on a reachable control at least a thumb big.
    void Shot(const std::string& what, const std::vector<std::string>& texts) {
        std::string error;
        const std::string file =
            std::string(CINDERDEEP_SHOTS) + "/menu-" + what + "-" + GetParam().name + ".png";
        EXPECT_TRUE(app->SaveScreen(file, &error)) << error;
        std::vector<std::string> shown;
        for (const auto& control : engine::Controls::Reachable(app->world())) {
            shown.push_back(control.text);
            const engine::Vec2 size =
                control.control->gameObject().Get<engine::UiRect>()->CanvasBounds().size();
            EXPECT_GE(std::min(size.x, size.y), THUMB) << what << ": " << control.path;
        }
        for (const std::string& text : texts) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << what << " lacks " << text;
        }
    }

    engine::ManualClock clock{*engine::ParseIsoTicks("2026-01-05T10:00:00")};
    std::filesystem::path data;
    std::unique_ptr<Application> app;
};

}  // namespace

TEST_P(MenuShot, EveryTabEmptyAndFull) {
    Start();
    Shot("world", {"Play", "Shop", "Gear", "World", "Talents", "Cheats"});
    Tap("World/Arrows/Next");
    Shot("world-last", {"<"});
    Tap("Tabs/Shop");
    Shot("shop", {"Shop", "World"});
    Tap("Tabs/Cheats");
    Shot("cheats", {"Reset progress", "Restore energy"});
    Tap("Tabs/Talents");
    Shot("talents", {});
    Tap("Tabs/Equipment");
    Shot("equipment", {});

    // Full: every dungeon open, a purse and a bag full of everything, the timed reward taken.
    Start([this](ProfileContext& profile) {
        profile.dungeons()->progress = 100;
        profile.ReplaceGold(1234567);
        profile.ReplaceCrystal(9876);
        profile.ReplaceEnergy(3, clock.Now() + 300 * engine::TICKS_PER_SECOND);
        for (ShopItemState& state : profile.shop()->itemStates) {
            if (state.longVals.empty() || state.intVals.empty()) continue;
            state.longVals[0] = clock.Now();  // the timed reward was just taken
            state.intVals[0] = 1;
        }
    });
    Shot("world-full", {"Play"});
    Tap("Tabs/Shop");
    Shot("shop-taken", {});
}

TEST_P(MenuShot, Popups) {
    Start([](ProfileContext& profile) { profile.ReplaceEnergy(3, 0); });
    Tap("Currency/Energy");
    Shot("energy-popup", {"Watch", "X"});
    Tap("AddEnergyPopup/Window/Close");
    Start([](ProfileContext& profile) { profile.tutorial()->reward = false; });
    Shot("congratulations", {"Take"});
}

std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), 'x', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuShot,
                         ::testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x19", {540, 1170}},
                                           Shape{"3x4", {720, 960}}),
                         ShapeName);
