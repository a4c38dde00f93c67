#pragma once
/// The battle's view templates, by name: each kind of entity gets a view whose colliders follow
/// the body table of the game's physics (engine::Layers::Standard()). The looks come from the
/// resources: each room look of content/views/ makes a level template "Prefabs/Levels/<dungeon
/// prefab>" with its own wall, water, trap, decoration and door templates; each bullet, drop and
/// character look a template of its name, the name the library records give as their `prefab`;
/// each weapon a template of its model (WeaponTemplate). The fixed names below are the bare
/// templates, bodies without looks, for what has no look (a world without resources).

#include <string>
#include <string_view>

class Level;

namespace engine {
class GameObject;
class Templates;
}  // namespace engine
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
/// The tutorial marks are this name and their number ("Views/TutorialMark2").
inline constexpr int TUTORIAL_MARKS = 4;
/// Where the dungeons' level templates are, by the library dungeon's `prefab`.
inline constexpr std::string_view LEVELS = "Prefabs/Levels/";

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

/// Registers every template above, and those of every look the templates' world has.
void Register(engine::Templates& templates);

/// "Prefabs/Levels/" + the dungeon's prefab name.
std::string LevelTemplate(std::string_view dungeonPrefab);
/// The dungeon's room template as the dungeon screen holds it (Global LevelPrefab): a copy of the
/// level template made under a new inactive child of `holder`, so nothing of it wakes; the view
/// spawning makes the rooms from its name and its pieces' names. Null (and logged) when the
/// dungeon has no look.
Level* LoadLevelPrefab(engine::GameObject& holder, std::string_view dungeonPrefab);
/// Every thrown weapon's template is this and its record's `prefab`, the name of its model.
inline constexpr std::string_view WEAPONS = "Views/Weapons/";
std::string WeaponTemplate(std::string_view prefab);
/// The tutorial mark of that number; the bare mark when there is none.
std::string TutorialTemplate(int number);

}  // namespace BattleTemplates
