/*
 * Starts the real program, brings it to the main menu and drives it through simulated touches on
 * controls named by path. Start launches, edits the loaded profile and then runs frames until the
 * menu scene is up; the other methods work on the running app, so a test calls Start first.
 * Control looks for something that can be pressed, while Find and TextAt look for objects below
 * the scene root named "Menu".
 */
#include "MenuFixture.h"

#include "app/BootstrapController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "library/LibraryData.h"
#include "support/Lessons.h"
#include "ui/menu/MainMenuController.h"
#include "widgets/TransformExtensions.h"

MenuFixture::MenuFixture() : TestGame("cinderdeep-menu", CINDERDEEP_RESOURCES) {}

void MenuFixture::Start(const std::function<void(ProfileContext&)>& change, bool cheats) {
    ApplicationOptions options = DrawnOptions(screen);
    options.window = draws;  // the screen's size lays the menu out even when nothing draws
    options.cheats = cheats;
    Launch(options);
    profile().tutorial()->firstStart = false;
    if (settleTutorialReward) profile().tutorial()->reward = true;
    if (settleTutorials) {
        testing_support::SettleLessons(contexts());
    }
    // Runs after the settings above, so a test can undo them: the shot of the congratulations
    // popup sets reward back to false here.
    if (change) change(profile());
    // With cheats the start-up asks for the A/B group first: the first one listed will do.
    for (int i = 0; i < 600 && scene() != SceneState::MAIN_MENU; ++i) {
        if (cheats && Control("EnumPopup/Window/List/Item0") != nullptr) {
            Tap("EnumPopup/Window/List/Item0");
            continue;
        }
        Run(FRAME);
    }
    // The loop gives up after 600 rounds, so a start-up that gets stuck fails here instead of
    // hanging. ASSERT_EQ returns from Start only; the calling test goes on.
    ASSERT_EQ(scene(), SceneState::MAIN_MENU);
    Run(1.0f);  // the loading overlay uncovers the menu
}

engine::Selectable* MenuFixture::Control(std::string_view path) {
    return engine::Controls::Find(app->world(), path);
}

void MenuFixture::TapTwice(std::string_view path) {
    engine::Selectable* control = Control(path);
    ASSERT_NE(control, nullptr) << path;
    const engine::Vec2 at = control->gameObject().Get<engine::UiRect>()->ScreenCenter();
    // Both fingers go down before a frame runs, so the menu meets them in the same frame.
    app->touches().Down(0, at);
    app->touches().Down(1, at + engine::Vec2(4.0f, 0.0f));
    Run(FRAME);
    app->touches().Up(0, at);
    app->touches().Up(1, at + engine::Vec2(4.0f, 0.0f));
    Run(FRAME);
}

void MenuFixture::Reveal(std::string_view path) {
    constexpr int MAX_DRAGS = 8;
    constexpr float STEP = 40.0f;  // pixels a frame
    for (int drag = 0; drag < MAX_DRAGS; ++drag) {
        // Looked up again for each drag, as frames have run since the last one.
        engine::Selectable* control = Control(path);
        ASSERT_NE(control, nullptr) << path;
        const engine::Vec2 center = control->gameObject().Get<engine::UiRect>()->ScreenCenter();
        // Asks which control lies at that point, so one that is covered or scrolled out of view
        // does not count as revealed.
        if (engine::Controls::At(app->world(), center) == control) return;
        const glm::ivec2 screen = engine::Ui::Of(app->world()).screenSize();
        engine::Vec2 finger{screen.x * 0.5f, screen.y * 0.6f};
        app->touches().Down(0, finger);
        Run(FRAME);
        // Six steps of 40 pixels move the finger up by 240: on a 960 pixel high screen from 576 to
        // 336.
        for (int i = 0; i < 6; ++i) {
            finger.y -= STEP;
            app->touches().Move(0, finger);
            Run(FRAME);
        }
        app->touches().Up(0, finger);
        Run(1.0f);
    }
    FAIL() << path << " never came under a finger";
}

engine::GameObject* MenuFixture::Find(std::string_view path) {
    engine::Scene* scene = app->world().FindScene("MainMenu");
    if (scene == nullptr) return nullptr;
    for (std::size_t i = 0; i < scene->rootCount(); ++i) {
        if (scene->root(i).name() != "Menu") continue;
        return TransformExtensions::FindChildByPath(app->world(), &scene->root(i), path);
    }
    return nullptr;
}

std::string MenuFixture::TextAt(std::string_view path) {
    engine::GameObject* object = Find(path);
    return object != nullptr ? engine::Controls::TextOf(*object)
                             : std::string("<none: ") + std::string(path) + ">";
}

// Needs the MainMenu scene to be loaded, since the scene pointer is used unchecked.
MainMenuUI& MenuFixture::menu() {
    engine::Scene* scene = app->world().FindScene("MainMenu");
    return *dynamic_cast<MainMenuController&>(*scene->controller()).ui;
}
