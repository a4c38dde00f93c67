#pragma once
/// The room's view: its four border walls, sized to the room's grid when linked, the ground laid
/// to the grid, the blocks that wall the room in on screen, and the names of the templates that
/// the view spawning uses for the room's walls, water, traps, decoration and door. The border
/// walls are linked to the level entity, so that what touches them reports the room.

#include <array>
#include <string>
#include <vector>

#include "presentation/views/View.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

class Ground;

/// One border wall of the room.
struct LevelBorder {
    engine::BoxCollider* collider = nullptr;
    engine::Transform* transform = nullptr;
};

/// The wall blocks drawn around the room, so that the screen shows a walled room on whatever
/// screen: a column down each side, a row along the bottom, and along the top three rows with the
/// door's passage through the first two. Each block is one of the look's wall models, chosen by
/// its place, so a room looks the same each time it is played. Only for the eye: the border
/// colliders are the level view's.
class RoomBorders final : public engine::Behaviour {
public:
    static constexpr int TOP_ROWS = 3;
    static constexpr int PASSAGE_ROWS = 2;  // rows of the door's passage beyond the top border
    /// Cells the slabs reach beyond the blocks: more than half of what the tallest screen shows
    /// of the floor, whichever row the hero stands on.
    static constexpr int SLAB_REACH = 24;

    std::vector<std::string> walls;  // models of the model library; none draws nothing
    /// The wall's cap, tiled out to the screen's edges beyond the blocks on every side (top,
    /// bottom, left, right), at the height of the blocks' tops; optional.
    std::array<Ground*, 4> slabs{};
    float capHeight = 0.0f;  // world units above the floor

    /// Lays the blocks out around a room of that many cells across and down.
    void Fit(int width, int height);
    /// The centres of the blocks around such a room, in the order Fit lays them.
    static std::vector<engine::Vec2> Places(int width, int height);

private:
    std::vector<std::vector<engine::GameObject*>> _blocks;  // per model, the objects made so far
};

class Level final : public View {
public:
    static constexpr float BORDER = 0.5f;  // thickness of the border walls, in world units

    LevelBorder bottom;
    LevelBorder left;
    LevelBorder right;
    LevelBorder top;  // with a gap for the door above the middle of the top row
    std::array<engine::GameObject*, 4> wallObjects{};
    Ground* spriteRendererGround = nullptr;  // optional: the bare room of the tests has none
    RoomBorders* borders = nullptr;          // optional

    std::string wallPrefab;
    std::string waterPrefab;
    std::string trapPrefab;
    std::string groundDecorPrefab;
    std::string doorPrefab;

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
};
