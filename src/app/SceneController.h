#pragma once
/// The base of every scene's controller (the boot scene's start-up, the start screen, the main
/// menu, the dungeon): the scene bookkeeping takes it from a scene once the scene has loaded.

#include "engine/scene/Behaviour.h"

class SceneController : public engine::Behaviour {
protected:
    SceneController() = default;
};
