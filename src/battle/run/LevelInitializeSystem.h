#pragma once
/// Builds a new room: when the Game Level is set, every cell of its grid becomes what the battle
/// needs there — the hero, enemies, walls, water, traps, tutorial marks, the door, NPCs and now
/// and then a bit of ground decoration — and the room's item drops are dealt to its enemies.
/// Cells are visited column by column, top to bottom, so the cell order fixes the entity ids.

#include <memory>
#include <span>

#include "ecs/Contexts.h"
#include "ecs/battle/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/entities/ReactiveSystem.h"

struct BlockData;
struct LevelData;

class LevelInitializeSystem final : public engine::ReactiveSystem<GameEntity> {
public:
    static constexpr float GROUND_DECOR_CHANCE = 0.005f;  // of an empty cell
    static constexpr int NORMAL_CONTROLS_MARK = 3;        // the tutorial mark 0 under NORMAL_MOVE_ATTACK

    LevelInitializeSystem(Contexts& contexts, engine::Random& random);

    /// The water mask of cell (x, y): C, and the bit of each of the eight neighbours that is
    /// water and inside the grid.
    static Side WaterMask(const LevelData& level, int x, int y);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasLevel(); }
    void Execute(std::span<GameEntity* const> entities) override;

private:
    void Build(const LevelData& level);
    void CreateCell(const LevelData& level, const BlockData& block);
    void CreateHero(engine::Vec2 at);

    Contexts& _contexts;
    engine::Random& _random;
};
