// Every tab and popup of the main menu drawn by the real game off screen, in the three screen
// shapes, empty and full, saved beside the build for a look. Each shot must show the controls a
// thumb needs, reachable and with their texts.

#include "MenuFixture.h"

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

namespace {

constexpr float THUMB = 96.0f;  // canvas units: the smallest control a thumb hits surely

struct Shape {
    const char* name;
    glm::ivec2 size;
};

class MenuShot : public MenuFixture, public ::testing::TestWithParam<Shape> {
protected:
    using MenuFixture::Run;
    MenuShot() {
        screen = GetParam().size;
        draws = true;
    }
    /// A tester's start (the cheats tab shown) on the menu.
    /// The menu of a player with every tab unlocked.
    void Open(const std::function<void(ProfileContext&)>& change = {}) {
        Start(
            [&](ProfileContext& profile) {
                profile.dungeons()->runs = 5;
                if (change) change(profile);
            },
            true);
    }
    /// Taps the control and lets its popup or page settle.
    void Press(std::string_view path) {
        Tap(path);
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
};

}  // namespace

TEST_P(MenuShot, EveryTabEmptyAndFull) {
    Open();
    Shot("world", {"Play", "Shop", "Gear", "World", "Talents", "Cheats"});
    Press("World/Arrows/Next");
    Shot("world-last", {"<"});
    Press("Tabs/Shop");
    Shot("shop", {"Shop", "World"});
    Press("Tabs/Cheats");
    Shot("cheats", {"Reset progress", "Restore energy"});
    Press("Tabs/Talents");
    Shot("talents", {});
    Press("Tabs/Equipment");
    Shot("equipment", {});

    // Full: every dungeon open, a purse and a bag full of everything, the timed reward taken.
    Open([this](ProfileContext& profile) {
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
    Press("Tabs/Shop");
    Shot("shop-taken", {});
}

TEST_P(MenuShot, Popups) {
    Open([](ProfileContext& profile) { profile.ReplaceEnergy(3, 0); });
    Press("Currency/Energy");
    Shot("energy-popup", {"Watch", "X"});
    Press("AddEnergyPopup/Window/Close");
    Open([](ProfileContext& profile) { profile.tutorial()->reward = false; });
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
