#pragma once
/// The battle's view templates, by name: each kind of entity gets a view whose colliders follow
/// the body table of the game's physics (engine::Layers::Standard()). Their looks come with the
/// battle's art; until then they are bodies without meshes.

#include <string>
#include <string_view>

namespace engine {
class Templates;
}
struct LibEnemy;

namespace BattleTemplates {

inline constexpr std::string_view LEVEL = "Views/Level";
inline constexpr std::string_view PLAYER = "Views/Player";
inline constexpr std::string_view WALL = "Views/Wall";
inline constexpr std::string_view WATER = "Views/Water";
inline constexpr std::string_view WEAPON = "Views/Weapon";
/// Every enemy's template is this and its record's `prefab`, the name of its model.
inline constexpr std::string_view ENEMIES = "Views/Enemies/";
inline constexpr std::string_view BULLET = "Views/Bullet";
inline constexpr std::string_view TUTORIAL_MARK = "Views/TutorialMark";
inline constexpr std::string_view DOOR = "Views/Door";
inline constexpr std::string_view TRAP = "Views/Trap";
inline constexpr std::string_view AIM = "Views/Aim";
inline constexpr std::string_view DROP = "Views/Drop";
inline constexpr std::string_view NPC = "Views/Npc";
inline constexpr std::string_view GROUND_DECOR = "Views/GroundDecor";

/// The hero's, an enemy's and a weapon's round bodies until their entities size them.
inline constexpr float HERO_RADIUS = 0.35f;
inline constexpr float ENEMY_RADIUS = 0.4f;
inline constexpr float WEAPON_RADIUS = 0.25f;
inline constexpr float BULLET_RADIUS = 0.15f;
inline constexpr float PICKUP_RADIUS = 0.35f;
/// An enemy's hit box is this much larger than its body, so it meets walls its body stops at.
inline constexpr float HIT_BOX_MARGIN = 0.05f;

/// The template of an enemy's record.
std::string EnemyTemplateName(const LibEnemy& enemy);

/// Registers every template above.
void Register(engine::Templates& templates);

}  // namespace BattleTemplates
