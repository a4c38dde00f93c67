#include "presentation/views/FloorArt.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using engine::Color;

/// A corner of the unit square of the transform's object, in world space.
struct UnitSquare {
    glm::mat4 world;
    glm::vec3 At(float u, float v) const {
        return glm::vec3(world * glm::vec4(u - 0.5f, v - 0.5f, 0.0f, 1.0f));
    }
};

void Rect(engine::SpriteBatch& batch, const UnitSquare& square, float u0, float v0, float u1, float v1,
          Color color) {
    const std::uint32_t packed = engine::PackColor(color);
    batch.Quad({square.At(u0, v1), {0.0f, 0.0f}, packed}, {square.At(u1, v1), {1.0f, 0.0f}, packed},
               {square.At(u1, v0), {1.0f, 1.0f}, packed}, {square.At(u0, v0), {0.0f, 1.0f}, packed});
}

/// A steady value in [-1, 1] for a tile, so the floor looks the same in every frame and room.
float TileNoise(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

}  // namespace

Color Ground::TileColor(int x, int y) const {
    const Color base = (x + y) % 2 == 0 ? light : dark;
    const float shade = 1.0f + SHADE * TileNoise(x, y);
    return {base.r * shade, base.g * shade, base.b * shade, base.a};
}

const engine::Texture& Ground::texture(const engine::Graphics& graphics) const {
    return graphics.whiteTexture();
}

void Ground::Emit(engine::SpriteBatch& batch, const engine::CameraView&) const {
    if (width < 1 || height < 1) return;
    const UnitSquare square{transform().worldMatrix()};
    Rect(batch, square, 0.0f, 0.0f, 1.0f, 1.0f, grout);
    const float du = 1.0f / static_cast<float>(width);
    const float dv = 1.0f / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) * du;
            const float v = static_cast<float>(y) * dv;
            Rect(batch, square, u + GROUT * du, v + GROUT * dv, u + (1.0f - GROUT) * du,
                 v + (1.0f - GROUT) * dv, TileColor(x, y));
        }
    }
}

const engine::Texture& FloorFill::texture(const engine::Graphics& graphics) const {
    return graphics.whiteTexture();
}

void FloorFill::Emit(engine::SpriteBatch& batch, const engine::CameraView&) const {
    Rect(batch, UnitSquare{transform().worldMatrix()}, 0.0f, 0.0f, 1.0f, 1.0f, color);
}

void Glow::OnEnable() {
    engine::BatchedRenderer::OnEnable();
    if (const engine::Graphics* graphics = world().Module<engine::RenderWorld>().graphics())
        material = &graphics->additiveMaterial();
}

const engine::Texture& Glow::texture(const engine::Graphics& graphics) const {
    return graphics.softDiscTexture();
}

glm::vec3 Glow::sortPoint() const {
    glm::vec3 point = transform().worldPosition();
    if (onFloor) point.z = 0.0f;
    return point;
}

void Glow::Emit(engine::SpriteBatch& batch, const engine::CameraView& view) const {
    engine::QuadPlacement placement = engine::PlaceQuad(transform(), view, !onFloor);
    if (onFloor) placement.centre.z = WaterPieces::SURFACE * 2.0f;  // over water and ground alike
    const float half = size * 0.5f;
    auto corner = [&](float x, float y) { return placement.centre + placement.right * x + placement.up * y; };
    const std::uint32_t packed = engine::PackColor(color);
    batch.Quad({corner(-half, half), {0.0f, 0.0f}, packed}, {corner(half, half), {1.0f, 0.0f}, packed},
               {corner(half, -half), {1.0f, 1.0f}, packed}, {corner(-half, -half), {0.0f, 1.0f}, packed});
}

namespace WaterPieces {

namespace {

constexpr int ARC_STEPS = 4;
constexpr glm::vec3 UP_NORMAL{0.0f, 0.0f, -1.0f};  // height is -z

enum Quarter { UPPER_LEFT = 0, UPPER_RIGHT = 1, LOWER_LEFT = 2, LOWER_RIGHT = 3 };

/// Which way a quarter lies from the piece's centre.
glm::vec2 Outward(int quarter) {
    return {(quarter == UPPER_RIGHT || quarter == LOWER_RIGHT) ? 1.0f : -1.0f,
            (quarter == UPPER_LEFT || quarter == UPPER_RIGHT) ? 1.0f : -1.0f};
}
int Across(int quarter) {  // the neighbour across the vertical line through the centre
    return quarter ^ 1;
}
int Above(int quarter) {  // the neighbour across the horizontal line
    return quarter ^ 2;
}

struct Point {
    glm::vec2 at;
    Color color;
};

class PieceBuilder {
public:
    PieceBuilder(int index, const WaterColors& colors) : _index(index), _colors(colors) {}

    engine::MeshData Build() {
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (Wet(quarter))
                WetQuarter(quarter);
            else
                Fillet(quarter);
        }
        return std::move(_mesh);
    }

private:
    bool Wet(int quarter) const { return (_index & (1 << quarter)) != 0; }
    /// Where the edges of a piece are crossed: a point between two wet cells lies in open water,
    /// one beside a dry cell on the shore. Only those two cells decide it, as in the next piece.
    Color Between(int a, int b) const { return Wet(a) && Wet(b) ? _colors.shallow : _colors.foam; }
    Color Centre() const { return _index == COUNT - 1 ? _colors.shallow : _colors.foam; }

    void WetQuarter(int quarter) {
        const glm::vec2 out = Outward(quarter);
        const Point corner{out * 0.5f, _colors.deep};
        const Point onX{{0.0f, out.y * 0.5f},
                        Between(quarter, Across(quarter))};  // on the piece's top or bottom edge
        const Point onY{{out.x * 0.5f, 0.0f}, Between(quarter, Above(quarter))};  // on its left or right edge
        std::vector<Point> outline{corner, onX};
        if (!Wet(Across(quarter)) && !Wet(Above(quarter))) {
            // A convex shore: the corner at the centre rounds off.
            Arc(out, outline);
        } else {
            outline.push_back({{0.0f, 0.0f}, Centre()});
        }
        outline.push_back(onY);
        Fan(outline);
    }

    /// A dry quarter with water on both sides and across: the water fills its inner corner round.
    void Fillet(int quarter) {
        if (!Wet(Across(quarter)) || !Wet(Above(quarter)) || !Wet(quarter ^ 3)) return;
        std::vector<Point> outline{{{0.0f, 0.0f}, _colors.foam}};
        Arc(Outward(quarter), outline);
        Fan(outline);
    }

    /// The quarter circle of the shore corner in the quarter that lies `out` of the centre, from
    /// its end on the vertical line through the centre to its end on the horizontal one.
    void Arc(glm::vec2 out, std::vector<Point>& outline) const {
        const float r = SHORE_RADIUS;
        const glm::vec2 centre = out * r;
        for (int step = 0; step <= ARC_STEPS; ++step) {
            const float angle = glm::half_pi<float>() * static_cast<float>(step) / ARC_STEPS;
            // From (0, out.y r) round to (out.x r, 0), bulging towards the piece's centre.
            const glm::vec2 at = centre - glm::vec2(out.x * std::cos(angle), out.y * std::sin(angle)) * r;
            outline.push_back({at, _colors.foam});
        }
    }

    /// A fan from the first point; the outline may go round either way, since each triangle is
    /// wound to face up.
    void Fan(const std::vector<Point>& outline) {
        for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
            const Point* a = &outline[0];
            const Point* b = &outline[i];
            const Point* c = &outline[i + 1];
            const glm::vec2 ab = b->at - a->at;
            const glm::vec2 ac = c->at - a->at;
            if (ab.x * ac.y - ab.y * ac.x > 0.0f) std::swap(b, c);  // the face's normal points up, to -z
            for (const Point* p : {a, b, c}) {
                _mesh.indices.push_back(static_cast<std::uint32_t>(_mesh.vertices.size()));
                _mesh.vertices.push_back({glm::vec3(p->at, SURFACE), UP_NORMAL, p->color});
            }
        }
    }

    int _index;
    const WaterColors& _colors;
    engine::MeshData _mesh;
};

}  // namespace

std::array<engine::MeshData, COUNT> Make(const WaterColors& colors) {
    std::array<engine::MeshData, COUNT> pieces;
    for (int index = 0; index < COUNT; ++index)
        pieces[static_cast<std::size_t>(index)] = PieceBuilder(index, colors).Build();
    return pieces;
}

}  // namespace WaterPieces
