#pragma once
/// The marks that show a status effect on an actor: a flame for fire, a ring of ice for frost,
/// bubbles for poison and a bubble of light for the hero's shield. Each is a child of the view,
/// on exactly while its bit of EffectViewType is set; FREEZE has no mark of its own.

#include "ecs/battle/GameEnums.h"

namespace engine {
class GameObject;
}

struct StatusMarks {
    engine::GameObject* fire = nullptr;
    engine::GameObject* poison = nullptr;
    engine::GameObject* frost = nullptr;
    engine::GameObject* shield = nullptr;  // the hero's only

    /// Switches every mark there is by its bit of `state`.
    void Show(EffectViewType state) const;
};
