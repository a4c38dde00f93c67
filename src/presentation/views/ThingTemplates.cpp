#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/TemplateParts.h"

namespace BattleTemplates {

void RegisterThings(engine::Templates& templates) {
    templates.Register(std::string(WEAPON),
                       [](engine::GameObject& root) { Round(root, WEAPON_RADIUS, "Weapon", false); });
    templates.Register(std::string(BULLET),
                       [](engine::GameObject& root) { Round(root, BULLET_RADIUS, "Bullet", true); });
    templates.Register(std::string(TUTORIAL_MARK), Plain);
    templates.Register(std::string(AIM), Plain);
    templates.Register(std::string(DROP),
                       [](engine::GameObject& root) { Round(root, PICKUP_RADIUS, "Trigger", true); });
    templates.Register(std::string(NPC),
                       [](engine::GameObject& root) { Round(root, PICKUP_RADIUS, "Trigger", true); });
}

}  // namespace BattleTemplates
