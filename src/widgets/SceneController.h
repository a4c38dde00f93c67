#pragma once
/// The base of every scene's controller (the boot scene's start-up, the dungeon, the main menu,
/// the start screen): the scene system takes it from a scene once the scene has loaded.

#include "engine/scene/Behaviour.h"

class SceneController : public engine::Behaviour {
protected:
    SceneController() = default;
};
