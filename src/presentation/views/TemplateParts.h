#pragma once
/// Pieces the battle's view templates are put together from: the bodies of round actors and of
/// one-cell level pieces, each with the view that links it to its entity.

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

namespace BattleTemplates {

/// A dynamic round body on `layer` with a plain body view.
void Round(engine::GameObject& root, float radius, const char* layer, bool sensor);
/// A one-cell box on `layer` with a plain body view.
void Cell(engine::GameObject& root, const char* layer, bool sensor);
/// A bare view with no body.
void Plain(engine::GameObject& root);

/// The hero's and the enemies' templates.
void RegisterActors(engine::Templates& templates);
/// The room's own pieces: the level, walls, water, traps, ground decoration and the door.
void RegisterLevel(engine::Templates& templates);
/// What moves through the room or marks it: bullets, weapons, drops, NPCs, the aim and tutorial marks.
void RegisterThings(engine::Templates& templates);

}  // namespace BattleTemplates
