#pragma once
/// Makes enemies from their library records, and turns one volley of an enemy's attack into
/// bullets in one of four patterns.

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class GameContext;
class GameEntity;
class ProgressEntity;
struct LibBullet;
struct LibraryData;
enum class AttackType : int;

namespace EnemyExtensions {

/// A new enemy of library id `id` at `pos`, alive, visible and about to run its first behaviour.
/// Its health is the record's times the room's factor (on `pse`, the run-state entity) times the
/// library's global factor. The id must name an enemy of the library.
GameEntity& CreateEnemy(GameContext& context, int id, const LibraryData& libraryData, ProgressEntity& pse,
                        engine::Vec2 pos);

/// Fires one volley of `libBullet` from `e`'s position toward `to`:
/// - SINGLE: one bullet at `to`, whatever the count;
/// - SPREAD: a fan of `bullets` centred on `to`, neighbours `angle` degrees apart;
/// - ROUND: `bullets` evenly round, the first at `to`;
/// - RANDOM: `bullets` at random points of the room, `to` unused.
/// The fanned bullets aim as far as `to` is. A count below 1 fires nothing but SINGLE.
void EnemyAttack(GameContext& context, GameEntity& e, const LibBullet& libBullet, engine::Vec2 to,
                 AttackType type, float angle, int bullets, engine::Random& random);

}  // namespace EnemyExtensions
