#pragma once
/// Walks the hero from the on-screen joystick under the player's control scheme, turns him, and
/// leaves footsteps. NORMAL_MOVE_ATTACK: he walks only while the joystick is dragged and faces
/// his target. NON_STOP: he always walks, steers on his own around walls and water along short
/// grid paths, and walks out through the top of a cleared room.

#include "battle/combat/CombatServices.h"
#include "ecs/battle/GameContext.h"
#include "engine/core/Math.h"
#include "engine/entities/Systems.h"
#include "engine/physics/Layers.h"

class Contexts;
class GlobalContext;
class InputContext;
class ProfileContext;
class ProgressContext;
struct BlockData;
struct LevelData;

class PlayerMoveSystem final : public engine::IExecuteSystem {
public:
    static constexpr float STEER_RADIUS = 0.5f;      // of the circle cast ahead of the hero
    static constexpr float STEER_LOOKAHEAD = 1.28f;  // how far ahead it looks
    static constexpr float STEER_TURN_RATE = 512;    // degrees per second against a wall at distance 0
    static constexpr float TARGET_CELL_AHEAD = 2;    // world units to the cell steered for
    static constexpr int MAX_STEER_PATH = 5;         // cells of a path to it, both ends included

    PlayerMoveSystem(Contexts& contexts, const CombatServices& services);
    void Execute() override;

private:
    struct Frame;

    void ReadDirection(Frame& frame);
    void Steer(Frame& frame);
    /// Where the hero looks: his target under NORMAL_MOVE_ATTACK, else where he walks.
    engine::Vec2 Facing(const Frame& frame) const;
    void Footsteps(Frame& frame);
    void UpdateMoveState(const Frame& frame, engine::Vec2 facing);
    /// The speed factor of a fresh drag, from the player's A/B group.
    float StartBoost(float dragTime) const;

    /// A free cell about `dist` ahead of `ppos` along `dir` that a short path reaches; none when
    /// no cell of the room qualifies. `search` is the path search's context.
    const BlockData* FindToBlock(const LevelData& level, int search, engine::Vec2 ppos, engine::Vec2 dir,
                                 float dist);
    /// Whether `n` beats the best cell so far, `p` (none at first).
    bool CheckBlock(const LevelData& level, int search, const BlockData* p, const BlockData& n,
                    engine::Vec2 playerPos, engine::Vec2 dirPos, float dist);
    /// The context of the hero's path searches: the door's cell is no way while the door is shut.
    int SearchContext() const;

    GameContext& _game;
    GlobalContext& _global;
    InputContext& _input;
    ProfileContext& _profile;
    ProgressContext& _progress;
    const CombatServices& _services;
    engine::Group<GameEntity>& _enemies;
    engine::Group<GameEntity>& _doors;
    engine::LayerMask _steerLayers;
};
