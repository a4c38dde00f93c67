#pragma once
/// The dungeon scene's controller: the root of the battle's screen while a run is played.

#include "widgets/SceneController.h"

class DungeonController final : public SceneController {};
