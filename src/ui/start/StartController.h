#pragma once
/// The first launch's start screen: its controller, on the scene's first root.

#include "widgets/SceneController.h"

class StartController final : public SceneController {};
