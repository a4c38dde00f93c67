#pragma once
/// The main menu between runs: its controller, on the scene's first root. It builds the menu
/// screen, plays the menu music, and holds the shop-refresh flags for exactly as long as the
/// scene exists (the shop system raises them after a purchase).

#include "widgets/SceneController.h"

#include <string>

class MainMenuUI;

class MainMenuController final : public SceneController {
public:
    static constexpr const char* MUSIC = "MenuMusic";

    std::string music = MUSIC;  // the music's sound template
    MainMenuUI* ui = nullptr;   // made when the controller is created

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
