#pragma once
// The real game without a window, opened on the main menu: the content's own library, the local
// services' stand-ins, a save file in a fresh folder and a clock that moves with the frames. The
// menus are driven through touches on their controls, by path, as a player's finger would.

#include "app/Application.h"
#include "ecs/Contexts.h"
#include "ecs/state/GlobalComponents.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Clock.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

class MainMenuUI;
namespace engine {
class GameObject;
class Label;
class Selectable;
}  // namespace engine

class MenuFixture : public testing_support::TestGame {
public:
    MenuFixture();

    /// A new program on the same data folder, past its first start, opened on the main menu;
    /// `change` edits the profile as loaded, before the menu opens.
    void Start(const std::function<void(ProfileContext&)>& change = {}, bool cheats = false);
    /// Two fingers down on the control in one frame, then both up in the next.
    void TapTwice(std::string_view path);

    /// Drags a finger up the middle of the screen until the control lies under a touch (a list
    /// scrolled to it); fails when it never does.
    void Reveal(std::string_view path);

    engine::Selectable* Control(std::string_view path);
    /// An active object of the menu screen by its path of names, or null.
    engine::GameObject* Find(std::string_view path);
    /// The text of the first label under the object at the path, without tags.
    std::string TextAt(std::string_view path);
    MainMenuUI& menu();

    ProfileContext& profile() { return contexts().profile(); }
    GlobalContext& global() { return contexts().global(); }
    SceneState scene() { return global().sceneState()->value; }
    MainMenuTab tab() { return global().mainMenuTab()->value; }
    int energy() { return profile().energy()->value; }
    int gold() { return profile().gold()->value; }

    /// Screen size in pixels; drawn off screen (for shots) when draws.
    glm::ivec2 screen{540, 960};
    bool draws = false;
    /// Start marks the tutorial's gold as taken, so that its popup does not cover the menu.
    bool settleTutorialReward = true;
    /// Start marks every tutorial done, so that no highlight takes the touches meant for the menu.
    bool settleTutorials = true;
};

class MenuTest : public MenuFixture, public ::testing::Test {
protected:
    using MenuFixture::Run;  // not the test's own
};
