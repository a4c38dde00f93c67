#pragma once
/// What lies on the room's floor and is drawn from code rather than from models: the tiled ground,
/// the soft glows under bright things, and the sixteen corner pieces that water is laid from.

#include "engine/render/BatchedRenderer.h"
#include "engine/render/Mesh.h"

#include <array>

/// The room's ground: `width` x `height` square tiles over the unit square of its object (scaled
/// to the room by the level view), in a checker of two tones with a little shade of its own per
/// tile and grout between them. All of it is one run of quads, so one draw.
class Ground final : public engine::BatchedRenderer {
public:
    static constexpr int SORTING_ORDER = -200;  // under shadows and everything else on the floor
    static constexpr float GROUT = 0.06f;       // of a tile's side, on each side
    static constexpr float SHADE = 0.05f;       // the largest lightening or darkening of one tile

    Ground() { sortingOrder = SORTING_ORDER; }

    int width = 1;
    int height = 1;
    engine::Color light{1.0f};
    engine::Color dark{1.0f};
    engine::Color grout{1.0f};

    /// The colour of the tile in column x and row y (from the bottom left).
    engine::Color TileColor(int x, int y) const;

    const engine::Texture& texture(const engine::Graphics& graphics) const override;
    void Emit(engine::SpriteBatch& batch, const engine::CameraView& view) const override;
};

/// A plain colour over the unit square of its object, lying on the floor: the void around a room.
class FloorFill final : public engine::BatchedRenderer {
public:
    static constexpr int SORTING_ORDER = -300;  // under the ground

    FloorFill() { sortingOrder = SORTING_ORDER; }

    engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};

    const engine::Texture& texture(const engine::Graphics& graphics) const override;
    void Emit(engine::SpriteBatch& batch, const engine::CameraView& view) const override;
};

/// A soft disc of light, lying on the floor under its object (whatever the object's height) or
/// turned to the camera, drawn with the graphics' additive material when there are graphics.
class Glow final : public engine::BatchedRenderer {
public:
    static constexpr int SORTING_ORDER = 50;  // after trails, so the batch keeps their runs whole

    Glow(engine::Color color, float size) : color(color), size(size) { sortingOrder = SORTING_ORDER; }

    engine::Color color;
    float size;  // world units across
    bool onFloor = true;

    const engine::Texture& texture(const engine::Graphics& graphics) const override;
    void Emit(engine::SpriteBatch& batch, const engine::CameraView& view) const override;
    glm::vec3 sortPoint() const override;

protected:
    void OnEnable() override;
};

/// The colours water is laid in: deep in the middle of a pool, shallow and foam at its shore.
struct WaterColors {
    engine::Color deep{0.1f, 0.3f, 0.6f, 1.0f};
    engine::Color shallow{0.2f, 0.5f, 0.8f, 1.0f};
    engine::Color foam{0.8f, 0.9f, 1.0f, 1.0f};
};

/// The sixteen corner pieces of water. A piece is one unit square centred on a corner of the grid,
/// whose four quarters lie in the four cells that meet there; piece i holds water in its upper-left
/// quarter when bit 0 of i is set, upper-right bit 1, lower-left bit 2, lower-right bit 3. The
/// shore is rounded inside a piece, and along a piece's edges it depends only on the two cells the
/// edge crosses, so pieces laid side by side join without seams.
namespace WaterPieces {

constexpr int COUNT = 16;
constexpr float SURFACE = -0.02f;      // z: just above the floor, so the ground never covers it
constexpr float SHORE_RADIUS = 0.22f;  // of a rounded shore corner, world units

std::array<engine::MeshData, COUNT> Make(const WaterColors& colors);

}  // namespace WaterPieces
