#pragma once
/// Makes enemy shots. A bullet grows in during its activation delay (untouchable), is active for
/// its active time and then shrinks out; how it moves is its record's move type (BulletSystem).

#include "ecs/battle/GameContext.h"
#include "engine/core/Math.h"

struct LibBullet;

namespace BulletExtensions {

/// A new bullet fired by `owner` from `pos` toward the point `to`, with its flight effect when
/// the record names one. A ZONE bullet stands at `to`; a DIRECTION bullet keeps the unit vector
/// toward it, the other kinds the point itself.
GameEntity& CreateBullet(GameContext& context, GameEntity& owner, const LibBullet& libBullet,
                         engine::Vec2 pos, engine::Vec2 to);

}  // namespace BulletExtensions
