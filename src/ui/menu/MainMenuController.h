#pragma once
/// The main menu between runs: its controller, on the scene's first root.

#include "widgets/SceneController.h"

class MainMenuController final : public SceneController {};
