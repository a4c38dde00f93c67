#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "presentation/views/BattleTemplates.h"
#include "presentation/views/BodyView.h"
#include "presentation/views/TemplateParts.h"

namespace BattleTemplates {

namespace {

void Enemy(engine::GameObject& root, const char* bodyLayer) {
    root.AddBehaviour<engine::Rigidbody>(engine::BodyKind::Dynamic);
    root.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = ENEMY_RADIUS, .layer = bodyLayer});
    root.AddBehaviour<engine::CircleCollider>(
        engine::CircleSettings{.radius = ENEMY_RADIUS + HIT_BOX_MARGIN, .layer = "Enemy", .sensor = true});
    root.AddBehaviour<BodyView>();
}

}  // namespace

void RegisterActors(engine::Templates& templates) {
    templates.Register(std::string(PLAYER),
                       [](engine::GameObject& root) { Round(root, HERO_RADIUS, "Player", false); });
    templates.Register(std::string(WALKING_ENEMY),
                       [](engine::GameObject& root) { Enemy(root, "EnemyWalking"); });
    templates.Register(std::string(FLYING_ENEMY),
                       [](engine::GameObject& root) { Enemy(root, "EnemyFlying"); });
}

}  // namespace BattleTemplates
