#pragma once
/// The room's view: its four border walls, sized to the room's grid when linked, and the names
/// of the templates that the view spawning uses for the room's walls, water, traps, decoration
/// and door. The borders are linked to the level entity, so that what touches them reports the
/// room. The ground's look comes with the room's art.

#include <array>
#include <string>

#include "presentation/views/View.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

/// One border wall of the room.
struct LevelBorder {
    engine::BoxCollider* collider = nullptr;
    engine::Transform* transform = nullptr;
};

class Level final : public View {
public:
    static constexpr float BORDER = 0.5f;  // thickness of the border walls, in world units

    LevelBorder bottom;
    LevelBorder left;
    LevelBorder right;
    LevelBorder top;  // with a gap for the door above the middle of the top row
    std::array<engine::GameObject*, 4> wallObjects{};

    std::string wallPrefab;
    std::string waterPrefab;
    std::string trapPrefab;
    std::string groundDecorPrefab;
    std::string doorPrefab;

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
};
