#pragma once
/// The views of the room's own pieces: the exit door, water, walls, ground decoration and traps.
/// Each is made from the dungeon's look (LevelTemplates.cpp), one template a piece per look.

#include "ecs/battle/GameEnums.h"
#include "presentation/views/View.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class BatchedRenderer;
class GameObject;
class MeshRenderer;
class TextRenderer;
class TrackPlayer;
struct MeshData;
}  // namespace engine

/// The room's exit. Closed, its `wall` (a child linked to the door entity, so the hero bumping
/// into it reports the door) blocks the way to the trigger beyond it; once the door is active the
/// wall goes, the `activeEffects` light up and the door's model swings open ("opening"), then
/// idles open ("idle_open"). It never closes again while linked. `levelText` shows the number
/// room building gave the door.
class Door final : public View, public IDoorActiveListener {
public:
    static constexpr std::string_view OPENING = "opening";
    static constexpr std::string_view IDLE_OPEN = "idle_open";
    static constexpr int TRACK = 0;
    static constexpr int NUMBER_PIXELS = 96;  // the font size the number is drawn from

    std::vector<engine::GameObject*> activeEffects;
    engine::GameObject* wall = nullptr;
    engine::TextRenderer* levelText = nullptr;
    engine::TrackPlayer* skeletonAnimation = nullptr;  // on the open door's object

    void Link(GameEntity& entity) override;
    void Unlink(GameEntity& entity) override;
    void OnDoorActive(GameEntity& entity) override;

private:
    void ShowOpen(bool open);
};

/// One block of water, laid from four corner pieces (FloorArt.h, WaterPieces). Every block shows
/// the piece at its upper-left corner; the other three corners are drawn by the neighbour that
/// has them as its upper-left one, when that neighbour is water too, so each corner of the grid
/// is drawn once.
class Water final : public View {
public:
    static constexpr int PIECES = 16;

    std::array<const engine::MeshData*, PIECES> sprites{};  // borrowed from the look
    engine::MeshRenderer* nw = nullptr;
    engine::MeshRenderer* ne = nullptr;
    engine::MeshRenderer* sw = nullptr;
    engine::MeshRenderer* se = nullptr;

    /// The piece for one corner of a block with this fill mask (bits of Side over the block's
    /// 3 x 3 neighbourhood): the 2 x 2 cells that meet at that corner, upper-left as bit 0,
    /// upper-right bit 1, lower-left bit 2, lower-right bit 3. Any side but a corner gives 0.
    static int GetSprite(Side side, int mask);

    void Link(GameEntity& entity) override;

private:
    void Show(engine::MeshRenderer* corner, Side side, int mask);
};

/// Shows one of its looks, drawn when the object is made: a pooled view keeps it from block to
/// block.
class VariedView : public View {
public:
    std::vector<engine::GameObject*> objects;  // the alternative looks

protected:
    void OnCreate() override;
};

/// A wall block.
class Wall final : public VariedView {};
/// A small thing lying on an empty cell of the floor.
class GroundDecor final : public VariedView {};

/// A cell of spikes. Its floor plate is drawn in `order` among the things that lie on the floor.
class Trap final : public View {
public:
    int order = 0;
    engine::BatchedRenderer* plate = nullptr;

protected:
    void OnCreate() override;
};
