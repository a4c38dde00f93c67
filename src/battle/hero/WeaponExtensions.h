#pragma once
/// Makes the hero's thrown weapons.

#include "engine/core/Math.h"

class GameContext;
class GameEntity;
class ProgressContext;
struct LibWeapon;

namespace WeaponExtensions {

/// One weapon of `lib` flying from `pos` along `dir` (world units per second once scaled by the
/// run's weapon speed), with the hero's attack, bounces, chain and status upgrades as they stand
/// now: healing later does not change a weapon already in flight. It grows in from nothing.
GameEntity& CreateWeapon(GameContext& game, ProgressContext& progress, const LibWeapon& lib, engine::Vec2 pos,
                         engine::Vec2 dir);

}  // namespace WeaponExtensions
